/*
 * Steps a damped spring for each foot, independently of the other three.
 */
#include "game/player/ride/ground_probes.h"

#include <algorithm>

namespace {

constexpr float kTravel = 6;

} // namespace

float GroundProbes::filter(int probe, float lift, const Spring& spring) {
    float& height = heights_[probe];
    float& velocity = velocities_[probe];
    // Ground that rises by 2 pushes a resting foot to -2 at once; only the spring brings it back.
    height = std::clamp(std::min(height, -lift), -kTravel, kTravel);
    velocity = (velocity - height * spring.stiffness) * spring.damping;
    height += velocity;
    return height;
}
