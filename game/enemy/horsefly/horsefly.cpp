/*
 * Makes, moves, draws and ends a single horsefly of the swarm. The constructor joins the fly to
 * the swarm and the destructor takes it out of its group and the swarm again. Each frame runs
 * either the living step or the dying step. The living step eases the motion limits, looks for a
 * shot to dodge, lets calcTarget choose the aim and move modules.move, and then reads the position
 * back to build the model matrix. Drawing passes that matrix to the swarm's shared batch, so the
 * fly must be posed before it is drawn.
 */
#include "game/enemy/horsefly/horsefly.h"

#include "engine/math/random.h"
#include "engine/runtime/system.h"
#include "game/core/console.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/horsefly/horsefly_commands.h"
#include "game/enemy/horsefly/horsefly_group.h"
#include "game/enemy/horsefly/horsefly_swarm.h"
#include "game/object/ally/vehicle_ally.h"
#include "game/player/player.h"
#include "game/score/effect_bridge.h"
#include "game/stage/bank_manager.h"

using Manager = TEnemyHorseflyGroupManager;
using Group = TEnemyHorseflyGroup;

namespace {

constexpr float kPlacementJitter = 10;
constexpr float kFleeDistance = 30;
constexpr int32_t kFullWidth = 1360;
/// The attack region of a smaller window.
constexpr float kSmallRegion[] = {50, 50, 590, 430};
/// The look direction of a fly that has not moved is taken as this.
constexpr _sVector3d kStillLook = _sVector3d::unitNZ;
/// Below this distance in front of the camera the model faces it.
constexpr float kBillboardDepth = 30;
// Compared with a squared length, so 0.1 means about 0.32 units of motion in a frame.
constexpr float kBillboardMotion = 0.1f;
constexpr float kUprightMotion = 0.1f;
constexpr float kDrawMargin = 10;
constexpr uint32_t kLastOfGroupDeath = HVZEnemyBase::kDeathNoSound | HVZEnemyBase::kDeathNoEffect;

Manager* swarm() {
    return Manager::s_pEnemyHorseflyGroupManager;
}

/// Makes the swarm if need be, and answers what a new fly runs behind.
_sTask* joinSwarm() {
    // Runs while the base class's argument is worked out, so the swarm is asked for before the
    // fly's own task is built.
    new_EnemyHorseflyGroupManager();
    return Manager::getLastGroupPtr();
}

// Also works for a range that runs downward: 0.8 to 0.6 with a random 0.5 gives 0.8 - 0.2 * 0.5 =
// 0.7.
float drawIn(const TEnemyHorsefly::Range& range) {
    return range.minimum + (range.maximum - range.minimum) * _sRandom::getRandMT_F32();
}

// Counts life, not membership: members that are still listed but have no life left do not matter,
// and an empty group gives true.
bool isLastOfGroup(const Group& group) {
    for (const TEnemyHorsefly* member : group.getMembers()) {
        if (member->getLife() > 0)
            return false;
    }
    return true;
}

/// A stage's horseflies take the order's variety as their aim type, with no options for 0, and
/// for "3D" the place where they are made as their point.
void spawnHorseflies(const EnemySpawn& order) {
    TEnemyHorsefly::SOptionData options;
    options.aimType = TEnemyHorsefly::AIMPOS_TYPE(order.variety);
    options.param = order.value;
    for (int32_t i = 0; i < order.count; ++i) {
        const std::optional<_sMatrix34> placement = placementOf(order, i);
        // A missing placement skips only that fly; the rest of the order is still made.
        if (!placement || !g_pEnemyManager)
            continue;
        options.vector =
            options.aimType == TEnemyHorsefly::AIMPOS_3D ? placement->translation() : order.offset;
        g_pEnemyManager->createEnemy(order.kind, *placement,
                                     order.variety != TEnemyHorsefly::AIMPOS_NONE ? &options
                                                                                  : nullptr);
    }
}

const EnemyRegistration kRegistration({
    .kind = kEnemyHorsefly,
    .create = new_Horsefly,
    .spawn = spawnHorseflies,
    .command = EnemyHorseflyCommand,
    .isBusy = EnemyHorseflyIsGroupExist,
    .initStatics = TEnemyHorsefly::initStaticValue,
    .resetStatics = EnemyHorsefly_resetStaticParam,
});

} // namespace

TEnemyHorsefly::TEnemyHorsefly(const _sMatrix34& matrix, const HVZEnemyOptionData* options)
    : EnemyTask(kEnemyHorsefly, joinSwarm()) {
    init(matrix, options);
}

void TEnemyHorsefly::init(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    database_ = bankScene(kModel);
    // Must come before the collision set-up, which is given the address of this object's matrix.
    changer_ = std::make_unique<HVZModelPtnChg>(database_, 0, kPatternCount, matrix,
                                                HVZModelPtnChg::PLAY_LOOP);
    // It may be drawn once before it first moves, and is then no larger than ever after.
    setMatrixScale(&changer_->matrix, _sVector3d::one * kModelScale);
    collision.init({kHitRadius, colli::kEnemy | colli::kThrough});
    collision.initMatrixPtr(&changer_->matrix, 0);

    position_ = matrix.translation() + jitter();
    // With all of these equal, the first frame sees no earlier motion.
    target_ = previousTarget_ = previousPosition_ = position_;
    ally_ = previousAlly_ = TVehicleAlly::getVecPos();
    flyAwayDirection_ = _sVector3d::unitPY;
    initParam();
    // Starting at the full interval lets a new fly dodge from its first frame.
    framesSinceEscape_ = s_iEscapeItvlTimer;
    // Taken once here, so a later change of the static value does not reach flies already made.
    nextTargetDistance_ = s_fDistToTgtPosNext;

    modules.move.airborne = true;
    modules.move.setEnableGravity(false);
    modules.move.setPosition(position_);
    if (Manager* manager = swarm())
        manager->addFly(this);
    // Comes last because a 3D aim from the static options replaces the target set above.
    parseOptionData(options);
}

TEnemyHorsefly::~TEnemyHorsefly() {
    endSound();
    // The group lists its members by plain pointer, so the fly has to leave before its memory
    // goes.
    if (group_)
        group_->delList(this);
    group_ = nullptr;
    if (Manager* manager = swarm())
        manager->delFly(this);
}

void TEnemyHorsefly::initStaticValue() {
    // Only this exact width gets the large region; any other width, even a greater one, gets the
    // small one.
    if (_sSystem::ulWindowSizeX == kFullWidth) {
        s_fAttackRegionSX = 100;
        s_fAttackRegionSY = 100;
        s_fAttackRegionEX = 1260;
        s_fAttackRegionEY = 668;
    } else {
        s_fAttackRegionSX = kSmallRegion[0];
        s_fAttackRegionSY = kSmallRegion[1];
        s_fAttackRegionEX = kSmallRegion[2];
        s_fAttackRegionEY = kSmallRegion[3];
    }
}

// The fly's own options win. Without them the static user values apply, unless their type is
// AIMPOS_NONE, which leaves the fly's defaults.
void TEnemyHorsefly::parseOptionDataFunc(const HVZEnemyOptionData* options) {
    if (const auto* own = dynamic_cast<const SOptionData*>(options)) {
        aimType_ = own->aimType;
        optionParam_ = own->param;
        optionVector_ = own->vector;
    } else if (s_AimTypeUser != AIMPOS_NONE) {
        aimType_ = s_AimTypeUser;
        optionParam_ = s_fOptionParam;
        optionVector_ = s_vecOptionParam;
        if (aimType_ == AIMPOS_3D)
            aimPoint_ = target_ = optionVector_;
    }
}

// The state is clamped to the table. Goals are drawn afresh on each call, so flies in the same
// state differ; without `now`, calcParam brings the limits to them over the following frames.
void TEnemyHorsefly::setParamByState(int32_t state, bool now) {
    const Limits& limits = s_fParam[std::clamp(state, 0, kStateCount - 1)];
    steeringGoal_ = drawIn(limits.steering);
    speedGoal_ = drawIn(limits.speed);
    if (now) {
        steeringLimit_ = steeringGoal_;
        speedLimit_ = speedGoal_;
    }
}

// With a ratio of 0.1, a speed limit of 2.5 and a goal of 1.7 give 2.42, then 2.348.
void TEnemyHorsefly::calcParam() {
    steeringLimit_ += (steeringGoal_ - steeringLimit_) * s_fParamItpRatio;
    speedLimit_ += (speedGoal_ - speedLimit_) * s_fParamItpRatio;
}

void TEnemyHorsefly::calc() {
    if (dying_)
        calcDead();
    else
        calcAlive();
}

void TEnemyHorsefly::calcAlive() {
    calcParam();
    // Done before calcTarget, so the new limits and velocity of a dodge already count in this
    // frame's move.
    if (_sVector3d dir; isReadyToEscape(dir))
        beginEscape(dir);
    calcTarget();
    modules.calc();
    setPose();
    ++framesSinceEscape_;
    if (modules.life.life <= 0) {
        // The counter starts again to time the dying step, which begins in the next frame.
        frames_ = 0;
        dying_ = true;
    } else {
        ++frames_;
    }
}

void TEnemyHorsefly::calcDead() {
    modules.calc();
    // Counting from 0, this first holds at 61, in the 62nd dying step.
    if (frames_ > kDyingFrames)
        setTerminate(true);
    ++frames_;
}

// `dir` is filled in only when the earlier tests pass, so it is to be used only after a true
// result.
bool TEnemyHorsefly::isReadyToEscape(_sVector3d& dir) {
    if (escaping_ || framesSinceEscape_ < s_iEscapeItvlTimer)
        return false;
    if (group_ && !group_->isEnableEscape())
        return false;
    return acpPlayer::getDistToNearestBullet(position_, dir) < s_fDistToBulletToEscape;
}

void TEnemyHorsefly::beginEscape(const _sVector3d& dir) {
    // Set before the early return below, so a dodge without a direction still takes the escape
    // limits and restarts the interval.
    escaping_ = true;
    framesSinceEscape_ = 0;
    setParamByState(kStateEscape, true);
    const float length = dir.length();
    // A shot straight through the fly gives no way out: it keeps its course.
    if (length <= _sMath::EPSILON)
        return;
    // Needs the limit that setParamByState has just made current. For dir (3, 4, 0) and a limit of
    // 2 the velocity is (-1.2, -1.6, 0), and the flee point below lies at (-18, -24, 0) from the
    // fly.
    velocity_ = dir * (-speedLimit_ / length);
    // Aims are taken from the back, so the flee point waits behind those already queued. In other
    // group modes the fly gets only the push in velocity.
    if (!group_ || group_->getCalcMode() == Group::CALC_AROUND)
        aims_.push_front({AIMPOS_3D, position_ - dir * (kFleeDistance / length)});
}

// Called once the aim queue has run out. The limits ease back instead of jumping, and in a group
// mode other than these two they stay as they are.
void TEnemyHorsefly::endEscape() {
    if (!escaping_)
        return;
    escaping_ = false;
    if (!group_ || group_->getCalcMode() == Group::CALC_AROUND)
        setParamByState(kStateNormal, false);
    else if (group_->getCalcMode() == Group::CALC_ATTACK)
        setParamByState(kStateAttack, false);
}

void TEnemyHorsefly::setAttack() {
    // Set directly, past the queue. The aim type is left alone, so it still decides which frame
    // the fly rides with.
    aimState_ = AIMPOS_PLAYER;
    const float x = _sRandom::getRandMT_F32();
    const float y = _sRandom::getRandMT_F32();
    aimPoint_ = {s_fAttackRegionSX + (s_fAttackRegionEX - s_fAttackRegionSX) * x,
                 s_fAttackRegionSY + (s_fAttackRegionEY - s_fAttackRegionSY) * y, s_fAttackZ};
    modules.attack.beginAttack();
    // Divides the frames attacked to give the run's progress: frame 15 of 30 is halfway.
    attackFrames_ = kAttackFrames;
}

void TEnemyHorsefly::beginSound() {
    // A second request would overwrite the handle of the first, which could then no longer be
    // released.
    if (attackSound_ > kNoSound || aimState_ == AIMPOS_FLYAWAY)
        return;
    attackSound_ =
        hvzAudio_request3d_keep_add_base(s_soundMoveUnitAttack, 0, position_, false, false);
}

void TEnemyHorsefly::endSound() {
    if (attackSound_ > kNoSound)
        hvzAudio_release3d_keep_add_base(attackSound_);
    // Clearing the handle makes repeated calls harmless, as when an attack's end is followed by
    // the destructor.
    attackSound_ = kNoSound;
}

void TEnemyHorsefly::setPose() {
    previousPosition_ = position_;
    position_ = modules.move.position;
    previousVelocity_ = velocity_;
    previousDrift_ = drift_;
    // Taken from the step really made, less the ride with the frame: a move of 3 with a drift of 1
    // along it leaves 2 of the fly's own. calcTarget adds the drift again.
    velocity_ = position_ - previousPosition_ - drift_;
    if (attackSound_ > kNoSound)
        hvzAudio_update3d_keep_add_base(attackSound_, position_);

    const _sMatrix34& camera = gEnemyManager_getViewMatrixInv();
    // A point behind the fly. Adding the drift makes the model face its own motion and not the
    // ride it shares with the camera.
    _sVector3d look = isAttacking() ? position_ - camera.axisZ() : previousPosition_ + drift_;
    // Keeps the motion below from being a zero vector, which has no direction to normalize.
    if (distanceSquared(position_, look) < _sMath::EPSILON) {
        look = position_ - kStillLook;
        g_dbgConsole.errPrintf("horsefly pos oldpos...\n");
    }
    const _sVector3d motion = position_ - look;
    _sVector3d screen;
    getProjectXYZ(&screen, &position_);

    _sMatrix34& matrix = changer_->matrix;
    if (isAttacking() || std::fabs(screen.z) < kBillboardDepth ||
        motion.lengthSquared() < kBillboardMotion) {
        matrix = camera.withTranslation(position_);
    } else {
        const _sVector3d forward = motion.normalized();
        // For near-vertical motion the Y axis would be almost parallel to `forward` and give a
        // poor side axis, so Z serves as up. Motion (0.1, 2, 0.2) has 0.05 across the ground and
        // counts as steep.
        const bool steep = motion.x * motion.x + motion.z * motion.z < kUprightMotion;
        const _sVector3d up = steep ? _sVector3d::unitPZ : _sVector3d::unitPY;
        const _sVector3d side = cross(up, forward).normalized(_sVector3d::unitPX);
        matrix = _sMatrix34::fromAxes(side, cross(forward, side), forward, position_);
    }
    // Both branches rewrite the whole matrix, so the scale has to be put back each frame.
    setMatrixScale(&matrix, _sVector3d::one * kModelScale);
    if (s_bPtnChg)
        changer_->update();
}

void TEnemyHorsefly::draw() {
    Manager* manager = swarm();
    if (manager && modules.life.life > 0 &&
        (!HVZEnemySOModule::s_bEnableCulling || isInScreen(position_, kDrawMargin)))
        manager->batch().addModel(changer_->pattern, &changer_->matrix);
    // Runs for dying and culled flies too, which the batch leaves out.
    modules.draw();
}

void TEnemyHorsefly::beginDeathFunc() {
    if (!group_ || !isLastOfGroup(*group_))
        return;
    // The group's cue and effect below stand in for this fly's own.
    setBeginDeathCtrlBit(kLastOfGroupDeath);
    hvzAudio_request3d_add_base(kCueLastOfGroup, 0, modules.move.position);
    if (g_pFandrell)
        g_pFandrell->beginAllDeathEffect(this, modules.move.position);
}

CueId TEnemyHorsefly::getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) {
    switch (item) {
    case HVZEnemySoundModule::SE_ATTACK_HIT:
        return kCueHit;
    case HVZEnemySoundModule::SE_DEATH:
        return kCueDeath;
    default:
        return kNoCue;
    }
}

void TEnemyHorsefly::aimAtEnemy(TaskHandle enemy, const _sVector3d& offset) {
    // Setting the type as well brings a free fly back to the enemy after its queue runs out and
    // the state falls to AIMPOS_NONE.
    aimState_ = aimType_ = AIMPOS_ENEMY;
    targetEnemy_ = enemy;
    targetEnemyOffset_ = offset;
}

_sVector3d TEnemyHorsefly::jitter() {
    _sVector3d offset;
    for (int axis = 0; axis < 3; ++axis)
        offset[axis] = -kPlacementJitter + 2 * kPlacementJitter * _sRandom::getRandMT_F32();
    return offset;
}

HVZEnemyBase* new_Horsefly(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return new TEnemyHorsefly(matrix, options);
}

HVZEnemyBase* new_Horsefly(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_Horsefly(gEnemyManager_getCreateMatrixFromPos(position), options);
}
