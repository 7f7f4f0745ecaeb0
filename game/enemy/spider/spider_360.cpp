/*
 * Runs the spiders that cling to walls and other surfaces, in four types that share one class. In
 * each frame `ebProcessAIFunc` first lets the queue of orders choose the mode, then runs that
 * mode, which sets the walking and turning commands; the sequence functions turn these into
 * animation speed. An approach aims at a point kept relative to the camera and becomes an attack
 * once the spider is on the ground, admitted by the manager, on screen and in clear view. Far from
 * the camera a simple second model is drawn in place of the full one.
 */
#include "engine/render/scene/tree.h"
#include "game/collision/check_module.h"
#include "game/core/console.h"
#include "game/enemy/boss_services.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/spider/spiders.h"
#include "game/player/vehicle.h"
#include "game/stage/bank_manager.h"

namespace {

// Sequences of `Sequence_Spider360` and `Sequence_Spider360amenbo`.
enum Seq : int32_t {
    kWait = 0,
    kWalkForward = 4,
    kWalkBackward = 5,
    kWalkDamageLeft = 6,
    kWalkDamageRight = 7,
    kRun = 8,
    kWalkSwayLeft = 10,
    kWalkSwayRight = 11,
    kTurnRight = 12,
    kTurnLeft = 13,
    kAttackStartFirst = 29,
    kAttackStartLast = 32,
    kAttackSide = 33,
    kAppearAttackFirst = 37,
    kAppearAttackLast = 40,
    // The attack opens with the catch itself, so both names share number 41 and only the hit and
    // the release are queued behind it.
    kAttack01 = 41,
    kCatch = 41,
    kHit = 45,
    kRelease = 49,
    kDamagePoseFirst = 53,
    kDamagePoseLast = 56,
    kDamageJc01 = 57,
    kDeath = 58,
    kDeathCount = 9,
};

constexpr const char* kEyeModel = "su_camel_spider_eye.zfo";
constexpr float kCameraRangeCave = 200;
constexpr float kCameraRange = 1000;
constexpr int32_t kAttackTurnDst = 30;
constexpr int32_t kOffScreenTimeout = 300;
constexpr int32_t kAttackWaitGiveUp = 60;
// Squares of 80 and 100, compared with squared distances to save the root.
constexpr float kCaveNearSquared = 6400;
constexpr float kCaveFarSquared = 10000;
constexpr float kFrontDistance = 50;
constexpr int32_t kFrontProbeMask = colli::kLand | colli::kEnemyWall | colli::kLand360;
constexpr int32_t kClingMask = colli::kEnemyWall | colli::kLand360;
constexpr float kCaveDropLength = 100;
// Also a square: the ride counts as moving above a speed of about 3.2.
constexpr float kRideChaseSquared = 10;
constexpr float kBossMotionX = 20;
/// Out of an attack a camel spider turning round toward the point ahead of the players steps on
/// only while their eye lies farther off than this, or more than `kEyeClearance` to the side of its
/// way; else it turns where it stands. Walking on as it turned, in a bend wider than its way to
/// them, it went through their eye.
constexpr float kEyeKeepOff = 30;
constexpr float kEyeClearance = 20;
constexpr float kStage5MotionParam = 40;

HVZEnemyBase* make360(const _sMatrix34& matrix, const HVZEnemyOptionData* options,
                      TEnemySpiderBase::TYPE type) {
    return new TEnemySpider360(matrix, options, type);
}

} // namespace

TEnemySpider360::TEnemySpider360(const _sMatrix34& matrix, const HVZEnemyOptionData* options,
                                 TYPE type)
    : TEnemySpiderBase(type, matrix, options), farTree_(std::make_unique<_sTree>()) {
    // `drawFunc` decides between the full and the far model, so the base must not draw as well.
    drawnByBase_ = false;
    HVZEnemyMoveModule& move = modules.move;
    move.setTransformMode(HVZEnemyMoveModule::TRANSFORM_360);
    // Adds the surfaces to cling to and keeps those that the base has set.
    modules.checker.m_iColliMask |= kClingMask;
    if (type == TYPE_STAGE5) {
        modules.checker.m_bNearestOnly = true;
        motionSpeedParam_ = kStage5MotionParam;
    }
    move.forceLanding = true;
    // One constant feeds both the life timer and `start`, so that the two agree.
    constexpr int32_t kVariantLifeFrames = 1800;
    modules.life.setLifeTimer(kVariantLifeFrames);
    start(kVariantLifeFrames);
}

// Defaulted here because `unique_ptr` needs the complete `_sTree` to delete it, and this is where
// its header is included.
TEnemySpider360::~TEnemySpider360() = default;

void TEnemySpider360::attachModelFunc() {
    HVZEnemySOModule& so = modules.so;
    if (type_ == TYPE_CAVE) {
        // Half of the cave spiders sway to each side. The pose also becomes the default sequence,
        // so a spider comes back to its own side whenever a sequence ends with none queued.
        poseSequence_ = _sRandom::getRandMT_F32() < 0.5f ? kWalkSwayLeft : kWalkSwayRight;
        so.setDefaultSequence(kSequenceNormal, poseSequence_);
        modules.camera.range = kCameraRangeCave;
        setCameraPriority(0);
    } else {
        poseSequence_ = kWalkForward;
        modules.camera.range = kCameraRange;
        setCameraPriority(2);
    }
    modules.body.initSphere(TEnemySpider::s_fBodyColliRadius);
    // Pose, camera range and body are set by now, so a spider without its model still has them;
    // only the far model is left out.
    if (!so.getTree())
        return;
    _sSerial::_sSceneDatabase* eyes = bankScene(kEyeModel);
    if (!eyes || !farTree_->initialize(getSceneManager(), eyes)) {
        g_dbgConsole.printf("cannot find model[%s]\n", kEyeModel);
        return;
    }
    farTree_->mtxRoot = *so.getNodeWorldMatrix("j_chest");
    farTree_->update();
}

void TEnemySpider360::drawFunc() {
    if (!initialized_)
        return;
    // Squared to match `getSqDistToCamera`: a limit of 100 is compared as 10000. The stage-5 type
    // keeps its full model at any distance.
    const float lod = s_fLODDistance * s_fLODDistance;
    drewFar_ = type_ != TYPE_STAGE5 && getSqDistToCamera() >= lod;
    if (!drewFar_) {
        modules.draw();
        return;
    }
    // The far tree is no part of the spider's own tree, so it has to be moved to the chest before
    // each drawing.
    farTree_->mtxRoot = *modules.so.getNodeWorldMatrix("j_chest");
    farTree_->update();
    farTree_->addScene(getSceneManager());
}

void TEnemySpider360::beginDeathFunc() {
    beginDeathWith(s_fDeathSpdLength, s_fDeathSpdY);
    checksWater = true;
    // Walks and turns tie the playing speed to their commands; the death sequence must not inherit
    // such a rate.
    modules.so.setFrameSpeed(1);
    modules.move.setTransformMode(HVZEnemyMoveModule::TRANSFORM_NORMAL);
}

int32_t TEnemySpider360::Act2Seq(int32_t action) {
    static constexpr ActionTable kActions = walkingActions<Seq>();
    if (action == ACT_ATTACK01)
        return kAttack01;
    if (const int32_t sequence = sequenceOfAction(kActions, action);
        sequence != HVZEnemySOModule::kNone)
        return sequence;
    // The cave and stage-5 spiders keep walking while the ride carries the players on.
    if ((type_ == TYPE_CAVE || type_ == TYPE_STAGE5) && g_pVehicle &&
        rideVelocity().lengthSquared() > kRideChaseSquared)
        return poseSequence_;
    return kWait;
}

void TEnemySpider360::esbProcessSequenceFunc(int32_t sequence) {
    HVZEnemySOModule& so = modules.so;
    static constexpr AttackSteps kAttack = {.sideStep = kAttackSide,
                                            .catchFirst = kCatch,
                                            .hit = kHit,
                                            .release = kRelease,
                                            .pairsSides = true};
    if (sequence == kWalkForward || sequence == kWalkBackward) {
        if (type_ == TYPE_CAVE) {
            easeMotionSpeed(swayFactor_ * motionSpeedParam_);
        } else if (type_ == TYPE_STAGE5 && missileWait_) {
            // Without a boss the speed stays as it was while the spider waits for its missile.
            if (isBossFighting())
                easeMotionSpeed(kBossMotionX);
        } else {
            easeMotionSpeed(motionSpeedParam_);
        }
        so.requestFrameSpeed(translationCommand_.z * motionSpeed_, sequence);
    } else if (sequence == kTurnRight || sequence == kTurnLeft) {
        so.requestFrameSpeed(rotationCommand_.y * motionSpeed_, sequence);
    } else if (sequence >= kAttackStartFirst && sequence <= kAttackStartLast) {
        // The difference is the number of the start among the four: sequence 31 gives 2.
        enqueueAttackFrom(kAttack, sequence - kAttackStartFirst);
    } else if (sequence >= kAppearAttackFirst && sequence <= kAppearAttackLast) {
        enqueueAppearAttack(kAttack);
    } else if (sequence == kAttack01) {
        so.enqueueSequence(kHit);
        so.enqueueSequence(kRelease);
    }
}

void TEnemySpider360::esbAnimLoopFunc() {
    const int32_t current = modules.so.getCurrentSequence();
    if (current == kWalkDamageLeft || current == kWalkDamageRight)
        poseSequence_ = kWalkForward;
}

bool TEnemySpider360::isBossFighting() const {
    // The cast gives null for no enemy as well as for one of another class, so both count as no
    // boss.
    return dynamic_cast<TEnemyBossSpider*>(gEnemyManager_getEnemy(kEnemyBossSpider)) != nullptr;
}

void TEnemySpider360::setDstPos() {
    const _sVector3d camera = gEnemyManager_getCamPos();
    if (dstMode_ == 1) {
        lockAttackPos();
        // The point is stored relative to the camera. `runToAttack` adds the camera's current
        // position again, so the target travels with the players between two calls. A negative
        // index falls back to position 0.
        attackOffset_ = gEnemyManager_getAttackPosition(std::max(attackPosIndex_, 0)) - camera;
        return;
    }
    attackOffset_ = gEnemyManager_getViewMatrixInv().axisZ() * -kFrontDistance;
    const _sVector3d ahead = camera + attackOffset_;
    // Probes along the spider's own up, not the world's, so that on a wall the point ahead is laid
    // onto that wall. If nothing is hit, the point stays in the air 50 ahead of the camera.
    const _sVector3d below = ahead - modules.so.getVecUp() * kFrontDistance;
    if (hvzGetCollisionL(below, ahead, kFrontProbeMask))
        attackOffset_ = nlGetColliPos() - camera;
}

void TEnemySpider360::beginToAttackFunc() {
    setDstPos();
    changeAIMode(AI_TO_ATTACK);
    if (type_ != TYPE_CAVE) {
        setCameraPriority(3);
        modules.camera.resetFrameCounter();
    }
}

void TEnemySpider360::ebProcessAIFunc() {
    // Measured before the AI sets new commands, and only after a frame of walking on the ground.
    // While the spider turns where it stands, `pace_` thus keeps its last walking value, which
    // `bendsRound` needs to judge the way ahead.
    if (walked_ && modules.move.isOnGround())
        pace_ = modules.move.lastVelocity.length();
    // The queue goes first, so a mode that an order sets runs in the same frame.
    runQueue();
    runAIMode();
    walked_ = translationCommand_.z > 0;
    ++framesInMode_;
    ++aiFrames_;
}

void TEnemySpider360::runQueue() {
    while (!commands_.empty()) {
        const SCommand& command = commands_.front();
        switch (command.type) {
        case SCommand::kGoTo:
            // Only the first of several walking orders breaks off the attack; the next ones find
            // the mode already set and just change the target.
            if (aiMode_ != AI_MOVE_TO_TARGET) {
                endAttack();
                modules.attack.endToAttack();
                changeAIMode(AI_MOVE_TO_TARGET);
                commandArrived_ = false;
            }
            // Copied before `pop_front` below, which ends the life of `command`.
            commandTarget_ = command.position;
            // `runMoveToTarget` sets the flag later in the frame, so an order is taken off the
            // queue one frame after the arrival. The loop then goes straight on to the next order.
            if (!commandArrived_)
                return;
            commands_.pop_front();
            commandArrived_ = false;
            if (commands_.empty())
                changeAIMode(AI_TO_WAIT);
            break;
        case SCommand::kAttack:
            changeAIMode(AI_ATTACK_WAIT);
            commands_.pop_front();
            return;
        case SCommand::kWait:
            // A spider that reaches a wait order waits for the rest of its life.
            changeAIMode(AI_WAIT);
            return;
        default:
            g_dbgConsole.printf("%d unknown command\n", command.type);
            return;
        }
    }
}

void TEnemySpider360::runAIMode() {
    switch (aiMode_) {
    case AI_NONE:
    case AI_TO_WAIT:
        framesOffScreen_ = 0;
        modules.attack.beginToAttack();
        break;
    case AI_MOVE_TO_TARGET:
        runMoveToTarget();
        break;
    case AI_TO_ATTACK:
        runToAttack();
        break;
    case AI_ATTACK_WAIT:
        runAttackWait();
        break;
    case AI_MISSILE_WAIT:
        // The mask wraps the slot into the four waiting points: slot 5 uses point 1. Without the
        // boss the spider gets no target here.
        if (auto* boss = dynamic_cast<TEnemyBossSpider*>(gEnemyManager_getEnemy(kEnemyBossSpider)))
            AImoveToWorldPos(boss->missileWaitPoints[missileWaitSlot_ & 3], false);
        break;
    case AI_MISSILE:
        calcMissile();
        break;
    case AI_ATTACK:
        runSharedAIMode();
        // Set as soon as the shared code leaves the attack, so that the next approach begins by
        // turning round.
        turningRound_ = aiMode_ != AI_ATTACK;
        break;
    default:
        runSharedAIMode();
        break;
    }
}

void TEnemySpider360::runMoveToTarget() {
    if (type_ != TYPE_CAVE) {
        commandArrived_ = walkTo(commandTarget_);
        return;
    }
    _sVector3d target = commandTarget_;
    const _sVector3d up = modules.so.getVecUp();
    // Lays the target onto the first surface found between 100 below it, along the spider's up,
    // and the target itself.
    if (hvzGetCollisionL(target - up * kCaveDropLength, target, colli::kAll))
        target = nlGetColliPos();
    commandArrived_ = walkTo(target);
    // At frames 1, 31, 61 and so on a spider more than 100 away queues a walk to where the camera
    // is now, as the players may have moved on since the last order.
    if (getSqDistToCamera() > kCaveFarSquared && framesInMode_ % 30 == 1)
        queueCommand({SCommand::kGoTo, gEnemyManager_getCamPos()});
}

bool TEnemySpider360::walkTo(const _sVector3d& target) {
    const bool arrived = AImoveToWorldPos(target, false);
    // A point inside the bend that it walks at its pace would be walked round, and past: about the
    // players, round through their eye. The spider turns to it where it stands.
    if (!arrived && bendsRound(target, pace_))
        translationCommand_.z = 0;
    return arrived;
}

void TEnemySpider360::runToAttack() {
    const _sVector3d camera = gEnemyManager_getCamPos();
    if (type_ != TYPE_CAVE) {
        // Aims anew at frames 29, 59, 89 and so on; in between the offset stays fixed.
        if (framesInMode_ % kAttackTurnDst == kAttackTurnDst - 1)
            setDstPos();
        moveTarget_ = camera + attackOffset_;
        const bool arrived = walkTo(moveTarget_);
        // Must come after `walkTo`, whose forward command it may cancel.
        if (turningRound_)
            turnRound(arrived);
        if (!arrived)
            return;
    } else {
        const float squared = getSqDistToCamera();
        // A cave spider goes on to attack only at 80 to 100 from the camera: 90 gives 8100 and
        // passes, 110 gives 12100 and queues another walk.
        if (squared < kCaveNearSquared || squared > kCaveFarSquared) {
            if (framesInMode_ % 30 == 1)
                queueCommand({SCommand::kGoTo, camera});
            return;
        }
        if (!isOnScreen())
            return;
    }
    if (!modules.move.isOnGround())
        return;
    if (!gEnemyManager_canInAttack(this)) {
        // The two 360 types wait for their turn in a mode of their own; the others stay in this
        // one and ask again in the next frame.
        if (type_ == TYPE_360 || type_ == TYPE_360P)
            changeAIMode(AI_ATTACK_WAIT);
        return;
    }
    if (!isOnScreen()) {
        modules.attack.endToAttack();
        modules.attack.beginToAttack();
        // The count is cleared in the idle modes, not when the spider comes back into view, so
        // separate spells off screen add up. Past 300 it attacks unseen rather than trying for
        // ever.
        if (++framesOffScreen_ > kOffScreenTimeout) {
            g_dbgConsole.printf("timeout (out of screen)\n");
            beginAttackNow();
        }
        return;
    }
    if (!isViewBlocked())
        beginAttackNow();
}

void TEnemySpider360::turnRound(bool arrived) {
    const bool blocked = hasEyeInItsWay(moveTarget_);
    if (blocked)
        translationCommand_.z = 0;
    // Positive when the target lies less than 90 degrees off the front. Turning round ends on
    // arrival, or once the spider faces its way and the eye is clear of it.
    const bool facesItsWay = dot(modules.so.getVecFront(), moveTarget_ - getPosition()) > 0;
    turningRound_ = !arrived && (blocked || !facesItsWay);
}

bool TEnemySpider360::hasEyeInItsWay(const _sVector3d& target) const {
    const _sVector3d toEye = gEnemyManager_getCamPos() - getPosition();
    const _sVector3d front = modules.so.getVecFront();
    const float ahead = dot(front, toEye);
    // An eye behind the spider, or 30 and more away, is never in its way.
    if (ahead <= 0 || toEye.lengthSquared() >= kEyeKeepOff * kEyeKeepOff)
        return false;
    // A target beyond the eye is walked to all the same: turning would never clear the way.
    if (dot(front, target - getPosition()) >= ahead)
        return false;
    // The front is a unit vector, so by Pythagoras this is the squared distance to the side. An
    // eye 20 ahead and 10 aside gives 500 - 400 = 100, below 400, and blocks; 10 ahead and 25
    // aside gives 625 and doesn't.
    return toEye.lengthSquared() - ahead * ahead < kEyeClearance * kEyeClearance;
}

void TEnemySpider360::runAttackWait() {
    // On screen the spider waits for admission without a limit; the giving up below is for one out
    // of sight.
    if (isOnScreen()) {
        if (gEnemyManager_canInAttack(this))
            beginAttackNow();
        return;
    }
    if (++framesInMode_ > kAttackWaitGiveUp) {
        endAttack();
        modules.attack.endToAttack();
        modules.attack.beginToAttack();
    }
}

HVZEnemyBase* new_Spider360(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return make360(matrix, options, TEnemySpiderBase::TYPE_360);
}

HVZEnemyBase* new_Spider360(const _sVector3d& position, const HVZEnemyOptionData* options) {
    // Builds a matrix for the position and takes the matrix overload, so both ways of creating end
    // in `make360`.
    return new_Spider360(gEnemyManager_getCreateMatrixFromPos(position), options);
}

HVZEnemyBase* new_Spider360p(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return make360(matrix, options, TEnemySpiderBase::TYPE_360P);
}

HVZEnemyBase* new_Spider360p(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_Spider360p(gEnemyManager_getCreateMatrixFromPos(position), options);
}

HVZEnemyBase* new_Spider360amenbo(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return make360(matrix, options, TEnemySpiderBase::TYPE_CAVE);
}

HVZEnemyBase* new_Spider360amenbo(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_Spider360amenbo(gEnemyManager_getCreateMatrixFromPos(position), options);
}

HVZEnemyBase* new_Spider5(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return make360(matrix, options, TEnemySpiderBase::TYPE_STAGE5);
}

HVZEnemyBase* new_Spider5(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_Spider5(gEnemyManager_getCreateMatrixFromPos(position), options);
}
namespace {

// The four kinds share one command handler and differ in the type that their factory passes on.
// They name no functions for static values; the common spider's registration does that for the
// shared base.
const EnemyRegistration
    kSpider360({.kind = kEnemySpider360, .create = new_Spider360, .command = EnemySpiderCommand});
const EnemyRegistration kSpider360p({.kind = kEnemySpider360p,
                                     .create = new_Spider360p,
                                     .command = EnemySpiderCommand});
const EnemyRegistration kSpiderCave({.kind = kEnemySpider360amenbo,
                                     .create = new_Spider360amenbo,
                                     .command = EnemySpiderCommand});
const EnemyRegistration
    kSpider5({.kind = kEnemySpider5, .create = new_Spider5, .command = EnemySpiderCommand});

} // namespace
