/*
 * Carries the ride along its course. `init` clears the state and loads the stage's model and hull.
 * Each `exec` keeps the last frame's matrices, handles events and, unless the ride is waiting,
 * advances the course frame, samples the course there, and rebuilds the matrices from which the
 * eyes are placed, before collision and sound follow. `reset` sets the ride on the course at its
 * current frame, with previous and current state equal. Requests for motions do nothing on a stage
 * without an elephant.
 */
#include "game/player/vehicle.h"

#include "engine/render/scene/scene_node.h"
#include "engine/render/scene/tree.h"
#include "game/core/game_state.h"
#include "game/core/views.h"
#include "game/player/ride/elephant.h"
#include "game/player/ride/vehicle_events.h"
#include "game/player/rotation.h"
#include "game/render/shadow_flags.h"
#include "game/stage/bank_manager.h"
#include "game/stage/stage_manager.h"

#include <algorithm>

namespace {

struct StageRide {
    const char* model;
    const char* hull;
    RideKind kind;
    int32_t subMode;
};

constexpr StageRide stageRide(int32_t stage) {
    switch (stage) {
    case kStage1:
        return {"su_jeep01.zfo", "col_colli_jeep1.pbo", kRideJeep, 0};
    case kStage2:
        return {"ny_powerboat_game.zfo", "col_colli_powerboat01.pbo", kRideWalk, 1};
    case kStage3:
        return {nullptr, "col_colli_jeep1.pbo", kRideWalk, 3};
    case kStage5:
        return {Elephant::kModel, nullptr, kRideElephant, 0};
    case kStage6:
        return {"su_helicopter.zfo", nullptr, kRideHelicopter, 0};
    default:
        return {"su_jeep01.zfo", "col_colli_jeep1.pbo", kRideWalk, 0};
    }
}

// The kinds not listed get a radius of 0.
constexpr float bodyRadius(RideKind kind) {
    switch (kind) {
    case kRideWalk:
    case kRideTube:
        return 15;
    case kRideJeep:
        return 28;
    case kRideElephant:
        return 30;
    default:
        return 0;
    }
}

constexpr float kGroundSpeedScale = 21.6f;

/// The vertical in the axes of a camera; straight up when its view runs along its up vector.
_sVector3d verticalSeenBy(const _sCamera& camera) {
    const _sVector3d up = camera.vUp == _sVector3d::zero ? _sVector3d::unitPY : camera.vUp;
    const _sVector3d back = (camera.vEye - camera.vTarget).normalized(_sVector3d::zero);
    const _sVector3d side = cross(up, back).normalized(_sVector3d::zero);
    if (side == _sVector3d::zero) {
        return _sVector3d::unitPY;
    }
    // The y parts of the camera's three axes are the world's vertical expressed in those axes. A
    // level camera gives {0, 1, 0}.
    return {side.y, cross(back, side).y, back.y};
}

} // namespace

acpVehicle::acpVehicle() : events_(std::make_unique<Events>()) {
    g_pVehicle = this;
}

acpVehicle::~acpVehicle() {
    terminate();
    // Another vehicle may have taken over the global since, and must keep it.
    if (g_pVehicle == this) {
        g_pVehicle = nullptr;
    }
}

void acpVehicle::init() {
    previousKind_ = kRideNone;
    previousSubMode_ = kNoSubMode;
    sound_.init();
    isSoundEnabled_ = true;

    frame_ = previousFrame_ = 0;
    speed_ = {};
    groundSpeed_ = courseSpeed_ = 0;
    advance_ = previousAdvance_ = 0;
    inertia_.reset();
    waitFrames_ = 0;
    offset_ = {};
    yawOffset_ = {};
    phase_ = phase2_ = bobHeight_ = boatSteer_ = 0;
    probes_ = {};
    eyeOffset_ = seatStart_ = seatTarget_ = eyePoint_ = _sVector3d::zero;
    // Needs `frame_` already at 0, since it samples the course there.
    reset();

    checker_.m_iColliMask = kWalkerGround;
    checker_.m_iPassMask = kNotGround;
    loadStageModels();
    body_.initSphere(0);
    // Passed by address: `rebuildMatrices` writes each new pose into the same `world_`.
    body_.setMatrixPtr(&world_);
    body_.setPriority(HVZBodyCollisionModule::kPrioRide);
    // The radius follows from `kind_`, so this has to come after `loadStageModels`.
    setBodyColRadius();
}

void acpVehicle::loadStageModels() {
    const StageRide ride = stageRide(currentStage());
    kind_ = ride.kind;
    tree_.reset();
    elephant_.reset();
    _sSerial::_sSceneDatabase* model = ride.model ? bankScene(ride.model) : nullptr;
    setStateShadowCasterReceiver(model, false);

    if (kind_ == kRideElephant) {
        elephant_ = std::make_unique<Elephant>();
    } else {
        subMode_ = ride.subMode;
        tree_ = std::make_unique<_sTree>();
        // A tree that has no model or fails to initialize is dropped, so a non-null `tree_` is one
        // that can be used.
        if (!model || !tree_->initialize(mainView(), model)) {
            tree_.reset();
        }
    }
    hasHull_ = ride.hull && hull_.loadObject(ride.hull, 0);
    hull_.setMatrixPtr(&world_, 0);
}

void acpVehicle::setBodyColRadius() {
    body_.setRadius(bodyRadius(kind_));
}

void acpVehicle::reset() {
    sampleCourse(frame_);
    position_ = previousPosition_ = sample_.position;
    velocity_ = _sVector3d::zero;
    fallSpeed_ = 0;
    speed_.halt();
    // Only the heading comes from the course; pitch and roll start level.
    angles_ = previousAngles_ = {0, courseHeading(), 0};
    settleMatrices();
}

void acpVehicle::resetCarried(const _sMatrix34& move) {
    // Height, tilt and the carried previous matrix are all taken before `reset` overwrites their
    // sources. They are then put back over the course's values, and the matrices are settled a
    // second time to include them.
    const float height = move.transformPoint(position_).y;
    const acpAngle tilt = angles_;
    const _sMatrix34 drawnBehind = move * previousWorld_;
    reset();
    position_.y = previousPosition_.y = height;
    angles_.x = previousAngles_.x = tilt.x;
    angles_.z = previousAngles_.z = tilt.z;
    settleMatrices();
    carryModel(move, drawnBehind);
}

void acpVehicle::terminate() {
    hull_.unlink();
    hasHull_ = false;
    elephant_.reset();
    tree_.reset();
    course_.release();
    sound_.release();
}

void acpVehicle::setSplineFile(const char* name) {
    course_.load(name);
}

void acpVehicle::getSplinePos(float frame, _sVector3d* position, _sVector3d* direction) {
    _sVector3d up;
    getSplinePos(frame, position, direction, &up);
}

void acpVehicle::getSplinePos(float frame, _sVector3d* position, _sVector3d* direction,
                              _sVector3d* up) {
    // The course is a path of camera poses: the eye is the point on it, and the target less the
    // eye is the direction. Both go through the area matrix as points, so its translation cancels
    // out of the direction, which is not normalized here.
    const _sCamera& pose = course_.at(frame);
    *position = areaMatrix_.transformPoint(pose.vEye);
    *direction = areaMatrix_.transformPoint(pose.vTarget) - *position;
    *up = verticalSeenBy(pose);
}

void acpVehicle::sampleCourse(float frame) {
    getSplinePos(frame, &sample_.position, &sample_.direction, &sample_.up);
}

int32_t acpVehicle::courseHeading() const {
    // 0 looks along +z, and a quarter turn along +x.
    return angleOfRadians(_sMath::atan2(sample_.direction.x, sample_.direction.z));
}

void acpVehicle::exec() {
    // Copied ahead of the wait below, so that in a waiting frame these copies match the current
    // pose and the ride shows no movement.
    previousRotation_ = rotation_;
    previousWorld_ = world_;
    previousAngles_ = angles_;
    check_event();
    check_shader_event();
    isNewKind_ = false;
    // Events have been checked by now, so they go on being handled while the ride stands still.
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }

    advanceOnCourse();
    // Positive when the ride has slowed since the last frame, which is what pushes the spring.
    inertia_.step(previousAdvance_ - advance_);
    moveToCourse();
    groundSpeed_ = velocity_.horizontal().length() * kGroundSpeedScale;
    courseSpeed_ = std::fabs(speed_.value()) * CourseSpeed::kUnitsPerFrame;

    if (hasHull_) {
        hull_.calc();
    }
    body_.calc();
    if (isSoundEnabled_) {
        sound();
    }
}

void acpVehicle::advanceOnCourse() {
    speed_.advance();
    previousAdvance_ = std::exchange(advance_, speed_.value());
    previousFrame_ = frame_;
    // Without a course the speed still follows its ramp, but the frame stays where it is.
    if (course_.length() <= 0) {
        return;
    }
    frame_ += advance_;
    if (frame_ > course_.length()) {
        // The overshoot carries over: on a course of 500, frame 503 becomes 3. The previous frame
        // becomes 0, so the two still enclose the stretch just covered. Both are set before
        // `nextArea` is called.
        frame_ = std::fmod(frame_, course_.length());
        previousFrame_ = 0;
        if (g_pStageManager) {
            g_pStageManager->nextArea();
        }
    }
    // A ride going backwards stops at the start of the course.
    frame_ = std::max(frame_, 0.0f);
}

void acpVehicle::moveToCourse() {
    // Only a walker lurches ahead of the ride. The lurch goes into the sample alone and is not
    // added to `frame_`, and the sum is capped at the end of the course.
    sampleCourse(std::min(frame_ + (kind_ == kRideWalk ? inertia_.value() : 0), course_.length()));
    offset_.advance();
    yawOffset_.advance();

    const _sVector3d onCourse = sample_.position;
    // The sideways offset is in the sample only while `calc_vehicle` works; afterwards the sample
    // is the bare course again. The offset's height is left out here and reaches the eyes in
    // `placeEye`.
    sample_.position += offset_.value().horizontal();
    angles_.y = courseHeading() + angleOfRadians(yawOffset_.value());
    calc_vehicle();
    sample_.position = onCourse;

    if (kind_ == kRideWalk) {
        // Added on top of the pitch that `calc_vehicle` leaves, and before the matrices are
        // rebuilt, so that they include the nod.
        angles_.x += roundedAngle(inertia_.nodDegrees());
    }
    rebuildMatrices();
    placeEye();
}

void acpVehicle::placeEye() {
    eyePoint_ = world_.transformPoint(eyeOffset_);
    // Raises the eyes without lifting the ride or its collision shapes.
    eyePoint_.y += offset_.value().y;
}

void acpVehicle::rebuildMatrices() {
    rotation_ = rotationOf(angles_);
    world_ = rotation_.withTranslation(position_);
}

// Makes the previous pose equal to the current one, so that a sudden placement does not look like
// movement. It also refreshes the inverses, which `rebuildMatrices` leaves alone.
void acpVehicle::settleMatrices() {
    rebuildMatrices();
    previousRotation_ = rotation_;
    previousWorld_ = world_;
    inverseRotation_ = rotation_.inverseUnmirrored();
    inverseWorld_ = world_.inverseUnmirrored();
}

void acpVehicle::setAnimModeReq(int32_t mode, int32_t value) {
    if (elephant_) {
        elephant_->setAnimModeReq(mode, value);
    }
}

void acpVehicle::setMotion(int32_t motion, bool interrupt) {
    if (elephant_) {
        elephant_->setMotion(motion, interrupt);
    }
}

void acpVehicle::stopMotion() {
    if (elephant_) {
        elephant_->stopMotion();
    }
}

bool acpVehicle::isMotionEnd() const {
    // Without an elephant there is no motion to wait for, so it counts as ended.
    return !elephant_ || elephant_->isMotionEnd();
}

bool acpVehicle::getMotionStatus() const {
    return elephant_ && elephant_->getMotionStatus();
}

const _sMatrix34* acpVehicle::getElephantNeckMatrix() const {
    const _sSceneNode* neck = elephant_ ? elephant_->node("j_spine2") : nullptr;
    // Points into the elephant's own node, so it must not be kept beyond the next `init` or
    // `terminate`, which destroy the elephant.
    return neck ? &neck->mtxW : nullptr;
}
