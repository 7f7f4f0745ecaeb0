/*
 * Brings a spider to life, feeds its actions to the animation and answers hits and death. The
 * constructor only records the settings and stops the task's calc and draw; the variant then calls
 * start, which runs initPhase2 once or repeats it each calc until the model is ready, and only
 * then does ordinary processing begin. From there hits, deaths and the AI request actions from the
 * scene object module, and ebProcessSequenceFunc turns these into sequences. The AI mode is the
 * state shared with the movement code, and death is a mode that it never leaves.
 */
#include "game/enemy/spider/spider_base.h"

#include "engine/runtime/system.h"
#include "game/collision/check_module.h"
#include "game/enemy/spider/spiders.h"
#include "game/player/vehicle.h"

namespace {

constexpr int32_t kLifeFrames = 3600;
constexpr float kCameraRange = 150;
constexpr float kCullRadius = 15;
constexpr float kStartProbe = 10;
// Takes in the surfaces meant for enemies alone as well as ordinary land and walls. Water is not
// among them, so a spider placed over water is not lifted to its surface.
constexpr int32_t kStartProbeMask =
    colli::kLand | colli::kWall | colli::kEnemyLand | colli::kEnemyWall;
// 40 degrees in radians, about 0.7.
constexpr float kHitTurn = 40 * 0.017453292f;
constexpr uint32_t kEarlyHitNoReaction = HVZEnemyBase::kDamageNoReaction;

// Sequence ranges of the common spider and water spider A that a damage does not interrupt.
constexpr int32_t kCommonAttackStartFirst = 13, kCommonAttackStartLast = 18;
constexpr int32_t kCommonCatchFirst = 19, kCommonCatchLast = 22;
constexpr int32_t kWaterAAttackStartFirst = 22, kWaterAAttackStartLast = 29;
constexpr int32_t kWaterACatchFirst = 34, kWaterACatchLast = 37;

// Both ends count as inside, so 13 to 18 covers six sequences.
bool inRange(int32_t value, int32_t first, int32_t last) {
    return value >= first && value <= last;
}

} // namespace

constinit const char* const Action_Spider_NameTbl[] = {
    "NOTHING",
    "BASE",
    "NORMAL_WALK_FORWARD",
    "NORMAL_WALK_BACKWARD",
    "NORMAL_TURN_RIGHT",
    "NORMAL_TURN_LEFT",
    "NORMAL_RUN",
    "NORMAL_MAX",
    "ATTACK01",
    "JUMP",
    "DAMAGE01",
    "DAMAGE_POSE",
    "DAMAGE_JC01",
    "DAMAGE_SC01",
    "DAMAGE_SC02",
    "DAMAGE_SS01",
    "DAMAGE_SS02",
    "DAMAGE_MC01",
    "DAMAGE_MC02",
    "DAMAGE_MS01",
    "DAMAGE_MS02",
    "DAMAGE_MAX",
    "DEATH",
    "END",
};

// Indexed by AI mode, so the order has to follow the AIMode values.
constinit const char* const strAIModeName[] = {
    "NONE",     "TO_WAIT", "MOVE_TO_TARGET", "TO_ATTACK", "ATTACK_WAIT",  "ATTACK",  "DEATH",
    "WALKAWAY", "APPEAR",  "APPEARATTACK",   "WAIT",      "MISSILE_WAIT", "MISSILE", "END",
};

TEnemySpiderBase::TEnemySpiderBase(TYPE type, const _sMatrix34& placement,
                                   const HVZEnemyOptionData* options)
    : EnemyTask(SpiderData[type].kind), type_(type), placement_(placement) {
    // Two random angles give an axis that already has length 1, since cos²a·cos²b + sin²b +
    // sin²a·cos²b is 1. With a = 0 and b = 0 it is (1, 0, 0). As b lies between 0 and pi, the axis
    // never points downwards.
    const float a = _sRandom::range(0, _sMath::PI);
    const float b = _sRandom::range(0, _sMath::PI);
    tumbleAxis_ = {std::cos(a) * std::cos(b), std::sin(b), std::sin(a) * std::cos(b)};
    tumbleSpeed_ = _sRandom::range(s_fDeathRotSpdMin, s_fDeathRotSpdMax);
    if (options) {
        hasOptions_ = true;
        options_.setSequenceSetType(options->getSequenceSetType());
        options_.setSequenceParam(options->getSequenceParam());
        if (const char* text = options->getOptDataStr()) {
            // The spider keeps its own copy of the text and points its options at that copy. The
            // options are not parsed until initPhase2, perhaps many frames later, when the
            // caller's string may be gone. optionText_ must stay unchanged while options_ refers
            // to it.
            optionText_ = text;
            options_.setOptDataStr(optionText_.c_str());
        }
    }
    // Copied from the static switch once, so that start and initPhase2 agree even if the switch
    // changes while the model is loading.
    initAtOnce_ = s_bInitAtOnce;
    modules.so.goesOnWithoutModel = true;
    // The variant finishes its own construction first: see `start`.
    detachProc(kProcCalc);
    detachProc(kProcDraw);
}

// Gives back a waiting place that the spider still holds; otherwise the manager would go on
// counting it as taken by a spider that no longer exists.
TEnemySpiderBase::~TEnemySpiderBase() {
    unlockAttackPos();
    sight_.del();
}

// Has to come at the end of the variant's construction, because initPhase2 may run to its end
// inside this call and uses hooks such as attachModelFunc.
void TEnemySpiderBase::start(int32_t variantLifeFrames) {
    variantLifeFrames_ = variantLifeFrames;
    if (initAtOnce_) {
        // Does not wait here: with initAtOnce_ set, initPhase2 takes the branch that has no early
        // return, so the first pass succeeds.
        while (!initPhase2()) {}
    } else {
        attachProc(kProcCalc, &TEnemySpiderBase::initPhase2Step);
    }
}

const SpiderTypeData& TEnemySpiderBase::getTypeData() const {
    return SpiderData[type_];
}

// The result can be dropped, because initPhase2 attaches the ordinary calc and draw itself once it
// gets through.
void TEnemySpiderBase::initPhase2Step() {
    initPhase2();
}

// Returns false while the model is still loading and is then simply called again. Everything after
// the model step runs once only, which matters for work that builds on the current value, such as
// the scaling.
bool TEnemySpiderBase::initPhase2() {
    const SpiderTypeData& data = getTypeData();
    HVZEnemySOModule& so = modules.so;
    // Both water spiders load their model in one go even when the others load step by step.
    if (initAtOnce_ || type_ == TYPE_WATER_A || type_ == TYPE_WATER_B) {
        so.initSceneObject(data.model, data.animations);
    } else {
        // The exchange yields false on the first call and true afterwards, so the preparation
        // happens once however often this function is repeated. The common spider goes without it.
        if (!std::exchange(polling_, true) && type_ != TYPE_COMMON)
            so.initSceneObjectPocoInit(type_ == TYPE_CAVE ? 2 : 3);
        if (!so.initSceneObjectPoco(data.model, data.animations))
            return false;
    }
    so.initSequence(data.sequences);
    placeOnGround();

    collision.init(data.collisions);
    if (s_fDispScale != 1.0f)
        so.setScaleVector(so.getScaleVector() * s_fDispScale);
    so.setSeqNameTbl(data.sequenceNames);
    so.setActNameTbl(data.actionNames);

    HVZEnemyCameraModule& camera = modules.camera;
    camera.defaultPriority = defaultCameraPriority();
    camera.resetPriority();
    camera.range = kCameraRange;
    camera.setBoneIDByName("j_pelvis");
    camera.followsBone = true;
    so.cullingEnabled = true;
    so.cullRadius = kCullRadius;

    // The AI mode is chosen from the sequence that is current once the options have been read, so
    // this must stay ahead of the category tests below.
    parseOptionData(hasOptions_ ? &options_ : nullptr);
    if (so.getCurrentSequenceCategory() == kSequenceAppear) {
        changeAIMode(AI_APPEAR);
    } else if (so.getCurrentSequenceCategory() == kSequenceAppearAttack) {
        changeAIMode(AI_APPEARATTACK);
        // An appearance that attacks turns forced landing off, just as beginAttackFunc does for an
        // ordinary attack.
        modules.move.forceLanding = false;
    }

    // Wall handling is set up for the common spider alone; the other types keep the modules' own
    // settings.
    if (type_ == TYPE_COMMON) {
        modules.move.setCollisionSideMode(HVZEnemyMoveModule::COLLISION_MODE(s_CollisionSideMode));
        modules.move.setCollideMoveMode(HVZEnemyMoveModule::COLLIDEMOVE_DEFLECT);
        modules.checker.setEnableSideMaterial(true);
        modules.checker.setSideMaterialType(colli::kEnemyWall);
        modules.move.probeHeight = 10;
    }
    // It only carries the spider while an attack holds it to the camera.
    modules.move.setDependMatrix(&gEnemyManager_getViewMatrixInv());
    modules.move.setEnableUpdateDependMatrix(true);

    attachModelFunc();
    checksWater = true;

    // Left until the model, collision, camera and movement are set up, so that no ordinary calc or
    // draw meets a half-made spider.
    attachCalcAndDraw();
    // Made at once, the spider keeps its variant's time.
    modules.life.setLifeTimer(initAtOnce_ && variantLifeFrames_ > 0 ? variantLifeFrames_
                                                                    : kLifeFrames);
    initialized_ = true;
    return true;
}

// Moves the start position onto the nearest surface found along the placement's own up axis, so
// that it also works on slopes and walls. The probe runs from 10 units below to 10 above: a spider
// placed at height 3 over level ground at 0 is tested from -7 to 13 and set down at 0. Without a
// hit the position stays as given. The result goes to the placement, the scene object and the
// movement module alike, which would otherwise start out in different places.
void TEnemySpiderBase::placeOnGround() {
    const _sVector3d up = placement_.axisY().normalized();
    _sVector3d at = placement_.translation();
    if (hvzGetCollisionL(at - up * kStartProbe, at + up * kStartProbe, kStartProbeMask))
        at = nlGetColliPos();
    placement_.setTranslation(at);
    modules.so.setWorldMatrix(&placement_);
    modules.move.setPosition(at);
}

int32_t TEnemySpiderBase::defaultCameraPriority() const {
    return type_ == TYPE_WATER_A || type_ == TYPE_360 || type_ == TYPE_360P ? 1 : 0;
}

// Scales a margin of 100 pixels at 1360 by 768 to the present window. A width of 680 gives a left
// edge of 50 and a right edge of 630. The values are computed only here, so a new window size
// takes effect after another call.
void TEnemySpiderBase::initStaticValue() {
    const float width = float(_sSystem::ulWindowSizeX);
    const float height = float(_sSystem::ulWindowSizeY);
    s_fAttackPosSX = width * 100 / 1360;
    s_fAttackPosSY = height * 100 / 768;
    s_fAttackPosEX = width - s_fAttackPosSX;
    s_fAttackPosEY = height - s_fAttackPosSY;
}

void EnemySpider_resetStaticParam() {
    TEnemySpiderBase::s_CollisionSideMode = 0;
    TEnemySpiderBase::s_bAttackCenter = false;
    TEnemySpiderBase::s_fDispScale = 1.0f;
}

// The height is read after the modules have run, so it is this frame's position that counts. A
// spider exactly on a limit lives on.
void TEnemySpiderBase::calc() {
    modules.calc();
    const float height = modules.move.position.y;
    if (deathHeightOn_ && (height < deathHeightLower_ || height > deathHeightUpper_))
        setTerminate(true);
}

void TEnemySpiderBase::draw() {
    if (drawnByBase_)
        modules.draw();
    drawFunc();
}

// The upper limit comes first. With the two swapped, every height would fail one of the tests in
// calc, and the spider would end at once.
void TEnemySpiderBase::setDeathHeight(float upper, float lower) {
    deathHeightOn_ = true;
    deathHeightUpper_ = upper;
    deathHeightLower_ = lower;
}

void TEnemySpiderBase::setCameraPriority(int32_t priority) {
    if (controlsCamera_)
        modules.camera.setPriority(priority);
}

// Asking for the current mode changes nothing, so framesInMode_ goes on counting. Once the mode is
// AI_DEATH later requests are ignored, which lets other code ask for a mode without first checking
// that the spider is alive.
void TEnemySpiderBase::changeAIMode(AIMode mode) {
    if (mode == aiMode_ || aiMode_ == AI_DEATH)
        return;
    aiMode_ = mode;
    framesInMode_ = 0;
}

float TEnemySpiderBase::rideSpeed() const {
    return rideVelocity().length();
}

// A sequence without frames counts as finished, which also avoids dividing by zero.
float TEnemySpiderBase::animationProgress() const {
    const float count = modules.so.getFrameCount();
    return count > 0 ? modules.so.getCurrentFrame() / count : 1;
}

// Gives 0 to count - 1; count must be above zero, as it is the divisor.
int32_t TEnemySpiderBase::randomBelow(int32_t count) {
    return int32_t(_sRandom::getRandMT_U32() % uint32_t(count));
}

bool TEnemySpiderBase::isOnScreen() const {
    return isInScreen(getPosition(), 1.0f);
}

// The line to the camera starts 10 units up, so that the ground under the spider does not block
// it.
bool TEnemySpiderBase::isViewBlocked() const {
    const _sVector3d raised = getPosition() + _sVector3d::unitPY * 10;
    return modules.checker.getCollisionL(raised, gEnemyManager_getCamPos()) != 0;
}

// Ends the spider at once if it is already out of view; otherwise the flag makes ebProcessPrevFunc
// repeat the test each frame until it is.
void TEnemySpiderBase::leaveOutOfView() {
    leavesOutOfView_ = true;
    if (!modules.so.reachesIntoView())
        setTerminate(true);
}

void TEnemySpiderBase::ebProcessPrevFunc() {
    translationCommand_ = {};
    rotationCommand_ = {};
    if (leavesOutOfView_ && !modules.so.reachesIntoView())
        setTerminate(true);
}

// A sequence is requested even when no action is waiting, with whatever Act2Seq returns for that
// case; only a real action is also passed on with its own priority. Clearing it afterwards keeps
// one request from being converted again in the next frame.
void TEnemySpiderBase::ebProcessSequenceFunc() {
    HVZEnemySOModule& so = modules.so;
    const int32_t action = so.getActionForSequence();
    const int32_t priority = so.getActionForSequencePriority();
    const int32_t sequence = Act2Seq(action);
    so.requestSequence(sequence, HVZEnemySOModule::kOwnPriority);
    if (action != HVZEnemySOModule::kNone)
        so.requestSequenceAction(sequence, action, priority);
    so.clearActionForSequence();
    esbProcessSequenceFunc(sequence);
}

CueId SpiderCues::of(HVZEnemySoundModule::ITEM_SE item) const {
    switch (item) {
    case HVZEnemySoundModule::SE_APPEAR:
        return appear;
    case HVZEnemySoundModule::SE_ATTACK_START:
        return attackStart;
    case HVZEnemySoundModule::SE_ATTACK_HIT:
        return attackHit;
    case HVZEnemySoundModule::SE_HIT_LIGHT:
        return hitLight;
    case HVZEnemySoundModule::SE_HIT_MEDIUM:
    case HVZEnemySoundModule::SE_HIT_HEAVY:
        return hitHeavy;
    case HVZEnemySoundModule::SE_DEATH:
        return death;
    default:
        return kNoCue;
    }
}

CueId TEnemySpiderBase::getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) {
    static constexpr SpiderCues kCues = {.appear = 0xFF4403,
                                         .attackStart = 0x12B4406,
                                         .attackHit = 0x4131800,
                                         .hitLight = 0xFF4811,
                                         .hitHeavy = 0xFF4407,
                                         .death = 0xFF440E};
    return kCues.of(item);
}

// Turns the spider, then decides whether the hit may break off what it is doing. Mode 4 stops
// after the turn, and mode 3 spares every attack. For the common spider, mode 1 protects the start
// of an attack (13 to 18), and mode 2 also the early part of a catch (19 to 22). Water spider A
// protects its own ranges whichever of the remaining modes is set.
void TEnemySpiderBase::beginDamageFunc() {
    if (aiMode_ == AI_MISSILE_WAIT || aiMode_ == AI_MISSILE)
        return;
    HVZEnemyMoveModule& move = modules.move;
    HVZEnemySOModule& so = modules.so;
    const bool fromLeft = dot(collision.getHitVector(), so.getVecLeft()) > 0;
    move.rotation.y += fromLeft ? kHitTurn : -kHitTurn;
    hitSlide_ = move.delta.horizontal();
    if (s_iDamageSeqChangeMode == 4)
        return;

    const int32_t sequence = so.getCurrentSequence();
    // Stops movement and turning, including the turn added just above, so that the protected
    // sequence plays on undisturbed.
    auto keepPose = [&](bool noReaction) {
        move.velocity = {};
        move.rotation = {};
        if (noReaction)
            setBeginDamageCtrlBit(kEarlyHitNoReaction);
    };
    if (modules.attack.isInAttack()) {
        if (s_iDamageSeqChangeMode == 3)
            return;
        if (type_ == TYPE_COMMON) {
            if (s_iDamageSeqChangeMode == 2 &&
                inRange(sequence, kCommonCatchFirst, kCommonCatchLast) &&
                animationProgress() < s_fDamageSeqChangeRatio) {
                keepPose(true);
                return;
            }
            if ((s_iDamageSeqChangeMode == 1 || s_iDamageSeqChangeMode == 2) &&
                inRange(sequence, kCommonAttackStartFirst, kCommonAttackStartLast)) {
                keepPose(true);
                return;
            }
        } else if (type_ == TYPE_WATER_A) {
            if (inRange(sequence, kWaterAAttackStartFirst, kWaterAAttackStartLast))
                return;
            if (inRange(sequence, kWaterACatchFirst, kWaterACatchLast) &&
                animationProgress() < TEnemySpiderWA::s_fDamageSeqChangeRatio) {
                keepPose(false);
                return;
            }
        }
    }

    // From here the hit does interrupt: what was stacked is dropped before the damage action is
    // requested, and both the approach and the attack are ended below.
    so.clearStack();
    if (type_ == TYPE_COMMON)
        poseSequence_ = fromLeft ? 3 : 2;
    else if (type_ != TYPE_WATER_B && type_ != TYPE_CAVE)
        poseSequence_ = fromLeft ? 7 : 6;
    // Depends on the order of the TYPE values: types after TYPE_WATER_B get no damage action here.
    if (type_ <= TYPE_WATER_B)
        so.requestAction(move.isOnGround() ? ACT_DAMAGE_POSE : ACT_DAMAGE_JC01,
                         HVZEnemySOModule::kOwnPriority);
    if (modules.attack.isToAttack())
        modules.attack.endToAttack();
    endAttack();
}

void TEnemySpiderBase::beginDeathFunc() {
    beginDeathWith(s_fDeathSpdLength, s_fDeathSpdY);
}

// Ends any approach or attack first, then drops earlier requests so that the death action is the
// one left standing.
void TEnemySpiderBase::beginDeathWith(float pushLength, float pushUp) {
    if (modules.attack.isToAttack())
        modules.attack.endToAttack();
    endAttack();
    sight_.del();

    HVZEnemySOModule& so = modules.so;
    so.clearSequenceRequest();
    so.clearActionRequest();
    so.clearStack();
    so.requestAction(ACT_DEATH, HVZEnemySOModule::kOwnPriority);

    changeAIMode(AI_DEATH);
    unlockAttackPos();
    // Must follow the ending of the attack, whose handlers reset the camera priority and would
    // undo this value.
    setCameraPriority(type_ == TYPE_COMMON ? 1 : 0);
    // Without water in its mask the dead spider sinks through the surface and does not come to
    // rest on it.
    modules.checker.m_iColliMask &= ~colli::kWater;

    HVZEnemyMoveModule& move = modules.move;
    _sVector3d push = modules.life.hitVector;
    // A hit with no direction cannot be normalised and gives no sideways push. With a hit vector
    // of (0, 0, 2), a length of 5 and a lift of 3, the velocity gains (0, 0, 5) and the tumble
    // velocity becomes (0, 3, 5); the lift goes into the tumble alone.
    if (push.lengthSquared() > _sMath::EPSILON) {
        push = push.normalized() * pushLength;
        move.velocity += push;
    } else {
        push = {};
    }
    push.y += pushUp;
    tumbleVelocity_ = push;
    move.forceLanding = false;
    tumbleAngles_ = {};
}

// Keeps the pose already playing and does not jump to another in the middle of a reaction.
// Otherwise it picks one at random, both ends included: 53 and 56 give randomBelow(4), hence 53 to
// 56.
int32_t TEnemySpiderBase::damagePoseOf(int32_t first, int32_t last) {
    HVZEnemySOModule& so = modules.so;
    const int32_t current = so.getCurrentSequence();
    if (inRange(current, first, last)) {
        // A repeated hit starts the pose again once it is under way.
        if (so.getCurrentFrame() >= s_fNextDamageStartFrameThreshold)
            so.resetCurrentSequence();
        return current;
    }
    return first + randomBelow(last - first + 1);
}
