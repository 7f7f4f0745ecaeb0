/*
 * Moves the ride while it is an elephant and carries the players' eyes from seat to seat.
 * calc_elephant finds the ground, lets the animation report on the mounting, blends the eye
 * position and then walks. A difference between subMode_ and previousSubMode_ starts a new blend,
 * which seatStart_, seatTarget_ and phase2_ describe.
 */
#include "anim/scene_object.h"
#include "engine/render/scene/scene_node.h"
#include "game/core/debug_context.h"
#include "game/player/ride/elephant.h"
#include "game/player/ride/seats.h"
#include "game/player/vehicle.h"

#include <utility>

namespace {

constexpr GroundProbes::Points elephant_colli_offset{
    {{6, 0, 20}, {-6, 0, 20}, {6, 0, -20}, {-6, 0, -20}}};
constexpr GroundProbes::Spring kLegs{0.15f, 0.8f};
constexpr float kLagShare = 0.2f;

constexpr float kStride = 2.5f;
constexpr float kBob = 1;

constexpr _sVector3d kNeckSeat{0, 36, 0};
constexpr _sVector3d kBackSeat{0, 34.8f, -10};
constexpr float kEyesAboveCarrier = 18;
constexpr float kSeatChangeRate = 0.02f;

// A full swing to both sides takes 90 frames: frame 15 gives sin(60 degrees) * 1.5, about 1.3.
_sVector3d swayAt(int32_t frame) {
    constexpr float kHalfPeriod = 45;
    constexpr float kWidth = 1.5f;
    return {std::sin(float(frame) * _sMath::PI / kHalfPeriod) * kWidth, 0, 0};
}

} // namespace

void acpVehicle::calc_elephant() {
    calc_ground(true);
    if (elephant_) {
        execMotion();
        if (!g_ctxDebug.isPaused()) {
            elephant_->model().update();
        }
    }
    ++elephantSteps_;
    if (!moveElephantSeat() || subMode_ == kElephantStanding) {
        return;
    }
    stepBob(std::fabs(speed_.value()), kStride, kBob);
    checker_.m_iColliMask = kWalkerGround;
    calc_ground(true);
    standOnProbes(elephant_colli_offset, kLegs, kLagShare);
    // calc_ground adds bobHeight_ to the ground, so a value left here would lift the next frame's
    // first call.
    bobHeight_ = 0;
}

void acpVehicle::execMotion() {
    switch (elephant_->execMotion()) {
    case Elephant::Seat::Rising:
        if (const _sSceneNode* carrier = elephant_->node("offset")) {
            eyeOffset_ = carrier->mtxL.translation() + swayAt(elephantSteps_);
            eyeOffset_.y += kEyesAboveCarrier;
        }
        break;
    case Elephant::Seat::Risen:
        eyeOffset_ = kNeckSeat;
        subMode_ = kElephantNeck;
        break;
    case Elephant::Seat::Unchanged:
        break;
    }
}

// False in the frame in which the players first take a seat.
bool acpVehicle::moveElephantSeat() {
    if (subMode_ != previousSubMode_) {
        const bool isFirst = std::exchange(previousSubMode_, subMode_) == kNoSubMode;
        // A first seat counts as reached, while a later change starts at 0 and takes about 50
        // frames at 0.02 a frame.
        phase2_ = isFirst ? 1 : 0;
        if (isFirst) {
            return false;
        }
        seatStart_ = eyeOffset_;
    }

    if (subMode_ == kElephantStanding) {
        seatTarget_ = kBackSeat;
    } else if (subMode_ != kElephantMounting) {
        seatTarget_ = (subMode_ == kElephantBack ? kBackSeat : kNeckSeat) + swayAt(elephantSteps_);
    }
    // Once its blend is over, mounting leaves eyeOffset_ alone: execMotion writes it from the
    // carrier node while the elephant rises, and a blend here would overwrite that.
    if (subMode_ != kElephantMounting || phase2_ < 1) {
        blendSeats(kSeatChangeRate);
    }
    return true;
}
