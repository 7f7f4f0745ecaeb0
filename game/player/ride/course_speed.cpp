/*
 * Moves the speed toward its target by an equal step per frame, and lands on it exactly.
 */
#include "game/player/ride/course_speed.h"

#include "engine/math/scalar.h"

namespace {

constexpr float kFramesPerUnit = 0.0046296292f;

} // namespace

void CourseSpeed::rampTo(float units, float frames) {
    target_ = units * kFramesPerUnit;
    step_ = (target_ - speed_) / (frames != 0 ? frames : 1);
}

void CourseSpeed::advance() {
    // A halt during a slowdown leaves the step pointing away from the target; the speed then jumps
    // straight there.
    const bool leadsAway = step_ * (target_ - speed_) < 0;
    speed_ += step_;
    if (leadsAway || std::fabs(step_) < _sMath::EPSILON ||
        std::fabs(2 * step_) > std::fabs(speed_ - target_)) {
        speed_ = target_;
        step_ = 0;
    }
}
