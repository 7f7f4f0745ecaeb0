#pragma once

#include "effect/modules/records/curves.h"

#include <optional>

namespace fdm {

/// How far, from 0 to 1, a key has come that has `remaining` of its `duration` left. Nothing for an
/// unknown interpolation.
std::optional<float> easedProgress(Interpolation interpolation, bool easeIn, float power,
                                   float remaining, float duration);

/// The sine of a wave at `time`. With a period of 0 the wave stands at its phase.
float waveSine(float period, float phase, float time);

/// The middle of the extremes at a sine of 0, and the larger one at 1.
float swingBetween(float first, float second, float sine);

/// Watches a loop that skips the keys whose time is over, so that no durations can keep it going.
class LapGuard {
public:
    explicit LapGuard(uint32_t startIndex) : start_(startIndex) {}

    /// Call it for each key that the loop enters. True when that ends a lap of the list which gets
    /// no nearer to using up the `pending` time.
    bool isStuck(uint32_t index, float duration, float pending);

private:
    uint32_t start_;
    uint32_t laps_ = 0;
    float lapTime_ = 0;
};

} // namespace fdm
