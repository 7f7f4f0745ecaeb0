/*
 * Runs one step of the ride. calc_vehicle takes a kind event, resets shared state if the kind has
 * changed, and hands over to the step for that kind, which places the ride and the players' eyes;
 * velocity_ is taken last, from the distance moved. The kinds share phase_, phase2_ and bobHeight_
 * but give the phases different meanings, so a value left by one kind can be read by the next as
 * something else.
 */
#include "game/core/game_state.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/ride/seats.h"
#include "game/player/rotation.h"
#include "game/player/vehicle.h"
#include "game/score/effect_bridge.h"

#include <algorithm>

namespace {

// tiltTo relies on this order: it takes the pitch from front minus back (0 and 1 against 2 and 3)
// and the roll from +x minus -x (0 and 2 against 1 and 3).
constexpr GroundProbes::Points rectangle(float side, float front, float back) {
    return {{{side, 0, front}, {-side, 0, front}, {side, 0, back}, {-side, 0, back}}};
}

// A walker's pairs coincide, so slopes give it no pitch.
constexpr GroundProbes::Points walk_colli_offset = rectangle(2, 2, 2);
constexpr GroundProbes::Points jeep_colli_offset = rectangle(9, 13, -17);
constexpr GroundProbes::Points boat_colli_offset = rectangle(6, 35, -20);

constexpr GroundProbes::Spring kLegs{0.15f, 0.8f};
constexpr GroundProbes::Spring kWheels{0.1f, 0.85f};
constexpr float kEvenShare = 1.0f / GroundProbes::kCount;

constexpr float kStandingSpeed = 0.01f;

struct Gait {
    float eyeHeight;
    float stride; ///< Course frames per step.
    float bob;
};

constexpr Gait gaitOf(int32_t subMode) {
    switch (subMode) {
    case 1:
        return {16, 4, 5};
    case 3:
        return {10, 3, 2};
    case 4:
        return {10, 2, 0.5f};
    default:
        return {16, 3, 2};
    }
}

constexpr float kMountingEyeHeight = 18;

constexpr float kWaveDrift = 0.01f;
constexpr float kCrossWaveDrift = 0.004f;
constexpr float kSwell = 1.3f;
constexpr float kSteerGain = 30;
constexpr float kSteerRate = 0.1f;

constexpr float kTubeWallReach = 100;
constexpr float kTubeEyeHeight = 10;
constexpr float kRollGain = 0.002f;
constexpr float kRollStiffness = 0.001f;
constexpr float kRollDamping = 0.96f;

constexpr float kClimbStride = 6;
constexpr float kClimbSettling = 0.1f;

constexpr float kRotorTurnsPerFrame = 0.66f;
constexpr float kSeatChangeRate = 1.0f / kHelicopterSeatChangeFrames;
constexpr float kClimbOutRate = kSeatChangeRate / 2;

int32_t cameraYaw() {
    return gameCamera() ? gameCamera()->getAng().y : _sMath::kHalfTurn;
}

// Keeps the sign: -0.3 stays -0.3. A fast boat can take its wave phase below 0, which the sines it
// feeds accept.
float fraction(float turns) {
    return std::fmod(turns, 1.0f);
}

void leaveWake(acpVehicle* ride) {
    if (g_pFandrell) {
        g_pFandrell->beginMoveEffect(ride);
    }
}

} // namespace

void acpVehicle::calc_vehicle() {
    takeKindEvent();
    const bool changed = kind_ != previousKind_;
    isNewKind_ = changed;
    if (changed) {
        beginKind();
    }
    previousPosition_ = position_;
    // The probes are turned by this, so the tilt that tiltTo writes to angles_ during the step
    // reaches them only when the next step comes through here.
    rotation_ = rotationOf(angles_);
    moveByKind(changed);

    hull_.m_bEnable = kind_ == kRideBoat || kind_ == kRideHelicopter || kind_ == kRideElephant;
    if (changed) {
        setBodyColRadius();
        soundEngineStop();
    }
    // Stays last, because calc_tube needs the previous step's velocity_ to work out its
    // acceleration.
    velocity_ = position_ - previousPosition_;
}

void acpVehicle::beginKind() {
    const auto isOnFoot = [](RideKind kind) { return kind == kRideWalk || kind == kRideClimb; };
    if (!isOnFoot(kind_) || !isOnFoot(previousKind_)) {
        angles_.x = angles_.z = 0;
    }
    if (previousKind_ == kRideWalk && kind_ == kRideElephant) {
        subMode_ = kElephantMounting;
        eyeOffset_.y = kMountingEyeHeight;
        phase2_ = 1;
    }
    // Tells the elephant and the helicopter that no seat has been taken yet, so they do not blend
    // from the eye position of the last ride.
    previousSubMode_ = kNoSubMode;
    previousKind_ = kind_;
}

void acpVehicle::moveByKind(bool changed) {
    // Reset at each step, because the walk, boat and elephant steps put in masks of their own.
    checker_.m_iColliMask = kGround;
    switch (kind_) {
    case kRideWalk:
        stepFootsteps();
        calc_walk();
        break;
    case kRideJeep:
        calc_jeep();
        break;
    case kRideBoat:
        calc_boat(changed);
        break;
    case kRideTube:
        calc_tube(changed);
        break;
    case kRideClimb:
        calc_climb();
        stepFootsteps();
        break;
    case kRideElephant:
        calc_elephant();
        stepFootsteps();
        break;
    case kRideHelicopter:
        calc_heli();
        break;
    case kRideSpline:
        calc_spline();
        break;
    default:
        calc_walk();
        break;
    }
}

void acpVehicle::stepFootsteps() {
    sound_.stepFootsteps(frame_ != previousFrame_ && !g_bContinuePause);
}

// A step comes down faster than it rises, and then rests.
void acpVehicle::stepBob(float speed, float stride, float height) {
    constexpr float kDownstroke = 1.2f;
    phase_ = speed > kStandingSpeed ? fraction(phase_ + speed / stride) : 0;
    // The second half runs 1.2 times as fast: phase 0.8 gives an arc of 0.86, and from about 0.917
    // on the arc stays at 1, where the sine is 0.
    const float arc =
        phase_ <= 0.5f ? phase_ : std::min(1.0f, 0.5f + (phase_ - 0.5f) * kDownstroke);
    bobHeight_ = height * std::sin(arc * _sMath::PI);
}

void acpVehicle::calc_walk() {
    const Gait gait = gaitOf(subMode_);
    previousSubMode_ = subMode_;
    eyeOffset_ = {0, gait.eyeHeight, 0};
    stepBob(speed_.value(), gait.stride, gait.bob);
    checker_.m_iColliMask = kWalkerGround;
    calc_ground(true);
    standOnProbes(walk_colli_offset, kLegs, kEvenShare);
    // calc_ground adds this whenever it follows the ground. calc_jeep does not set it, and would
    // ride above the road on a bob left over.
    bobHeight_ = 0;
}

void acpVehicle::calc_jeep() {
    calc_ground(true);
    standOnProbes(jeep_colli_offset, kWheels, kEvenShare);
    eyeOffset_ = jeepSeat(cameraYaw());
}

void acpVehicle::calc_boat(bool changed) {
    if (changed) {
        probes_ = {};
        phase_ = phase2_ = 0;
    }
    phase_ = fraction(phase_ + kWaveDrift - speed_.value() / kWaveLength);
    phase2_ = fraction(phase2_ + kCrossWaveDrift);
    checker_.m_iColliMask = kGroundOrWater;
    bobHeight_ = kSwell * std::sin(_sMath::PI2 * phase_) + kSwell;
    if (changed) {
        putOnTheWater();
    }
    calc_ground(true);
    floatOnProbes(boat_colli_offset);
    eyeOffset_ = boatSeat(cameraYaw());

    const float turn = _sMath::angleToRadians(_sMath::turnBetween(angles_.y, previousAngles_.y));
    boatSteer_ = _sMath::lerp(boatSteer_, turn * kSteerGain, kSteerRate);
    // Cleared only now, because floatOnProbes still uses it to sink a hull that has run aground.
    bobHeight_ = 0;
    leaveWake(this);
}

void acpVehicle::alignWithCourse(const _sVector3d& up) {
    angles_ = {angleOfRadians(anglesToward(sample_.direction).x), courseHeading(),
               angleOfRadians(_sMath::atan2(up.x, up.y))};
}

// The riders lie on the wall of the pipe, and swing up it in curves.
void acpVehicle::calc_tube(bool changed) {
    // In turns and turns per step, kept in the fields that other kinds use for waves or strides,
    // hence the restart on a change.
    float& roll = phase_;
    float& rollSpeed = phase2_;
    if (changed) {
        roll = rollSpeed = 0;
    }
    roll += rollSpeed;
    alignWithCourse(_sMatrix34::rotationZ(_sMath::PI2 * roll).transformDirection(sample_.up));
    const _sMatrix34 axes = rotationOf(angles_);

    calc_ground(false);
    if (checker_.getCollisionL(position_ - axes.axisY() * kTubeWallReach, position_) != 0) {
        position_ = nlGetColliPos();
    }
    // Through the full inverse, which falls back to no turn at all for a flattened frame.
    const _sVector3d acceleration =
        axes.inverseUnmirrored().transformDirection(position_ - previousPosition_ - velocity_);
    eyeOffset_ = {0, kTubeEyeHeight, 0};
    // A damped spring: sideways acceleration drives the roll and kRollStiffness pulls it back to
    // 0. At a roll of 0.25 with no speed or acceleration, the next speed is -0.00025 * 0.96 =
    // -0.00024.
    rollSpeed = (acceleration.x * kRollGain + rollSpeed - roll * kRollStiffness) * kRollDamping;
    leaveWake(this);
}

void acpVehicle::calc_climb() {
    const float speed = speed_.value();
    phase_ = speed > kStandingSpeed ? fraction(phase_ + speed / kClimbStride)
                                    : std::max(phase_ - kClimbSettling, 0.0f);
    const float swing = std::sin(_sMath::PI2 * phase_);
    const _sVector3d sway{4 * swing, std::fabs(4 * swing) - 3, std::fabs(5 * swing)};
    calc_ground(false);
    alignWithCourse(sample_.up);
    // The sway is in the ride's own axes, so alignWithCourse has to come first. At phase 0.25 it
    // is (4, 1, 5), at rest (0, -3, 0).
    position_ += rotationOf(angles_).transformDirection(sway);
    eyeOffset_ = _sVector3d::zero;
}

void acpVehicle::calc_heli() {
    calc_ground(false);
    if (subMode_ != previousSubMode_) {
        const bool isFirst = previousSubMode_ == kNoSubMode;
        seatStart_ = isFirst ? helicopterSeat(kHeliCentre) : eyeOffset_;
        phase2_ = isFirst ? 1 : 0;
        previousSubMode_ = subMode_;
    }
    phase_ = fraction(phase_ + kRotorTurnsPerFrame);
    seatTarget_ = helicopterSeat(subMode_);
    blendSeats(subMode_ == kHeliOutside ? kClimbOutRate : kSeatChangeRate);
    // blendSeats serves here to advance phase2_; the straight-line eye position it wrote is
    // replaced by this path.
    eyeOffset_ = helicopterSeatOnTheWay(seatStart_, seatTarget_, phase2_);
    leaveWake(this);
}

void acpVehicle::blendSeats(float rate) {
    // Once phase2_ is pinned at 1, each call puts the eyes right on seatTarget_, so they follow a
    // target that sways.
    phase2_ = phase2_ >= 1 ? 1 : phase2_ + rate;
    eyeOffset_ = seatStart_ * (1 - phase2_) + seatTarget_ * phase2_;
}

void acpVehicle::calc_spline() {
    calc_ground(false);
    eyeOffset_ = _sVector3d::zero;
}
