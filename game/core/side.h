#pragma once

#include <cstdint>

/// The two places at the cabinet, left and right. A side is also an index.
enum Side : int32_t { kSide1P = 0, kSide2P = 1 };

inline constexpr int32_t kSideCount = 2;
inline constexpr Side kSides[kSideCount] = {kSide1P, kSide2P};

constexpr int32_t otherSide(int32_t side) {
    return side ^ 1;
}
