/*
 * Chooses and chains the animation sequences of the common spider. `Act2Seq` maps an action of the
 * AI to a row of `Sequence_Spider`, `esbProcessSequenceFunc` sets the playing speed or queues what
 * follows an attack start, and `esbAnimLoopFunc` picks the walking pose again at the loop. The
 * numbers in `Seq` are indices into that table, so the two must change together.
 */
#include "engine/runtime/system.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/spider/spiders.h"

namespace {

// Sequences of `Sequence_Spider`.
enum Seq : int32_t {
    kWait = 0,
    kWalkForward = 1,
    kWalkDamageLeft = 2,
    kWalkDamageRight = 3,
    kWalkLeft = 4,
    kWalkRight = 5,
    kWalkBackward = 6,
    kRun = 7,
    kTurnRight = 8,
    kTurnLeft = 9,
    kAttackFront = 13,
    kAttackLeftA = 15,
    kAttackLeftB = 16,
    kAttackRightA = 17,
    kAttackRightB = 18,
    kAttackStartLast = 18,
    kCatch = 19,
    kHit = 23,
    kRelease = 30,
    kDamagePoseFirst = 34,
    kDamagePoseLast = 39,
    kDamageJc01 = 40,
    kDamage01 = 41,
    kDamage01Count = 12,
    kDeath = 64,
    kDeathCount = 2,
};

/// The damage sequences of the actions "DAMAGE_SC01" to "DAMAGE_MS02".
constexpr int32_t kDamageOfAction[] = {41, 42, 43, 44, 47, 48, 49, 50};

bool isWalk(int32_t sequence) {
    return sequence == kWalkForward || sequence == kWalkLeft || sequence == kWalkRight ||
           sequence == kWalkBackward;
}

const EnemyRegistration kRegistration({
    .kind = kEnemySpider,
    .create = new_Spider,
    .command = EnemySpiderCommand,
    .initStatics = TEnemySpiderBase::initStaticValue,
    .resetStatics = EnemySpider_resetStaticParam,
});

} // namespace

TEnemySpider::TEnemySpider(const _sMatrix34& matrix, const HVZEnemyOptionData* options)
    : TEnemySpiderBase(TYPE_COMMON, matrix, options) {
    poseSequence_ = kWalkForward;
    modules.body.initSphere(s_fBodyColliRadius);
    start();
}

int32_t TEnemySpider::Act2Seq(int32_t action) {
    static constexpr ActionTable kActions = walkingActions<Seq>();
    if (action == ACT_ATTACK01) {
        if (isAlongBaseDirection())
            return kAttackFront;
        // The parity of the running count picks variant A or B, so only the choice between front
        // and side below costs a random draw.
        const bool odd = (_sSystem::ulCount & 1) != 0;
        const int32_t side = isSeenFromLeft() ? (odd ? kAttackLeftA : kAttackLeftB)
                                              : (odd ? kAttackRightA : kAttackRightB);
        // A spider at the players' side may still attack to the front: with a ratio of 0.3 a draw
        // of 0.25 does so, and one of 0.35 takes the side.
        return _sRandom::getRandMT_F32() < s_fRatioFrontAttackInSide ? kAttackFront : side;
    }
    // Picks from 41 to 52, the mirrored damage sequences included.
    if (action == ACT_DAMAGE01)
        return kDamage01 + randomBelow(kDamage01Count);
    // The index needs the eight actions to be consecutive. The fifth of them gives 47, since the
    // table passes over the mirrored 45 and 46.
    if (action >= ACT_DAMAGE_SC01 && action <= ACT_DAMAGE_MS02)
        return kDamageOfAction[action - ACT_DAMAGE_SC01];
    if (const int32_t sequence = sequenceOfAction(kActions, action);
        sequence != HVZEnemySOModule::kNone)
        return sequence;
    // An action without a sequence lets a walk go on rather than cutting it to a wait.
    const int32_t current = modules.so.getCurrentSequence();
    return isWalk(current) ? current : kWait;
}

void TEnemySpider::esbProcessSequenceFunc(int32_t sequence) {
    HVZEnemySOModule& so = modules.so;
    if (isWalk(sequence)) {
        so.requestFrameSpeed(translationCommand_.z * motionSpeed_, sequence);
    } else if (sequence == kTurnRight || sequence == kTurnLeft) {
        so.requestFrameSpeed(rotationCommand_.y * motionSpeed_, sequence);
    } else if (sequence >= kAttackFront && sequence <= kAttackStartLast) {
        // One draw serves all three steps, so that they match: side 1 queues 20, 24 and 31, the
        // left catch, hit and release. They play in the order queued.
        const int32_t side = randomBelow(3);
        so.enqueueSequence(kCatch + side);
        so.enqueueSequence(kHit + side);
        so.enqueueSequence(kRelease + side);
    }
}

void TEnemySpider::esbAnimLoopFunc() {
    const int32_t current = modules.so.getCurrentSequence();
    if (isWalk(current)) {
        if (isAlongBaseDirection())
            poseSequence_ = kWalkForward;
        else
            poseSequence_ = isSeenFromLeft() ? kWalkLeft : kWalkRight;
    } else if (current == kWalkDamageLeft || current == kWalkDamageRight) {
        poseSequence_ = kWalkForward;
    }
}

HVZEnemyBase* new_Spider(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return new TEnemySpider(matrix, options);
}

HVZEnemyBase* new_Spider(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_Spider(gEnemyManager_getCreateMatrixFromPos(position), options);
}
