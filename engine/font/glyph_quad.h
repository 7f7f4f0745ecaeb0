#pragma once

#include "engine/math/vector.h"

#include <array>

/// Where one glyph is drawn and what it shows. "Top" is the side of the ascent.
struct GlyphQuad {
    /// In the order of `_sFont::CornerColors`.
    enum Corner { kLeftTop, kRightTop, kLeftBottom, kRightBottom };

    std::array<_sVector3d, 4> corners;
    std::array<_sVector2d, 4> uvs;
    int32_t page = 0;
};
