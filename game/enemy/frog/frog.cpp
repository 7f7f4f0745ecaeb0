#include "game/enemy/frog/frog.h"

#include "engine/math/angle.h"
#include "engine/math/random.h"
#include "game/core/game_state.h"
#include "game/core/math_util.h"
#include "game/core/stage_number.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/enemy_view.h"
#include "game/enemy/frog/frog_manager.h"
#include "game/object/physics/body_registry.h"
#include "game/player/camera/auto_camera.h"
#include "game/player/camera/camera.h"
#include "game/score/effect_bridge.h"
#include "game/score/effect_kinds.h"

#include <algorithm>

namespace {

constexpr SAnimationTable Animation_Frog[] = {
    {"kw_sfrog_wait01.oxa"},    {"kw_sfrog_wait02.oxa"},    {"kw_sfrog_wait03.oxa"},
    {"kw_sfrog_jump01.oxa"},    {"kw_sfrog_show01.oxa"},    {"kw_sfrog_show02.oxa"},
    {"kw_sfrog_attack01.oxa"},  {"kw_sfrog_attack02.oxa"},  {"kw_sfrog_attack03.oxa"},
    {"kw_sfrog_attack04a.oxa"}, {"kw_sfrog_attack04b.oxa"}, {"kw_sfrog_attack04c.oxa"},
    {"kw_sfrog_dead01.oxa"},    {"kw_sfrog_dead02.oxa"},    {"kw_sfrog_dead03.oxa"},
    {"kw_sfrog_dead04.oxa"},
};

constexpr SSequence Sequence_Frog[] = {
    enemySequence(kSequenceNormal, {playLoop(0)}),
    enemySequence(kSequenceNormal, {playLoop(1)}),
    enemySequence(kSequenceNormal, {playLoop(2)}),
    enemySequence(kSequenceNormal, {playOnce(3, kCut)}),
    enemySequence(kSequenceDamage, {playOnce(0, kCut)}),
    enemySequence(kSequenceDeath, {playOnce(12, kCut)}),
    enemySequence(kSequenceDeath, {playOnce(13, kCut)}),
    enemySequence(kSequenceDeath, {playOnce(14, kCut)}),
    enemySequence(kSequenceDeath, {playOnce(15, kCut)}),
    enemySequence(kSequenceAppear, {playLoop(4, kCut)}),
    enemySequence(kSequenceAppear, {playOnce(5, kCut)}),
    enemySequence(kSequenceAttack,
                  {playOnce(5, kCut), playLoop(6, kCut), playOnce(7, kCut), playLoop(8, kCut)}),
    enemySequence(kSequenceAttack, {playLoop(6, kCut)}),
    enemySequence(kSequenceAttack, {playOnce(7, kCut)}),
    enemySequence(kSequenceAttack, {playOnce(8, kCut)}),
    enemySequence(kSequenceAttack,
                  {playOnce(9, kCut), playOnce(10, kCut), playOnce(11, kCut), playLoop(8, kCut)}),
    enemySequence(kSequenceAttack, {playLoop(9, kCut)}),
    enemySequence(kSequenceAttack, {playLoop(10, kCut)}),
    enemySequence(kSequenceAttack, {playLoop(11, kCut)}),
};

constexpr const char* Sequence_Frog_NameTbl[] = {
    "WAIT",      "WAIT_02",   "WAIT_03",    "JUMP_01",    "DAMAGE_P01", "DEAD_SC01", "DEAD_SC02",
    "DEAD_SC03", "DEAD_SC04", "APPEAR_01",  "APPEAR_02",  "ATTACK_00",  "ATTACK_01", "ATTACK_02",
    "ATTACK_03", "ATTACK_10", "ATTACK_04A", "ATTACK_04B", "ATTACK_04C", "END"};

constexpr HVZEnemyCollisionModelModule::SDataTable Collision_Frog[] = {
    {"enemy/tt_kid_frog/col_colli_j_chest.pbo", "j_chest"},
};

// Cues
constexpr CueId kCueCroak = 0xFF400E;
constexpr CueId kCueLeap = 0xFF4002;
constexpr CueId kCueLanding = 0xFF2808;
constexpr CueId kCueSplash = 0xFF230C;
constexpr CueId kCueShotHit = 0xFF4802;
constexpr CueId kCueStrike = 0x04131805;

constexpr int32_t kLandAndWater = colli::kLand | colli::kWater;
constexpr int32_t kTurnStep = 1820;
constexpr int32_t kCroakInterval = 50;
constexpr int32_t kSplashCooldown = 19;
constexpr float kDefaultApproach = 70;
constexpr int32_t kDefaultWait = 60;
constexpr float kHopLength = 15;
constexpr float kHopFrames = 20;
constexpr float kShallow = 10;
constexpr float kLeapDepth = 15;
constexpr float kSinkPerFrame = 0.17f;
constexpr int32_t kClingFrames = 15;
constexpr int32_t kSlideFrames = 60;
constexpr float kSlowLeap = 1.9f;
/// Where a river frog's chest strikes, down from the top of the level picture, in shares of its
/// height: above the middle, where the frog's body, big so near the eye, stays in the picture.
constexpr float kRiverStrikeHighest = 0.30f;
constexpr float kRiverStrikeLowest = 0.45f;
/// The most that the view looks up at a river frog's leap, in radians: some 20 degrees, which
/// shows the frog at the top of its arc near the eye and keeps the river in the picture.
constexpr float kRiverMostLookUp = 0.35f;
/// The points along what is left of a leap at which the view looks, less one.
constexpr int32_t kLeapWatchSteps = 8;
constexpr _sVector3d kUp = _sVector3d::unitPY;

/// Shared by all oar frogs: the side of the last leap, and the run of leaps without a wait.
int32_t s_leapSide = 0; // 0 none yet, 1 left, 2 right
int32_t s_waitStreak = 0;

bool bothPlayers() {
    return IsPlayerInGame(kSide1P) && IsPlayerInGame(kSide2P);
}

float randomUnit() {
    return std::min(_sRandom::getRandMT_F32(), 0.99999994f);
}

int32_t randomMod(uint32_t n) {
    return int32_t(_sRandom::getRandMT_U32() % n);
}

/// Whether a river frog's leap has lately ended, by its strike or by a shot.
bool aRiverFrogHasJustLeapt() {
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        const auto* frog = dynamic_cast<const TEnemyFrog*>(enemy);
        if (frog && frog->getType() != TEnemyFrog::kMachineGunFrog && frog->hasJustLeapt())
            return true;
    }
    return false;
}

/// Whether the players look back the way the ride has come, as they do at the river's oars.
bool looksAstern() {
    const _sVector3d view =
        gEnemyManager_getViewMatrixInv().transformDirection(-_sVector3d::unitPZ);
    const _sVector3d ahead = gEnemyManager_getBaseDirection();
    return view.x * ahead.x + view.z * ahead.z < 0;
}

/// A stage order's variety is the tuning row. The frogs come up where the players look: a frog
/// placed ahead of a ride that the players face away from would leap at them from behind, over
/// their heads, where it cannot be seen or shot.
void spawnFrogs(const EnemySpawn& spawn) {
    TEnemyFrog::SOptionData options;
    options.tuningRow = spawn.variety;
    EnemySpawn seen = spawn;
    if (spawn.point == EnemySpawn::kAtRide && currentStage() == kStage2 && looksAstern()) {
        seen.offset.x = -spawn.offset.x;
        seen.offset.z = -spawn.offset.z;
    }
    for (int32_t i = 0; i < seen.count; ++i)
        spawnEnemy(seen, i, &options);
}

/// A stage's command 1 releases a swarm of `ints[1]` group frogs round the point that an order's
/// offset, `floats`, gives: the great frog's brood, where the stage has no great frog to call it.
void frogCommand(int32_t* ints, float* floats) {
    constexpr int32_t kReleaseSwarm = 1;
    if (ints[0] != kReleaseSwarm) {
        return;
    }
    const std::optional<_sMatrix34> centre =
        placementOf({.kind = kEnemyFrog, .offset = {floats[0], floats[1], floats[2]}}, 0);
    if (!centre) {
        return;
    }
    FrogManager* swarm = FrogManager::getInstance();
    swarm->init();
    swarm->setAttackNum(std::max(ints[1], 1));
    swarm->setPos(centre->translation());
    swarm->startAttack();
}

void resetFrogStatics() {
    TEnemyFrog::resetStatics();
    FrogManager::resetStatics();
}

bool isSwarmAtWork() {
    const FrogManager* swarm = FrogManager::instance();
    return swarm && !swarm->isFinish();
}

const EnemyRegistration kRegistration({.kind = kEnemyFrog,
                                       .create = new_EnemyFrogNormal,
                                       .spawn = spawnFrogs,
                                       .command = frogCommand,
                                       .isBusy = isSwarmAtWork,
                                       .resetStatics = resetFrogStatics,
                                       .endStage = FrogManager::deleteInstance});

} // namespace

constinit const EnemyData EnemyFrogData = {
    .kind = kEnemyFrog,
    .model = "tt_kid_frog.zfo",
    .sequences = Sequence_Frog,
    .animations = Animation_Frog,
    .collisions = Collision_Frog,
    .sequenceNames = Sequence_Frog_NameTbl,
};

// clang-format off
const std::array<TEnemyFrog::TuningRow, 9> TEnemyFrog::frog_group_param = {{
    {60, 70, 1, 0},
    {60, 70, 1, 1},
    {50, 70, 1, 0},
    {45, 70, 1, 0},
    {40, 70, 1, 1},
    {53, 190, 1, 0},
    {50, 70, 1, 0},
    {57, 190, 1, 0},
    {70, 200, 1, 0},
}};
// clang-format on

HVZEnemyBase* new_EnemyFrogNormal(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    const int32_t type =
        currentStage() == kStage2 ? TEnemyFrog::kOarFrog : TEnemyFrog::kMachineGunFrog;
    return new TEnemyFrog(matrix, options, type);
}

TEnemyFrog::TEnemyFrog(const _sMatrix34& matrix, const HVZEnemyOptionData* options, int32_t type)
    : EnemyTask(EnemyFrogData.kind), deathBodyCollision_() {
    type_ = type;
    modules.checker.getCollisionSearchInit();
    load(EnemyFrogData, matrix);
    placement_ = matrix.translation();
    modules.camera.resetPriority();
    modules.camera.setBoneIDByName("j_chest");
    modules.camera.followsBone = true;
    parseOptionData(options);
    init(options);
}

TEnemyFrog::~TEnemyFrog() {
    if (deathBodyRegistered_)
        THvzObjModulePhysicsCoreTerminal::dellByTaskId(getTaskID());
}

void TEnemyFrog::init(const HVZEnemyOptionData* options) {
    const auto* own = dynamic_cast<const SOptionData*>(options);
    tuningRow_ = own ? own->tuningRow : -1;
    // A row outside the table is no row, on either side.
    if (tuningRow_ < 0 || tuningRow_ >= int32_t(frog_group_param.size()))
        tuningRow_ = -1;
    baseWait_ = leapFrames_ = tuning() ? tuning()->baseWait : kDefaultWait;

    modules.move.setEnableGravity(false);
    modules.body.initSphere(5);
    modules.so.setDefaultSequence(kSequenceNormal, kSeqWait);
    checksWater = true;

    setGroupID(type_);
    if (type_ == kGroupFrog) {
        setMaxInAttackNum(2);
        modules.camera.setPriority(0);
    } else {
        modules.camera.setPriority(2);
    }
}

void TEnemyFrog::resetStatics() {
    s_leapSide = 0;
    s_waitStreak = 0;
}

void TEnemyFrog::draw() {
    if (state_ != kEnded)
        modules.draw();
}

const TEnemyFrog::TuningRow* TEnemyFrog::tuning() const {
    return tuningRow_ >= 0 ? &frog_group_param[size_t(tuningRow_)] : nullptr;
}

float TEnemyFrog::approachDistance() const {
    return tuning() ? tuning()->approachDistance : kDefaultApproach;
}

int32_t TEnemyFrog::getAttackWait(int32_t type) {
    if (type == kOarFrog && bothPlayers()) {
        int32_t wait = 0;
        if (_sRandom::getRandMT_U32() & 1) {
            wait = 10 + randomMod(15);
            s_waitStreak = 0;
        } else {
            ++s_waitStreak;
        }
        if (s_waitStreak >= 2) {
            wait = 25 + randomMod(10);
            s_waitStreak = 0;
        }
        return wait;
    }
    if (type == kOarFrog)
        return 30 + randomMod(50);
    return 10 + randomMod(bothPlayers() ? 30 : 40);
}

void TEnemyFrog::changeState(State state) {
    if (state != kLeap) {
        modules.camera.point.reset();
        modules.camera.duration = 0;
    }
    state_ = state;
    stateFrame_ = 0;
}

void TEnemyFrog::playCue(CueId cue, const _sVector3d& at) const {
    hvzAudio_request3d_add_base(cue, 0, at);
}

void TEnemyFrog::croak() {
    playCue(kCueCroak, getPosition());
}

void TEnemyFrog::requestSplash(const _sVector3d& at) {
    splashPending_ = true;
    splashPosition_ = at;
}

void TEnemyFrog::requestLandingWait() {
    modules.so.requestSequence(randomMod(10) % 2 ? kSeqWait03 : kSeqWait02);
}

void TEnemyFrog::queueLandingWait(bool onWater) {
    int32_t sequence = kSeqWait;
    if (!onWater)
        sequence = randomMod(10) % 2 ? kSeqWait03 : kSeqWait02;
    modules.so.enqueueSequence(sequence);
}

void TEnemyFrog::turnToCamera(int32_t step) {
    directToPlayerPos(step);
}

TEnemyFrog::Probe TEnemyFrog::probe(const _sVector3d& from, const _sVector3d& to, int32_t mask) {
    HVZEnemyCollisionCheckModule& checker = modules.checker;
    const int32_t kept = std::exchange(checker.m_iColliMask, mask);
    const int32_t type = checker.getCollisionL(to, from);
    checker.m_iColliMask = kept;
    Probe result;
    result.hit = type != 0;
    result.water = result.hit && colli::surfaceOf(type) == colli::kWaterSurface;
    if (result.hit)
        result.point = nlGetColliPos();
    return result;
}

CueId TEnemyFrog::getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) {
    return HVZEnemySoundModule::isShotHit(item) ? kCueShotHit : kNoCue;
}

void TEnemyFrog::ebProcessPrevFunc() {
    ++lifeFrame_;
    ++stateFrame_;
    if (type_ == kOarFrog) {
        if (gEnemyManager_canInAttack(this))
            setMaxInAttackNum(bothPlayers() && tuning() ? tuning()->maxAttackers : 1);
    } else if (type_ == kMachineGunFrog) {
        setMaxInAttackNum(bothPlayers() ? 3 : 2);
    }

    leaveTheViewToAStrike();

    if (splashCooldown_ > 0)
        --splashCooldown_;
    if (splashPending_ && splashCooldown_ == 0) {
        if (g_pFandrell)
            g_pFandrell->beginSpecialEffectP(kSpecialSplashMedium, splashPosition_);
        playCue(kCueSplash, splashPosition_);
        splashCooldown_ = kSplashCooldown;
        splashPending_ = false;
    }
}

bool TEnemyFrog::hasJustLeapt() const {
    if (state_ == kHit || state_ == kCling || state_ == kSlideOff)
        return true;
    // One shot in its leap, or off the screen after its strike, leaves the view up where it was,
    // as a strike does: it comes back to its rest over as many frames.
    constexpr int32_t kStrikeFrames = 1 + kClingFrames + kSlideFrames;
    return isDead() && leapEndFrame_ >= 0 && lifeFrame_ - leapEndFrame_ < kStrikeFrames;
}

void TEnemyFrog::leaveTheViewToAStrike() {
    // The view looked up after a river frog's leap, and once it had struck it came down onto the
    // next one waiting on the water, went on past it below its rest and stayed there, held by it,
    // until that one leapt: its arc rose out of the top of the picture before the view came up
    // after it. So while one clings to the screen or slides off it, or lately fell shot from its
    // leap, those still waiting their turn leave the view to come back to its rest over the water
    // ahead.
    const bool waiting = state_ == kSettle || state_ == kWait || state_ == kApproach ||
                         state_ == kHopStart || state_ == kHop;
    const bool leaves = type_ == kOarFrog && waiting && aRiverFrogHasJustLeapt();
    if (leaves != leavesTheView_) {
        modules.camera.setPriority(leaves ? -1 : HVZEnemyCameraModule::kHighestPriority + 1);
        leavesTheView_ = leaves;
    }
}

void TEnemyFrog::shiftDiveFunc(bool diving) {
    if (state_ != kWait)
        requestSplash(getPosition());
    if (diving)
        medium_ = kInWater;
}

void TEnemyFrog::ebProcessAIFunc() {
    const HVZEnemySOModule& so = modules.so;
    if (so.getCurrentSequence() == kSeqWait03) {
        const int32_t frame = int32_t(so.getCurrentFrame());
        if ((frame == 30 || frame == 50) && lifeFrame_ - lastCroakFrame_ >= 10) {
            playCue(kCueLanding, getPosition());
            lastCroakFrame_ = lifeFrame_;
        }
    }

    switch (state_) {
    case kSettle:
        settle();
        break;
    case kWait:
        waitToLeap();
        break;
    case kLeap:
        modules.so.setFrameSpeed((landAttack_ ? 40.0f : 60.0f) / float(leapFrames_));
        if (stateFrame_ >= leapFrames_) {
            modules.attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_BLOW,
                                     HVZEnemyAttackModule::ATTACK_POSTYPE_SCREEN,
                                     screenTarget_ + _sVector3d(0, 300, 0), 0);
            modules.so.clearStack();
            modules.so.requestSequence(landAttack_ ? kSeqAttack04C : kSeqAttack02);
            modules.camera.resetPriority();
            leapEndFrame_ = lifeFrame_;
            changeState(kHit);
        }
        break;
    case kFlightStart:
        flightStart();
        break;
    case kFlight:
        flight();
        break;
    case kBodyStart:
        bodyStart();
        break;
    case kBodyFall:
        bodyFall();
        break;
    case kBodyRest:
        bodyRest();
        break;
    case kHit:
        playCue(kCueStrike, getPosition());
        changeState(kCling);
        break;
    case kCling:
        modules.so.setFrameSpeed(1);
        if (stateFrame_ >= kClingFrames) {
            modules.attack.endAttack();
            modules.camera.resetPriority();
            if (!landAttack_) {
                modules.so.clearStack();
                modules.so.requestSequence(kSeqAttack03);
            }
            changeState(kSlideOff);
        }
        break;
    case kSlideOff:
        // From land the pose holds.
        modules.so.setFrameSpeed(landAttack_ ? 0.001f : 1);
        if (stateFrame_ >= kSlideFrames) {
            setTerminate(true);
            changeState(kEnded);
        }
        break;
    case kApproach:
        approach();
        break;
    case kHopStart:
        hopStart();
        break;
    case kHop:
        hop();
        break;
    case kEnded:
        break;
    }
}

void TEnemyFrog::settle() {
    directToPlayerPos(0x8000);
    const Probe below = probe(placement_, placement_ - kUp * 10000, kLandAndWater);
    if (below.hit)
        modules.move.setPosition(below.point);
    if (below.water) {
        medium_ = kInWater;
        modules.so.requestSequence(kSeqWait);
    } else {
        medium_ = kOnLand;
        requestLandingWait();
    }
    changeState(type_ == kGroupFrog ? kWait : kApproach);
}

void TEnemyFrog::waitToLeap() {
    if (lifeFrame_ % 3 == 0)
        turnToCamera(kTurnStep);
    if (lifeFrame_ % kCroakInterval == 0)
        croak();
    if (type_ != kGroupFrog && !gEnemyManager_canInAttack(this)) {
        stateFrame_ = 0;
        return;
    }
    if (stateFrame_ < attackWait_)
        return;
    const bool lastOfRow = tuning() && tuning()->lastFrogFlag && lastFrogWait_ != -1;
    if (lastOfRow && gEnemyManager_getEnemyNumAlive(kEnemyFrog, type_) == 1) {
        stateFrame_ = 0;
        attackWait_ = lastFrogWait_;
        lastFrogWait_ = -1;
        slowLeap_ = true;
        return;
    }
    beginLeap();
}

void TEnemyFrog::beginLeap() {
    leapStart_ = getPosition();
    aimLeap();
    int32_t frames = baseWait_ + randomMod(10) - 5;
    if (slowLeap_)
        frames = int32_t(float(frames) * kSlowLeap);
    leapFrames_ = std::clamp(frames, 35, 100);
    modules.attack.beginAttack();
    // While a river frog leaps the view looks only at its leap (see watchLeap), and keeps it in
    // the picture, clear of the life bars and the scores along the top.
    const bool isRiverFrog = type_ != kMachineGunFrog;
    modules.camera.setPriority(isRiverFrog ? HVZEnemyCameraModule::kHighestPriority : 3);
    modules.camera.duration = isRiverFrog ? kAutoCamKeyTarget : 0;
    if (medium_ == kInWater) {
        modules.so.requestSequence(kSeqAttack00);
        if (type_ != kMachineGunFrog)
            modules.camera.offset = {0, 5, 0};
        landAttack_ = 0;
    } else {
        modules.so.requestSequence(kSeqAttack10);
        modules.camera.offset =
            type_ != kMachineGunFrog ? _sVector3d(0, 18, 0) : _sVector3d(0, 10, 0);
        landAttack_ = 1;
    }
    playCue(kCueLeap, leapStart_);
    medium_ = kInAir;
    changeState(kLeap);
}

void TEnemyFrog::aimLeap() {
    const _sVector2d size = windowSize();
    const bool fromWater = medium_ == kInWater;
    float low = 0.10f;
    float high = 0.90f;
    const auto takeSide = [&](bool right) {
        low = right ? 0.70f : 0.10f;
        high = right ? 0.90f : 0.30f;
    };
    if (type_ == kGroupFrog) {
        takeSide(_sRandom::getRandMT_U32() & 1);
    } else if (type_ == kOarFrog && fromWater && bothPlayers()) {
        const bool right = s_leapSide == 0 ? (_sRandom::getRandMT_U32() & 1) != 0 : s_leapSide == 1;
        takeSide(right);
        s_leapSide = right ? 2 : 1;
    }
    screenTarget_.x = (low + (high - low) * randomUnit()) * size.x;
    const float top = fromWater ? -0.10f : -0.20f;
    const float down = randomUnit();
    screenTarget_.y = (top + (0.20f - top) * down) * size.y;
    arcHeight_ = fromWater ? 15.0f : 12.0f;
    const float range = getDepthRange();
    screenTarget_.z = range > 0 ? kLeapDepth / range : 0;
    leapWorldTarget_ = screenTargetInWorld();
    leapEye_ = gEnemyManager_getCamPos();
    if (type_ != kMachineGunFrog) {
        // A river frog that struck over the top of the picture, or at its top edge, so near the
        // eye, drew the view up after it into the treetops and the sky, or left the picture as
        // it struck: it strikes as far down a lower band of its own. Its blow still lands under
        // the screen target, on the frog's body, and not at the foot of the picture under it.
        _sVector3d strike = screenTarget_;
        strike.y =
            (kRiverStrikeHighest + (kRiverStrikeLowest - kRiverStrikeHighest) * down) * size.y;
        getUnProject(&leapWorldTarget_, &strike);
        // The view turns up after a river frog's leap; a frog that then aimed at the picture as
        // it stood would aim higher still, and the brood, leaping one after another, drove the
        // view up into the sky. The point is taken as on the level view.
        const _sMatrix34& view = gEnemyManager_getViewMatrixInv();
        const _sVector3d ahead = view.transformDirection(-_sVector3d::unitPZ);
        const _sVector3d right = view.transformDirection(_sVector3d::unitPX).horizontal();
        const float pitch = _sMath::atan2(ahead.y, ahead.horizontal().length());
        const _sMatrix34 level = _sMatrix34::rotationAxis(right.normalized(), -pitch);
        leapWorldTarget_ = leapEye_ + level.transformDirection(leapWorldTarget_ - leapEye_);
        // It is the frog's chest, which the players see and shoot, that strikes there: the frog
        // stands on its feet some way under it.
        leapWorldTarget_.y -= getCenterPos()->y - getPosition().y;
    }
}

_sVector3d TEnemyFrog::screenTargetInWorld() const {
    _sVector3d world;
    getUnProject(&world, &screenTarget_);
    return world;
}

void TEnemyFrog::approach() {
    turnToCamera(kTurnStep);
    if (lifeFrame_ % kCroakInterval == 0)
        croak();
    if (!gEnemyManager_canInAttack(this))
        return;
    moveFrames_ = kHopFrames;
    moveStart_ = getPosition();
    const _sVector3d toCamera = gEnemyManager_getCamPos() - moveStart_;
    const float distance = toCamera.length();
    if (distance <= approachDistance()) {
        attackWait_ = getAttackWait(type_);
        changeState(kWait);
        return;
    }
    moveTarget_ = moveStart_ + toCamera * (kHopLength / distance);
    croak();
    changeState(kHopStart);
}

void TEnemyFrog::hopStart() {
    moveStart_ = getPosition();
    const Probe below = probe(moveTarget_ + kUp * 1000, moveTarget_ - kUp * 1000, kLandAndWater);
    if (below.hit) {
        moveTarget_ = below.point;
        queueLandingWait(below.water);
    }
    modules.so.requestSequence(kSeqJump01);
    if (medium_ == kInWater)
        requestSplash(moveStart_);
    medium_ = kInAir;
    changeState(kHop);
    hop();
}

void TEnemyFrog::hop() {
    if (float(stateFrame_) <= moveFrames_)
        return;
    const _sVector3d at = getPosition();
    const Probe below = probe(at + kUp * 10, at - kUp * 1000, kLandAndWater);
    if (below.water) {
        const Probe land = probe(at + kUp * 10, at - kUp * 1000, colli::kLand);
        const bool shallow = land.hit && distance(land.point, below.point) <= kShallow;
        medium_ = shallow ? kOnLand : kInWater;
    } else if (below.hit) {
        medium_ = kOnLand;
    }
    if (medium_ == kOnLand) {
        requestLandingWait();
    } else {
        modules.so.requestSequence(kSeqWait);
        requestSplash(at);
    }
    playCue(kCueLanding, at);
    changeState(kApproach);
}

void TEnemyFrog::moveLeap() {
    const float t = float(stateFrame_) / float(leapFrames_);
    const _sVector3d push = modules.body.takePush();
    leapStart_ += push;
    // On the river the camera moves on, and the frog's whole arc keeps up with it, its start as
    // well as its end, to strike the players where they are; but it does not turn with the
    // camera. The view turns after its leap, and a point kept on the screen went on ahead of it:
    // the view climbed after it into the sky, and the frog struck from the corner of the picture,
    // behind the life bars. An arc that rose from where the frog left the water came near the eye
    // when the boat ran on under a long leap, and the frog, big so near, rose out of the top of
    // the picture over a view already tipped up as far as it goes. Elsewhere the frog keeps to
    // its point on the screen, or to the world's from land, and the view turns after it.
    //
    // An oar or machine-gun frog that leapt from land keeps what pushes it in the point where it
    // strikes. The brood, and a frog that leapt from the water, are pushed aside for the frame
    // alone and strike where they aimed: two of the brood leaping at once with crossing arcs
    // pushed each other all the way across, and one struck on the far side of the picture from
    // where it had aimed, behind a player's score.
    const bool carriesPush = type_ != kGroupFrog && landAttack_;
    if (carriesPush)
        leapWorldTarget_ += push;
    _sVector3d start = leapStart_;
    _sVector3d target;
    if (type_ != kMachineGunFrog) {
        const _sVector3d carried = gEnemyManager_getCamPos() - leapEye_;
        start += carried;
        target = leapWorldTarget_ + carried;
    } else if (landAttack_) {
        target = leapWorldTarget_;
    } else {
        target = screenTargetInWorld();
    }
    if (!carriesPush)
        target += push;
    _sVector3d at = start + (target - start) * t;
    at.y += 4 * arcHeight_ * t * (1 - t);
    if (type_ != kMachineGunFrog)
        watchLeap(start, target, t);
    const _sMatrix34 upright = _sMatrix34::fromTranslation(at);
    const float turn = _sMath::angleToRadians(getAngleDiff(upright, gEnemyManager_getCamPos()));
    modules.so.getWorldMatrix() = _sMatrix34::rotationY(turn).withTranslation(at);
    modules.move.moveTo(at);
}

void TEnemyFrog::watchLeap(const _sVector3d& start, const _sVector3d& target, float t) {
    // The view looks at the middle of what is left of the leap, across and up: at first between
    // the water and the strike, at last at the strike. A view that looked at the strike alone, so
    // near the eye, was tipped up into the treetops and the sky from the leap's start, with the
    // frog coming up from under the picture and the next one leaping from under it; and one that
    // looked up only part of the way was left behind as the frog's arc brought it over the top.
    const _sVector3d chest = *getCenterPos() - getPosition();
    const _sVector3d& eye = gEnemyManager_getCamPos();
    const _sVector3d ahead = (target + chest - eye).horizontal().normalized(_sVector3d::unitNZ);
    const _sVector3d right{-ahead.z, 0, ahead.x};
    float lowest = _sMath::kHalfPi;
    float highest = -_sMath::kHalfPi;
    float leftmost = _sMath::kHalfPi;
    float rightmost = -_sMath::kHalfPi;
    for (int32_t step = 0; step <= kLeapWatchSteps; ++step) {
        const float s = t + (1 - t) * float(step) / float(kLeapWatchSteps);
        _sVector3d at = start + (target - start) * s;
        at.y += 4 * arcHeight_ * s * (1 - s);
        const _sVector3d seen = at + chest - eye;
        const float elevation = _sMath::atan2(seen.y, seen.horizontal().length());
        const float bearing = _sMath::atan2(dot(seen, right), std::max(dot(seen, ahead), 1.0f));
        lowest = std::min(lowest, elevation);
        highest = std::max(highest, elevation);
        leftmost = std::min(leftmost, bearing);
        rightmost = std::max(rightmost, bearing);
    }
    const float pitch = std::min((lowest + highest) / 2, kRiverMostLookUp);
    const _sVector3d across = ahead + right * _sMath::tan((leftmost + rightmost) / 2);
    const float reach = (target + chest - eye).horizontal().length();
    const _sVector3d look = across * (reach / across.length());
    modules.camera.point = eye + _sVector3d(look.x, reach * _sMath::tan(pitch), look.z);
}

void TEnemyFrog::ebProcessMotionFunc() {
    HVZEnemyMoveModule& move = modules.move;
    _sMatrix34& world = modules.so.getWorldMatrix();
    const bool probesWater =
        (state_ == kWait && lifeFrame_ % 3 == 0) || state_ == kApproach || state_ == kHopStart;
    if (probesWater) {
        const _sVector3d at = getPosition();
        const float lift = state_ == kWait ? 2.0f : 10.0f;
        const Probe below = probe(at + kUp * lift, at - kUp * 1000, kLandAndWater);
        if (below.water)
            move.setPosition(below.point);
    }

    switch (state_) {
    case kLeap:
        moveLeap();
        break;
    case kHop: {
        const _sVector3d push = modules.body.takePush();
        moveStart_ += push;
        moveTarget_ += push;
        const Probe below = probe(moveTarget_ + kUp * 10, moveTarget_ - kUp * 1000, kLandAndWater);
        if (below.water) {
            const Probe land =
                probe(moveTarget_ + kUp * 10, moveTarget_ - kUp * 1000, colli::kLand);
            if (land.hit && distance(land.point, below.point) <= kShallow)
                moveTarget_ = land.point;
        }
        const float t = std::min(float(stateFrame_) / kHopFrames, 1.0f);
        const _sVector3d at = moveStart_ + (moveTarget_ - moveStart_) * t;
        move.moveTo(at);
        world.setTranslation(at);
        break;
    }
    case kHit:
    case kCling:
    case kSlideOff: {
        _sVector3d at = getPosition() + modules.body.takePush();
        at.y -= kSinkPerFrame;
        move.moveTo(at);
        world.setTranslation(at);
        if (stateFrame_ > 20)
            modules.so.setOpacity(1 - float(stateFrame_ - 20) / 40);
        break;
    }
    case kFlight:
        moveFlight();
        break;
    case kBodyFall:
        moveBody();
        break;
    default:
        break;
    }
    publishedPosition = getPosition();
}
