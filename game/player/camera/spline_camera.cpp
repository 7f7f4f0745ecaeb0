/*
 * Runs as three states, one step per exec. Start takes the game camera's view into the ride's
 * frame, Path blends from there onto the authored path, and Return closes in on the game camera
 * until finish gives the view back. frame_ and rotation_ are shared by Path and Return with
 * different meanings, so followPath resets both when it leaves.
 */
#include "game/player/camera/spline_camera.h"

#include "game/core/game_state.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"

namespace {

constexpr float kFirstBlendRate = 0.02f;
// From 0.02, thirty of these steps bring the rate to about 1, where the view sits on the path.
constexpr float kBlendRateGrowth = 0.03266667f;
constexpr float kLookDistance = 50;

// Summed in single precision, this reaches 1 on the 51st frame.
constexpr float kReturnStep = 0.02f;

} // namespace

void acpCameraSpline::init() {
    // The path's file and offset are left alone, since the caller sets them before the change to
    // this camera. An end requested before this point is lost.
    state_ = State::Start;
    isFinished_ = isEndRequested_ = isHeld_ = false;
    isReturnSmooth_ = true;
    path_.resetLens();
}

void acpCameraSpline::setCamSplineFile(const char* name) {
    path_.load(name);
    offset_ = _sVector3d::zero;
}

void acpCameraSpline::setSplineEnd(bool smoothReturn) {
    isEndRequested_ = true;
    isReturnSmooth_ = smoothReturn;
}

void acpCameraSpline::getCamSplinePos(float frame, _sVector3d* position, _sVector3d* direction) {
    const _sCamera& pose = path_.at(frame);
    *position = pose.vEye;
    *direction = pose.vDirection;
}

void acpCameraSpline::exec() {
    if (g_bContinuePause || !g_pVehicle || !cameraManager()) {
        return;
    }
    switch (state_) {
    case State::Start:
        start();
        break;
    case State::Path:
        followPath();
        break;
    case State::Return:
        glideBack();
        break;
    }
}

void acpCameraSpline::start() {
    const acpCameraGame& game = *gameCamera();
    applyLens();
    frame_ = 0;
    if (!path_.isLoaded()) {
        // This frame's views are attached to this camera already.
        look(game.vEye, game.vTarget, game.vUp);
        finish();
        return;
    }
    const _sMatrix34 toRide = g_pVehicle->getWorldMatrix().inverseUnmirrored();
    localEye_ = toRide.transformPoint(game.vEye);
    localTarget_ = toRide.transformPoint(game.vTarget);
    rotation_ = game.getRideRotation();
    blendRate_ = kFirstBlendRate;
    state_ = State::Path;
    // Runs at once, so the frame that starts the path also shows it.
    followPath();
}

void acpCameraSpline::followPath() {
    SlerpMatrixN(rotation_, g_pVehicle->getRotation(), rotation_, blendRate_);

    const _sCamera& pose = path_.at(frame_);
    const _sVector3d eyeGoal = pose.vEye + offset_;
    localEye_ = _sMath::lerp(localEye_, eyeGoal, blendRate_);
    localTarget_ =
        _sMath::lerp(localTarget_, eyeGoal + pose.vDirection * kLookDistance, blendRate_);
    // The eye is fixed to the ride, while the target goes through the lagging rotation_, so the
    // view trails the ride's turns until the blend rate nears 1.
    look(g_pVehicle->getWorldMatrix().transformPoint(localEye_),
         rotation_.transformDirection(localTarget_) + g_pVehicle->getPos(), levelledUp());

    if (blendRate_ < 1) {
        blendRate_ += kBlendRateGrowth;
    }
    if (!isHeld_) {
        frame_ += 1;
    }
    // With length 100 and no hold, frames 0 to 99 are shown. An end request leaves even a held
    // path.
    if (frame_ >= path_.length() || isEndRequested_) {
        path_.release();
        state_ = State::Return;
        rotation_ = getWorldMatrix();
        frame_ = 0;
    }
}

// Last frame's up vector, with its roll against the ride taken out.
_sVector3d acpCameraSpline::levelledUp() const {
    const _sMatrix34 relative = getWorldMatrix() * g_pVehicle->getRotation().inverseUnmirrored();
    _sVector3d angles;
    acpGetRotYXZ(&relative, angles);
    return (rotation_ * _sMatrix34::rotationYXZ({angles.x, angles.y, 0})).axisY();
}

void acpCameraSpline::glideBack() {
    const acpCameraGame& game = *gameCamera();
    frame_ += kReturnStep;
    // vEye is last frame's result, so the growing fraction applies to the gap that is left: with a
    // still game camera, 0.02 to 0.10 leave about 0.73 of it after five frames.
    const _sVector3d eye = _sMath::lerp(vEye, game.vEye, frame_);
    SlerpMatrix(rotation_, game.getWorldMatrix(), rotation_, frame_);
    look(eye, eye + rotation_.transformDirection(kAhead), game.getBaseRotation().axisY());
    if (frame_ >= 1 || !isReturnSmooth_) {
        finish();
    }
}

void acpCameraSpline::finish() {
    setEnabled(false);
    // If another camera has been selected meanwhile, it keeps the view.
    if (cameraManager()->currentSlot == kCameraSpline) {
        cameraManager()->select(kCameraGame);
    }
    isFinished_ = true;
}
