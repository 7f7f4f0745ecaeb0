/*
 * Blends from a stored starting view to a fixed place in the ride's axes. init records the start
 * and runs exec once; each exec then lowers the start's weight until the goal alone is left.
 */
#include "game/player/camera/event_camera.h"

#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"

namespace {

constexpr float kSwingFrames = 40;

// From the players' eyes, in the ride's axes.
constexpr _sVector3d kEye{0, 5, 50};
constexpr _sVector3d kTarget{0, 5, -25};

} // namespace

bool acpCameraGameEvent::swingsWithRide() {
    return cameraManager() && cameraManager()->previousSlot == kCameraGame;
}

void acpCameraGameEvent::init() {
    const acpCamera& from = gameCamera() ? *gameCamera() : static_cast<acpCamera&>(*this);
    startEye_ = from.vEye;
    startTarget_ = from.vTarget;
    startUp_ = from.vUp;
    framesLeft_ = kSwingFrames;
    applyLens();
    rideRotation_ = g_pVehicle ? g_pVehicle->getRotation() : _sMatrix34::unit;
    if (g_pVehicle && swingsWithRide()) {
        // Kept relative to the players' eyes, which exec adds back. It asks swingsWithRide again
        // each frame, so the answer must not change during the swing.
        startEye_ -= g_pVehicle->getEyePos();
        startTarget_ -= g_pVehicle->getEyePos();
    }
    exec();
}

void acpCameraGameEvent::exec() {
    if (!g_pVehicle) {
        return;
    }
    // Taken before the countdown, so the first call has weight 40 / 40 = 1 and shows the start
    // itself.
    const float startWeight = framesLeft_ / kSwingFrames;
    if (framesLeft_ > 0) {
        framesLeft_ -= 1;
    }
    const _sVector3d players = g_pVehicle->getEyePos();
    const _sVector3d startOrigin = swingsWithRide() ? players : _sVector3d::zero;
    const auto place = [&](const _sVector3d& goal, const _sVector3d& start) {
        return _sMath::lerp(players + rideRotation_.transformDirection(goal), startOrigin + start,
                            startWeight);
    };
    look(place(kEye, startEye_), place(kTarget, startTarget_),
         _sMath::lerp(rideRotation_.axisY(), startUp_, startWeight));
    rideRotation_ = g_pVehicle->getRotation();
}
