#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace test {

/// The largest step from one sample to the next, of those from `from` up to `to`.
inline float largestStep(const std::vector<float>& sound, size_t from, size_t to) {
    float largest = 0;
    for (size_t i = std::max<size_t>(from, 1); i < to && i < sound.size(); ++i) {
        largest = std::max(largest, std::abs(sound[i] - sound[i - 1]));
    }
    return largest;
}

} // namespace test
