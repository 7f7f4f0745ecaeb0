/*
 * Turns the world points offered during a frame into two turning speeds, yaw and pitch, and adds
 * them to the game camera's angles. The speeds last from step to step, so the view eases in and
 * out; the target list does not, as `calc` empties it after a step that turned the camera. Such a
 * step takes an event, drops stale targets, picks a goal for each axis, lets the speed follow it
 * and then turns. The free functions at the end go through `g_pAutoCamera`.
 */
#include "game/player/camera/auto_camera.h"

#include "game/object/object_base.h"
#include "game/player/camera/axis_framing.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/rotation.h"
#include "game/player/stage_events.h"
#include "game/stage/event_module.h"

#include <algorithm>
#include <span>

namespace {

using _sMath::degreesToRadians;

/// How a turning speed follows its goal.
struct Gains {
    float decay;   ///< The factor on the speed while there is no goal.
    float sameWay; ///< While it already turns towards the goal.
    float otherWay;
    float softLimit;
    float pullBack; ///< The share of an excess over the limit that is taken off.
    float rest;     ///< Below this it stops.
};

struct AxisTuning {
    Gains someInside;
    Gains noneInside;
    Gains home;
    AxisFraming::DeadZone deadZone;
    AxisFraming::DeadZone keyDeadZone;
};

// The soft limits are multiples of pi, which in single precision are not the degrees' products.
constexpr float turnOf(float fraction) {
    return _sMath::PI * fraction;
}

// In the dead zones here and in `kPitch`, `span` equals `to - from` up to rounding (0.4363 -
// 0.2618 = 0.1745), so the turn grows from nothing to its full size without a jump at `to`.
constexpr AxisTuning kYaw{
    .someInside = {0.8f, 0.003f, 0.04f, turnOf(0.013888889f), 0.4f, 1.3089972e-05f},
    .noneInside = {0.7f, 0.004f, 0.05f, turnOf(0.027777778f), 0.5f, 1.3089972e-05f},
    .home = {0.5f, 0.003f, 0.05f, turnOf(0.008333334f), 0.5f, 0.00010471977f},
    .deadZone = {0.2617994f, 0.43633232f, 0.17453292f},
    .keyDeadZone = {0.08726646f, 0.20943952f, 0.12217305f},
};

constexpr AxisTuning kPitch{
    .someInside = {0.7f, 0.005f, 0.05f, turnOf(0.016666668f), 0.3f, 1.7453294e-05f},
    .noneInside = {0.5f, 0.009f, 0.09f, turnOf(0.016666668f), 0.4f, 1.7453294e-05f},
    .home = {0.4f, 0.007f, 0.07f, turnOf(0.011111111f), 0.5f, 6.981318e-05f},
    .deadZone = {0.08726646f, 0.2617994f, 0.17453292f},
    .keyDeadZone = {0.05235988f, 0.13962634f, 0.08726646f},
};

// The more the camera has to look for its targets, the less it follows the ride.
constexpr float kFollowRateHome = 0.065f;
constexpr float kFollowRateFramed = 0.03f;
constexpr float kFollowRateSearching = 0.01f;

constexpr int32_t kPitchLimit = 0x3000;
// Wraps by the low bits, which needs a full turn that is a power of two; a negative angle comes
// out as its equal just below a full turn.
constexpr int32_t kAngleMask = _sMath::kFullTurn - 1;

// Moves the speed a share of the way to the goal. From rest, with a goal of 0.1 and
// `kYaw.someInside`, the first step gives 0.1 * 0.04 = 0.004, and the next adds only 0.096 *
// 0.003.
float steered(float speed, float goal, const Gains& gains) {
    if (goal == 0) {
        speed *= gains.decay;
    } else {
        // A speed of zero counts as the other way, so starting and reversing both get the larger
        // gain.
        const bool sameWay = goal > 0 ? speed > 0 : speed < 0;
        speed += (goal - speed) * (sameWay ? gains.sameWay : gains.otherWay);
    }
    // Not a hard stop: with a limit of 0.0436 and a `pullBack` of 0.4, a speed of 0.0636 loses 0.4
    // * 0.02 and is still 0.0556.
    if (std::fabs(speed) > gains.softLimit) {
        speed -= (speed - std::copysign(gains.softLimit, speed)) * gains.pullBack;
    }
    // Decay alone would leave the view creeping. The cut also keeps a resting camera still while
    // the goal is too small for one step to reach `rest`.
    return std::fabs(speed) >= gains.rest ? speed : 0;
}

float steered(float speed, const AxisFraming& framing, const AxisTuning& tuning, bool hasKey,
              bool isExclusive) {
    // Zero means nothing to do and lets the speed decay. It stays so when an exclusive step has no
    // key target and none outside: its targets need only be visible, not centred.
    float goal = 0;
    if (framing.hasOutside()) {
        goal = framing.turnToOutside();
    } else if (hasKey || !isExclusive) {
        goal = framing.turnToCentre(hasKey ? tuning.keyDeadZone : tuning.deadZone);
    }
    return steered(speed, goal, framing.hasInside() ? tuning.someInside : tuning.noneInside);
}

// A negative `ahead` gives more than a quarter turn, so a point behind the camera is not taken for
// its mirror image in front.
float bearing(float across, float ahead) {
    const bool isUndefined =
        std::fabs(across) <= _sMath::EPSILON && std::fabs(ahead) <= _sMath::EPSILON;
    return isUndefined ? 0 : _sMath::atan2(across, ahead);
}

float turnHome(float home, int32_t angle) {
    return hvzANG2RAD(getHomingAngle(angleOfRadians(home), angle));
}

} // namespace

HVZAutoCamera::HVZAutoCamera()
    : _acpTask(kLINK_END), events_(std::make_unique<HVZEventModule>(event_module::kAutoCamera)) {
    attachCalcAndDraw();
    g_pAutoCamera = this;
}

HVZAutoCamera::~HVZAutoCamera() {
    // A camera made later has already put itself here, and its registration must survive the end
    // of this one.
    if (g_pAutoCamera == this) {
        g_pAutoCamera = nullptr;
    }
}

void HVZAutoCamera::setTarget(const _sVector3d& position, float, int32_t flags, int32_t type,
                              TaskHandle offerer) {
    // `AxisFraming` indexes an array by the type without checking it, so the range has to be
    // enforced here.
    if (count_ < kMaxTargets && type >= 0 && type <= kAutoCamExclusive) {
        targets_[count_++] = {position, flags, type, offerer};
        isExclusive_ |= type == kAutoCamExclusive;
    }
}

// Has to run before `isExclusive_` is read: an exclusive target of an ended task would otherwise
// go on hiding the others for this step.
void HVZAutoCamera::dropTargetsOfTheGone() {
    const auto isGone = [](const Target& target) {
        if (target.offerer == kNoTask) {
            return false;
        }
        const _sTask* offerer = _sIdManager::get(target.offerer);
        if (!offerer || offerer->isTaskDying()) {
            return true;
        }
        // An object offers in the frame that it is last drawn and goes in its own next step,
        // which comes after this one.
        const auto* object = dynamic_cast<const TObjBase*>(offerer);
        // An offerer that is not a `TObjBase` gives null here, and its target is kept.
        return object && object->endsInNextLifeStep();
    };
    const std::span kept(targets_.begin(),
                         std::remove_if(targets_.begin(), targets_.begin() + count_, isGone));
    count_ = int32_t(kept.size());
    isExclusive_ = std::ranges::any_of(
        kept, [](const Target& target) { return target.type == kAutoCamExclusive; });
}

void HVZAutoCamera::setHomeAngle(float pitchDegrees, float yawDegrees) {
    homePitch_ = degreesToRadians(pitchDegrees);
    homeYaw_ = degreesToRadians(yawDegrees);
}

// Leaves the speeds alone, so the next `turn` starts from the new angle and still adds them.
void HVZAutoCamera::setAngle(float pitchDegrees, float yawDegrees) {
    if (acpCameraGame* camera = gameCamera()) {
        camera->setAng({roundedAngle(pitchDegrees), roundedAngle(yawDegrees), 0}, false);
    }
}

// Parameters 4 to 6 serve every kind: they are the vector of a shake, or pitch and yaw in degrees
// in the first two.
void HVZAutoCamera::check_event() {
    namespace event = auto_camera_event;
    const int32_t kind = events_->take();
    const _sVector3d values{events_->paramFloat(4), events_->paramFloat(5), events_->paramFloat(6)};
    if (kind == kEventNormal && events_->param(0) == event::kWave) {
        set_CameraGameShakeWave(events_->param(1), events_->paramFloat(7), values);
        return;
    }
    if (kind == kEventNormal && events_->param(0) == event::kJolt) {
        set_CameraGameShake(events_->param(1), values);
        return;
    }
    if (kind == event::kKindTurnAndHome || kind == event::kKindTurn) {
        setAngle(values.x, values.y);
    }
    if (kind == event::kKindTurnAndHome || kind == event::kKindHome) {
        setHomeAngle(values.x, values.y);
    }
}

void HVZAutoCamera::calc() {
    // Comes before the check of the camera, so that a new home angle is taken even while the game
    // camera is off.
    check_event();
    acpCameraGame* camera = gameCamera();
    if (!camera || !camera->isEnabled()) {
        return;
    }
    dropTargetsOfTheGone();
    if (count_ == 0) {
        steerHome(*camera);
    } else {
        steerToTargets(*camera);
    }
    turn(*camera);
    isExclusive_ = false;
    // Counts the targets that were left after the stale ones had been dropped.
    previousCount_ = std::exchange(count_, 0);
}

// Taking the current speed off the remaining angle brakes the turn before it arrives: with 0.02 to
// go at a speed of 0.03 the goal is -0.01, and the speed falls to 0.028. The yaw is negated
// because `turn` subtracts its speed from the angle.
void HVZAutoCamera::steerHome(acpCameraGame& camera) {
    const float yawGoal = -turnHome(homeYaw_, camera.getAng().y) - yawVelocity_;
    const float pitchGoal = turnHome(homePitch_, camera.getAng().x) - pitchVelocity_;
    yawVelocity_ = steered(yawVelocity_, yawGoal, kYaw.home);
    pitchVelocity_ = steered(pitchVelocity_, pitchGoal, kPitch.home);
    camera.setFollowRate(kFollowRateHome);
}

void HVZAutoCamera::steerToTargets(acpCameraGame& camera) {
    // The stages are tuned to these fields, though each belongs to the other axis.
    AxisFraming across(camera.getFov());
    AxisFraming upward(camera.getHalfFovX());
    const _sMatrix34 toRide = camera.getRideRotation().inverseUnmirrored();
    const float pitch = hvzANG2RAD(camera.getAng().x);

    bool hasKey = false;
    for (const Target& target : std::span(targets_).first(count_)) {
        if (isExclusive_ && target.type != kAutoCamExclusive) {
            continue;
        }
        const _sVector3d seen = camera.mtxView.transformPoint(target.position);
        const _sVector3d onRide = toRide.transformDirection(target.position - camera.vEye);
        // The horizontal length is never negative, so the elevation stays within a quarter turn
        // even for a target behind the camera. Being measured against the ride, it is comparable
        // with the camera's pitch.
        const float elevation = bearing(onRide.y, onRide.horizontal().length());
        // Both results are stored first because each `add` also records the target; calling them
        // inside the `||` below would skip the second axis.
        const bool isInsideAcross = across.add(bearing(seen.x, -seen.z), target.type);
        const bool isInsideUpward = upward.add(elevation - pitch, target.type);
        // Being in view on one axis is enough, and the key then narrows the dead zone of both.
        hasKey |= (isInsideAcross || isInsideUpward) && (target.flags & kAutoCamKeyTarget);
    }
    yawVelocity_ = steered(yawVelocity_, across, kYaw, hasKey, isExclusive_);
    pitchVelocity_ = steered(pitchVelocity_, upward, kPitch, hasKey, isExclusive_);
    // Only the vertical axis decides this; a target that is out of view sideways alone leaves the
    // framed rate.
    camera.setFollowRate(upward.hasOutside() ? kFollowRateSearching : kFollowRateFramed);
}

void HVZAutoCamera::turn(acpCameraGame& camera) const {
    acpAngle angles = camera.getAng();
    angles.y = angleOfRadians(hvzANG2RAD(angles.y) - yawVelocity_) & kAngleMask;
    angles.x = angleOfRadians(hvzANG2RAD(angles.x) + pitchVelocity_) & kAngleMask;
    // Pitches up to half a turn point one way and larger ones the other, so each half has its own
    // limit. This relies on the wrap above: a pitch of -1 must first become a full turn less 1 to
    // be held by the second.
    angles.x = angles.x <= _sMath::kHalfTurn ? std::min(angles.x, kPitchLimit)
                                             : std::max(angles.x, _sMath::kFullTurn - kPitchLimit);
    camera.setAng(angles, false);
}

void hvzSetAutoCamTarget(const _sVector3d& position, float weight, int32_t flags, int32_t type,
                         TaskHandle offerer) {
    if (g_pAutoCamera) {
        g_pAutoCamera->setTarget(position, weight, flags, type, offerer);
    }
}

// Names no offerer, so the target counts in the next step even if the object behind it has ended.
void hvzSetWatchCamTarget(const _sVector3d& position, float weight, int32_t flags, int32_t type) {
    hvzSetAutoCamTarget(position, weight, flags, type);
}

void hvzSetAutoCamHomeAngle(float pitchDegrees, float yawDegrees) {
    if (g_pAutoCamera) {
        g_pAutoCamera->setHomeAngle(pitchDegrees, yawDegrees);
    }
}

// Needs both the automatic and the game camera, and does nothing if either is absent.
void hvzSetAutoCamAngle(float pitchDegrees, float yawDegrees) {
    if (g_pAutoCamera) {
        g_pAutoCamera->setAngle(pitchDegrees, yawDegrees);
    }
}
