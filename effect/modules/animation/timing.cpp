/*
 * Holds the plain arithmetic behind the curves: easing, waves, and a guard that stops loops over
 * key lists whose durations use up no time.
 */
#include "effect/modules/animation/timing.h"

#include "engine/math/angle.h"

#include <utility>

namespace fdm {
namespace {

constexpr uint32_t kMaxLaps = 0x10000;

} // namespace

// With 4 of 10 frames left, the share is 0.6. At a power of 2 that eases in to 0.36 and out to 1 -
// 0.4 * 0.4 = 0.84. The duration must not be 0.
std::optional<float> easedProgress(Interpolation interpolation, bool easeIn, float power,
                                   float remaining, float duration) {
    const float share = (duration - remaining) / duration;
    switch (interpolation) {
    case kLinear:
        return share;
    case kSine: {
        const int32_t angle = _sMath::degreesToAngle(share * 90);
        return easeIn ? 1 - _sMath::cosAngle(angle) : _sMath::sinAngle(angle);
    }
    case kPower:
        return easeIn ? std::pow(share, power) : 1 - std::pow(remaining / duration, power);
    }
    return std::nullopt;
}

float waveSine(float period, float phase, float time) {
    const float degreesPerFrame = period != 0 ? 360 / period : 0;
    return _sMath::sinAngle(_sMath::degreesToAngle(time * degreesPerFrame + phase));
}

float swingBetween(float first, float second, float sine) {
    return (first + second) / 2 + std::fabs(first - second) / 2 * sine;
}

bool LapGuard::isStuck(uint32_t index, float duration, float pending) {
    lapTime_ += duration;
    if (index != start_) {
        return false;
    }
    // Comparing the difference also catches laps too short for a float to register: 1e9 - 1 is
    // still 1e9. The exchange starts the next lap at 0.
    const bool usesTime = pending - std::exchange(lapTime_, 0.0f) < pending;
    return !usesTime || ++laps_ == kMaxLaps;
}

} // namespace fdm
