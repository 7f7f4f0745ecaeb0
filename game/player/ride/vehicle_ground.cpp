#include "game/player/rotation.h"
#include "game/player/vehicle.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kGravity = 0.08f;
constexpr float kGroundReach = 30; ///< The highest step that the ride finds.
constexpr float kRebound = -0.2f;
constexpr float kBumpAbsorbed = 1.5f;

constexpr GroundProbes::Spring kHullSpring{0.006f, 0.96f};
// A hull runs aground where the bed lies less than its keel and a swell below the water.
constexpr float kKeelDepth = 5;
constexpr float kSwellHeight = 1.3f;
constexpr float kDraught = 6.3f; ///< Where it then rests above the bed.
constexpr float kWaveWidth = 20;

/// The height of what lies under a point that has been raised by `reach`.
std::optional<float> heightUnder(const HVZCollisionCheckModule& checker, const _sVector3d& point,
                                 float reach) {
    if (checker.getCollisionV(point + _sVector3d(0, reach, 0)) == 0) {
        return std::nullopt;
    }
    return nlGetColliPos().y;
}

/// Puts a foot on a surface above it, and answers by how much that has lifted it.
float liftOnto(_sVector3d& foot, std::optional<float> surface) {
    if (!surface || !(*surface > foot.y)) {
        return 0;
    }
    return *surface - std::exchange(foot.y, *surface);
}

/// From 0 to twice the amplitude.
float swell(float amplitude, float turns) {
    return amplitude * std::sin(_sMath::PI2 * turns) + amplitude;
}

} // namespace

void acpVehicle::calc_ground(bool follow) {
    if (!follow) {
        position_ = sample_.position;
        fallSpeed_ = 0;
        return;
    }
    fallSpeed_ -= kGravity;
    position_ = {sample_.position.x, position_.y + fallSpeed_, sample_.position.z};
    const std::optional<float> hit = heightUnder(checker_, position_, kGroundReach);
    if (!hit) {
        return;
    }
    const float ground = std::isnan(*hit + bobHeight_) ? position_.y : *hit + bobHeight_;
    if (ground < position_.y) {
        return;
    }
    float bump = (ground - position_.y + fallSpeed_) / 2;
    if (bump > kBumpAbsorbed) {
        bump -= kBumpAbsorbed;
    }
    fallSpeed_ = fallSpeed_ * kRebound + std::max(bump, 0.0f);
    if (std::fabs(fallSpeed_) < kGravity) {
        fallSpeed_ = 0;
    }
    position_.y = ground;
}

// The boat starts at rest on the water under it, wherever the walker that it takes over stood: from
// feet on the bed under the water, the follower would take the climb to the surface as a bump and
// throw the boat up out of the river.
void acpVehicle::putOnTheWater() {
    fallSpeed_ = 0;
    const std::optional<float> surface = heightUnder(checker_, position_, kGroundReach);
    if (surface && !std::isnan(*surface + bobHeight_)) {
        position_.y = *surface + bobHeight_;
    }
}

void acpVehicle::standOnProbes(const GroundProbes::Points& points,
                               const GroundProbes::Spring& spring, float share) {
    GroundProbes::Points feet;
    float lagSum = 0;
    for (int i = 0; i < GroundProbes::kCount; ++i) {
        feet[i] = rotation_.transformDirection(points[i]) + position_;
        const float lift = liftOnto(feet[i], heightUnder(checker_, feet[i], GroundProbes::kReach));
        const float lag = probes_.filter(i, lift, spring);
        feet[i].y += lag;
        lagSum += lag;
    }
    position_.y += lagSum * share;
    tiltTo(feet);
}

void acpVehicle::floatOnProbes(const GroundProbes::Points& points) {
    const float length = std::fabs(points[0].z - points[2].z);
    GroundProbes::Points feet;
    float lagSum = 0;
    float sink = 0;
    for (int i = 0; i < GroundProbes::kCount; ++i) {
        feet[i] = rotation_.transformDirection(points[i]) + position_;
        const Flotation flotation = flotationAt(feet[i], points[i]);
        if (flotation.level) {
            feet[i].y -= kGravity;
        }
        const float lag = probes_.filter(i, liftOnto(feet[i], flotation.level), kHullSpring);
        if (flotation.isAground) {
            sink += std::fabs(points[i].z) / length * bobHeight_;
        } else {
            feet[i].y += lag;
            lagSum += lag;
        }
    }
    position_.y += lagSum / GroundProbes::kCount - sink;
    tiltTo(feet);
}

acpVehicle::Flotation acpVehicle::flotationAt(const _sVector3d& foot, const _sVector3d& local) {
    checker_.m_iColliMask = kGroundOrWater;
    const std::optional<float> water = heightUnder(checker_, foot, GroundProbes::kReach);
    if (!water) {
        return {};
    }
    checker_.m_iColliMask = kGround;
    const std::optional<float> bed = heightUnder(checker_, foot, GroundProbes::kReach);
    if (bed && *bed + kKeelDepth + kSwellHeight > *water) {
        return {*bed + kDraught, true};
    }
    const float along = local.z / kWaveLength + phase_;
    const float across = local.x / kWaveWidth * std::sin(_sMath::PI2 * phase2_);
    const float level = *water + swell(0.8f, along) + swell(0.5f, along + across);
    return {std::isnan(level) ? foot.y : level, false};
}

void acpVehicle::tiltTo(const GroundProbes::Points& feet) {
    const _sMatrix34 toHeading = rotationOf({0, angles_.y, 0}).inverseUnmirrored();
    const _sVector3d ahead =
        toHeading.transformDirection((feet[0] - feet[2] + (feet[1] - feet[3])) / 2);
    const _sVector3d side =
        toHeading.transformDirection((feet[0] - feet[1] + (feet[2] - feet[3])) / 2);

    // A walker's feet lie in one line. Springs that differ, left over from another kind, would
    // stand it on end.
    angles_.x = ahead.z == 0 ? 0 : angleOfRadians(_sMath::atan2(-ahead.y, ahead.z));
    angles_.z = angleOfRadians(_sMath::atan2(side.y, side.x));
}
