/*
 * Keeps a view at the ride's eye point. exec eases rideRotation_ toward the ride, turns it by the
 * set angles into baseRotation_, and adds the shakes just to the vectors it gives to look, so
 * steadyEye_ and baseRotation_ stay free of them. The free functions pass shake requests on to the
 * game camera if there is one.
 */
#include "game/player/camera/game_camera.h"

#include "game/core/game_state.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/rotation.h"
#include "game/player/vehicle.h"

namespace {

constexpr float kFirstFollowRate = 0.06f;

struct DamageShake {
    float fromDamage;
    int32_t frames;
    float frequency;
    _sVector3d degrees[3]; ///< By shake type.
};

// Must ascend by fromDamage, because the lookup keeps the last row that the damage reaches.
constexpr DamageShake kDamageShakes[] = {
    {0, 20, 40, {{2, 2, 2}, {2, 0, 2}, {0, 2, 2}}},
    {10, 30, 30, {{3, 3, 3}, {4, 0, 3}, {0, 4, 3}}},
    {30, 40, 20, {{4, 4, 4}, {8, 0, 4}, {0, 8, 4}}},
};

} // namespace

void acpCameraGame::init() {
    applyLens();
    look(_sVector3d::zero, kAhead, vUp);
    steadyEye_ = _sVector3d::zero;
    angles_ = acpAngle::zero;
    if (g_pVehicle) {
        rideRotation_ = g_pVehicle->getRotation();
    }
    baseRotation_ = _sMatrix34::unit;
    isRunning_ = false;
    followRate_ = kFirstFollowRate;
}

void acpCameraGame::exec() {
    if (g_bContinuePause) {
        // The swing is dropped, while the other two shakes keep their remaining frames for after
        // the pause.
        resetShakeSwing();
        return;
    }
    if (!g_pVehicle) {
        return;
    }
    // Closes a share of the gap that is left: at 0.06, a ride standing 10 degrees away is 9.4 away
    // after one frame and about 8.8 after two.
    SlerpMatrixN(rideRotation_, g_pVehicle->getRotation(), rideRotation_, followRate_);
    baseRotation_ = rideRotation_ * rotationOf({angles_.x, angles_.y, 0});

    steadyEye_ = g_pVehicle->getEyePos();
    _sVector3d eye = steadyEye_;
    // Both shakes read the world matrix before look sets this frame's view.
    shake_.exec(eye, getWorldMatrix());
    wave_.exec(eye, getWorldMatrix());
    _sVector3d forward = kAhead;
    _sVector3d up = _sVector3d::unitPY;
    swing_.exec(forward, up);

    look(eye, baseRotation_.transformDirection(forward) + eye,
         baseRotation_.transformDirection(up));
    isRunning_ = true;
}

void acpCameraGame::carry(const _sMatrix34& by) {
    // Orientations take the rotation alone; the eye is a point and takes the translation too.
    const _sMatrix34 turn = by.rotationPart();
    rideRotation_ = turn * rideRotation_;
    baseRotation_ = turn * baseRotation_;
    steadyEye_ = by.transformPoint(steadyEye_);
    carryView(by);
}

void acpCameraGame::setAng(const acpAngle& angles, bool force) {
    if (isRunning_ || force) {
        angles_ = angles;
    }
}

void acpCameraGame::requestShake(int32_t frames, const _sVector3d& amplitude) {
    shake_.request(frames, amplitude);
}

void acpCameraGame::requestShakeWave(int32_t frames, float frequency, const _sVector3d& amplitude) {
    wave_.request(frames, frequency, amplitude);
}

void acpCameraGame::requestShakeSwing(int32_t frames, float frequency,
                                      const _sVector3d& amplitudeDegrees) {
    swing_.request(frames, frequency, amplitudeDegrees);
}

void set_CameraGameShake(int32_t frames, const _sVector3d& amplitude) {
    if (acpCameraGame* camera = gameCamera()) {
        camera->requestShake(frames, amplitude);
    }
}

void set_CameraGameShakeWave(int32_t frames, float frequency, const _sVector3d& amplitude) {
    if (acpCameraGame* camera = gameCamera()) {
        camera->requestShakeWave(frames, frequency, amplitude);
    }
}

void set_CameraGameShakeSwing(int32_t frames, float frequency, const _sVector3d& amplitudeDegrees) {
    if (acpCameraGame* camera = gameCamera()) {
        camera->requestShakeSwing(frames, frequency, amplitudeDegrees);
    }
}

void set_CameraGameShakeDamage(acpCameraGame::SHAKE_TYPE type, float damage) {
    const DamageShake* shake = kDamageShakes;
    // A damage of 15 reaches rows 0 and 10 and gets the second; a negative one reaches none and
    // keeps the first.
    for (const DamageShake& level : kDamageShakes) {
        if (damage >= level.fromDamage) {
            shake = &level;
        }
    }
    // Turns any other value into kShakeTurn, which also keeps the index inside degrees.
    if (type != acpCameraGame::kShakeAll && type != acpCameraGame::kShakeNod) {
        type = acpCameraGame::kShakeTurn;
    }
    set_CameraGameShakeSwing(shake->frames, shake->frequency, shake->degrees[type]);
}
