/*
 * Braking feeds the velocity, the stretch and the damping drain it, and a swing below zero ends
 * the motion outright.
 */
#include "game/player/ride/inertia_spring.h"

namespace {

constexpr float kGain = 0.95f;
constexpr float kStiffness = 0.01f;
constexpr float kDamping = 0.93f;

} // namespace

void InertiaSpring::step(float braking) {
    velocity_ = (braking * kGain + velocity_ - inertia_ * kStiffness) * kDamping;
    inertia_ += velocity_;
    if (inertia_ < 0) {
        reset();
    }
}
