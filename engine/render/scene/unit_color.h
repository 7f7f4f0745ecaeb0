#pragma once

#include "engine/math/color.h"

/// The renderer scales colour bytes by this factor, which rounds unlike a division by 255.
inline constexpr float kByteToUnit = 0.003921569f;

/// (red, green, blue, alpha), each from 0 to 1.
constexpr _sVector4d toUnitColor(_sColor8 color) {
    return _sVector4d(color.r, color.g, color.b, color.a) * kByteToUnit;
}
