/*
 * Drives a water enemy that skates around the ride in strokes and, when its group elects it, leaps
 * at the camera and strikes. checkArea runs first in a frame. The hooks then share a snapshot of
 * frame, sequence and position taken at the start of ebProcessAIFunc, and use it to move mode_ and
 * phase_ on and to set velocity_ and targetHeading_, which ebProcessTransformPreFunc applies.
 * ebProcessPostFunc offers the skating enemy to the group registry, and ebAnimLoopFunc starts the
 * attack once it is elected and no other attack is running. Successful strikes are counted per
 * group and slow that group's later attacks.
 */
#include "game/enemy/water/strider.h"

#include "engine/math/random.h"
#include "game/core/game_state.h"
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
#include <cstring>

namespace {

// Number of clips in the unmirrored half of Animation_Gerris. Adding it to a row gives the
// mirrored clip: walk01 is row 28 and its mirror row 59.
constexpr int32_t kMirror = 31;

constexpr SAnimationTable Animation_Gerris[] = {
    {"kw_wspb_attack01a.oxa"},
    {"kw_wspb_attack01b.oxa"},
    {"kw_wspb_attack01c.oxa"},
    {"kw_wspb_attack02a.oxa"},
    {"kw_wspb_attack02b.oxa"},
    {"kw_wspb_attack02c.oxa"},
    {"kw_wspb_attack03a.oxa"},
    {"kw_wspb_attack03b.oxa"},
    {"kw_wspb_attack03c.oxa"},
    {"kw_wspb_attack04a.oxa"},
    {"kw_wspb_attack04b.oxa"},
    {"kw_wspb_attack04c.oxa"},
    {"kw_wspb_dam01.oxa"},
    {"kw_wspb_dam02.oxa"},
    {"kw_wspb_dam03.oxa"},
    {"kw_wspb_dam04.oxa"},
    {"kw_wspb_dead01.oxa"},
    {"kw_wspb_dead02.oxa"},
    {"kw_wspb_dead03.oxa"},
    {"kw_wspb_show01.oxa"},
    {"kw_wspb_show02.oxa"},
    {"kw_wspb_show03.oxa"},
    {"kw_wspb_show04a.oxa"},
    {"kw_wspb_show04b.oxa"},
    {"kw_wspb_show04c.oxa"},
    {"kw_wspb_show05a.oxa"},
    {"kw_wspb_show05b.oxa"},
    {"kw_wspb_show05c.oxa"},
    {"kw_wspb_walk01.oxa"},
    {"kw_wspb_walk02.oxa"},
    {"kw_wspb_jump01.oxa"},
    {"kw_wspb_attack01a.oxa", kMirrored},
    {"kw_wspb_attack01b.oxa", kMirrored},
    {"kw_wspb_attack01c.oxa", kMirrored},
    {"kw_wspb_attack02a.oxa", kMirrored},
    {"kw_wspb_attack02b.oxa", kMirrored},
    {"kw_wspb_attack02c.oxa", kMirrored},
    {"kw_wspb_attack03a.oxa", kMirrored},
    {"kw_wspb_attack03b.oxa", kMirrored},
    {"kw_wspb_attack03c.oxa", kMirrored},
    {"kw_wspb_attack04a.oxa", kMirrored},
    {"kw_wspb_attack04b.oxa", kMirrored},
    {"kw_wspb_attack04c.oxa", kMirrored},
    {"kw_wspb_dam01.oxa", kMirrored},
    {"kw_wspb_dam02.oxa", kMirrored},
    {"kw_wspb_dam03.oxa", kMirrored},
    {"kw_wspb_dam04.oxa", kMirrored},
    {"kw_wspb_dead01.oxa", kMirrored},
    {"kw_wspb_dead02.oxa", kMirrored},
    {"kw_wspb_dead03.oxa", kMirrored},
    {"kw_wspb_show01.oxa", kMirrored},
    {"kw_wspb_show02.oxa", kMirrored},
    {"kw_wspb_show03.oxa", kMirrored},
    {"kw_wspb_show04a.oxa", kMirrored},
    {"kw_wspb_show04b.oxa", kMirrored},
    {"kw_wspb_show04c.oxa", kMirrored},
    {"kw_wspb_show05a.oxa", kMirrored},
    {"kw_wspb_show05b.oxa", kMirrored},
    {"kw_wspb_show05c.oxa", kMirrored},
    {"kw_wspb_walk01.oxa", kMirrored},
    {"kw_wspb_walk02.oxa", kMirrored},
    {"kw_wspb_jump01.oxa", kMirrored},
};
// Both halves must list the same clips in the same order, for sequences reach the mirrored one by
// offset alone. This checks the length, not the order.
static_assert(std::size(Animation_Gerris) == 2 * kMirror);

constexpr SSequence one(EnemySequenceCategory category, int32_t row, bool loop, int32_t blend) {
    return enemySequence(category, {{row, 1, blend, {}, loop}});
}

// First rows of their clips in the unmirrored half; inserting a clip before them means changing
// these numbers too.
constexpr int32_t kWalk = 28, kJump = 30, kDam = 12, kDead = 16;

// Puts the plain sequence and its mirror side by side, so the same side of the next move is two
// numbers further on. The code relies on that when it adds 2 or 4 to a leap, or 2 for each damage
// variant.
#define GERRIS_PAIR(category, row, loop, blend)                                                    \
    one(category, row, loop, blend), one(category, (row) + kMirror, loop, blend)

// The order must match Sequence_Gerris_NameTbl and the sequence constants used below. REWAIT does
// not loop, so the WAIT queued behind it can follow. The damage sequences do loop, and
// ebAnimLoopFunc has to ask for the advance that ends them.
constexpr SSequence Sequence_Gerris[] = {
    GERRIS_PAIR(kSequenceNormal, kWalk, true, kDefaultBlend),
    GERRIS_PAIR(kSequenceNormal, kWalk, true, kDefaultBlend),
    GERRIS_PAIR(kSequenceNormal, kWalk, false, kDefaultBlend),
    GERRIS_PAIR(kSequenceNormal, kJump, true, kDefaultBlend),
    GERRIS_PAIR(kSequenceAttack, 0, false, kDefaultBlend),
    GERRIS_PAIR(kSequenceAttack, 1, false, kCut),
    GERRIS_PAIR(kSequenceNormal, 2, false, kCut),
    GERRIS_PAIR(kSequenceAttack, 3, false, kDefaultBlend),
    GERRIS_PAIR(kSequenceAttack, 4, false, kCut),
    GERRIS_PAIR(kSequenceNormal, 5, false, kCut),
    GERRIS_PAIR(kSequenceAttack, 6, false, kDefaultBlend),
    GERRIS_PAIR(kSequenceAttack, 7, false, kCut),
    GERRIS_PAIR(kSequenceNormal, 8, false, kCut),
    GERRIS_PAIR(kSequenceAttack, 9, false, kDefaultBlend),
    GERRIS_PAIR(kSequenceAttack, 10, false, kCut),
    GERRIS_PAIR(kSequenceNormal, 11, false, kCut),
    GERRIS_PAIR(kSequenceDamage, kDam, true, kCut),
    GERRIS_PAIR(kSequenceDamage, kDam + 1, true, kCut),
    GERRIS_PAIR(kSequenceDamage, kDam + 2, true, kCut),
    GERRIS_PAIR(kSequenceDamage, kDam + 3, true, kCut),
    GERRIS_PAIR(kSequenceDeath, kDead, false, kCut),
    GERRIS_PAIR(kSequenceDeath, kDead + 1, false, kCut),
};
#undef GERRIS_PAIR
// 22 moves in two versions each; the name table has one entry more, its closing END.
static_assert(std::size(Sequence_Gerris) == 44);

constexpr const char* Sequence_Gerris_NameTbl[] = {
    "WAIT",      "WAIT_R",     "WAIT_2",    "WAIT_2R",    "REWAIT",    "REWAIT_R",
    "JUMP1",     "JUMP1_R",    "ATTACK_1A", "ATTACK_1AR", "ATTACK_1B", "ATTACK_1BR",
    "ATTACK_1C", "ATTACK_1CR", "ATTACK_2A", "ATTACK_2AR", "ATTACK_2B", "ATTACK_2BR",
    "ATTACK_2C", "ATTACK_2CR", "ATTACK_3A", "ATTACK_3AR", "ATTACK_3B", "ATTACK_3BR",
    "ATTACK_3C", "ATTACK_3CR", "ATTACK_4A", "ATTACK_4AR", "ATTACK_4B", "ATTACK_4BR",
    "ATTACK_4C", "ATTACK_4CR", "DAMAGE_1",  "DAMAGE_1R",  "DAMAGE_2",  "DAMAGE_2R",
    "DAMAGE_3",  "DAMAGE_3R",  "DAMAGE_4",  "DAMAGE_4R",  "DEAD_1",    "DEAD_1R",
    "DEAD_2",    "DEAD_2R",    "END"};

constexpr HVZEnemyCollisionModelModule::SDataTable Collision_Gerris[] = {
    {"enemy/tt_spider_a/col_colli_j_belly2.pbo", "j_belly2"},
    {"enemy/tt_spider_a/col_colli_j_chest.pbo", "j_chest"},
};

constexpr CueId kCueStroke = 0xFF2400;
constexpr CueId kCueSplash = 0x4142302;
constexpr CueId kCueShotHit = 0xFF4802;
constexpr const char* kLeavingArea = "parts02c";
constexpr float kAreaLead = 25;
// Lower bound of approachShift_, which checkArea moves down by 0.5 a frame; a change of 100 takes
// 200 frames.
constexpr float kMaxShift = -300;

float randomUnit() {
    // Keeps the result below 1, the constant being the greatest float under it, so that ranges
    // built from it leave out their upper end.
    return std::min(_sRandom::getRandMT_F32(), 0.99999994f);
}

const _sMatrix34& gameCameraMatrix() {
    // A static unit matrix, because the function returns a reference that must outlive the call
    // when there is no camera.
    static const _sMatrix34 unit;
    const acpCameraGame* camera = gameCamera();
    return camera ? camera->getWorldMatrix() : unit;
}

bool isAreaNamed(int32_t slot, const char* name) {
    const char* area = get_stage_part_name(slot);
    return area && std::strcmp(area, name) == 0;
}

bool anySightOn() {
    for (const Side side : kSides) {
        if (const acpPlayer* player = playerOf(side); player && player->isSightOn())
            return true;
    }
    return false;
}

// Hands over the stage hooks that make and end the group registry. createEnemyGroupRoot does
// nothing when one exists, so it does no harm if it is called more than once.
const EnemyRegistration kRegistration({.kind = kEnemyGerris,
                                       .create = new_EnemyGerris,
                                       .resetStatics = TEnemyGerris::resetStatics,
                                       .beginStage = createEnemyGroupRoot,
                                       .endStage = deleteEnemyGroupRoot});

} // namespace

// constinit has the data initialised at compile time, so static initialisers elsewhere can read it
// in whatever order they run.
constinit const EnemyData EnemyGerrisData = {
    .kind = kEnemyGerris,
    .model = "tt_water_spider_b.zfo",
    .sequences = Sequence_Gerris,
    .animations = Animation_Gerris,
    .collisions = Collision_Gerris,
    .sequenceNames = Sequence_Gerris_NameTbl,
};

HVZEnemyBase* new_EnemyGerris(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return new TEnemyGerris(matrix, options);
}

HVZEnemyBase* new_EnemyGerris(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_EnemyGerris(gEnemyManager_getCreateMatrixFromPos(position), options);
}

// Puts the shared tuning values back to their defaults. The attack_hokan times are counts of chase
// steps, and the attack_frame values are the lengths that get_attack_speed divides into 40.
void TEnemyGerris::resetStatics() {
    type_attack = 2;
    fraud_recovery = 0.67f;
    attack_hokan_pos_time = 24;
    attack_hokan_ang_time = 16;
    attack_frame_1p = 27.0f;
    attack_frame_2p = 22.0f;
    hosei_frame_degree = 0.5f;
    hosei_frame_limit = 2.0f;
}

TEnemyGerris::TEnemyGerris(const _sMatrix34& matrix, const HVZEnemyOptionData* options)
    : EnemyTask(EnemyGerrisData.kind), placement_(matrix) {
    // The caller's options live only as long as the call.
    if (options) {
        options_ = *options;
        if (const char* text = options->getOptDataStr()) {
            // The text is copied as well and options_ is pointed at the copy; otherwise it would
            // still refer to the caller's string.
            optionText_ = text;
            options_.setOptDataStr(optionText_.c_str());
        }
    }
    // Drawing is off until init has run, since the scene object may not be there yet. If the model
    // cannot be set up now, init_2nd stays the calc procedure and tries again until it can.
    detachProc(kProcDraw);
    if (modules.so.initSceneObjectPoco(EnemyGerrisData.model, EnemyGerrisData.animations))
        attachProc(kProcCalc, &TEnemyGerris::init);
    else
        attachProc(kProcCalc, &TEnemyGerris::init_2nd);
}

TEnemyGerris::~TEnemyGerris() {
    leaveGroup();
    hvzAudio_release3d_keep_add_base(sound_, false);
}

void TEnemyGerris::init_2nd() {
    if (modules.so.initSceneObjectPoco(EnemyGerrisData.model, EnemyGerrisData.animations))
        attachProc(kProcCalc, &TEnemyGerris::init);
}

void TEnemyGerris::init() {
    HVZEnemyModules& m = modules;
    m.checker.m_iColliMask |= colli::kWater;
    m.move.setCollisionSideMode(HVZEnemyMoveModule::COLLISION_NONE);
    m.checker.setSideMaterialType(colli::kWall | colli::kEnemyWall);
    m.so.initSequence(EnemyGerrisData.sequences);
    m.so.setWorldMatrix(&placement_);
    m.move.setPosition(placement_.translation());
    collision.init(EnemyGerrisData.collisions);
    m.body.initSphere(15);
    m.so.setSeqNameTbl(EnemyGerrisData.sequenceNames);
    m.camera.resetPriority();
    m.camera.setPriority(1);
    m.camera.duration = 1;
    parseOptionData(&options_);

    attachProc(kProcCalc, &TEnemyGerris::calc);
    attachProc(kProcDraw, &TEnemyGerris::draw);

    attackType_ = type_attack;
    // Attack type 1 uses variant 1, type 0 and the others variant 0. The variant also sets the
    // sign of lateral_ in the second pattern and the roll of the strike.
    variant_ = attackType_ == 1 ? 1 : 0;
    // Movement comes from velocity_ and not from the clips, and beginDamageFunc and beginDeathFunc
    // choose their own sequences.
    m.so.transfersRootMotion = false;
    m.so.automaticDamageAndDeath = false;
    m.so.requestSequence(own(kWait));

    position_ = placement_.translation();
    orientation_ = _sMatrix34();
    // Only the position of the placement is kept; its rotation is dropped and the heading is
    // worked out afresh.
    m.so.getWorldMatrix() = _sMatrix34::fromTranslation(position_);
    ahead_ = isAheadArea();
    if (ahead_)
        relocateAhead();
    m.so.updateTree();

    sound_ = hvzAudio_get3d_keep_add_base();
    // The first move effect comes after a random wait of 40 to 59 frames, so enemies made together
    // need not show theirs together.
    effectCountdown_ = 40 + int32_t(_sRandom::getRandMT_U32() % 20);
    groupKind_ = kGroupKind;
    // -1 when there is no registry or its table is full. Such an enemy skates but is never elected
    // to attack.
    member_ = group_root ? group_root->add_member(getGroupID(), groupKind_) : -1;
    running_ = true;
}

// The named area counts at once when it is in slot 0; in slot 1 it counts only after the ride's
// frame has passed 25.
bool TEnemyGerris::isAheadArea() const {
    const bool nearing =
        isAreaNamed(1, kLeavingArea) && g_pVehicle && g_pVehicle->getFrame() > kAreaLead;
    return nearing || isAreaNamed(0, kLeavingArea);
}

void TEnemyGerris::relocateAhead() {
    // x is random from -200 to just under 200 and z puts the point 200 ahead of the ride.
    _sVector3d point = rideFrame().transformPoint({-200 + 400 * randomUnit(), 0, -200});
    // The vertical check starts 100 higher, and the point drops to the height it finds. If it
    // finds none, the point stays at the raised height.
    point.y += 100;
    if (modules.checker.getCollisionV(point))
        point.y = nlGetColliPos().y;
    // The position is held in three places, here, in the world matrix and in the move module, and
    // a jump has to set them all.
    position_ = point;
    modules.so.getWorldMatrix() = orientation_.withTranslation(point);
    modules.move.setPosition(point);
}

void TEnemyGerris::leaveGroup() {
    // Death, termination and the destructor all come here. member_ turns negative the first time,
    // so the group's count goes down once for each member; a second decrement could free the entry
    // while others are still in it.
    if (member_ >= 0 && group_root)
        member_ = group_root->sub_member(getGroupID(), groupKind_);
    member_ = -1;
}

void TEnemyGerris::checkArea() {
    // ahead_ and leaving_ are latches: no code here clears them, so the change of priority happens
    // once for each.
    if (!ahead_ && isAheadArea()) {
        ahead_ = true;
        modules.camera.setPriority(0);
    }
    if (!leaving_ && isAreaNamed(0, kLeavingArea)) {
        ahead_ = leaving_ = true;
        modules.camera.setPriority(0);
    }
    if (leaving_) {
        if (leaveTimer_ > 0)
            --leaveTimer_;
        // Once leaving, it ends when it is out of the picture or when the timer runs out,
        // whichever comes first.
        if (!isInScreen(position_, 10.0f) || leaveTimer_ == 0)
            setTerminate(true);
    }
    if (ahead_ && approachShift_ > kMaxShift)
        approachShift_ -= 0.5f;
}

void TEnemyGerris::calc() {
    // Comes before modules.calc so that the area state is up to date when the modules run.
    checkArea();
    modules.calc();
    hvzAudio_update3d_keep_add_base(sound_, modules.move.position);
    if (effectCountdown_ != 0) {
        --effectCountdown_;
    } else {
        if (g_pFandrell) {
            const float h = angles_.y;
            g_pFandrell->beginMoveEffectPV(this, colli::kWaterSurface, position_,
                                           {std::sin(h), 0, std::cos(h)});
        }
        // A countdown of n gives an effect every n + 1 frames, here every 13 to 18.
        effectCountdown_ = 12 + int32_t(_sRandom::getRandMT_U32() % 6);
    }
}

// Returns the heading from position to a target and its horizontal distance. The target is given
// in the ride's frame for base 1, otherwise in the camera's. Pattern 1 is the skating station for
// the attack type, pattern 0 a point 30 in front with a sideways offset. Pattern -1 sets no point
// here but adds a quarter turn, so that attack types 0 and 1 come in side on, in opposite
// directions.
float TEnemyGerris::get_angleY_with_distance(const _sVector3d& position, int32_t pattern,
                                             float& distance, int32_t base, float lateral) const {
    const _sMatrix34 frame = base == 1 ? rideFrame() : gameCameraMatrix();
    _sVector3d local;
    if (pattern == 1) {
        // With -z ahead, type 0 keeps to the right and behind, type 1 to the left and behind, type
        // 2 straight ahead and the rest straight behind.
        switch (attackType_) {
        case 0:
            local = {100, 0, 50};
            break;
        case 1:
            local = {-100, 0, 50};
            break;
        case 2:
            local = {0, 0, -50};
            break;
        default:
            local = {0, 0, 50};
            break;
        }
        if (ahead_) {
            // The shift is negative and moves the station forward while closing it in: at -40,
            // type 0 goes from (100, 0, 50) to (60, 0, 10). From -100 on x is 0, where adding the
            // shift would carry it across to the other side.
            const float shift = approachShift_;
            local.z += shift;
            // Toward the ride's line: a target on it stays there.
            if (shift > -100) {
                if (local.x > 0)
                    local.x += shift;
                else if (local.x < 0)
                    local.x -= shift;
            } else
                local.x = 0;
        }
    } else if (pattern == 0) {
        local = {lateral, 0, -30};
    }
    const _sVector3d target = frame.transformPoint(local);
    const float dx = target.x - position.x;
    const float dz = target.z - position.z;
    distance = std::sqrt(dx * dx + dz * dz);
    float heading = _sMath::atan2(dx, dz);
    if (pattern == -1 && attackType_ == 0)
        heading += _sMath::kHalfPi;
    else if (pattern == -1 && attackType_ == 1)
        heading -= _sMath::kHalfPi;
    return heading;
}

// Stretches value by the group's successful attacks: with a degree of 0.5 and a limit of 2 the
// factor is 1, 1.5, then 2 from the second success on. Without a group the value comes back
// unchanged.
float TEnemyGerris::get_hosei(float value, float limit) const {
    if (value <= 0 || member_ < 0 || !group_root)
        return value;
    const float h =
        float(group_root->get_attack_success_count(getGroupID(), groupKind_)) * hosei_frame_degree +
        1;
    return h <= 0 ? value * 0.0001f : value * std::min(h, limit);
}

// Frame speed that plays 40 frames in the wanted number. One player gives 40 / 27, about 1.48;
// after two successes the 27 becomes 54 and the speed about 0.74, so a group that has been hitting
// attacks more slowly.
float TEnemyGerris::get_attack_speed() const {
    const float base = IsBothPlayerInPlay() ? attack_frame_2p : attack_frame_1p;
    const float frames = get_hosei(base, hosei_frame_limit);
    return frames > 0 ? 40 / frames : 1.0f;
}

// Moves the current heading by a full turn so that the smoothing does not go the long way round:
// heading -3 with target 3 differs by 6, becomes about 3.28, and then has only 0.28 to turn back.
// At most one turn is added per call.
void TEnemyGerris::check_hakan_angle() {
    float& heading = angles_.y;
    if (std::fabs(targetHeading_ - heading) > _sMath::PI)
        heading += heading < 0 ? 2 * _sMath::PI : -2 * _sMath::PI;
}

// True in the one update in which playback passes the given frame, even if it skips it: going from
// 9.1 to 10.6 passes 10. The lower end is excluded, so the next update does not report it again.
bool TEnemyGerris::check_frame_step_over(int32_t sequence, float frame) const {
    return isSequence(sequence) && previousFrame_ < frame && frame <= currentFrame_;
}

void TEnemyGerris::ebProcessStartFunc() {
    const HVZEnemySOModule& so = modules.so;
    previousFrame_ = currentFrame_;
    currentFrame_ = so.getCurrentFrame();
    previousSequence_ = currentSequence_;
    currentSequence_ = so.getCurrentSequence();
    // -1 lets the test for frame 0 succeed on the first update of a new sequence; with the old
    // sequence's frame it would usually fail.
    if (currentSequence_ != previousSequence_)
        previousFrame_ = -1;
    position_ = so.getWorldMatrix().translation();
    // The velocity takes the old damping before damping_ closes 99 percent of the gap to its
    // target: from 1 toward 0.98 it goes to 0.9802.
    velocity_ *= damping_;
    damping_ += (targetDamping_ - damping_) * 0.99f;
}

void TEnemyGerris::ebProcessAIFunc() {
    // Must come first, since the frame tests below and in the later hooks compare the values it
    // stores.
    ebProcessStartFunc();
    // Once the extra stroke is under way it is not asked for again, or the queue would grow by a
    // stroke every frame.
    if (mode_ == kSkating && currentFrame_ > 15 && (isSequence(kWait) || isSequence(kWait2))) {
        const _sVector3d ride = rideFrame().translation();
        const float away = (ride - position_).horizontal().length();
        // Too near or too far from the ride, it takes an extra stroke and then returns to waiting.
        // Between 50 and 150 it leaves the current wait alone.
        if (away < 50 || away > 150) {
            modules.so.requestSequence(own(kRewait));
            modules.so.enqueueSequence(own(kWait));
        }
    }
    if (mode_ != kAttacking && mode_ != kAttackingStraight)
        return;
    const int32_t leap = mode_ == kAttackingStraight ? kAttack3A
                         : pattern2_                 ? kAttack2A
                                                     : kAttack1A;
    // Phase 1 blends position and heading together, phase 2 goes on with what is left of the
    // position blend, and phase 3 is ready to strike. With 24 and 16 steps the heading runs out
    // first, starts again with the remaining 8, and both end after step 24.
    if (phase_ == 0 && check_frame_step_over(leap, 0)) {
        phase_ = 1;
        // Stays set until phase 3, because the hit sequence chases and strikes in that phase
        // alone.
        modules.so.holdFinished = true;
        positionBlend_ = attack_hokan_pos_time;
        headingBlend_ = attack_hokan_ang_time;
        hvzAudio_request3d_id_add_base(sound_, kCueStroke, 0, position_);
    } else if (phase_ == 1 && headingBlend_ == 0) {
        phase_ = 2;
        headingBlend_ = positionBlend_;
    } else if (phase_ == 2 && positionBlend_ == 0) {
        phase_ = 3;
        modules.so.holdFinished = false;
    }
}

void TEnemyGerris::stroke(int32_t sequence) {
    float distance = 0;
    if (sequence == kWait2) {
        // Aims 0.4 to 0.6 radians to one side of the station, mirrored for attack type 1, so that
        // it curves in rather than heading straight for it.
        float side = 0.4f + 0.2f * randomUnit();
        if (attackType_ == 1)
            side = -side;
        moveHeading_ = get_angleY_with_distance(position_, 1, distance, 1, 0) + side;
        // From a distance of 160 this gives a speed between 3.75 and 5; the stroke from the wait
        // sequences is capped at 3 instead.
        const float speed = distance / 32 * (0.75f + 0.25f * randomUnit());
        velocity_ = _sVector3d(std::sin(moveHeading_), 0, std::cos(moveHeading_)) * speed;
    } else {
        moveHeading_ = get_angleY_with_distance(position_, 1, distance, 1, 0);
        const float speed = distance / 16 * (0.25f + 1.75f * randomUnit());
        // The push goes where the strider faces, not where the target lies.
        const float h = angles_.y;
        velocity_ = _sVector3d(std::sin(h), 0, std::cos(h)) * speed;
        if (velocity_.length() > 3)
            velocity_ = velocity_.normalized() * 3;
    }
    setDamping(0.98f);
    // Only the target is set; ebProcessTransformPreFunc brings the heading round a little each
    // frame.
    targetHeading_ = moveHeading_;
    hvzAudio_request3d_id_add_base(sound_, kCueStroke, 0, position_);
}

// Keeps the enemy on a point 30 in front of the camera. Without blending, the velocity is the
// whole distance, so it follows the camera at once; with blending it closes in over the remaining
// steps.
void TEnemyGerris::chase(bool blend) {
    float distance = 0;
    const float a = get_angleY_with_distance(position_, 0, distance, 0, lateral_);
    if (!blend) {
        setDamping(1);
        velocity_ = _sVector3d(std::sin(a), 0, std::cos(a)) * distance;
        moveHeading_ = get_angleY_with_distance(position_, -1, distance, 0, 0);
        return;
    }
    moveHeading_ = a;
    float speed = distance;
    if (positionBlend_ > 0) {
        // Decremented before the division, so that the divisor ends at 1: 24 becomes 23 and covers
        // distance / 6.75, and the last step covers all that is left.
        --positionBlend_;
        speed = distance / (float(positionBlend_) * 0.25f + 1);
    }
    setDamping(1);
    velocity_ = _sVector3d(std::sin(a), 0, std::cos(a)) * speed;
    targetHeading_ = get_angleY_with_distance(position_, -1, distance, 0, 0);
    if (headingBlend_ > 0) {
        --headingBlend_;
        // Has to precede the blend, or a heading on the far side of the half turn would be swung
        // all the way round.
        check_hakan_angle();
        angles_.y += (targetHeading_ - angles_.y) / (float(headingBlend_) * 0.25f + 1);
        moveHeading_ = angles_.y;
    } else {
        angles_.y = targetHeading_;
    }
}

void TEnemyGerris::strike() {
    // With no sight shown nothing is struck, but the attack goes on to its end all the same, or
    // it would hold every other water enemy back until this one dies.
    if (anySightOn()) {
        const float degrees = 25 + 15 * randomUnit();
        // A roll of 25 to 40 degrees, taken back by one radian for variant 1 so that the slash
        // leans the other way.
        const float roll = _sMath::degreesToRadians(degrees) - (variant_ == 1 ? 1.0f : 0.0f);
        const bool hit =
            modules.attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_SLASH,
                                     HVZEnemyAttackModule::ATTACK_POSTYPE_WORLD, position_, roll);
        if (hit && member_ >= 0 && group_root)
            group_root->add_attack_success_count(getGroupID(), groupKind_);
    }
    // Set on a miss as well, because the recovery sequence starts its count in phase 4 alone.
    phase_ = 4;
    setDamping(0.98f);
}

void TEnemyGerris::attackFrame() {
    const int32_t leap = mode_ == kAttackingStraight ? kAttack3A
                         : pattern2_                 ? kAttack2A
                                                     : kAttack1A;
    // A leap, its hit and its recovery are consecutive moves, each a plain and mirrored pair,
    // hence the steps of 2.
    const int32_t hit = leap + 2;
    const int32_t recover = leap + 4;
    HVZEnemySOModule& so = modules.so;
    if (isSequence(leap)) {
        if (check_frame_step_over(leap, 0))
            so.setFrameSpeed(get_attack_speed());
        if (phase_ >= 1 && phase_ <= 3)
            chase(true);
    } else if (isSequence(hit)) {
        if (check_frame_step_over(hit, 0)) {
            // Set again at the start of the hit, so that an earlier success by another member
            // already counts.
            so.setFrameSpeed(get_attack_speed());
            if (attackType_ <= 1 && pattern2_)
                lateralDrift_ = variant_ == 0 ? 1.0f : -1.0f;
        }
        if (phase_ == 3) {
            chase(false);
            // The chase comes before the strike, and the strike moves the phase on, so this is the
            // last frame tied to the camera; after it the enemy glides on with the velocity it
            // had.
            if (check_frame_step_over(hit, 10))
                strike();
        }
        if (phase_ >= 4 && lateralDrift_ != 0) {
            lateral_ += lateralDrift_;
            lateralDrift_ *= 0.9f;
        }
    } else if (isSequence(recover) && phase_ == 4) {
        // Moving to phase 5 keeps this from starting the count again. The last pose is held for 60
        // updates, this one included, as the count is taken down later in the same call.
        recovery_ = 60;
        so.holdFinished = true;
        setDamping(0.98f);
        phase_ = 5;
    }
}

void TEnemyGerris::ebProcessSequenceFunc() {
    HVZEnemySOModule& so = modules.so;
    if (mode_ == kDead) {
        // The dying body meets the water at frames 20 and 56 of its clip, and each splash takes a
        // quarter of its speed: 8 falls to 6 and then to 4.5, apart from the damping.
        if (check_frame_step_over(kDead1, 20)) {
            if (g_pFandrell)
                g_pFandrell->beginSpecialEffectP(kSpecialSplashMedium, position_);
            hvzAudio_request3d_add_base(kCueSplash, 0, position_);
            velocity_ *= 0.75f;
        }
        if (check_frame_step_over(kDead1, 56)) {
            if (g_pFandrell)
                g_pFandrell->beginSpecialEffectP(kSpecialSplashLarge, position_);
            velocity_ *= 0.75f;
        }
        // The dead take no strokes and finish no attack.
        return;
    }
    if ((isSequence(kWait) && check_frame_step_over(kWait, 3)) ||
        (isSequence(kRewait) && check_frame_step_over(kRewait, 3)))
        stroke(kWait);
    else if (check_frame_step_over(kWait2, 3))
        stroke(kWait2);

    if (mode_ == kAttacking || mode_ == kAttackingStraight)
        attackFrame();

    // Ending the recovery releases the held pose and the attack; the return to waiting is left to
    // ebAnimLoopFunc.
    if (recovery_ > 0 && --recovery_ == 0) {
        so.holdFinished = false;
        modules.attack.endAttack();
        mode_ = kBackToSkating;
    }
}

void TEnemyGerris::ebProcessTransformPreFunc() {
    modules.move.velocity = velocity_;
    check_hakan_angle();
    // Turns through 5 percent of what is left on each call, so 14 calls leave about half of the
    // angle.
    angles_.y += (targetHeading_ - angles_.y) * 0.05f;
    const _sMatrix34 turned = _sMatrix34::rotationYXZ(angles_);
    _sMatrix34& world = modules.so.getWorldMatrix();
    world = turned * orientation_.inverseRigid() * world;
    orientation_ = turned;
}

void TEnemyGerris::ebProcessPostFunc() {
    if (member_ >= 0 && mode_ == kSkating && group_root) {
        // Offered only while skating, so an attacking, returning or dead enemy is not put forward.
        // The world matrix is read because position_ dates from the start of the update.
        group_root->entry_near(getGroupID(), groupKind_, member_,
                               modules.so.getWorldMatrix().translation());
    }
}

void TEnemyGerris::beginAttackPattern() {
    HVZEnemyModules& m = modules;
    m.attack.beginAttack();
    m.so.clearStack();
    // Gives back a share of the life lost before the attack: at 0.67, 40 of 100 becomes 80.2.
    m.life.life += (m.life.lifeMax - m.life.life) * fraud_recovery;
    lateralDrift_ = 0;
    lateral_ = -10 + 20 * randomUnit();
    int32_t first = kAttack3A;
    // Types 0 and 1 pick one of two side attacks at random. The others take the straight one,
    // where pattern2_ keeps its old value; that does no harm, since mode_ is tested before it.
    if (attackType_ == 0 || attackType_ == 1) {
        mode_ = kAttacking;
        pattern2_ = int32_t(_sRandom::getRandMT_U32() & 1);
        if (pattern2_) {
            first = kAttack2A;
            lateral_ = variant_ == 0 ? -3.0f : 3.0f;
        } else {
            first = kAttack1A;
        }
    } else {
        mode_ = kAttackingStraight;
    }
    // The old queue was cleared above, so leap, hit, recovery and the second wait follow in
    // exactly this order.
    m.so.setSequenceForce(own(first));
    m.so.enqueueSequence(own(first + 2));
    m.so.enqueueSequence(own(first + 4));
    // Must be 0 before ebProcessAIFunc sees frame 0 of the leap, or the blends are not started and
    // the attack does not get under way.
    phase_ = 0;
    m.so.enqueueSequence(own(kWait2));
}

void TEnemyGerris::ebAnimLoopFunc() {
    HVZEnemySOModule& so = modules.so;
    // Damage sequences loop, so without this request the wait queued behind them would not be
    // reached.
    if (so.getCurrentSequenceCategory() == kSequenceDamage)
        so.requestAdvance();
    if (mode_ != kSkating && mode_ != kBackToSkating)
        return;
    // Once the named area is reached no new attack begins; an enemy coming back from one just
    // returns to skating.
    if (ahead_) {
        if (mode_ == kBackToSkating) {
            so.setSequenceForce(own(kWait));
            mode_ = kSkating;
        }
        return;
    }
    // A strider outside every group is never elected, though the registry's "none" is -1 too.
    const bool elected =
        member_ >= 0 && group_root && group_root->get_near(getGroupID(), groupKind_) == member_;
    // Starts only when nobody is attacking and the last election chose this member; on winning,
    // even an enemy still returning goes straight into the leap.
    if (getInAttackNum() == 0 && elected) {
        beginAttackPattern();
    } else if (mode_ == kBackToSkating) {
        so.setSequenceForce(own(kWait));
        mode_ = kSkating;
    }
}

void TEnemyGerris::decLifeFunc(float& damage) {
    // Outside an attack damage is halved but is at least 1: 10 becomes 5, and 1.5 becomes 1.
    // During an attack it counts in full.
    if (mode_ < kAttacking || mode_ > 7)
        damage = std::max(damage * 0.5f, 1.0f);
}

void TEnemyGerris::beginDamageFunc() {
    HVZEnemySOModule& so = modules.so;
    // A hit does not restart a damage sequence or break off an attack.
    if (so.getCurrentSequenceCategory() == kSequenceDamage || (mode_ >= kAttacking && mode_ <= 7))
        return;
    so.clearStack();
    // One of four damage moves, picked by two random bits; the factor 2 steps over the mirrored
    // versions.
    so.requestSequence(own(kDamage1 + 2 * int32_t(_sRandom::getRandMT_U32() & 3)));
    so.enqueueSequence(own(kWait2));
}

void TEnemyGerris::beginDeathFunc() {
    HVZEnemyModules& m = modules;
    m.so.clearStack();
    m.so.requestSequence(own(kDead1));
    m.attack.endAttack();
    // Tested before mode_ becomes kDead below, as afterwards there would be no telling that it was
    // attacking.
    if (mode_ >= kAttacking && mode_ <= 7) {
        const _sMatrix34& camera = gameCameraMatrix();
        // Shot in its leap, it dies going at the players as fast as it leapt, and the push back
        // took only a part of that: its body glided on through their eyes and filled the picture.
        // It keeps its way across the view, loses its way at the eye, and is pushed back.
        const _sVector3d atTheEye = camera.transformDirection({0, 0, 1});
        // Only the part toward the eye is removed: 10 toward it and 4 across leaves the 4, and the
        // next line adds 7 away from it. A body already moving away keeps all its velocity.
        velocity_ -= atTheEye * std::max(dot(velocity_, atTheEye), 0.f);
        velocity_ += camera.transformDirection({0, 0, -7});
    }
    mode_ = kDead;
    setDamping(0.98f);
    // Leaves at once and not when the body is gone, so the dead no longer count as members.
    leaveGroup();
    m.life.fadeFrames = 0;
}

void TEnemyGerris::beginTerminateFunc() {
    leaveGroup();
}

void TEnemyGerris::beginAttackFunc() {
    HVZEnemyCameraModule& camera = modules.camera;
    // Raises the camera priority from 1 to 3 for the attack; endAttackFunc puts it back to 1 and
    // clears the offset.
    camera.setPriority(3);
    camera.weight = 50;
    camera.duration = 1;
    camera.offset = {0, 10, 0};
}

void TEnemyGerris::endAttackFunc() {
    modules.camera.setPriority(1);
    modules.camera.offset = {};
}

CueId TEnemyGerris::getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) {
    switch (item) {
    case HVZEnemySoundModule::SE_APPEAR:
        return 0xFF3E06;
    case HVZEnemySoundModule::SE_ATTACK_HIT:
        return 0x4131800;
    case HVZEnemySoundModule::SE_HIT_LIGHT:
    case HVZEnemySoundModule::SE_HIT_MEDIUM:
    case HVZEnemySoundModule::SE_HIT_HEAVY:
        // A hit sounds twice: this cue is played here and the returned one is left to the caller.
        // Asking for a hit item is therefore not a mere query.
        hvzAudio_request3d_add_base(kCueShotHit, 0, position_);
        return 0xFF3E0A;
    case HVZEnemySoundModule::SE_DEATH:
        return 0xFF3E0F;
    default:
        return kNoCue;
    }
}
