#include "game/collision/check_module.h"
#include "game/enemy/spider/spiders.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kNormalWalk = 10;
constexpr float kHalfCos45 = 0.70710678f;
/// How steeply below the eyes a dead common spider may lie and still be followed while the ride
/// moves: tan 25 degrees. The ride comes up to it quickly, and the view, slow to turn, that
/// followed it further would look down past the bonnet of the players' own ride into the ride.
constexpr float kSteepestFollowed = 0.46630766f;
/// The ride's speed, in units a frame, above which it counts as moving.
constexpr float kRideMoves = 0.1f;

/// The walk to a waiting place: slower when close, much slower when it lies behind.
float waitingPaceOf(float signedDistance) {
    float x = std::clamp(0.1f * signedDistance, -20.0f, 40.0f);
    return x < 0 ? x - 120 : x;
}

/// The approach to the camera.
float approachPaceOf(float signedDistance) {
    float x = std::clamp(0.5f * signedDistance, -20.0f, 40.0f);
    return x < 0 ? x - 20 : x;
}

} // namespace

void TEnemySpiderBase::ebProcessAIFunc() {
    runBaseAIMode();
    ++framesInMode_;
    ++aiFrames_;
}

void TEnemySpiderBase::runBaseAIMode() {
    switch (aiMode_) {
    case AI_NONE:
    case AI_TO_WAIT:
        if (walkAway_)
            changeAIMode(AI_WALKAWAY);
        else
            runToWait(true);
        break;
    case AI_TO_ATTACK:
        if (walkAway_)
            changeAIMode(AI_WALKAWAY);
        else
            runToAttack();
        break;
    case AI_WALKAWAY:
        runToWait(false);
        break;
    case AI_APPEAR:
        setCameraPriority(0);
        runAppearing(kSequenceAppear);
        break;
    default:
        runSharedAIMode();
        break;
    }
}

void TEnemySpiderBase::runSharedAIMode() {
    switch (aiMode_) {
    case AI_ATTACK:
    case AI_DEATH:
        runAttackOrDeath();
        break;
    case AI_APPEAR:
        runAppearing(kSequenceAppear);
        break;
    case AI_APPEARATTACK:
        runAppearing(kSequenceAppearAttack);
        break;
    default:
        break;
    }
}

void TEnemySpiderBase::runAppearing(int32_t category) {
    if (category == kSequenceAppearAttack)
        setCameraPriority(HVZEnemyCameraModule::kHighestPriority);
    if (modules.so.getCurrentSequenceCategory() != category)
        changeAIMode(AI_TO_WAIT);
}

void TEnemySpiderBase::runAttackOrDeath() {
    if (aiMode_ == AI_DEATH) {
        modules.attack.endToAttack();
        endAttack();
        // A dead common spider keeps a camera priority, so that the view watches it fall. Shot as
        // it leaps at the players it falls on the road close ahead, and their ride comes up to it
        // and runs past it while it lies there; the view that kept it in the picture then turned
        // down through the players' own ride, to the steepest that it can look, and filled most of
        // the picture with the inside of the ride for most of a second. That picture is plainly
        // wrong, so once the spider lies steeply below their eyes as the ride moves it lets the
        // view go; beside a ride that stands the view still watches it lie.
        const _sVector3d from = getPosition() - gEnemyManager_getCamPos();
        if (type_ == TYPE_COMMON && rideSpeed() > kRideMoves &&
            -from.y > kSteepestFollowed * std::sqrt(from.x * from.x + from.z * from.z))
            setCameraPriority(0);
    } else if (!modules.so.isInAction()) {
        // The attack's sequences have played.
        endAttack();
        changeAIMode(AI_TO_WAIT);
    }
}

/// Walks to the reserved waiting place; from there, with `mayAttack`, begins the approach.
void TEnemySpiderBase::runToWait(bool mayAttack) {
    easeMotionSpeed(kNormalWalk);
    lockAttackPos();
    if (attackPosIndex_ < 0) {
        AImoveToWorldPos(gEnemyManager_getAttackPosition(0), true);
        return;
    }
    const _sVector3d place = gEnemyManager_getAttackPosition(attackPosIndex_);
    // The first move, which tells arrival, turns too: the spider turns twice a frame here.
    const bool arrived = mayAttack && AImoveToWorldPos(place, false);
    const _sVector3d toPlace = (place - getPosition()).horizontal();
    const float h = toPlace.length();
    easeMotionSpeed(waitingPaceOf(dot(modules.so.getVecFront(), toPlace) > 0 ? h : -h));
    AImoveToWorldPos(place, true);
    if (arrived && isOnScreen() && gEnemyManager_canToAttack(this))
        modules.attack.beginToAttack();
}

void TEnemySpiderBase::runToAttack() {
    const _sVector3d camera = gEnemyManager_getCamPos();
    const _sVector3d base = gEnemyManager_getBaseDirection();
    const float toCamera = (camera - getPosition()).horizontal().length();
    _sVector3d target = camera + attackOffset_ + base * (0.3f * toCamera);
    if (modules.checker.getCollisionV(target))
        target.y = nlGetColliPos().y;

    const _sVector3d toTarget = (target - getPosition()).horizontal();
    const float h = toTarget.length();
    const float s = dot(modules.so.getVecFront(), toTarget) > 0 ? h : -h;
    easeMotionSpeed(approachPaceOf(s));
    const bool arrived = AImoveToWorldPos(target, true);
    if (!arrived && s > s_fAttackDistance)
        return;

    const float reach = s_fAttackDistance + toAttackDistance_;
    if (!modules.move.isOnGround() || !gEnemyManager_canInAttack(this) ||
        getSqDistToCamera() >= reach * reach)
        return;
    if (!isOnScreen()) {
        modules.attack.endToAttack();
        changeAIMode(AI_TO_WAIT);
    } else if (!isViewBlocked()) {
        beginAttackNow();
    }
}

void TEnemySpiderBase::beginAttackNow() {
    modules.attack.endToAttack();
    modules.attack.beginAttack();
}

void TEnemySpiderBase::lockAttackPos() {
    if (!attackPosLocked_) {
        attackPosIndex_ = gEnemyManager_reserveAttackPosition(this);
        attackPosLocked_ = true;
        return;
    }
    if (gEnemyManager_isEnableAttackPosition(attackPosIndex_))
        return;
    const int32_t free = gEnemyManager_checkReserveAttackPosition();
    if (!gEnemyManager_isEnableAttackPosition(free))
        return;
    if (attackPosIndex_ != kNoAttackPosition)
        gEnemyManager_releaseAttackPosition(this, attackPosIndex_);
    attackPosIndex_ = gEnemyManager_reserveAttackPosition(this, free);
}

void TEnemySpiderBase::unlockAttackPos() {
    if (!attackPosLocked_)
        return;
    if (attackPosIndex_ != kNoAttackPosition)
        gEnemyManager_releaseAttackPosition(this, attackPosIndex_);
    attackPosIndex_ = kNoAttackPosition;
    attackPosLocked_ = false;
}

bool TEnemySpiderBase::isAlongBaseDirection() const {
    const _sVector3d fromCamera =
        (getPosition() - gEnemyManager_getCamPos()).horizontal().normalized(_sVector3d::unitPZ);
    return std::fabs(dot(fromCamera, gEnemyManager_getBaseDirection())) > kHalfCos45;
}

bool TEnemySpiderBase::isSeenFromLeft() const {
    const _sVector3d fromCamera =
        (getPosition() - gEnemyManager_getCamPos()).horizontal().normalized(_sVector3d::unitPZ);
    return dot(fromCamera, modules.so.getWorldMatrix().axisX()) < 0;
}

void TEnemySpiderBase::enqueueAttack(const AttackSteps& steps, int32_t side) {
    if (steps.pairsSides)
        side &= ~1;
    modules.so.enqueueSequence(steps.catchFirst + side);
    modules.so.enqueueSequence(steps.hit + side);
    modules.so.enqueueSequence(steps.release + side);
}

void TEnemySpiderBase::enqueueAttackFrom(const AttackSteps& steps, int32_t side) {
    switch (randomBelow(3)) {
    case 0:
        modules.so.enqueueSequence(steps.sideStep + side);
        enqueueAttack(steps, side);
        break;
    case 1:
        enqueueAttack(steps, side);
        break;
    default:
        modules.so.enqueueSequence(steps.sideStep + (side ^ 1));
        enqueueAttack(steps, side ^ 1);
        break;
    }
}

void TEnemySpiderBase::enqueueAppearAttack(const AttackSteps& steps) {
    enqueueAttack(steps, _sRandom::getRandMT_F32() < 0.5f ? 0 : 2);
}

int32_t TEnemySpiderBase::sequenceOfAction(const ActionTable& table, int32_t action) {
    switch (action) {
    case ACT_BASE:
        return 0;
    case ACT_NORMAL_WALK_FORWARD:
        return poseSequence_;
    case ACT_NORMAL_WALK_BACKWARD:
        return table.walkBackward;
    case ACT_NORMAL_TURN_RIGHT:
        return table.turnRight;
    case ACT_NORMAL_TURN_LEFT:
        return table.turnLeft;
    case ACT_NORMAL_RUN:
    case ACT_JUMP:
        return table.run;
    case ACT_DAMAGE_POSE:
        return damagePoseOf(table.damagePoseFirst, table.damagePoseLast);
    case ACT_DAMAGE_JC01:
        return table.damageJc + (table.damageJcCount > 1 ? randomBelow(table.damageJcCount) : 0);
    case ACT_DEATH:
        return table.death + randomBelow(table.deathCount);
    default:
        return HVZEnemySOModule::kNone;
    }
}

void TEnemySpiderBase::beginToAttackFunc() {
    const _sVector3d camera = gEnemyManager_getCamPos();
    const _sVector3d toCamera =
        (camera - getPosition()).horizontal().normalized(_sVector3d::unitPZ);
    const float a = std::min(1.0f, std::fabs(dot(toCamera, gEnemyManager_getBaseDirection())));
    toAttackDistance_ =
        type_ == TYPE_WATER_A
            ? (TEnemySpiderWA::s_fAttackDistanceNear + TEnemySpiderWA::s_fAttackDistanceFar) / 2
            : s_fToAttackDistBase * a + s_fToAttackDistBaseLR * (1 - a);
    toAttackAngle_ = (_sRandom::getRandMT_F32() - 0.5f) * s_fToAttackRotBase;

    _sVector3d up = gEnemyManager_getViewMatrixInv().axisY();
    if (up.lengthSquared() <= _sMath::EPSILON)
        up = _sVector3d::unitPY;
    _sVector3d z = (camera - getPosition()).normalized(_sVector3d::unitPZ);
    _sVector3d x = cross(up, z);
    if (x.lengthSquared() <= _sMath::EPSILON) {
        x = _sVector3d::unitPX;
        z = _sVector3d::unitPZ;
    }
    x = x.normalized(_sVector3d::unitPX);
    attackOffset_ =
        (x * std::sin(toAttackAngle_) - z * std::cos(toAttackAngle_)) * toAttackDistance_;

    changeAIMode(AI_TO_ATTACK);
    if (type_ != TYPE_CAVE) {
        setCameraPriority(3);
        modules.camera.resetFrameCounter();
    }
}

void TEnemySpiderBase::endToAttackFunc() {
    modules.camera.resetPriority();
}

void TEnemySpiderBase::beginAttackFunc() {
    changeAIMode(AI_ATTACK);
    modules.so.requestAction(ACT_ATTACK01, HVZEnemySOModule::kOwnPriority);
    unlockAttackPos();
    if (type_ != TYPE_CAVE) {
        setCameraPriority(HVZEnemyCameraModule::kHighestPriority);
        modules.camera.resetFrameCounter();
    }
    modules.move.forceLanding = false;
}

void TEnemySpiderBase::endAttack() {
    modules.move.setEnableCalcDependMatrix(false);
    if (modules.attack.isInAttack())
        modules.attack.endAttack();
    if (!modules.move.isEnableGravity())
        modules.move.setEnableGravity(true);
}

void TEnemySpiderBase::endAttackFunc() {
    modules.camera.resetPriority();
}
