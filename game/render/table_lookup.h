#pragma once

#include "engine/math/scalar.h"

#include <algorithm>
#include <span>

/// The table's value at the fractional index `x`, which is kept within the table.
inline float interpolateTable(std::span<const float> table, float x) {
    const auto last = static_cast<int32_t>(table.size()) - 1;
    const int32_t index = std::clamp(_sMath::toInt(x), 0, last);
    const float fraction = _sMath::clamp01(x - static_cast<float>(index));
    return (1 - fraction) * table[index] + fraction * table[std::min(index + 1, last)];
}
