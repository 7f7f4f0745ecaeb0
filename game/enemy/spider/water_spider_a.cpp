/*
 * Steers water spider A toward a point near the camera and turns the base class's actions into
 * numbers of its own sequence table. Each frame ebProcessAIFunc runs the current AI mode, which
 * closes in, waits for its turn and starts the attack. Act2Seq answers the attack action with one
 * of four start sequences, and esbProcessSequenceFunc hands the steps that follow that start to
 * the base class for queuing. The modes share moveTarget_, which is worked out anew before each of
 * them runs.
 */
#include "game/collision/check_module.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/spider/spiders.h"
#include "game/score/effect_bridge.h"
#include "game/sound/cues.h"

namespace {

// Sequences of `Sequence_SpiderWA`.
enum Seq : int32_t {
    kWait = 0,
    kWalkForward = 4,
    kWalkBackward = 5,
    kWalkDamageLeft = 6,
    kWalkDamageRight = 7,
    kRun = 8,
    kTurnRight = 9,
    kTurnLeft = 10,
    // Starts, catches, hits and releases are blocks of four in the same order, because the steps
    // are found by adding an offset to a block's first number.
    kAttackStart = 22,
    kAttackStartLast = 25,
    kAttackSide = 26,
    kAppearAttack = 30,
    kAppearAttackLast = 33,
    kCatch = 34,
    kCatchLast = 37,
    kHit = 38,
    kRelease = 42,
    kDamagePoseFirst = 46,
    kDamagePoseLast = 49,
    kDamageJc01 = 52,
    kDeath = 53,
    // Sequences 53 to 61, the end of the table.
    kDeathCount = 9,
};

constexpr int32_t kLifeFrames = 1800;
constexpr float kCameraRange = 100000;
constexpr float kWaterProbe = 300;
constexpr int32_t kSplash = 2;
constexpr int32_t kBigSplash = 4;
constexpr CueId kCueSplash = 0xFF2304;

const EnemyRegistration kRegistration({.kind = kEnemySpiderWaterA,
                                       .create = new_SpiderWaterA,
                                       .command = EnemySpiderCommand});

} // namespace

TEnemySpiderWA::TEnemySpiderWA(const _sMatrix34& matrix, const HVZEnemyOptionData* options)
    : TEnemySpiderBase(TYPE_WATER_A, matrix, options) {
    modules.life.setLifeTimer(kLifeFrames);
    start(kLifeFrames);
}

void TEnemySpiderWA::attachModelFunc() {
    poseSequence_ = kWalkForward;
    // Scales the playback rate of the walk and turn clips in esbProcessSequenceFunc: a step
    // command of 1 plays the walk at 1.2.
    motionSpeed_ = 1.2f;
    // The radius is the common spider's static value, so a change to it also reaches water spiders
    // created afterwards.
    modules.body.initSphere(TEnemySpider::s_fBodyColliRadius);
    setCameraPriority(2);
    modules.camera.range = kCameraRange;
}

void TEnemySpiderWA::beginDeathFunc() {
    beginDeathWith(s_fDeathSpdLength, s_fDeathSpdY);
    checksWater = true;
}

CueId TEnemySpiderWA::getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) {
    static constexpr SpiderCues kCues = {.appear = 0x12F4205,
                                         .attackStart = 0xFF4206,
                                         .attackHit = 0x4131800,
                                         .hitLight = 0xFF4811,
                                         .hitHeavy = 0xFF4209,
                                         .death = 0xFF420D};
    return kCues.of(item);
}

// Looks for the water surface with a vertical probe from 300 above the spider, against water only.
// Without a hit there is neither splash nor sound.
void TEnemySpiderWA::shiftDiveFunc(bool entering) {
    const _sVector3d above = getPosition() + _sVector3d::unitPY * kWaterProbe;
    if (!hvzGetCollisionV(above, colli::kWater))
        return;
    // Takes no argument: it reads the hit that the probe just left behind, so no other collision
    // query may come between.
    const _sVector3d surface = nlGetColliPos();
    const int32_t sequence = modules.so.getCurrentSequence();
    // Going in, only a dead body makes the big splash. Coming out, only a spider in one of the
    // catches, 34 to 37, does.
    const bool big = entering ? isDead() : sequence >= kCatch && sequence <= kCatchLast;
    if (g_pFandrell)
        g_pFandrell->beginSpecialEffectP(big ? kBigSplash : kSplash, surface);
    hvzAudio_request3d_add_base(kCueSplash, 0, getPosition());
}

// The attack is drawn before the table is asked: randomBelow(4) gives 0 to 3, hence 22 to 25. An
// action without a sequence falls back to waiting, so kNone does not get out.
int32_t TEnemySpiderWA::Act2Seq(int32_t action) {
    static constexpr ActionTable kActions = walkingActions<Seq>();
    if (action == ACT_ATTACK01)
        return kAttackStart + randomBelow(kAttackStartLast - kAttackStart + 1);
    const int32_t sequence = sequenceOfAction(kActions, action);
    return sequence != HVZEnemySOModule::kNone ? sequence : kWait;
}

void TEnemySpiderWA::esbProcessSequenceFunc(int32_t sequence) {
    static constexpr AttackSteps kAttack = {.sideStep = kAttackSide,
                                            .catchFirst = kCatch,
                                            .hit = kHit,
                                            .release = kRelease,
                                            .pairsSides = false};
    HVZEnemySOModule& so = modules.so;
    if (sequence == kWalkForward || sequence == kWalkBackward) {
        // The clip's speed follows the commanded step. Sequences 4 and 5 play the same walk clip,
        // so a negative z asks for a negative speed.
        so.requestFrameSpeed(translationCommand_.z * motionSpeed_, sequence);
    } else if (sequence == kTurnRight || sequence == kTurnLeft) {
        so.requestFrameSpeed(rotationCommand_.y * motionSpeed_, sequence);
    } else if (sequence >= kAttackStart && sequence <= kAttackStartLast) {
        // Passes on the place within the block: start 24 gives 2, and the entries at that place
        // are catch 36, hit 40 and release 44.
        enqueueAttackFrom(kAttack, sequence - kAttackStart);
    } else if (sequence >= kAppearAttack && sequence <= kAppearAttackLast) {
        enqueueAppearAttack(kAttack);
    }
}

// A walking flinch lasts until its clip loops, then the pose goes back to the plain walk.
void TEnemySpiderWA::esbAnimLoopFunc() {
    const int32_t current = modules.so.getCurrentSequence();
    if (current == kWalkDamageLeft || current == kWalkDamageRight)
        poseSequence_ = kWalkForward;
}

void TEnemySpiderWA::ebProcessAIFunc() {
    runAIMode();
    ++framesInMode_;
    ++aiFrames_;
}

void TEnemySpiderWA::runAIMode() {
    HVZEnemyAttackModule& attack = modules.attack;
    const _sVector3d camera = gEnemyManager_getCamPos();
    // Follows the camera, so a spider on its way keeps correcting its course.
    moveTarget_ = camera + attackOffset_;
    switch (aiMode_) {
    case AI_NONE:
    case AI_TO_WAIT:
        attack.beginToAttack();
        break;
    case AI_TO_ATTACK: {
        const bool arrived = AImoveToWorldPos(moveTarget_, false);
        const float toCamera = (camera - getPosition()).horizontal().length();
        // Being 80 to 100 from the camera on the level counts as well as arriving. At 90 it may
        // attack short of its target, at 70 only if it has arrived.
        const bool inRing = toCamera >= s_fAttackDistanceNear && toCamera <= s_fAttackDistanceFar;
        if (!(arrived || inRing) || !modules.move.isOnGround())
            break;
        // A refused spider goes to wait. One that is allowed and on screen but has its view
        // blocked stays in this mode and tries again next frame.
        if (!gEnemyManager_canInAttack(this)) {
            changeAIMode(AI_ATTACK_WAIT);
        } else if (isOnScreen()) {
            if (!isViewBlocked())
                beginAttackNow();
        } else {
            // A new offset, which may lie on the screen.
            attack.endToAttack();
            attack.beginToAttack();
        }
        break;
    }
    case AI_ATTACK_WAIT:
        if (!isOnScreen())
            break;
        if (gEnemyManager_canInAttack(this)) {
            beginAttackNow();
        } else {
            _sVector3d target = moveTarget_;
            // Brings a copy of the target down to the ground below it. Without a hit the height
            // stays that of the camera plus the offset.
            if (modules.checker.getCollisionV(target))
                target.y = nlGetColliPos().y;
            AImoveToWorldPos(target, false);
        }
        break;
    default:
        runSharedAIMode();
        break;
    }
}

HVZEnemyBase* new_SpiderWaterA(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return new TEnemySpiderWA(matrix, options);
}

HVZEnemyBase* new_SpiderWaterA(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_SpiderWaterA(gEnemyManager_getCreateMatrixFromPos(position), options);
}
