#include "game/core/debug_context.h"
#include "game/player/aim.h"
#include "game/player/arms/player_arms.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/rotation.h"
#include "game/player/vehicle.h"

namespace {

// In camera space.
constexpr _sVector3d kLowered[kSideCount] = {{-0.6f, -0.8f, 3.5f}, {0.6f, -0.8f, 3.5f}};
constexpr _sVector3d kMakingWay{1.4f, -0.3f, 1};

constexpr float kBarrelLength = 4.4f;
constexpr float kShotStartDistance = 2;
constexpr float kKick = 0.08f;
constexpr float kEasing = 0.5f;
constexpr int32_t kEasingAwayRate = 5; ///< The left arm lets go faster than it comes back.

/// Falls from 1 to 0, fast at first, as `progress` goes from 0 to 1.
float stillToGo(float progress) {
    return 1 - std::sin(progress * _sMath::kHalfPi);
}

_sMatrix34 facing(const _sVector3d& direction) {
    return _sMatrix34::rotationYXZ(anglesToward(direction));
}

_sVector3d anglesOf(const _sMatrix34& pose) {
    _sVector3d angles;
    acpGetRotYXZ(&pose, angles);
    return angles;
}

} // namespace

_sVector3d* SettleRadYX(_sVector3d* angles, _sVector3d* goal, float t) {
    for (int axis : {0, 1}) {
        float& from = (*angles)[axis];
        float& to = (*goal)[axis];
        if (std::fabs(from - to) > _sMath::PI) {
            (from > to ? from : to) -= _sMath::PI2;
        }
        from = _sMath::lerp(from, to, t);
    }
    return angles;
}

bool PlayerArms::put() {
    if ((!stance.armsOut && stance.raiseLeft < 1) || !cameraManager()) {
        return false;
    }
    const bool isOnPath = cameraManager()->currentSlot == kCameraSpline;
    const acpCamera& camera = cameraManager()->get(isOnPath ? kCameraSpline : kCameraGame);
    const _sMatrix34 axes = camera.getWorldMatrix().rotationPart();

    // From the ride's eye as the game camera took it when the frame began, not from where the ride
    // has moved since: a ride that lurches, as the walkers do on a climb, would throw the arms
    // across the picture from one frame to the next. Not from the camera's own eye either, so
    // that a jolt shakes the arms in the picture.
    const _sVector3d& eye = isOnPath ? camera.vEye : cameraManager()->game().getSteadyEye();
    _sVector3d shoulder;
    _sVector3d grip;
    if (g_pVehicle) {
        shoulder = axes.transformDirection(offset_ + raiseOffset()) + eye;
        grip = isOnPath ? shoulder : shoulder + axes.transformDirection(strokeOffset());
    }
    const _sVector3d aim = gan_v[side_].normalized(_sVector3d::unitNZ);
    barrelOf(side_) = axes.transformDirection(aim * kBarrelLength);
    muzzleOf(side_) = grip + barrelOf(side_);
    shotStartOf(side_) = camera.vEye + axes.transformDirection(aim * kShotStartDistance);

    _sMatrix34 weapon = axes * (isOnPath ? _sMatrix34::rotationY(_sMath::PI) : facing(aim));
    weapon.setTranslation(grip);
    _sMatrix34 left = isOnPath ? weapon : turnLeftArm(weapon, axes).withTranslation(shoulder);
    if (!stance.mayShoot) {
        weapon = left;
    }
    addWeaponMotion(weapon, left);

    // A cut scene lowers the arms over its first pictures, which its own camera takes far from the
    // players' eyes: drawn there, they would stand in the scene's scenery. They move on, unseen.
    const bool inThePicture = !isScenesPicture();
    for (ArmPart part : {kHeldItem, kLeftArm, kRightArm}) {
        parts_[part].setWorldMatrix(part == kLeftArm ? &left : &weapon);
        parts_[part].addmodel(inThePicture);
    }
    return true;
}

_sVector3d PlayerArms::raiseOffset() const {
    if (stance.raiseLeft < 1) {
        return {};
    }
    const int32_t raised =
        stance.armsOut ? stance.raiseLength - stance.raiseLeft : stance.raiseLeft;
    return kLowered[side_] * stillToGo(float(raised) / float(stance.raiseLength));
}

_sVector3d PlayerArms::strokeOffset() const {
    if (stance.stroke < 1) {
        return {};
    }
    return kMakingWay *
           stillToGo(float(Stance::kStrokeFrames - stance.stroke) / Stance::kStrokeFrames);
}

_sMatrix34 PlayerArms::turnLeftArm(const _sMatrix34& aimPose, const _sMatrix34& camera) {
    _sVector3d aim = anglesOf(aimPose);
    _sVector3d heading = anglesOf(facing(-camera.axisZ()));
    if (stance.transition > 0) {
        stance.transition -= stance.followsAim ? 1 : kEasingAwayRate;
        SettleRadYX(&leftAngles_, stance.followsAim ? &aim : &heading, kEasing);
    } else {
        leftAngles_ = stance.followsAim && stance.mayShoot ? aim : heading;
    }
    return _sMatrix34::rotationYXZ(leftAngles_);
}

void PlayerArms::addWeaponMotion(_sMatrix34& weapon, _sMatrix34& left) const {
    if (gunMode_ == kGunModeGun && stance.reload == g_ctxDebug.shotInterval) {
        const _sMatrix34 kick = _sMatrix34::fromTranslation({0, 0, kKick});
        weapon *= kick;
        if (stance.followsAim) {
            left *= kick;
        }
    } else if (gunMode_ == kGunModeOar) {
        // No two strokes are alike: each leans by as much as its speed is off.
        const _sMatrix34 lean = _sMatrix34::rotationZ(parts_[kLeftArm].getMotionSpeed() - 1);
        weapon *= lean;
        left *= lean;
    }
}
