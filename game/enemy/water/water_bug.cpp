/*
 * Runs a water bug through repeated cycles of surfacing, waiting, lunging at the camera and going
 * under again. A spawn order hands its placement over in static fields, which the constructor
 * copies; the task then passes through loading and a random delay to `init`, and from there to
 * `calc`. `reinit` opens each cycle by choosing the action and the place. The AI functions steer
 * by mode and step, the sequence function strikes at set clip frames, and the loop function or the
 * end timer leads back to `reinit`. The group's shared count of successes slows later attacks.
 */
#include "game/enemy/water/water_bug.h"

#include "engine/math/random.h"
#include "game/enemy/boss_services.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/water/group_root.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/score/effect_bridge.h"
#include "game/score/effect_kinds.h"

#include <algorithm>
#include <cmath>

namespace {

using Sound = HVZEnemySoundModule;
using Attack = HVZEnemyAttackModule;
using Bug = TEnemyLethocerus;

// The sequence table refers to these clips by position, so a clip put in or taken out here shifts
// the numbers there. Clip 27, for example, is `kw_tag_show01.oxa`, which SHOW01 plays.
constexpr SAnimationTable Animation_Lethocerus[] = {
    {"kw_tag_attack01a.oxa"}, {"kw_tag_attack01b.oxa"}, {"kw_tag_attack01c.oxa"},
    {"kw_tag_attack01d.oxa"}, {"kw_tag_attack02a.oxa"}, {"kw_tag_attack02b.oxa"},
    {"kw_tag_attack02c.oxa"}, {"kw_tag_attack02d.oxa"}, {"kw_tag_attack02e.oxa"},
    {"kw_tag_attack03a.oxa"}, {"kw_tag_attack03b.oxa"}, {"kw_tag_attack03c.oxa"},
    {"kw_tag_attack04a.oxa"}, {"kw_tag_attack04b.oxa"}, {"kw_tag_attack04c.oxa"},
    {"kw_tag_dam01.oxa"},     {"kw_tag_dam02.oxa"},     {"kw_tag_dam03.oxa"},
    {"kw_tag_dead01.oxa"},    {"kw_tag_dead02.oxa"},    {"kw_tag_dead03.oxa"},
    {"kw_tag_dead04.oxa"},    {"kw_tag_dead05.oxa"},    {"kw_tag_dead06.oxa"},
    {"kw_tag_hide01.oxa"},    {"kw_tag_hide02.oxa"},    {"kw_tag_hide03.oxa"},
    {"kw_tag_show01.oxa"},    {"kw_tag_show02.oxa"},    {"kw_tag_swim01.oxa"},
    {"kw_tag_wait01.oxa"},    {"kw_tag_wait02a.oxa"},   {"kw_tag_wait02b.oxa"},
    {"kw_tag_wait02c.oxa"},   {"kw_tag_wait02d.oxa"},
};
static_assert(std::size(Animation_Lethocerus) == 35);

// Builds a sequence of a single clip; longer actions are made by queueing several such sequences
// one after another.
constexpr SSequence one(EnemySequenceCategory category, int32_t clip, int32_t blend, bool loop) {
    return enemySequence(category, {{clip, 1, blend, {}, loop}});
}

// The order is that of the name table below, entry for entry. The death sequences must stay in two
// runs of three, since `beginDeathFunc` adds 0 to 2 to the first of a run. The sequences that
// close an attack loop, because the retreat and the next cycle are taken from them, except
// ATTACK02_C, which is held instead.
constexpr SSequence Sequence_Lethocerus[] = {
    one(kSequenceNormal, 27, kCut, false),          // SHOW01
    one(kSequenceNormal, 28, kCut, false),          // SHOW02
    one(kSequenceNormal, 30, kCut, true),           // WAIT01
    one(kSequenceNormal, 31, kCut, true),           // WAIT02A
    one(kSequenceNormal, 32, kCut, false),          // WAIT02R
    one(kSequenceNormal, 33, kCut, true),           // WAIT02B
    one(kSequenceNormal, 29, kCut, true),           // SWIM01
    one(kSequenceAppear, 24, kDefaultBlend, true),  // RETURN01
    one(kSequenceAppear, 25, kDefaultBlend, true),  // RETURN02
    one(kSequenceAttack, 0, kDefaultBlend, false),  // ATTACK01_A
    one(kSequenceAttack, 1, kCut, false),           // ATTACK01_B
    one(kSequenceAttack, 2, kCut, false),           // ATTACK01_C
    one(kSequenceNormal, 3, kCut, true),            // ATTACK01_D
    one(kSequenceAttack, 6, kDefaultBlend, false),  // ATTACK02_A
    one(kSequenceAttack, 7, kCut, false),           // ATTACK02_B
    one(kSequenceAttack, 8, kCut, false),           // ATTACK02_C
    one(kSequenceNormal, 3, kDefaultBlend, true),   // ATTACK02_D
    one(kSequenceAttack, 9, kCut, false),           // ATTACK03_A
    one(kSequenceAttack, 10, kCut, false),          // ATTACK03_B
    one(kSequenceNormal, 11, kCut, true),           // ATTACK03_C
    one(kSequenceAttack, 33, kDefaultBlend, false), // ATTACK09_A
    one(kSequenceAttack, 2, kCut, false),           // ATTACK09_B
    one(kSequenceNormal, 3, kCut, true),            // ATTACK09_C
    one(kSequenceDamage, 15, kCut, true),           // DAMAGE01
    one(kSequenceDamage, 16, kCut, true),
    one(kSequenceDamage, 17, kCut, true),
    one(kSequenceDeath, 18, kCut, false), // DEAD01
    one(kSequenceDeath, 19, kCut, false),
    one(kSequenceDeath, 20, kCut, false),
    one(kSequenceDeath, 21, kCut, false),
    one(kSequenceDeath, 22, kCut, false),
    one(kSequenceDeath, 23, kCut, false),
};
static_assert(std::size(Sequence_Lethocerus) == 32);

constexpr const char* Sequence_Lethocerus_NameTbl[] = {
    "SHOW01",     "SHOW02",     "WAIT01",     "WAIT02A",    "WAIT02R",    "WAIT02B",
    "SWIM01",     "RETURN01",   "RETURN02",   "ATTACK01_A", "ATTACK01_B", "ATTACK01_C",
    "ATTACK01_D", "ATTACK02_A", "ATTACK02_B", "ATTACK02_C", "ATTACK02_D", "ATTACK03_A",
    "ATTACK03_B", "ATTACK03_C", "ATTACK09_A", "ATTACK09_B", "ATTACK09_C", "DAMAGE01",
    "DAMAGE02",   "DAMAGE03",   "DEAD01",     "DEAD02",     "DEAD03",     "DEAD04",
    "DEAD05",     "DEAD06",     "END"};

// The right forearms use the left ones' meshes, each tied to its own joint.
constexpr HVZEnemyCollisionModelModule::SDataTable Collision_Lethocerus[] = {
    {"us_col/col_colli_j_body.pbo", "j_body"},
    {"us_col/col_colli_j_forearm1_L.pbo", "j_forearm1_L"},
    {"us_col/col_colli_j_forearm1_L.pbo", "j_forearm1_R"},
    {"us_col/col_colli_j_forearm2_L.pbo", "j_forearm2_L"},
    {"us_col/col_colli_j_forearm2_L.pbo", "j_forearm2_R"},
    {"us_col/col_colli_j_forearm3_L.pbo", "j_forearm3_L"},
    {"us_col/col_colli_j_forearm3_L.pbo", "j_forearm3_R"},
    {"us_col/col_colli_j_head2.pbo", "j_head2"},
};

constexpr CueId kCueWater = 0x04142308;
// Thirty degrees in radians, the roll given to the slashing strikes.
constexpr float kStrikeRoll = 0.5235988f;
constexpr int32_t kRippleInterval = 240;
// Counted in successive calls of `calc`; a single call with the bug on screen starts the count
// again.
constexpr int32_t kOffScreenFrames = 300;
constexpr int32_t kScreenMargin = 10;
/// A close lunge comes up this far in front of the camera. Where the water there lies no deeper
/// than `kCloseLungeDeepest` under the camera, as it does under a boat's, the bug is before the
/// eyes; from high on an animal's back the water there lies under the animal's head, and the view
/// that turns after the lunge looks down into the head. From so high a swim lunge aims farther out.
constexpr float kCloseLungeAhead = 25;
// Serves both as the limit above which the eye counts as high over the water and as the unit by
// which `swimLungePoint` scales its distance.
constexpr float kCloseLungeDeepest = 25;

// The cap is the largest float below 1, so a result stays under 1 even if the generator returns 1
// itself.
float randomUnit() {
    return std::min(_sRandom::getRandMT_F32(), 0.99999994f);
}

// Relies on the three action types having consecutive values from `kLeapType` on.
int32_t randomType() {
    return Bug::kLeapType + int32_t(_sRandom::getRandMT_U32() % 3);
}

// Without a game camera the callers get a default matrix, so they need no null check of their own.
const _sMatrix34& gameCameraMatrix() {
    static const _sMatrix34 unit;
    const acpCameraGame* camera = gameCamera();
    return camera ? camera->getWorldMatrix() : unit;
}

bool anyPlayerInPlay() {
    return isPlayerInPlay(kSide1P) || isPlayerInPlay(kSide2P);
}

/// Each bug of the order surfaces round its own point: the order's offset from the ride, or the
/// arrangement point's place. A new order starts its group's count of successes again.
void spawnBugs(const EnemySpawn& spawn) {
    // The flag is shared by the whole class and stays up until a running bug's `calc` has managed
    // to clear its group's count.
    Bug::hit_count_reset = true;
    for (int32_t i = 0; i < spawn.count; ++i) {
        const std::optional<_sMatrix34> placement = placementOf(spawn, i);
        // A member without a placement is left out, but the others keep their own index.
        if (!placement)
            continue;
        // These statics are the constructor's extra arguments, so they must be set before
        // `spawnEnemy`, and again for each bug, because the constructor clears two of them.
        Bug::enecon_id = spawn.point;
        // At an arrangement point this is a world position; at the ride it is an offset that
        // `spawnPoint` later turns and moves with the ride.
        Bug::vpos = spawn.point != EnemySpawn::kAtRide ? placement->translation() : spawn.offset;
        // Only the low byte counts: a variety of 0x0100 gives 0, which means no pull toward the
        // camera.
        Bug::app_side_now = spawn.variety & 0xFF;
        // Any value from 0 up tells the constructor that the bug belongs to an order.
        Bug::debug_flag = 1;
        HVZEnemyOptionData options;
        spawnEnemy(spawn, i, &options);
    }
}

const EnemyRegistration kRegistration({.kind = kEnemyLethocerus,
                                       .create = new_EnemyLethocerus,
                                       .spawn = spawnBugs,
                                       .resetStatics = Bug::resetStatics,
                                       .beginStage = createEnemyGroupRoot,
                                       .endStage = deleteEnemyGroupRoot});

} // namespace

constinit const EnemyData EnemyLethocerusData = {
    .kind = kEnemyLethocerus,
    .model = "ny_lethocerus.zfo",
    .sequences = Sequence_Lethocerus,
    .animations = Animation_Lethocerus,
    .collisions = Collision_Lethocerus,
    .sequenceNames = Sequence_Lethocerus_NameTbl,
};

HVZEnemyBase* new_EnemyLethocerus(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return new TEnemyLethocerus(matrix, options);
}

HVZEnemyBase* new_EnemyLethocerus(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_EnemyLethocerus(gEnemyManager_getCreateMatrixFromPos(position), options);
}

// For `app_side_now` and `debug_flag`, -1 stands for "no order waiting", the same value the
// constructor leaves behind.
void TEnemyLethocerus::resetStatics() {
    vpos = {};
    enecon_id = 0;
    app_side_now = -1;
    debug_flag = -1;
    hit_count_reset = false;
    hosei_frame_limit = 2.0f;
    hosei_frame_degree = 0.5f;
    return_motion_speed = 2.0f;
    attack_motion_speed_C = 0.7f;
    attack_motion_speed_B = 0.7f;
    attack_time_bias_A = 1.5f;
}

// Starts the loading and picks the first of the set-up steps: `ready` while the model is still
// loading, `wait` while the delay runs, or `init` at once. Nothing is drawn and no group is joined
// before `init`.
TEnemyLethocerus::TEnemyLethocerus(const _sMatrix34& matrix, const HVZEnemyOptionData* options)
    : EnemyTask(EnemyLethocerusData.kind), placement_(matrix) {
    const bool ready =
        modules.so.initSceneObjectPoco(EnemyLethocerusData.model, EnemyLethocerusData.animations);
    // The caller's options live only as long as the call.
    if (options) {
        options_ = *options;
        if (const char* text = options->getOptDataStr()) {
            // The copied options would still point at the caller's text, so the text is kept here
            // and the pointer moved to it.
            optionText_ = text;
            options_.setOptDataStr(optionText_.c_str());
        }
    }
    // The flag is taken down as soon as it is read, so that a later bug made without an order is
    // not mistaken for one of this order.
    freePlacement_ = debug_flag < 0;
    debug_flag = -1;
    sidePull_ = app_side_now;
    app_side_now = -1;
    // `enecon_id` and `vpos` are not cleared, so a bug without an order may copy old values. That
    // has no effect: `init` replaces its reference point, and `spawnPoint` returns before it looks
    // at `absolutePlacement_`.
    absolutePlacement_ = enecon_id != 0;
    spawnReference_ = vpos;
    position_ = placement_.translation();
    // A delay of 0 to 63 frames keeps the bugs of one order from surfacing together. The same
    // counter later times the lunges.
    framesLeft_ = int32_t(_sRandom::getRandMT_U32() & 63);
    detachProc(kProcDraw);
    if (!ready)
        attachProc(kProcCalc, &TEnemyLethocerus::ready);
    else if (framesLeft_ != 0)
        attachProc(kProcCalc, &TEnemyLethocerus::wait);
    else
        attachProc(kProcCalc, &TEnemyLethocerus::init);
}

TEnemyLethocerus::~TEnemyLethocerus() {
    leaveGroup();
}

// The delay runs on while the model loads, so the two overlap: with a delay of 20 and a load of 30
// calls, the bug goes straight to `init`.
void TEnemyLethocerus::ready() {
    if (framesLeft_ > 0)
        --framesLeft_;
    if (!modules.so.initSceneObjectPoco(EnemyLethocerusData.model, EnemyLethocerusData.animations))
        return;
    if (framesLeft_ != 0)
        attachProc(kProcCalc, &TEnemyLethocerus::wait);
    else
        attachProc(kProcCalc, &TEnemyLethocerus::init);
}

void TEnemyLethocerus::wait() {
    if (framesLeft_ > 0)
        --framesLeft_;
    if (framesLeft_ == 0)
        attachProc(kProcCalc, &TEnemyLethocerus::init);
}

void TEnemyLethocerus::init() {
    HVZEnemyModules& m = modules;
    m.so.initSequence(EnemyLethocerusData.sequences);
    m.so.setWorldMatrix(&placement_);
    m.move.setPosition(placement_.translation());
    collision.init(EnemyLethocerusData.collisions);
    m.so.setSeqNameTbl(EnemyLethocerusData.sequenceNames);
    m.camera.resetPriority();
    parseOptionData(&options_);
    attachProc(kProcCalc, &TEnemyLethocerus::calc);
    attachProc(kProcDraw, &TEnemyLethocerus::draw);
    m.so.automaticDamageAndDeath = false;
    // The bug is moved by the velocity that `ebProcessTransformPreFunc` hands over, not by the
    // clips.
    m.so.transfersRootMotion = false;
    if (freePlacement_)
        spawnReference_ = placement_.translation();
    groupKind_ = kGroupKind;
    // Without a group root the member stays -1, and the success count is then neither read nor
    // raised.
    member_ = group_root ? group_root->add_member(getGroupID(), groupKind_) : -1;
    running_ = true;
    // Mode 0 marks the first surfacing, the only one that may be pulled toward the camera; later
    // cycles pass -1.
    reinit(randomType(), 0);
}

float TEnemyLethocerus::successFactor() const {
    if (member_ < 0 || !group_root)
        return 1;
    const float factor =
        float(group_root->get_attack_success_count(getGroupID(), groupKind_)) * hosei_frame_degree +
        1;
    const float limited = std::min(factor, hosei_frame_limit);
    return limited > 0 ? limited : 0.0001f;
}

// The same factor applied to a value. After two successes a duration of 1 becomes 2 with
// `multiply`, and a speed of 1 becomes 0.5 without it. Values of 0 or less come back as they are.
float TEnemyLethocerus::get_hosei(float value, bool multiply, float limit) const {
    if (value <= 0 || member_ < 0 || !group_root)
        return value;
    float factor =
        float(group_root->get_attack_success_count(getGroupID(), groupKind_)) * hosei_frame_degree +
        1;
    factor = std::min(factor, limit);
    if (factor <= 0)
        factor = 0.0001f;
    return multiply ? value * factor : value / factor;
}

bool TEnemyLethocerus::isOnScreen() const {
    return isInScreen(position_, kScreenMargin, kScreenMargin, kEnemyCamera, 0);
}

// Looks for water below the point where a close lunge would come up. With the camera at height 40
// and water at 10 the depth is 30, over the limit of 25, so the lunge is refused. Where no water
// is found it is allowed.
bool TEnemyLethocerus::closeLungeInFront() const {
    const _sMatrix34& camera = gameCameraMatrix();
    _sVector3d at = camera.transformPoint({0, 10, -kCloseLungeAhead});
    if (!modules.checker.getCollisionV(at))
        return true;
    return camera.translation().y - nlGetColliPos().y <= kCloseLungeDeepest;
}

// True on the update in which a sequence first shows a frame, because `ebProcessAIFunc` puts the
// previous frame back to -1 when the sequence changes.
bool TEnemyLethocerus::starts(int32_t sequence) const {
    return currentSequence_ == sequence && previousFrame_ < 0 && 0 <= currentFrame_;
}

// Tests the span since the last update rather than an exact frame, so fast playback can't skip an
// event: going from 66.5 to 68.2 crosses 68. The open lower end keeps it from firing twice, even
// when the clip stands still on that frame.
bool TEnemyLethocerus::crosses(int32_t sequence, float frame) const {
    return currentSequence_ == sequence && previousFrame_ < frame && frame <= currentFrame_;
}

// The offset is in camera space, so the point moves and turns with the view and has to be worked
// out anew on each update.
_sVector3d TEnemyLethocerus::targetPoint() const {
    return gameCameraMatrix().transformPoint(targetOffset_);
}

bool TEnemyLethocerus::isEyeHighOverWater() const {
    return gameCameraMatrix().translation().y - position_.y > kCloseLungeDeepest;
}

_sVector3d TEnemyLethocerus::swimLungePoint() const {
    if (!isEyeHighOverWater())
        return targetPoint();
    // From high over the water the point along the view would come in under the eye as the view
    // tipped down after the bug: it is taken level ahead instead, and the deeper the water lies,
    // the farther out, so that the bug stays before the eyes over what the camera rides on.
    const _sMatrix34& camera = gameCameraMatrix();
    const float depth = camera.translation().y - position_.y;
    // The fallback direction serves when the camera looks straight up or down and nothing level is
    // left of its axis.
    const _sVector3d ahead = (-camera.axisZ()).horizontal().normalized(_sVector3d::unitNZ);
    const _sVector3d side = camera.axisX().horizontal().normalized(_sVector3d::unitPX);
    // At a depth of 50 this is 2, so an offset of 30 ahead becomes 60. The offset's z is negative,
    // hence the minus sign below.
    const float out = depth / kCloseLungeDeepest;
    return camera.translation() + side * targetOffset_.x - ahead * (targetOffset_.z * out);
}

// Safe to repeat: the destructor, the death and the termination all call it, and after the first
// call the member is -1.
void TEnemyLethocerus::leaveGroup() {
    if (member_ >= 0 && group_root)
        member_ = group_root->sub_member(getGroupID(), groupKind_);
    member_ = -1;
}

// The splash lies at the water height that `reinit` stored, under the pelvis joint or the bug's
// origin; the sound comes from the bug's origin in either case.
void TEnemyLethocerus::set_effect_water(bool atPelvis) {
    _sVector3d at = position_;
    if (atPelvis && modules.so.getSceneNode("j_pelvis"))
        at = modules.so.getNodeWorldMatrix("j_pelvis")->translation();
    at.y = waterHeight_;
    if (g_pFandrell)
        g_pFandrell->beginSpecialEffectP(kSpecialSplashLarge, at);
    hvzAudio_request3d_add_base(kCueWater, 0, position_);
}

_sVector3d TEnemyLethocerus::spawnPoint(int32_t type) {
    // Raised by 100 so that the downward search in `reinit` begins above the water and can set the
    // bug on it.
    if (freePlacement_)
        return spawnReference_ + _sVector3d(0, 100, 0);
    if (type == kCloseType) {
        const float x = 15 * (2 * randomUnit() - 1);
        return gameCameraMatrix().transformPoint({x, 10, -25});
    }
    // An offset from the ride is converted at each surfacing, so the bug comes up beside the ride
    // where it is now, not where it was when ordered.
    const _sVector3d reference =
        absolutePlacement_ ? spawnReference_ : rideFrame().transformPoint(spawnReference_);
    _sVector3d angles;
    const _sVector3d ride = g_pVehicle ? g_pVehicle->getPos() : gEnemyManager_getCamPos();
    get_angle_ppos_opos_Y(ride, reference, angles);
    _sVector3d local;
    // The scatter is laid out in a frame turned by the heading between the ride and the reference.
    // At an arrangement point it is up to 10 either way on both axes; beside the ride it is up to
    // 20 sideways, with a depth of 0 to 10 for a leap and 15 to 20 for a swim.
    if (absolutePlacement_) {
        local.x = 20 * randomUnit() - 10;
        local.z = 20 * randomUnit() - 10;
    } else {
        local.x = 40 * randomUnit() - 20;
        local.z = type == kLeapType ? 10 * randomUnit() : 15 + 5 * randomUnit();
    }
    local.y = 10;
    return _sMatrix34::rotationY(angles.y).withTranslation(reference).transformPoint(local);
}

// Puts the bug back to a fresh state, then chooses the sequences, the place and the heading for
// its next action. It runs once from `init` and again at the end of each cycle.
void TEnemyLethocerus::reinit(int32_t type, int32_t mode) {
    HVZEnemyModules& m = modules;
    // On later cycles a bug alone in its group draws its action afresh, instead of taking the one
    // drawn a cycle earlier.
    if (mode < 0 && member_ >= 0 &&
        (!group_root || group_root->get_group_member_num(getGroupID(), groupKind_) <= 1))
        type = randomType();

    m.so.clearStack();
    // The landing of a leap takes water out of the mask; without it the search for the surface
    // below would miss.
    m.checker.m_iColliMask |= colli::kWater;
    m.body.initSphere(5);
    previousFrame_ = -1;
    previousSequence_ = -1;
    m.camera.weight = 400;
    swimSpeed_ = savedSpeed_ = 0;
    velocity_ = {};
    endTimer_ = endTimerLimit_ = 0;
    waterHeight_ = sinkOffset_ = 0;
    sinkStep_ = -0.0125f;
    sinking_ = endTimerOn_ = false;
    m.move.airborne = false;
    offScreenFrames_ = rippleFrames_ = 0;
    mode_ = kLurk;
    step_ = 0;
    setNoDamageMode(false);
    // A bug whose next action is the close lunge arrives with its attack still open. It must be
    // ended before the number of attacks is asked for, or the bug would block itself.
    m.attack.endAttack();

    if (type == kCloseType) {
        // The position is still that of the last cycle, or the placement on the first, so this
        // asks whether the bug was on screen before it moves.
        if (getInAttackNum() == 0 && isOnScreen() && closeLungeInFront()) {
            m.attack.beginAttack();
            mode_ = kCloseLunge;
            step_ = 0;
            m.so.setSequenceForce(kAttack03A);
            m.so.enqueueSequence(kAttack03B);
            m.so.enqueueSequence(kAttack03C);
        } else {
            type = (_sRandom::getRandMT_U32() & 1) ? kSwimType : kLeapType;
        }
    }
    // Not an `else`: a refused close lunge has just become a swim or a leap and needs these
    // sequences too.
    if (type != kCloseType) {
        m.so.setSequenceForce(kShow02);
        m.so.enqueueSequence(type == kLeapType ? kWait02A : kSwim01);
    }
    actionType_ = type;
    // Drawn a cycle ahead, because `retreat` has to know whether a close lunge follows.
    nextActionType_ = randomType();

    position_ = spawnPoint(type);
    // Without water below, the bug keeps its height and the water height stays 0.
    if (m.checker.getCollisionV(position_))
        position_.y = waterHeight_ = nlGetColliPos().y;
    heading_ = get_to_camera_angleY(position_);
    // The pull toward the camera is a stage order's; a bug made without one comes up where it was
    // placed, whatever its side pull was left at.
    if (mode == 0 && sidePull_ != 0 && !freePlacement_ && type == kSwimType) {
        const _sVector3d camera = gEnemyManager_getCamPos();
        // A share of 0.125 to 0.3 of the way. With the bug at x 100, the camera at 0 and a share
        // of 0.2, it surfaces at 80.
        const float share = 0.125f + 0.175f * randomUnit();
        position_.x += (camera.x - position_.x) * share;
        position_.z += (camera.z - position_.z) * share;
    }
    sidePull_ = 0;

    // Has to match the rotation placed in the world matrix, since `ebProcessTransformPreFunc`
    // takes this one out before it turns the bug again.
    localRotation_ = _sMatrix34::rotationY(heading_);
    m.so.getWorldMatrix() = localRotation_.withTranslation(position_);
    m.move.setPosition(position_);
    m.so.updateTree();
    // Comes after the search for the surface, whose height and position the splash uses.
    set_effect_water(false);
    previousMode_ = mode_;
    previousStep_ = step_;
}

void TEnemyLethocerus::calc() {
    if (hit_count_reset && member_ >= 0 && group_root) {
        if (group_root->set_attack_success_count(getGroupID(), groupKind_, 0))
            hit_count_reset = false;
    }
    modules.calc();
    // The offset is a downward speed, so the sinking gathers pace: from -0.5 at the landing it
    // reaches -1 after 40 calls.
    if (sinking_)
        sinkOffset_ += sinkStep_;
    if (endTimerOn_) {
        if (endTimer_ < endTimerLimit_)
            endTimer_ += 1;
        // Ends the landing of a leap, whose held clip can't be relied on to loop. The attack stays
        // open if a close lunge follows, as in `retreat`.
        if (endTimer_ >= endTimerLimit_ && modules.so.getCurrentSequence() == kAttack02C) {
            if (nextActionType_ != kCloseType)
                modules.attack.endAttack();
            // The hold has to be released before the new sequences, or they would inherit it.
            modules.so.holdFinished = false;
            reinit(nextActionType_, -1);
        }
    }
    if (++rippleFrames_ >= kRippleInterval) {
        rippleFrames_ = 0;
        // The surface is sought from 200 above, so that it is found even when the bug is below it;
        // failing that, its own height serves.
        _sVector3d at = position_;
        if (modules.checker.getCollisionV(at + _sVector3d(0, 200, 0)))
            at.y = nlGetColliPos().y;
        if (g_pFandrell)
            g_pFandrell->beginMoveEffectP(this, colli::kWaterSurface, at);
    }
    previousMode_ = mode_;
    previousStep_ = step_;
    if (!isOnScreen()) {
        if (++offScreenFrames_ >= kOffScreenFrames)
            setTerminate(true);
    } else {
        offScreenFrames_ = 0;
    }
}

void TEnemyLethocerus::ebProcessAIFunc() {
    const HVZEnemySOModule& so = modules.so;
    // The old frame and sequence are saved before the new ones are read; `starts` and `crosses`
    // depend on this pair.
    previousFrame_ = currentFrame_;
    currentFrame_ = so.getCurrentFrame();
    previousSequence_ = currentSequence_;
    currentSequence_ = so.getCurrentSequence();
    if (currentSequence_ != previousSequence_)
        previousFrame_ = -1;
    position_ = so.getWorldMatrix().translation();

    // The close lunge needs no steering: its three sequences were queued in `reinit`, and
    // `ebProcessSequenceFunc` strikes and retreats.
    if (actionType_ == kLeapType)
        ebProcessAIFunc02_FAR();
    else if (actionType_ == kSwimType)
        ebProcessAIFunc02_TEST();
    if (mode_ == kDead && so.getCurrentSequenceCategory() == kSequenceDeath &&
        previousFrame_ < 40 && 40 <= currentFrame_)
        set_effect_water(true);
    if (modules.attack.isInAttack()) {
        modules.camera.setPriority(5);
        modules.camera.duration = 0;
    } else {
        modules.camera.setPriority(2);
    }
    // A bug that sinks back after its landing is watched down to the water where it goes under,
    // and no deeper: a view that followed it on down under the water turned into the deck.
    if (sinking_)
        modules.camera.point = {position_.x, std::max(position_.y, waterHeight_), position_.z};
    else
        modules.camera.point.reset();
}

void TEnemyLethocerus::set_attack_sequence_AIFunc02_FAR() {
    HVZEnemyModules& m = modules;
    m.attack.beginAttack();
    mode_ = kLeap;
    step_ = 0;
    m.so.clearStack();
    m.so.requestSequence(kAttack02A);
    m.so.enqueueSequence(kAttack02B);
    m.so.enqueueSequence(kAttack02C);
    // The flight takes 32 frames up to a distance of 61 and 48 from 77 on. At 70 it is 41, which
    // the default bias of 1.5 makes 61, and two successes in the group make 123.
    const int32_t n = std::clamp(int32_t(std::max(getDistToCamera() - 30, 0.0f)) + 1, 32, 48);
    lungeFrames_ = framesLeft_ =
        int32_t(float(n) * attack_time_bias_A * get_hosei(1, true, hosei_frame_limit));
    m.body.setEnable(false);
}

// Takes a leaping bug from lurking to poised once its waiting clip runs, and from poised to the
// leap when no attack is under way and it is on screen. The leap then flies through ATTACK02_B and
// lands in ATTACK02_C.
void TEnemyLethocerus::ebProcessAIFunc02_FAR() {
    HVZEnemyModules& m = modules;
    switch (mode_) {
    case kLurk:
        if (currentSequence_ == kWait02A) {
            mode_ = kPoised;
            step_ = 0;
            m.so.requestSequence(kWait02R);
            m.so.enqueueSequence(kWait02B);
        }
        break;
    case kPoised:
        if (step_ == 0 && starts(kWait02B))
            step_ = 1;
        if (step_ == 1 && getInAttackNum() == 0 && isOnScreen())
            set_attack_sequence_AIFunc02_FAR();
        break;
    case kLeap:
        if (starts(kAttack02B)) {
            targetOffset_ = {20 * randomUnit() - 10, 0, -30};
            lungeTarget_ = targetPoint();
            // Holds the clip's end until the flight is over, so that the landing can't begin
            // before the bug arrives.
            m.so.holdFinished = true;
            m.move.airborne = true;
            set_effect_water(true);
            // Spreads 30 frames of the clip over the flight: with 60 frames to go it plays at half
            // speed.
            if (framesLeft_ > 0)
                m.so.setFrameSpeed(30.0f / float(framesLeft_));
        }
        if (currentSequence_ == kAttack02B && m.so.holdFinished && framesLeft_ > 0) {
            // The bug keeps up with the point it leaps at as the ride carries it on, and closes on
            // it besides: a ride that overtook a long leap would leave the bug behind the eyes, to
            // come back through them to the point ahead in its last frames.
            const _sVector3d target = targetPoint();
            const _sVector3d carried = target - lungeTarget_;
            lungeTarget_ = target;
            // Dividing what is left by the frames left gives even steps that end on the point: 60
            // away with 3 frames left moves 20, 20 and 20.
            const float k = 1.0f / float(framesLeft_);
            // A half sine over the flight, 0 at its start and 0.5 at the middle, bends the path
            // upward. The height is corrected on each frame, so the lift does not add up to an
            // error.
            const float lift = 0.5f * std::sin(_sMath::PI * float(lungeFrames_ - framesLeft_) /
                                               float(std::max(lungeFrames_, 1)));
            velocity_ = {(target.x - position_.x) * k + carried.x,
                         (gEnemyManager_getCamPos().y - position_.y) * k + lift,
                         (target.z - position_.z) * k + carried.z};
            if (--framesLeft_ == 0)
                m.so.holdFinished = false;
        }
        if (starts(kAttack02C)) {
            sinking_ = true;
            velocity_ = {};
            // Keeps the landing clip on its last frame while the bug sinks, until the end timer in
            // `calc` starts the next cycle.
            m.so.holdFinished = true;
            swimSpeed_ = 0;
            sinkOffset_ = -0.5f;
        }
        break;
    default:
        break;
    }
}

void TEnemyLethocerus::set_attack_sequence_AIFunc02_TEST() {
    HVZEnemyModules& m = modules;
    m.attack.beginAttack();
    mode_ = kSwimLunge;
    step_ = 0;
    m.so.requestSequence(kAttack09B);
    m.so.enqueueSequence(kAttack09C);
    savedSpeed_ = 0;
    const float s = attack_motion_speed_B / successFactor();
    targetOffset_ = {20 * randomUnit() - 10, 0, -30};
    // Stored now so that the first update measures how far the point has moved since here, not
    // since an earlier lunge.
    lungeTarget_ = swimLungePoint();
    // At the default speed of 0.7 this is 85 frames; after two successes the speed is halved and
    // it is 171.
    framesLeft_ = int32_t(60 / s);
}

void TEnemyLethocerus::ebProcessAIFunc02_TEST() {
    HVZEnemyModules& m = modules;
    if (mode_ == kLurk) {
        if (step_ == 0) {
            if (currentFrame_ >= 0 && currentFrame_ < 10)
                swimSpeed_ += 0.03f;
            // Only the step changes here. The swimming clip plays to its loop, where
            // `ebAnimLoopFunc` switches to the wait from which the lunge starts.
            if (getDistToCamera() <= 1000)
                step_ = 1;
        } else if (currentSequence_ == kWait02A && getInAttackNum() == 0 && isOnScreen()) {
            set_attack_sequence_AIFunc02_TEST();
        }
        return;
    }
    if (mode_ != kSwimLunge || currentSequence_ != kAttack09B)
        return;
    const float s = attack_motion_speed_B / successFactor();
    if (starts(kAttack09B)) {
        set_effect_water(true);
        set_effect_water(true);
        m.so.setFrameSpeed(attack_motion_speed_B);
    }
    // The clip is stopped at frame 24 while the bug closes in, and goes on when the time left
    // falls below what 24 frames take, 34 updates at a speed of 0.7. This ties the strike to the
    // approach rather than to the clip alone.
    if (framesLeft_ < int32_t(24 / s)) {
        if (savedSpeed_ != 0) {
            m.so.setFrameSpeed(savedSpeed_ / successFactor());
            savedSpeed_ = 0;
        }
    } else if (crosses(kAttack09B, 24)) {
        savedSpeed_ = m.so.getFrameSpeed();
        m.so.setFrameSpeed(0);
    }
    // The animal the camera rides on carries the eyes on faster than the bug closes on its point:
    // it keeps up with the point besides, as a leap does, to its strike, or it is overtaken and
    // comes in under the eye.
    const _sVector3d target = swimLungePoint();
    const _sVector3d carried =
        isEyeHighOverWater() ? (target - lungeTarget_).horizontal() : _sVector3d{};
    lungeTarget_ = target;
    if (framesLeft_ > 0) {
        --framesLeft_;
        // Closes in faster than an even share would: with 10 frames left it covers a sixth of the
        // way, and with none left the whole of it.
        const float k = 1 / (float(framesLeft_) * 0.5f + 1);
        velocity_ = {(target.x - position_.x) * k + carried.x, 0,
                     (target.z - position_.z) * k + carried.z};
    } else {
        // Once there, the bug only keeps up with its point, and from low over the water it stands
        // still.
        velocity_ = carried;
    }
}

void TEnemyLethocerus::strike(Attack::ATTACK_TYPE type, float roll) {
    if (!anyPlayerInPlay())
        return;
    if (modules.attack.hitAttack(type, Attack::ATTACK_POSTYPE_WORLD, position_, roll)) {
        // A strike that lands costs the bug 30 percent of the life it has left.
        modules.life.life *= 0.7f;
        if (member_ >= 0 && group_root)
            group_root->add_attack_success_count(getGroupID(), groupKind_);
    }
}

void TEnemyLethocerus::retreat() {
    step_ = 3;
    mode_ = kRetreat;
    // When a close lunge comes next the attack is kept open, so that no other bug takes the turn
    // before `reinit` has tried it.
    if (nextActionType_ != kCloseType)
        modules.attack.endAttack();
}

void TEnemyLethocerus::ebProcessSequenceFunc() {
    HVZEnemySOModule& so = modules.so;
    switch (currentSequence_) {
    case kAttack09B:
        if (starts(kAttack09B))
            so.setFrameSpeed(0.75f);
        if (crosses(kAttack09B, 68)) {
            strike(Attack::ATTACK_TYPE_SLASH, kStrikeRoll);
            // Set whether or not the strike landed; the closing sequence waits for this step
            // before it retreats.
            step_ = 2;
        }
        break;
    case kAttack03A:
        if (starts(kAttack03A))
            so.setFrameSpeed(attack_motion_speed_C / successFactor());
        break;
    case kAttack03B:
        if (starts(kAttack03B))
            so.setFrameSpeed(attack_motion_speed_C / successFactor());
        if (crosses(kAttack03B, 20)) {
            strike(Attack::ATTACK_TYPE_SLASH, kStrikeRoll);
            step_ = 2;
        }
        break;
    case kAttack02C: {
        // The clip is played once and held, so its frame stops at the last one.
        const float lastFrame = so.getFrameCount() - 1;
        if (starts(kAttack02C))
            so.setFrameSpeed(0.75f);
        if (crosses(kAttack02C, 6)) {
            strike(Attack::ATTACK_TYPE_SPLAT, 0);
            step_ = 2;
            // Lets the bug sink through the surface it has landed on; `reinit` puts the water
            // back.
            modules.checker.m_iColliMask &= ~colli::kWater;
            endTimerOn_ = true;
            // Ten more than the clip's last frame, counted in calls of `calc`: a last frame of 40
            // gives 50 calls from here.
            endTimerLimit_ = lastFrame + 10;
            set_effect_water(true);
        } else if (step_ == 2 && currentFrame_ >= lastFrame) {
            retreat();
        }
        break;
    }
    case kAttack01D:
    case kAttack03C:
    case kAttack09C:
        if (step_ == 2)
            retreat();
        break;
    case kReturn01:
    case kReturn02:
        if (starts(currentSequence_))
            so.setFrameSpeed(return_motion_speed);
        break;
    default:
        break;
    }
}

void TEnemyLethocerus::ebAnimLoopFunc() {
    HVZEnemySOModule& so = modules.so;
    const int32_t sequence = so.getCurrentSequence();
    // The change waits for the loop point, so the swimming stroke is finished first.
    if (mode_ == kLurk && sequence == kSwim01 && step_ == 1) {
        so.setSequenceForce(kWait02A);
        return;
    }
    if (mode_ != kRetreat)
        return;
    switch (sequence) {
    case kReturn01:
    case kReturn02:
    case kAttack01D:
    case kAttack02D:
    case kAttack03C:
    case kAttack09C:
        // The loop that ends a retreat starts the next cycle, with the action drawn at the start
        // of this one.
        reinit(nextActionType_, -1);
        break;
    default:
        // A retreat in any other sequence has no way back to `reinit`, so the bug is removed.
        // Damage clips are let play on, and the landing is left to the end timer.
        if (so.getCurrentSequenceCategory() != kSequenceDamage && sequence != kAttack02C)
            setTerminate(true);
        break;
    }
}

void TEnemyLethocerus::ebProcessTransformPreFunc() {
    if (mode_ == kLurk || mode_ == kPoised || mode_ == kRetreat) {
        // While the bug isn't attacking, its swimming speed fades by 2 percent on each update and
        // is aimed along its heading, where 0 points along +Z.
        swimSpeed_ -= swimSpeed_ * 0.02f;
        velocity_ = _sVector3d(std::sin(heading_), 0, std::cos(heading_)) * swimSpeed_;
    }
    // The sinking is added to a copy, so it does not pile up in `velocity_`.
    _sVector3d step = velocity_;
    if (sinking_)
        step.y += sinkOffset_;
    modules.move.velocity = step;
    heading_ = get_to_camera_angleY(position_);
    const _sMatrix34 turned = _sMatrix34::rotationY(heading_);
    _sMatrix34& world = modules.so.getWorldMatrix();
    // The last turn is taken out as the new one is put in, so headings replace each other: from 30
    // to 35 degrees the bug turns by 5.
    world = turned * localRotation_.inverseRigid() * world;
    localRotation_ = turned;
}

void TEnemyLethocerus::decLifeFunc(float& damage) {
    // Outside the lunging modes, which have to stay numbered from `kCloseLunge` to `kSwimLunge`,
    // damage is halved but is at least 1: 10 becomes 5, and 0.5 becomes 1.
    if (mode_ < kCloseLunge || mode_ > kSwimLunge)
        damage = std::max(damage * 0.5f, 1.0f);
}

// A hit on a waiting bug provokes its lunge at once if no attack is under way and it is on screen.
// Otherwise it goes under and comes up again with its next action. In the other modes a hit
// changes nothing here.
void TEnemyLethocerus::beginDamageFunc() {
    if (mode_ != kLurk && mode_ != kPoised)
        return;
    HVZEnemySOModule& so = modules.so;
    so.clearStack();
    if (getInAttackNum() == 0 && isOnScreen()) {
        if (actionType_ == kLeapType) {
            set_attack_sequence_AIFunc02_FAR();
            return;
        }
        if (actionType_ == kSwimType) {
            set_attack_sequence_AIFunc02_TEST();
            return;
        }
    }
    if (actionType_ == kLeapType || actionType_ == kSwimType) {
        so.requestSequence(kReturn02);
        so.requestFrameSpeed(2.0f, kReturn02);
    }
    // Lasts until `reinit` turns it off, so the bug can't be hurt while it goes under.
    setNoDamageMode(true);
    modules.attack.endAttack();
    mode_ = kRetreat;
    step_ = 0;
}

void TEnemyLethocerus::beginDeathFunc() {
    HVZEnemyModules& m = modules;
    // Stops the timer from starting a new cycle for a dead bug.
    endTimerOn_ = false;
    mode_ = kDead;
    m.so.clearStack();
    // The camera looks along its negative z axis, so this carries the bug away from the viewer.
    velocity_ = gameCameraMatrix().axisZ() * -0.75f;
    const int32_t pick = int32_t(_sRandom::getRandMT_U32() % 3);
    // The airborne flag chooses between the two sets of three deaths, so it must be read before it
    // is cleared below.
    m.so.requestSequence((m.move.airborne ? kDead04 : kDead01) + pick);
    m.attack.endAttack();
    m.so.holdFinished = false;
    m.move.airborne = false;
    m.life.fadeFrames = 0;
    // Leaves at once rather than when the body is gone, so that a last survivor already counts
    // itself as alone.
    leaveGroup();
}

void TEnemyLethocerus::beginTerminateFunc() {
    leaveGroup();
}

CueId TEnemyLethocerus::getSoundCodeFunc(Sound::ITEM_SE item) {
    switch (item) {
    case Sound::SE_ATTACK_HIT:
        return 0x0413180A;
    case Sound::SE_HIT_NO_DAMAGE:
        return 0xFF2F00;
    case Sound::SE_HIT_LIGHT:
    case Sound::SE_HIT_MEDIUM:
    case Sound::SE_HIT_HEAVY:
        return 0xFF4802;
    case Sound::SE_DEATH:
        return 0xFF4504;
    default:
        return kNoCue;
    }
}
