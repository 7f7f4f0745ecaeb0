/*
 * Runs one flea as a state machine over `mode_`. The AI step decides when a mode ends, the motion
 * step computes `position_` and the model's rotation for the current mode, and the post step picks
 * the pose and hands place and speed to the move module. `modeFrames_`, zeroed by `enter`, times
 * the modes and gives the arcs their progress. The group sets up a leg and calls `startMove`, arms
 * the strike through `attack`, and calls `startDeath` for a shot flea; kCreated, kShotDead and
 * kEnded do not end by themselves.
 */
#include "game/enemy/flea/flea.h"

#include "engine/math/angle.h"
#include "engine/math/random.h"
#include "engine/runtime/system.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/enemy/flea/flea_group.h"
#include "game/render/shadow_flags.h"
#include "game/score/effect_bridge.h"
#include "game/stage/bank_manager.h"

namespace {

constexpr int32_t kCameraPriority = 2;
constexpr int32_t kStrikeFrames = 40;
constexpr int32_t kSlideFrames = 14;
constexpr int32_t kLeaveFrames = 9;
constexpr float kSinkPerFrame = 1;
/// Between two jumps of one leg: 4 or 5 frames.
constexpr int32_t kJumpRest = 4;
// The jump is lower while the camera is near.
constexpr float kNearCamera = 15;
// The height is 6, plus up to 4 by distance, plus up to 10 at random. At 7.5 units from the camera
// that is 6 + 2 = 8 to 18; from 15 units on it is 10 to 20.
constexpr float kLowestJump = 6;
constexpr float kJumpByDistance = 4;
constexpr float kJumpSpread = 10;
// The ground under a jump's end is looked for from above it down, since a floor answers only a
// segment that comes at its upper side.
constexpr float kGroundBelow = 100;
constexpr float kGroundAbove = 20;
constexpr float kHopGround = 1000;
/// The model tips forward by up to this on the way down.
constexpr float kTipDegrees = 45;
constexpr float kStrikeArcHeight = 9;
constexpr float kSpinXDegrees = 20;
constexpr float kSpinYDegrees = 40;
constexpr float kSpinZDegrees = 20;
constexpr float kHopLength = 20;
constexpr float kHopLengthSpread = 10;
// A hop 20 units long rises 16.
constexpr float kHopHeightShare = 0.8f;
constexpr int32_t kHopFrames = 30;
// Used as a modulus, so a death hop takes 30 to 49 frames.
constexpr uint32_t kHopFramesSpread = 20;
constexpr uint32_t kLastOfGroupDeath = HVZEnemyBase::kDeathNoSound | HVZEnemyBase::kDeathNoEffect;

float radians(float degrees) {
    return degrees * _sMath::PI / 180;
}

bool randomBit() {
    return (_sRandom::getRandMT_U32() & 1) != 0;
}

/// The tilt on the way down of an arc, at t from 0 to 1.
_sMatrix34 tipOf(float t) {
    // Zero at t = 0.5, so the tilt sets in without a jerk at the top of the arc, and the full 45
    // degrees at t = 1.
    return _sMatrix34::rotationX(radians(kTipDegrees) * std::sin((t - 0.5f) * _sMath::PI));
}

// An arc without length counts as finished, which avoids dividing by zero. The result is not
// clamped: more frames than `of` give more than 1.
float shareOf(int32_t frames, int32_t of) {
    return of > 0 ? float(frames) / float(of) : 1;
}

} // namespace

constinit const EnemyData EnemyFleaData = {.kind = kEnemyFlea, .model = "su_flea.zfo"};

TEnemyFlea::TEnemyFlea(const _sMatrix34& matrix, const HVZEnemyOptionData*)
    : EnemyTask(kEnemyFlea) {
    _sSerial::_sSceneDatabase* database =
        bankScene(currentStage() == kStage3 ? EnemyFleaData.model : kModelElsewhere);
    if (database)
        setStateShadowCaster(database, false);
    // Must come before the collision set-up, which takes the address of the matrix inside this
    // object. Replacing `changer_` later would leave that pointer dangling.
    changer_ = std::make_unique<HVZModelPtnChg>(database, 0, kPoseCount, matrix,
                                                HVZModelPtnChg::PLAY_LOOP);
    collision.init({kHitRadius, colli::kEnemy});
    collision.initMatrixPtr(&changer_->matrix, 0);
    // Both start equal, so the first velocity computed from them is zero.
    previousPosition_ = position_ = matrix.translation();
    modules.move.setPosition(position_);
    modules.move.airborne = true;
    modules.camera.setPriority(kCameraPriority);
}

TEnemyFlea::~TEnemyFlea() {
    // Frees the group's slot, which would otherwise point at a destroyed flea. A flea the group
    // has already let go has a null `group_` and is not counted out again.
    if (group_)
        group_->destMember(this);
    group_ = nullptr;
}

void TEnemyFlea::draw() {
    changer_->draw();
}

// Only arms the strike. It begins at the next `startMove`, on landing from the current jump, or at
// once from kHolding.
void TEnemyFlea::attack(const _sVector3d& target) {
    if (mode_ == kEnded)
        return;
    strikes_ = true;
    strikeTarget_ = target;
}

// An armed strike takes precedence over the leg the group has just set.
void TEnemyFlea::startMove() {
    if (mode_ == kEnded)
        return;
    if (strikes_) {
        mode_ = kStrikeStart;
        return;
    }
    enter(kAboutToJump);
}

void TEnemyFlea::startDeath() {
    if (mode_ == kEnded)
        return;
    enter(kDeathHopStart);
    modules.camera.setPriority(0);
}

// Timed modes depend on the count starting at zero here. Assigning `mode_` directly, as some
// transitions do, lets the count run on.
void TEnemyFlea::enter(Mode mode) {
    modeFrames_ = 0;
    mode_ = mode;
}

void TEnemyFlea::ebProcessAIFunc() {
    switch (mode_) {
    case kJumping:
        // The count must pass `jumpFrames_`, so the frame with t = 1, the landing itself, still
        // belongs to the jump.
        if (modeFrames_ < jumpFrames_ + 1)
            break;
        if (strikes_) {
            mode_ = kStrikeStart; // without waiting
            break;
        }
        ++jumpsMade_;
        // Once the group's required legs are made there is no rest. The value stays for the next
        // leg as well, since `startMove` does not reset it.
        waitFrames_ = legsMade_ < legsNeeded_ ? kJumpRest + int32_t(randomBit()) : 0;
        enter(kAboutToJump);
        break;
    case kAboutToJump:
        if (modeFrames_ >= waitFrames_) {
            // With one jump per leg, as the group sets it, 1 - 0 = 1 starts the jump; after the
            // landing 1 - 1 = 0 leads to kHolding, where the group picks the flea up.
            const int32_t remaining = _sMath::toInt(jumpsPerLeg_) - jumpsMade_;
            if (remaining <= 0) {
                jumpsMade_ = 0;
                enter(kHolding);
            } else {
                startJump(remaining);
            }
        }
        break;
    case kHolding:
        if (strikes_)
            mode_ = kStrikeStart;
        break;
    case kStrikeStart:
        setUpStrike();
        enter(kStriking);
        break;
    case kStriking:
        // The blow lands only after the arc has reached its end at t = 1.
        if (modeFrames_ > strikeFrames_) {
            modules.attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_BLOW,
                                     HVZEnemyAttackModule::ATTACK_POSTYPE_SCREEN, strikeScreen_, 0);
            enter(kStruck);
        }
        break;
    case kDeathHopStart:
        setUpDeathHop();
        // Set directly, so the hop is timed from `startDeath`.
        mode_ = kDeathHop;
        break;
    case kDeathHop:
        if (modeFrames_ >= jumpFrames_)
            enter(kEnded);
        break;
    case kStruck:
        enter(kSliding);
        modules.camera.setPriority(0);
        break;
    case kSliding:
        if (modeFrames_ > kSlideFrames) {
            // Closes what `beginAttack` opened in `setUpStrike`; the attack thus lasts through the
            // arc and the slide.
            modules.attack.endAttack();
            enter(kLeaving);
        }
        break;
    case kLeaving:
        if (modeFrames_ > kLeaveFrames)
            enter(kEnded);
        break;
    default:
        break;
    }
}

void TEnemyFlea::startJump(int32_t remaining) {
    const float toCamera = distance(position_, gEnemyManager_getCamPos());
    jumpHeight_ = kJumpByDistance * std::min(toCamera, kNearCamera) / kNearCamera + kLowestJump +
                  kJumpSpread * _sRandom::getRandMT_F32();
    jumpStart_ = position_;
    // An equal share of the way left: with 3 jumps remaining this one covers a third of it.
    // `remaining` must be above zero, which the caller has checked.
    jumpEnd_ = position_ + (endPosition_ - position_) / float(remaining);
    const _sVector3d above = jumpEnd_ + _sVector3d::unitPY * kGroundAbove;
    // Puts the landing on the ground if there is some between 100 below and 20 above; otherwise
    // the computed end stays. The heading is taken afterwards because it needs the final end.
    if (modules.checker.getCollisionL(jumpEnd_ - _sVector3d::unitPY * kGroundBelow, above))
        jumpEnd_ = nlGetColliPos();
    yaw_ = headingTo(jumpEnd_);
    hvzAudio_request3d_add_base(kCueJump, 0, position_);
    // A leg of 30 frames with 3 jumps gives 10 frames each. The lower bound of 1 guards the
    // division.
    jumpFrames_ = moveFrames_ / std::max(_sMath::toInt(jumpsPerLeg_), 1);
    enter(kJumping);
}

float TEnemyFlea::headingTo(const _sVector3d& point) const {
    // Measured from a matrix without rotation, the angle is an absolute heading from the world's z
    // axis, not a turn from where the model faces now.
    const _sMatrix34 unrotated = _sMatrix34::fromTranslation(changer_->matrix.translation());
    return _sMath::angleToRadians(getAngleDiff(unrotated, point));
}

void TEnemyFlea::setUpStrike() {
    strikeScreen_ = strikeTarget_;
    // The world end is fixed here with the camera of this moment, so later camera movement does
    // not bend the path. The screen point is kept apart for the hit.
    getUnProject(&strikeEnd_, &strikeTarget_);
    strikeStart_ = position_;
    strikeFrames_ = kStrikeFrames;
    // Screen y counts from the top, so a lower target gives a higher arc: halfway down the window
    // it is 4.5.
    jumpHeight_ = strikeTarget_.y / float(_sSystem::ulWindowSizeY) * kStrikeArcHeight;
    const float x = _sRandom::getRandMT_F32();
    const float y = _sRandom::getRandMT_F32();
    const float z = _sRandom::getRandMT_F32();
    // Each random share is spread evenly around zero: 0 gives -20 degrees about x, 0.5 none, and
    // values near 1 almost +20.
    spin_ = {radians(2 * kSpinXDegrees * x - kSpinXDegrees),
             radians(2 * kSpinYDegrees * y - kSpinYDegrees),
             radians(2 * kSpinZDegrees * z - kSpinZDegrees)};
    modules.attack.beginAttack();
}

void TEnemyFlea::setUpDeathHop() {
    // At right angles to both the line to the camera and the vertical, so the hop goes level and
    // sideways as the camera sees it.
    _sVector3d across = cross(gEnemyManager_getCamPos() - position_, _sVector3d::unitPY);
    if (randomBit())
        across = -across;
    // Straight below the camera there is no side: it hops to one of its own.
    across = across.normalized(_sVector3d::unitPX);
    const float length = kHopLength + kHopLengthSpread * _sRandom::getRandMT_F32();
    // Reuses the strike's path and the jump's height and frame count; whatever was under way when
    // the flea was shot is overwritten.
    strikeStart_ = position_;
    strikeEnd_ = position_ + across * length;
    jumpHeight_ = kHopHeightShare * length;
    jumpFrames_ = kHopFrames + int32_t(_sRandom::getRandMT_U32() % kHopFramesSpread);
}

void TEnemyFlea::ebProcessMotionFunc() {
    // The flea writes its model matrix itself, in `turnModel` and at the end of this method.
    modules.move.skipTransform = true;
    switch (mode_) {
    case kJumping:
        jumpArc();
        break;
    case kAboutToJump:
    case kHolding:
        turnModel(_sMatrix34::rotationY(yaw_));
        break;
    case kStriking:
        strikeArc();
        break;
    case kDeathHopStart:
    case kDeathHop:
        deathHop();
        break;
    case kStruck:
    case kSliding:
    case kLeaving:
        position_.y -= kSinkPerFrame;
        break;
    default:
        break;
    }
    // `turnModel` keeps the old translation, so the new place has to be written after it.
    changer_->matrix.setTranslation(position_);
}

void TEnemyFlea::turnModel(const _sMatrix34& rotation) {
    changer_->matrix = rotation.withTranslation(changer_->matrix.translation());
}

void TEnemyFlea::jumpArc() {
    const float t = shareOf(modeFrames_, jumpFrames_);
    _sVector3d p = jumpStart_ + (jumpEnd_ - jumpStart_) * t;
    // A parabola that peaks at `jumpHeight_` when t = 0.5: with height 12, t = 0.25 adds 4 * 12 *
    // 0.25 * 0.75 = 9.
    p.y += 4 * jumpHeight_ * t * (1 - t);
    const _sMatrix34 heading = _sMatrix34::rotationY(yaw_);
    turnModel(t <= 0.5f ? heading : heading * tipOf(t));
    previousPosition_ = position_;
    position_ = p;
}

void TEnemyFlea::strikeArc() {
    const float t = shareOf(modeFrames_, kStrikeFrames);
    _sVector3d p = strikeStart_ + (strikeEnd_ - strikeStart_) * t;
    p.y += std::sin(t * _sMath::PI) * jumpHeight_;
    // `spin_` is drawn once per strike, so this is a constant tilt, not a rotation that goes on.
    const _sMatrix34 spin = _sMatrix34::rotationZYX(spin_);
    const _sMatrix34 heading = _sMatrix34::rotationY(headingTo(strikeEnd_));
    turnModel(t <= 0.5f ? heading * spin : heading * tipOf(t) * spin);
    position_ = p;
}

void TEnemyFlea::deathHop() {
    const float t = shareOf(modeFrames_, jumpFrames_);
    _sVector3d p = strikeStart_ + (strikeEnd_ - strikeStart_) * t;
    p.y += std::sin(t * _sMath::PI) * jumpHeight_;
    // The first probe looks for ground under the flea and, if it finds some, ends the test. The
    // second reaches from 1000 below to 1000 above, and its hit is the one `nlGetColliPos` then
    // returns.
    const _sVector3d below = p - _sVector3d::unitPY * kHopGround;
    // Only a flea that has sunk into the ground, with none under it, is lifted out of it.
    if (!modules.checker.getCollisionL(below, p) &&
        modules.checker.getCollisionL(below, p + _sVector3d::unitPY * kHopGround))
        p = nlGetColliPos();
    previousPosition_ = position_;
    position_ = p;
}

// Matches the pose to the mode; kEnded keeps the last one. The velocity is in units per frame, as
// the difference of two positions.
void TEnemyFlea::ebProcessPostFunc() {
    switch (mode_) {
    case kCreated:
    case kJumping:
        changer_->pattern = kInTheAir;
        break;
    case kAboutToJump:
    case kHolding:
        changer_->pattern = kStanding;
        break;
    case kStrikeStart:
    case kStriking:
    case kStruck:
    case kSliding:
    case kLeaving:
        changer_->pattern = kStrikingPose;
        break;
    case kShotDead:
    case kDeathHopStart:
    case kDeathHop:
        changer_->pattern = kDying;
        break;
    default:
        break;
    }
    HVZEnemyMoveModule& move = modules.move;
    move.position = position_;
    move.velocity = position_ - previousPosition_;
    move.speed = move.velocity.length();
}

void TEnemyFlea::beginDeathFunc() {
    // The group takes a shot flea off its live count only when `mode_move` meets kShotDead, so
    // this flea is still included and 1 means it is the last. The group's own cue and effect then
    // replace the usual ones.
    if (group_ && group_->getFleaLiveNum() <= 1) {
        setBeginDeathCtrlBit(kLastOfGroupDeath);
        hvzAudio_request3d_add_base(kCueLastOfGroup, 0, position_);
        if (g_pFandrell)
            g_pFandrell->beginAllDeathEffect(this, position_);
    }
    modules.camera.resetPriority();
    // From here the flea waits until the group calls `startDeath`.
    mode_ = kShotDead;
}

CueId TEnemyFlea::getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) {
    return item == HVZEnemySoundModule::SE_ATTACK_HIT || item == HVZEnemySoundModule::SE_DEATH
               ? kCueHit
               : kNoCue;
}

HVZEnemyBase* new_EnemyFlea(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return new TEnemyFlea(matrix, options);
}

HVZEnemyBase* new_EnemyFlea(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_EnemyFlea(gEnemyManager_getCreateMatrixFromPos(position), options);
}
