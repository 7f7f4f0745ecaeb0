#pragma once

#include "game/core/game_state.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace test {

/// A drawn picture seen from afar.
struct Look {
    GamePhase phase;
    float brightness; ///< the mean of red, green and blue, 0 to 255
    bool isDark;      ///< hardly a pixel lit: nothing drawn but the credits line, at most
};

inline Look lookAt(const test::Screenshot& shot) {
    constexpr int kStride = 4;
    constexpr int kLit = 16;
    constexpr float kDarkShare = 0.01f;
    int64_t sum = 0;
    int samples = 0;
    int lit = 0;
    for (int y = 0; y < shot.height(); y += kStride) {
        for (int x = 0; x < shot.width(); x += kStride) {
            const _sColor8 pixel = shot.at(x, y);
            sum += pixel.r + pixel.g + pixel.b;
            lit += std::max({pixel.r, pixel.g, pixel.b}) > kLit ? 1 : 0;
            ++samples;
        }
    }
    return {g_Progress.phase, float(sum) / float(3 * samples), lit < kDarkShare * samples};
}

/// Writes the picture into the folder that `HVZ_SCREENSHOTS` names, if any, to be looked at.
inline void keepScreenshot(const Screenshot& shot, const char* name) {
    if (const char* folder = std::getenv("HVZ_SCREENSHOTS")) {
        shot.savePng(std::string(folder) + "/" + name + ".png");
    }
}

/// The share of the pixels that differ between two pictures of one size, in the middle half of
/// their width: what a view sees straight ahead, away from the edges where boards and credits
/// stand.
inline float changedShare(const Screenshot& first, const Screenshot& second) {
    constexpr int kStride = 3;
    constexpr int kTolerance = 30; // over the three channels together
    int changed = 0;
    int samples = 0;
    for (int y = 0; y < first.height(); y += kStride) {
        for (int x = first.width() / 4; x < first.width() * 3 / 4; x += kStride) {
            const _sColor8 a = first.at(x, y);
            const _sColor8 b = second.at(x, y);
            const int distance = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            changed += distance > kTolerance ? 1 : 0;
            ++samples;
        }
    }
    return float(changed) / float(samples);
}

/// The phases of the runs of dark pictures that no fade leads into or out of: a picture that
/// goes dark between two steady ones is seen as a flicker.
inline std::vector<int> flickersIn(const std::vector<Look>& looks) {
    constexpr size_t kFadeSpan = 3;
    constexpr float kFadeStep = 0.8f;
    const auto isFading = [&](size_t near, size_t far) {
        return looks[near].brightness < kFadeStep * looks[far].brightness;
    };
    std::vector<int> phases;
    for (size_t first = kFadeSpan; first + kFadeSpan < looks.size(); ++first) {
        if (!looks[first].isDark || looks[first - 1].isDark) {
            continue;
        }
        size_t last = first;
        while (last + 1 < looks.size() && looks[last + 1].isDark) {
            ++last;
        }
        const bool fadesOut = isFading(first - 1, first - kFadeSpan);
        const bool fadesIn =
            last + kFadeSpan < looks.size() && isFading(last + 1, last + kFadeSpan);
        if (!fadesOut && !fadesIn) {
            phases.push_back(static_cast<int>(looks[first].phase));
        }
    }
    return phases;
}

} // namespace test
