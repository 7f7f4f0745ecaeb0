#pragma once

#include "tests/support/screenshot.h"

namespace test {

/// Whether a pixel shows the teal drops that a shot knocks off a rolling bug. The bug itself is
/// white, the cave about it grey and brown, and the grass has little blue; the sky and the first
/// player's gauge and sight are sky blue, bluer than green, which the drops never are.
inline bool isBugDrop(_sColor8 pixel) {
    constexpr int kOverRed = 50;
    constexpr int kBlueOverGreen = 15;
    return pixel.g > pixel.r + kOverRed && pixel.b > pixel.r + kOverRed &&
           pixel.b < pixel.g + kBlueOverGreen;
}

/// The share of the picture that the drops cover, 0 to 1.
inline float bugDropsShare(const Screenshot& shot) {
    const int drops = shot.countIn(0, 0, shot.width(), shot.height(), isBugDrop);
    return float(drops) / float(shot.width() * shot.height());
}

} // namespace test
