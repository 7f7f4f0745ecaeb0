/*
 * Moves water spider B over the water in strokes that fade. processWalkTranslation adds a push to
 * walkVelocity_ at one frame of the gait clip, and esbProcessMotionFunc carries the spider along
 * by that velocity and damps it. When a clip loops, esbAnimLoopFunc draws the next gait at random.
 * Attacks are chosen by the side from which the spider is seen, and their catch and release lie at
 * fixed distances in the sequence table.
 */
#include "engine/runtime/system.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/spider/spiders.h"

namespace {

// Sequences of `Sequence_SpiderWB`.
enum Seq : int32_t {
    kWait = 0,
    kWalk = 1,
    kStepLeft = 2,
    kStepRight = 3,
    kJump = 4,
    kAttackRightOdd = 11,
    kAttackLeftOdd = 12,
    kAttackRightEven = 13,
    kAttackLeftEven = 14,
    kAttackFront = 15,
    kAttackFrontCount = 3,
    kAttackStartLast = 17,
    // There are seven attack starts, 11 to 17, so seven further on lies the matching catch and
    // fourteen further on the release.
    kCatchHitAfter = 7,
    kReleaseAfter = 14,
    kDamageFirst = 32,
    kDamageLast = 39,
    kDeath = 40,
    kDeathCount = 4,
};

/// The frame of its walk clips at which a stroke pushes it on.
constexpr float kStrokeFrame = 6;

const EnemyRegistration kRegistration({.kind = kEnemySpiderWaterB,
                                       .create = new_SpiderWaterB,
                                       .command = EnemySpiderCommand});

} // namespace

TEnemySpiderWB::TEnemySpiderWB(const _sMatrix34& matrix, const HVZEnemyOptionData* options)
    : TEnemySpiderBase(TYPE_WATER_B, matrix, options) {
    poseSequence_ = kWalk;
    // It walks on the water.
    modules.checker.m_iColliMask |= colli::kWater;
    start();
}

int32_t TEnemySpiderWB::Act2Seq(int32_t action) {
    // This spider waits instead of backing or turning, and jumps instead of running. Its damageJc
    // range is the whole damage block, 39 - 32 + 1 = 8 sequences.
    static constexpr ActionTable kActions = {
        .walkBackward = kWait,
        .turnRight = kWait,
        .turnLeft = kWait,
        .run = kJump,
        .damagePoseFirst = kDamageFirst,
        .damagePoseLast = kDamageLast,
        .damageJc = kDamageFirst,
        .damageJcCount = kDamageLast - kDamageFirst + 1,
        .death = kDeath,
        .deathCount = kDeathCount,
    };
    if (action == ACT_ATTACK01) {
        if (isAlongBaseDirection())
            return kAttackFront + randomBelow(kAttackFrontCount);
        // The counter's parity alternates between the two variants of a side attack.
        const bool odd = (_sSystem::ulCount & 1) != 0;
        const int32_t side = isSeenFromLeft() ? (odd ? kAttackLeftOdd : kAttackLeftEven)
                                              : (odd ? kAttackRightOdd : kAttackRightEven);
        // Even when seen from the side, it attacks from the front in this share of cases, which
        // drops the side picked above.
        if (_sRandom::getRandMT_F32() < s_fRatioFrontAttackInSide)
            return kAttackFront + randomBelow(kAttackFrontCount);
        return side;
    }
    const int32_t sequence = sequenceOfAction(kActions, action);
    return sequence != HVZEnemySOModule::kNone ? sequence : kWait;
}

void TEnemySpiderWB::esbProcessSequenceFunc(int32_t sequence) {
    HVZEnemySOModule& so = modules.so;
    if (sequence >= kWalk && sequence <= kStepRight) {
        so.requestFrameSpeed(translationCommand_.z * motionSpeed_, sequence);
    } else if (sequence >= kAttackRightOdd && sequence <= kAttackStartLast) {
        // The order of queuing is the order of play: attack 15 is followed by catch 22, then
        // release 29.
        so.enqueueSequence(sequence + kCatchHitAfter);
        so.enqueueSequence(sequence + kReleaseAfter);
    }
}

void TEnemySpiderWB::esbAnimLoopFunc() {
    // One draw serves both tests of the walk: below 0.02 it jumps, from there to 0.5 it steps
    // aside, and above that it walks on.
    const float r = _sRandom::getRandMT_F32();
    switch (modules.so.getCurrentSequence()) {
    case kWalk:
        if (r < s_fRatioJump)
            poseSequence_ = kJump;
        else if (r < s_fRatioSideStep)
            poseSequence_ = (_sSystem::ulCount & 1) == 0 ? kStepLeft : kStepRight;
        break;
    case kStepLeft:
        // With 0.8 a side step is followed by one to the other side, so a zigzag lasts five steps
        // on average.
        poseSequence_ = r < s_fRatioSideStepCont ? kStepRight : kWalk;
        break;
    case kStepRight:
        poseSequence_ = r < s_fRatioSideStepCont ? kStepLeft : kWalk;
        break;
    case kJump:
        poseSequence_ = kWalk;
        break;
    default:
        break;
    }
}

void TEnemySpiderWB::processWalkTranslation() {
    HVZEnemySOModule& so = modules.so;
    // Lets the push through at a single frame of the clip; otherwise every call would add to the
    // velocity.
    if (!so.isCurrentFrame(kStrokeFrame))
        return;
    const _sVector3d front = so.getVecFront();
    const _sVector3d left = so.getVecLeft();
    switch (so.getCurrentSequence()) {
    case kStepLeft:
    case kStepRight: {
        const float side = so.getCurrentSequence() == kStepLeft ? 1.0f : -1.0f;
        // The right step uses the left vector with its sign turned. A side stroke adds 1.8 forward
        // and 5 sideways, about 5.3 in all, against 3 for a straight one.
        walkVelocity_ += front * s_fSideStepSpdZ + left * (s_fSideStepSpdX * side);
        break;
    }
    case kWalk:
    case kJump:
        walkVelocity_ += front * s_fNormalStepSpdZ;
        break;
    default:
        break;
    }
}

void TEnemySpiderWB::esbProcessMotionFunc() {
    // A stroke made with a tilted body must not lift or sink the spider.
    walkVelocity_.y = 0;
    modules.move.position += walkVelocity_;
    // s_fFriction is the speed at which it stops, not the rate of slowing. A single stroke of 3
    // loses a twentieth per call and carries it about 59 units in 81 calls.
    if (walkVelocity_.length() > s_fFriction)
        walkVelocity_ *= 0.95f;
    else
        walkVelocity_ = {};
}

HVZEnemyBase* new_SpiderWaterB(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return new TEnemySpiderWB(matrix, options);
}

HVZEnemyBase* new_SpiderWaterB(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_SpiderWaterB(gEnemyManager_getCreateMatrixFromPos(position), options);
}
