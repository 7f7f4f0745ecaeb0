/*
 * Runs one arm of the plant boss, from its waking to its sleep. The boss wakes an arm through
 * set_wakeup_child_arm_a(), which has reinit() choose the sequences, the sights and a starting
 * state; after that runState() moves the state on by the sequence playing, the result of the sight
 * and the one-frame `next` signal. ebProcessSequenceFunc() ties sounds, effects, animation stops
 * and the captives to animation frames. Both work with hold_timer, state and cur_sequence, so a
 * change to one has to be checked against the other.
 */
#include "game/enemy/plant/plant_arm_a.h"

#include "engine/math/random.h"
#include "game/core/console.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/plant/plant_boss.h"
#include "game/enemy/plant/plant_parts.h"
#include "game/player/camera/game_camera.h"
#include "game/player/player.h"
#include "game/score/effect_bridge.h"
#include "game/sound/cues.h"

namespace {

constexpr int32_t kWaitBlend = 20;

// A sequence refers to a clip by its position here, and the left clips come before the right ones,
// the reverse of the sequence order. BIRTH_R1 therefore plays clip 3, reb_r01, and BIRTH_L1 plays
// clip 0.
constexpr SAnimationTable Animation_PlantArmA[] = {
    {"kw_plant_a_reb_l01.oxa"},   {"kw_plant_a_reb_l02.oxa"},   {"kw_plant_a_reb_l03.oxa"},
    {"kw_plant_a_reb_r01.oxa"},   {"kw_plant_a_reb_r02.oxa"},   {"kw_plant_a_reb_r03.oxa"},
    {"kw_plant_a_at2_l01a.oxa"},  {"kw_plant_a_at2_l02a.oxa"},  {"kw_plant_a_at2_l03aa.oxa"},
    {"kw_plant_a_at2_l03ab.oxa"}, {"kw_plant_a_at2_r01a.oxa"},  {"kw_plant_a_at2_r02a.oxa"},
    {"kw_plant_a_at2_r03aa.oxa"}, {"kw_plant_a_at2_r03ab.oxa"}, {"kw_plant_a_at2_l01b.oxa"},
    {"kw_plant_a_at2_l02b.oxa"},  {"kw_plant_a_at2_l03b.oxa"},  {"kw_plant_a_at2_r01b.oxa"},
    {"kw_plant_a_at2_r02b.oxa"},  {"kw_plant_a_at2_r03b.oxa"},  {"kw_plant_a_dam_l01.oxa"},
    {"kw_plant_a_dam_l02.oxa"},   {"kw_plant_a_dam_l03.oxa"},   {"kw_plant_a_dam_r01.oxa"},
    {"kw_plant_a_dam_r02.oxa"},   {"kw_plant_a_dam_r03.oxa"},   {"kw_plant_a_at_l01a.oxa"},
    {"kw_plant_a_at_l02a.oxa"},   {"kw_plant_a_at_l03a.oxa"},   {"kw_plant_a_at_r01a.oxa"},
    {"kw_plant_a_at_r02a.oxa"},   {"kw_plant_a_at_r03a.oxa"},   {"kw_plant_a_at_l01b.oxa"},
    {"kw_plant_a_at_l02b.oxa"},   {"kw_plant_a_at_l03b.oxa"},   {"kw_plant_a_at_r01b.oxa"},
    {"kw_plant_a_at_r02b.oxa"},   {"kw_plant_a_at_r03b.oxa"},   {"kw_plant_a_at_l01c.oxa"},
    {"kw_plant_a_at_l02c.oxa"},   {"kw_plant_a_at_l03c.oxa"},   {"kw_plant_a_at_r01c.oxa"},
    {"kw_plant_a_at_r02c.oxa"},   {"kw_plant_a_at_r03c.oxa"},   {"kw_plant_a_at3_l02.oxa"},
    {"kw_plant_a_at3_l01.oxa"},   {"kw_plant_a_at3_l03.oxa"},   {"kw_plant_a_at3_r01.oxa"},
    {"kw_plant_a_at3_r02.oxa"},   {"kw_plant_a_at3_r03.oxa"},   {"tt_plant_a_at4_l01a.oxa"},
    {"tt_plant_a_at4_l02a.oxa"},  {"tt_plant_a_at4_l03a.oxa"},  {"tt_plant_a_at4_r01a.oxa"},
    {"tt_plant_a_at4_r02a.oxa"},  {"tt_plant_a_at4_r03a.oxa"},  {"tt_plant_a_at4_l01b.oxa"},
    {"tt_plant_a_at4_l02b.oxa"},  {"tt_plant_a_at4_l03b.oxa"},  {"tt_plant_a_at4_r01b.oxa"},
    {"tt_plant_a_at4_r02b.oxa"},  {"tt_plant_a_at4_r03b.oxa"},  {"tt_plant_a_at4_l01c.oxa"},
    {"tt_plant_a_at4_l02c.oxa"},  {"tt_plant_a_at4_l03c.oxa"},  {"tt_plant_a_at4_r01c.oxa"},
    {"tt_plant_a_at4_r02c.oxa"},  {"tt_plant_a_at4_r03c.oxa"},  {"tt_plant_a_at4_l03d.oxa"},
    {"tt_plant_a_at4_l03e.oxa"},  {"tt_plant_a_at4_l03f.oxa"},  {"tt_plant_a_at4_r03d.oxa"},
    {"tt_plant_a_at4_r03e.oxa"},  {"tt_plant_a_at4_r03f.oxa"},  {"tt_plant_a_dam4_l03.oxa"},
    {"tt_plant_a_dam4_r03.oxa"},
};

constexpr const char* Anim_PlantArmA_NameTbl[] = {
    "reb_l01",  "reb_l02",   "reb_l03",   "reb_r01",  "reb_r02",  "reb_r03",   "at2_l01a",
    "at2_l02a", "at2_l03aa", "at2_l03ab", "at2_r01a", "at2_r02a", "at2_r03aa", "at2_r03ab",
    "at2_l01b", "at2_l02b",  "at2_l03b",  "at2_r01b", "at2_r02b", "at2_r03b",  "dam_l01",
    "dam_l02",  "dam_l03",   "dam_r01",   "dam_r02",  "dam_r03",  "at_l01a",   "at_l02a",
    "at_l03a",  "at_r01a",   "at_r02a",   "at_r03a",  "at_l01b",  "at_l02b",   "at_l03b",
    "at_r01b",  "at_r02b",   "at_r03b",   "at_l01c",  "at_l02c",  "at_l03c",   "at_r01c",
    "at_r02c",  "at_r03c",   "at3_l02",   "at3_l01",  "at3_l03",  "at3_r01",   "at3_r02",
    "at3_r03",  "at4_l01a",  "at4_l02a",  "at4_l03a", "at4_r01a", "at4_r02a",  "at4_r03a",
    "at4_l01b", "at4_l02b",  "at4_l03b",  "at4_r01b", "at4_r02b", "at4_r03b",  "at4_l01c",
    "at4_l02c", "at4_l03c",  "at4_r01c",  "at4_r02c", "at4_r03c", "at4_l03d",  "at4_l03e",
    "at4_l03f", "at4_r03d",  "at4_r03e",  "at4_r03f", "dam4_l03", "dam4_r03",  "END"};

// Entry 50, at4_l01a, is the first whose file name begins with tt_plant_a_, and that is the number
// given here. A clip inserted before it shifts this number and the later clip indices in the
// sequence table.
static_assert(plantAnimationsFollowShortNames(Animation_PlantArmA, Anim_PlantArmA_NameTbl,
                                              "kw_plant_a_", 50, "tt_plant_a_"));

// The code counts on this order: blocks of six run R1, R2, R3, L1, L2, L3, so a block's first
// number plus the arm's slot is its sequence. WAIT starts at 6, and slot 2 waits in sequence 8.
// The category matters too, because runState() recognises the end of a birth, a lash or a seeding
// by the return to kSequenceNormal; GROUND_01 shares that category with the waits.
constexpr SSequence Sequence_PlantArmA[] = {
    enemySequence(kSequenceAppear, {playOnce(3, kCut)}),           // BIRTH_R1
    enemySequence(kSequenceAppear, {playOnce(4, kCut)}),           // BIRTH_R2
    enemySequence(kSequenceAppear, {playOnce(5, kCut)}),           // BIRTH_R3
    enemySequence(kSequenceAppear, {playOnce(0, kCut)}),           // BIRTH_L1
    enemySequence(kSequenceAppear, {playOnce(1, kCut)}),           // BIRTH_L2
    enemySequence(kSequenceAppear, {playOnce(2, kCut)}),           // BIRTH_L3
    enemySequence(kSequenceNormal, {playLoop(10, kWaitBlend)}),    // WAIT_R1
    enemySequence(kSequenceNormal, {playLoop(11, kWaitBlend)}),    // WAIT_R2
    enemySequence(kSequenceNormal, {playLoop(12, kWaitBlend)}),    // WAIT_R3
    enemySequence(kSequenceNormal, {playLoop(6, kWaitBlend)}),     // WAIT_L1
    enemySequence(kSequenceNormal, {playLoop(7, kWaitBlend)}),     // WAIT_L2
    enemySequence(kSequenceNormal, {playLoop(8, kWaitBlend)}),     // WAIT_L3
    enemySequence(kSequenceNormal, {playLoop(13, kWaitBlend)}),    // WAIT_R3_
    enemySequence(kSequenceNormal, {playLoop(9, kWaitBlend)}),     // WAIT_L3_
    enemySequence(kSequenceAttack, {playOnce(17, kDefaultBlend)}), // ATTACK_R1
    enemySequence(kSequenceAttack, {playOnce(18, kDefaultBlend)}), // ATTACK_R2
    enemySequence(kSequenceAttack, {playOnce(19, kDefaultBlend)}), // ATTACK_R3
    enemySequence(kSequenceAttack, {playOnce(14, kDefaultBlend)}), // ATTACK_L1
    enemySequence(kSequenceAttack, {playOnce(15, kDefaultBlend)}), // ATTACK_L2
    enemySequence(kSequenceAttack, {playOnce(16, kDefaultBlend)}), // ATTACK_L3
    enemySequence(kSequenceNormal, {playOnce(29, kDefaultBlend)}), // GROUND_01_R1
    enemySequence(kSequenceNormal, {playOnce(30, kDefaultBlend)}), // GROUND_01_R2
    enemySequence(kSequenceNormal, {playOnce(31, kDefaultBlend)}), // GROUND_01_R3
    enemySequence(kSequenceNormal, {playOnce(26, kDefaultBlend)}), // GROUND_01_L1
    enemySequence(kSequenceNormal, {playOnce(27, kDefaultBlend)}), // GROUND_01_L2
    enemySequence(kSequenceNormal, {playOnce(28, kDefaultBlend)}), // GROUND_01_L3
    enemySequence(kSequenceAppearAttack, {playLoop(35, kCut)}),    // GROUND_02_R1
    enemySequence(kSequenceAppearAttack, {playLoop(36, kCut)}),    // GROUND_02_R2
    enemySequence(kSequenceAppearAttack, {playLoop(37, kCut)}),    // GROUND_02_R3
    enemySequence(kSequenceAppearAttack, {playLoop(32, kCut)}),    // GROUND_02_L1
    enemySequence(kSequenceAppearAttack, {playLoop(33, kCut)}),    // GROUND_02_L2
    enemySequence(kSequenceAppearAttack, {playLoop(34, kCut)}),    // GROUND_02_L3
    enemySequence(kSequenceAppear, {playOnce(41, kCut)}),          // GROUND_03_R1
    enemySequence(kSequenceAppear, {playOnce(42, kCut)}),          // GROUND_03_R2
    enemySequence(kSequenceAppear, {playOnce(43, kCut)}),          // GROUND_03_R3
    enemySequence(kSequenceAppear, {playOnce(38, kCut)}),          // GROUND_03_L1
    enemySequence(kSequenceAppear, {playOnce(39, kCut)}),          // GROUND_03_L2
    enemySequence(kSequenceAppear, {playOnce(40, kCut)}),          // GROUND_03_L3
    enemySequence(kSequenceAppear, {playLoop(23, kCut)}),          // DEAD_R1
    enemySequence(kSequenceAppear, {playLoop(24, kCut)}),          // DEAD_R2
    enemySequence(kSequenceAppear, {playLoop(25, kCut)}),          // DEAD_R3
    enemySequence(kSequenceAppear, {playLoop(20, kCut)}),          // DEAD_L1
    enemySequence(kSequenceAppear, {playLoop(21, kCut)}),          // DEAD_L2
    enemySequence(kSequenceAppear, {playLoop(22, kCut)}),          // DEAD_L3
    enemySequence(kSequenceAppear, {playOnce(47, kDefaultBlend)}), // SEED_R1
    enemySequence(kSequenceAppear, {playOnce(48, kDefaultBlend)}), // SEED_R2
    enemySequence(kSequenceAppear, {playOnce(49, kDefaultBlend)}), // SEED_R3
    enemySequence(kSequenceAppear, {playOnce(44, kDefaultBlend)}), // SEED_L1
    enemySequence(kSequenceAppear, {playOnce(45, kDefaultBlend)}), // SEED_L2
    enemySequence(kSequenceAppear, {playOnce(46, kDefaultBlend)}), // SEED_L3
    enemySequence(kSequenceAppear, {playOnce(53, kDefaultBlend)}), // CATCH_01_R1
    enemySequence(kSequenceAppear, {playOnce(54, kDefaultBlend)}), // CATCH_01_R2
    enemySequence(kSequenceAppear, {playOnce(55, kDefaultBlend)}), // CATCH_01_R3
    enemySequence(kSequenceAppear, {playOnce(50, kDefaultBlend)}), // CATCH_01_L1
    enemySequence(kSequenceAppear, {playOnce(51, kDefaultBlend)}), // CATCH_01_L2
    enemySequence(kSequenceAppear, {playOnce(52, kDefaultBlend)}), // CATCH_01_L3
    enemySequence(kSequenceAppear, {playLoop(59, kCut)}),          // CATCH_02_R1
    enemySequence(kSequenceAppear, {playLoop(60, kCut)}),          // CATCH_02_R2
    enemySequence(kSequenceAppear, {playLoop(61, kCut)}),          // CATCH_02_R3
    enemySequence(kSequenceAppear, {playLoop(56, kCut)}),          // CATCH_02_L1
    enemySequence(kSequenceAppear, {playLoop(57, kCut)}),          // CATCH_02_L2
    enemySequence(kSequenceAppear, {playLoop(58, kCut)}),          // CATCH_02_L3
    enemySequence(kSequenceAppear, {playOnce(65, kCut)}),          // CATCH_03_R1
    enemySequence(kSequenceAppear, {playOnce(66, kCut)}),          // CATCH_03_R2
    enemySequence(kSequenceAppear, {playOnce(67, kCut)}),          // CATCH_03_R3
    enemySequence(kSequenceAppear, {playOnce(62, kCut)}),          // CATCH_03_L1
    enemySequence(kSequenceAppear, {playOnce(63, kCut)}),          // CATCH_03_L2
    enemySequence(kSequenceAppear, {playOnce(64, kCut)}),          // CATCH_03_L3
    enemySequence(kSequenceAppear, {playOnce(71, kDefaultBlend)}), // CATCH_04_R3
    enemySequence(kSequenceAppear, {playLoop(72, kCut)}),          // CATCH_05_R3
    enemySequence(kSequenceAppear, {playOnce(73, kCut)}),          // CATCH_06_R3
    enemySequence(kSequenceAppear, {playOnce(75, kCut)}),          // DAMAGE_R3
    enemySequence(kSequenceAppear, {playOnce(68, kDefaultBlend)}), // CATCH_04_L3
    enemySequence(kSequenceAppear, {playLoop(69, kCut)}),          // CATCH_05_L3
    enemySequence(kSequenceAppear, {playOnce(70, kCut)}),          // CATCH_06_L3
    enemySequence(kSequenceAppear, {playOnce(74, kCut)}),          // DAMAGE_L3
};

constexpr const char* Sequence_PlantArmA_NameTbl[] = {
    "BIRTH_R1",     "BIRTH_R2",     "BIRTH_R3",     "BIRTH_L1",     "BIRTH_L2",     "BIRTH_L3",
    "WAIT_R1",      "WAIT_R2",      "WAIT_R3",      "WAIT_L1",      "WAIT_L2",      "WAIT_L3",
    "WAIT_R3_",     "WAIT_L3_",     "ATTACK_R1",    "ATTACK_R2",    "ATTACK_R3",    "ATTACK_L1",
    "ATTACK_L2",    "ATTACK_L3",    "GROUND_01_R1", "GROUND_01_R2", "GROUND_01_R3", "GROUND_01_L1",
    "GROUND_01_L2", "GROUND_01_L3", "GROUND_02_R1", "GROUND_02_R2", "GROUND_02_R3", "GROUND_02_L1",
    "GROUND_02_L2", "GROUND_02_L3", "GROUND_03_R1", "GROUND_03_R2", "GROUND_03_R3", "GROUND_03_L1",
    "GROUND_03_L2", "GROUND_03_L3", "DEAD_R1",      "DEAD_R2",      "DEAD_R3",      "DEAD_L1",
    "DEAD_L2",      "DEAD_L3",      "SEED_R1",      "SEED_R2",      "SEED_R3",      "SEED_L1",
    "SEED_L2",      "SEED_L3",      "CATCH_01_R1",  "CATCH_01_R2",  "CATCH_01_R3",  "CATCH_01_L1",
    "CATCH_01_L2",  "CATCH_01_L3",  "CATCH_02_R1",  "CATCH_02_R2",  "CATCH_02_R3",  "CATCH_02_L1",
    "CATCH_02_L2",  "CATCH_02_L3",  "CATCH_03_R1",  "CATCH_03_R2",  "CATCH_03_R3",  "CATCH_03_L1",
    "CATCH_03_L2",  "CATCH_03_L3",  "CATCH_04_R3",  "CATCH_05_R3",  "CATCH_06_R3",  "DAMAGE_R3",
    "CATCH_04_L3",  "CATCH_05_L3",  "CATCH_06_L3",  "DAMAGE_L3",    "END"};

constexpr const char* kTip = "j_syokusyututa_a1";

constexpr HVZEnemyCollisionModelModule::SDataTable Collision_PlantArmA[] = {
    {"su_plant_syokusyu_a_col/col_colli_j_syokusyututa_a1.pbo", "j_syokusyututa_a1"},
    {"su_plant_syokusyu_a_col/col_colli_j_syokusyututa_a2.pbo", "j_syokusyututa_a2"},
    {"su_plant_syokusyu_a_col/col_colli_j_syokusyututa_a3.pbo", "j_syokusyututa_a3"},
    {"su_plant_syokusyu_a_col/col_colli_j_syokusyututa_a4.pbo", "j_syokusyututa_a4"},
    {"su_plant_syokusyu_a_col/col_colli_j_syokusyututa_a5.pbo", "j_syokusyututa_a5"},
    {"su_plant_syokusyu_a_col/col_colli_j_syokusyututa_a6.pbo", "j_syokusyututa_a6"},
    {"su_plant_syokusyu_a_col/col_colli_j_syokusyututa_a7.pbo", "j_syokusyututa_a7"},
    {"su_plant_syokusyu_a_col/col_colli_j_pelvis.pbo", "j_pelvis"},
    {"su_plant_syokusyu_a_col/col_colli_j_syokusyu_a1.pbo", "j_syokusyu_a1"},
    {"su_plant_syokusyu_a_col/col_colli_j_syokusyu_a2.pbo", "j_syokusyu_a2"},
    {"su_plant_syokusyu_a_col/col_colli_j_syokusyu_b1.pbo", "j_syokusyu_b1"},
    {"su_plant_syokusyu_a_col/col_colli_j_syokusyu_b2.pbo", "j_syokusyu_b2"},
};

// The point 6 along the tip joint is also where set_camera() looks for slots other than L1 and
// what get_child_pos_for_seed() answers, so these offsets belong together.
constexpr PlantSightRecord SightData_PlantArmA_1[] = {
    {"j_syokusyututa_a1", {6, 0, 0}, 10},
    {"j_syokusyututa_a4", {0, 0, 0}, 10},
};
constexpr PlantSightRecord SightData_PlantArmA_2[] = {
    {"j_syokusyututa_a1", {6, 0, 0}, 10},
};
/// By wake-up type: two sights, or one.
constexpr std::span<const PlantSightRecord> SightData_PlantArmA_HeaderTable[] = {
    SightData_PlantArmA_1, SightData_PlantArmA_2, SightData_PlantArmA_1, SightData_PlantArmA_2,
    SightData_PlantArmA_1, SightData_PlantArmA_2, SightData_PlantArmA_1, SightData_PlantArmA_1,
};
// Eight types, 0 to 7. reinit() also accepts -1, which has no entry here and borrows that of type
// 0.
constexpr int32_t kWakeUpTypes = int32_t(std::size(SightData_PlantArmA_HeaderTable));

// Animation frames of the cues, by slot.
using SlotFrames = std::array<float, 6>;
// Slot 1, for instance, sounds its birth at frame 10. The GROUND_01 and SEED sequences use the
// same row for their first sway.
constexpr SlotFrames sound_frame_birth_a = {0, 10, 20, 35, 15, 40};
constexpr SlotFrames sound_frame_wait_a = {0, 19.2f, 39.6f, 79.2f, 100.8f, 60};
constexpr SlotFrames sound_frame_attack_a = {105, 109, 98, 102, 95, 91};
constexpr SlotFrames sound_frame_earth_a = {107, 90, 108, 103, 100, 103};
constexpr SlotFrames sound_frame_seed_a = {105, 109, 98, 102, 95, 91};
constexpr SlotFrames sound_frame_2p_start_a = {0, 40, 82.5f, 165, 210, 125};
constexpr SlotFrames sound_frame_2p_loop_a = {0, 20.8f, 42.9f, 85.8f, 109.2f, 65};
constexpr SlotFrames sound_frame_2p_end_a = {0, 38.4f, 79.2f, 158.4f, 201.6f, 120};

constexpr CueId kCueBirth = 0x1F71540C;
constexpr CueId kCueSway = 0xFF1E03;
constexpr CueId kCueLash = 0xFF540F;
constexpr CueId kCueEarth = 0x1F721E0E;
constexpr CueId kCueRise = 0x1F721E11;
constexpr CueId kCueShotDown = 0xFF5410;
// Used twice: runState() deals the hit at this frame of the lash, and ebProcessSequenceFunc()
// stops the animation there.
constexpr float kAttackFrame = 40;
constexpr float kCaptureFrame = 60;
constexpr float kBiteFrame = 48;
constexpr int32_t kHeldForDeath = 0xFFFF;

// An arm made this way has no boss and slot -1, a slot that reinit() turns down.
HVZEnemyBase* createArmA(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return new_EnemyPlantArmA(matrix, options, nullptr, kNoTask, -1);
}

const EnemyRegistration kRegistration({.kind = kEnemyPlantArmA, .create = createArmA});

} // namespace

constinit const EnemyData EnemyPlantArmAData = {
    .kind = kEnemyPlantArmA,
    .model = "su_plant_syokusyu_a.zfo",
    .sequences = Sequence_PlantArmA,
    .animations = Animation_PlantArmA,
    .collisions = Collision_PlantArmA,
    .sequenceNames = Sequence_PlantArmA_NameTbl,
};

TEnemyPlantArmA::TEnemyPlantArmA(const _sMatrix34& /*matrix*/, const HVZEnemyOptionData* options,
                                 const _sMatrix34* parent, TaskHandle boss, int32_t slot)
    : PlantChildTask(kEnemyPlantArmA, boss) {
    active = false;
    setUpChild(EnemyPlantArmAData, parent, boss, slot, std::size(SightData_PlantArmA_1));
    collision.init(EnemyPlantArmAData.collisions);
    sight_set = SightData_PlantArmA_HeaderTable[0];
    parseOptionData(options);
    unlink();
}

HVZEnemyBase* new_EnemyPlantArmA(const _sMatrix34& /*matrix*/, const HVZEnemyOptionData* options,
                                 const _sMatrix34* parent, TaskHandle boss, int32_t slot) {
    // Its place comes from the boss in every frame.
    return new TEnemyPlantArmA(_sMatrix34::unit, options, parent, boss, slot);
}

HVZEnemyBase* new_EnemyPlantArmA(const _sVector3d& /*position*/,
                                 const HVZEnemyOptionData* /*options*/) {
    g_dbgConsole.errPrintf("Can't Create. Sorry (%s)\n", "EnemyPlantArmA");
    return nullptr;
}

// `next` is cleared on both ways out and so lasts for one calc() at most. A signal that comes
// while the state has no use for it is lost and has to be given again.
void TEnemyPlantArmA::calc() {
    if (!beginFrame()) {
        next = false;
        return;
    }
    modules.calc();
    if (TEnemyBossPlant* boss = findBoss(); boss && isCapturing())
        boss->calcDunmoVeliah();
    endFrame(true);
    next = false;
}

void TEnemyPlantArmA::draw() {
    if (sleeping)
        return;
    modules.draw();
    if (TEnemyBossPlant* boss = findBoss(); boss && isCapturing())
        boss->drawDunmoVeliah();
}

// Only the third slots have a second wait. With wait_variant at 1, sequence 8 becomes 12 and
// sequence 11 becomes 13; other numbers come back unchanged. redraw tosses for the variant again,
// whereas false repeats the last toss, so that a queued wait matches the one before.
int32_t TEnemyPlantArmA::get_sequence_no(int32_t sequence, bool redraw) {
    if (redraw)
        wait_variant = int32_t(_sRandom::getRandMT_U32() & 1);
    if (sequence == kWait + kSlotR3)
        return wait_variant == 1 ? kWaitR3b : sequence;
    if (sequence == kWait + kSlotL3)
        return wait_variant == 1 ? kWaitL3b : sequence;
    return sequence;
}

// Prepares the arm for one wake-up and answers false, with nothing changed, when the type is past
// the table or the arm has no valid slot. The type fixes the path through runState(): 2 starts at
// state 5, 3 at state 8, 4 at state 12, the rest at 0.
bool TEnemyPlantArmA::reinit(int32_t type) {
    if (type >= kWakeUpTypes || index < 0 || index >= int32_t(sight_radius.size()))
        return false;
    HVZEnemySOModule& so = modules.so;
    so.setWorldMatrix(&joint_matrix);
    position = joint_matrix.translation();
    // setPosition() also sets the last position, so the jump from the old place does not count as
    // movement.
    modules.move.setPosition(position);
    if (_sTree* tree = so.getTree())
        tree->setFilterColor(_sSerial::_sColor8(kWhite));
    local_matrix = _sMatrix34::unit;
    wait_variant = int32_t(_sRandom::getRandMT_U32() & 1);

    const int32_t plainWait = kWait + index;
    // A sleeping arm grows first, and the rest follows; an awake one starts on the rest at once.
    const bool birth = sleeping;
    auto play = [&](std::initializer_list<int32_t> rest) {
        so.clearStack();
        auto it = rest.begin();
        if (birth) {
            so.requestSequence(kBirth + index, AnimationSequencer::kOwnPriority);
        } else {
            so.requestSequence(*it++, AnimationSequencer::kOwnPriority);
        }
        // After a birth the iterator has not moved, so the whole list is queued; an awake arm has
        // already used the first entry.
        for (; it != rest.end(); ++it)
            so.enqueueSequence(*it);
    };
    // Goes straight into the wait, with no birth and no delay, even if the arm was asleep.
    if (type == -1) {
        requestNow(get_sequence_no(plainWait, false));
        state = 0;
        wait_timer = 0;
        sight_set = SightData_PlantArmA_HeaderTable[0];
    } else if (type == 2) {
        // For a sleeping arm in slot 0 this gives BIRTH_R1, GROUND_01_R1, GROUND_02_R1,
        // GROUND_03_R1 and a wait. GROUND_02 loops, and state 6 asks for the advance out of it.
        play({kGround1 + index, kGround2 + index, kGround3 + index,
              get_sequence_no(plainWait, false)});
        state = 5;
        wait_timer = 120;
        sight_set = SightData_PlantArmA_HeaderTable[2];
    } else if (type == 3) {
        // In the attack on two players one arm gets a sight: R3 when the boss names side 0, L3 for
        // side 1. The others, and an arm without a boss, play the plain catch with the sight off.
        // The result is cleared as well, or state 9 could report that of an earlier sight.
        sight_on = false;
        sight_result = 0;
        const TEnemyBossPlant* boss = findBoss();
        const int32_t side = boss ? boss->get_2p_attack_side() : -1;
        const int32_t wait = get_sequence_no(plainWait, birth);
        if (side == 0 && index == kSlotR3) {
            play({kCatch4R3, kCatch5R3, kCatch6R3, wait});
            sight_on = true;
        } else if (side == 1 && index == kSlotL3) {
            play({kCatch4L3, kCatch5L3, kCatch6L3, wait});
            sight_on = true;
        } else {
            play({kCatch1 + index, kCatch2 + index, kCatch3 + index, wait});
        }
        state = 8;
        wait_timer = boss ? TEnemyBossPlant::Battle2P_sight_wait : 240;
        sight_set = SightData_PlantArmA_HeaderTable[3];
    } else {
        play({get_sequence_no(plainWait, birth)});
        state = type == 4 ? 12 : 0;
        wait_timer = type == 4 ? 0 : 120;
        sight_set = SightData_PlantArmA_HeaderTable[type < 0 ? 0 : type];
    }
    // A frame of -1 lies before frame 0, so cues placed at the very first frame of a sequence are
    // still ahead.
    cur_sequence = prev_sequence = -1;
    cur_frame = prev_frame = -1.0f;
    hold_timer = 0;
    sub_timer = 0;
    body_hit = false;
    next = false;
    return true;
}

// The result goes back to 0, still open, when a sight has started. In state 2 a result of 1 leads
// to the lash and 3 to the arm's fall.
void TEnemyPlantArmA::set_sight(int32_t type) {
    if (startSight(get_sight_time(sight_time), sight_warning, sight_radius[size_t(index)], type,
                   true))
        sight_result = 0;
}

// Called in each step with an open sight, so the priority is first reset and then set again. In
// phase 1 the arms share priority 5; in other phases L1 has 4 and the rest 3.
void TEnemyPlantArmA::set_camera() {
    HVZEnemyCameraModule& camera = modules.camera;
    camera.resetPriority();
    camera.range = 300;
    if (get_boss_phase() == 1) {
        camera.setPriority(5);
        camera.duration = 1;
    } else {
        camera.setPriority(index == kSlotL1 ? 4 : 3);
        camera.duration = 0;
    }
    camera.followsBone = true;
    camera.weight = 10;
    const bool l1 = index == kSlotL1;
    const char* joint = l1 ? "j_syokusyututa_a3" : kTip;
    camera.setBoneIDByName(joint);
    const _sVector3d offset = l1 ? _sVector3d{0, 0, 0} : _sVector3d{6, 0, 0};
    camera.offset = modules.so.getNodeWorldMatrix(joint)->transformDirection(offset);
}

void TEnemyPlantArmA::reset_camera() {
    modules.camera.resetPriority();
    modules.camera.setPriority(0);
}

// Opens an attack that state 3 of runState() closes: once the queued wait brings back the normal
// category, endAttack() and relink() answer the beginAttack() and unlink() here.
void TEnemyPlantArmA::attack() {
    modules.attack.beginAttack();
    requestNow(kAttack + index);
    queue(get_sequence_no(kWait + index, false));
    unlink();
}

void TEnemyPlantArmA::dead_arm_a() {
    if (TEnemyBossPlant* boss = findBoss())
        boss->sleep_child_a(index);
}

// The order counts. The frame tracking and the sight come first because runState() decides by
// them; the camera comes last because runState() may just have opened a sight that it has to
// follow.
void TEnemyPlantArmA::ebProcessAIFunc() {
    trackFrames();
    calc_sight();
    runState();
    if (sight)
        set_camera();
    else
        reset_camera();
}

// The states form four groups: 0 to 3 for waiting, sight and lash, 5 to 7 for the attack out of
// the ground, 8 to 11 for the catch, 12 to 14 for the seeds. States 4 and 11 have no case; the arm
// stays in them until reinit(). Without a boss the phase is -1, and the rules for phases 1 and 5
// do not apply.
void TEnemyPlantArmA::runState() {
    TEnemyBossPlant* boss = findBoss();
    const int32_t phase = boss ? boss->getMode() : -1;
    switch (state) {
    case 0:
        // The timer alone is not enough: a birth in progress has another category, and the arm
        // must have reached its wait.
        if (wait_timer == 0 && category() == kSequenceNormal)
            state = 1;
        break;
    case 1:
        if (sight_on && !sight) {
            set_sight(1);
            state = 2;
        } else if (next) {
            attack();
            state = 3;
        }
        break;
    case 2:
        if (sight_result == 0) {
            if (!sight)
                state = 1;
        } else if (sight_result == 1) {
            // In phase 5, when getInAttackNum() is not 0, no lash is begun. State 3 then meets the
            // normal wait, links the arm again and returns to state 1.
            unlink();
            if (!(phase == 5 && getInAttackNum() != 0))
                attack();
            // Phases 1 and 5 switch the sight off after its result; in the others state 1 may open
            // a new one as soon as the arm is back.
            if (phase == 1 || phase == 5)
                sight_on = false;
            state = 3;
        } else if (sight_result == 3) {
            sight_on = false;
            // The DEAD sequence loops, and the end of its loop puts the arm to sleep in
            // ebAnimLoopFunc(). The boss is told here through sleep_child_a(), not by
            // dead_child(), which belongs to beginDeathFunc().
            requestNow(kDead + index);
            cueAt(kCueShotDown, kTip);
            dead_arm_a();
            if (g_pFandrell)
                g_pFandrell->beginDeathEffect(this);
            hold_timer = kHeldForDeath;
            state = 4;
        }
        break;
    case 3:
        if (category() == kSequenceNormal) {
            modules.attack.endAttack();
            relink();
            state = 1;
        } else if (check_frame_step_over(kAttack + index, kAttackFrame) && plantAnyPlayerInPlay()) {
            modules.attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_BLOW,
                                     HVZEnemyAttackModule::ATTACK_POSTYPE_SCREEN,
                                     plantScreenCentre(), 0.0f);
        }
        break;
    case 5:
        // GROUND_01 has the normal category as well, so the test here is for the looping GROUND_02
        // that follows.
        if (category() == kSequenceAppearAttack)
            state = 6;
        break;
    case 6:
        // `next` lets the loop finish and go on to GROUND_03, then to the wait, which leads to
        // state 7.
        if (next)
            modules.so.requestAdvanceAtEnd();
        if (category() == kSequenceNormal)
            state = 7;
        break;
    case 7:
        if (sight_on && !sight) {
            set_sight(1);
            state = 2;
        }
        break;
    case 8:
        if (wait_timer == 0) {
            if (sight_on && !sight)
                set_sight(2);
            state = 9;
        }
        break;
    case 9:
        if (sight_result == 1 || sight_result == 3) {
            if (boss)
                boss->send_2p_result(sight_result == 1);
            sight_on = false;
        }
        if (next) {
            for (acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
                if (player && player->isKidnap())
                    player->endKidnap(TEnemyBossPlant::Battle2P_finish_time - 40);
            }
            modules.so.clearStack();
            // lost is true without a boss as well. It selects the bite, CATCH_06, while a battle
            // result below 0 selects DAMAGE. Arms in the plain catch close with CATCH_03 either
            // way.
            const bool lost = !(boss && boss->getBattleResult() < 0);
            if (cur_sequence == kCatch4R3 || cur_sequence == kCatch5R3)
                requestNow(lost ? kCatch6R3 : kDamageR3);
            else if (cur_sequence == kCatch4L3 || cur_sequence == kCatch5L3)
                requestNow(lost ? kCatch6L3 : kDamageL3);
            else
                requestNow(kCatch3 + index);
            queue(get_sequence_no(kWait + index, false));
            state = 10;
        }
        break;
    case 10: {
        const int32_t s = cur_sequence;
        const bool closing = (s >= kCatch3 && s < kCatch3 + 6) || s == kCatch6R3 ||
                             s == kDamageR3 || s == kCatch6L3 || s == kDamageL3;
        if (closing && cur_frame >= float(TEnemyBossPlant::Battle2P_finish_time))
            state = 11;
        break;
    }
    case 12:
        if (wait_timer == 0 && category() == kSequenceNormal)
            state = 13;
        break;
    case 13:
        // One `next` gives one seeding; state 14 ignores further signals until the arm is back in
        // its wait.
        if (next) {
            requestNow(kSeed + index);
            queue(kWait + index);
            state = 14;
        }
        break;
    case 14:
        if (category() == kSequenceNormal)
            state = 13;
        break;
    default:
        break;
    }
}

// Finds the block that the current sequence belongs to and fires what the slot's own row sets for
// it. Several cues sit at fractions such as 19.2, so the tests are for stepping over a frame, not
// for equality with it.
void TEnemyPlantArmA::ebProcessSequenceFunc() {
    if (index < 0 || index >= int32_t(sight_radius.size()))
        return;
    const auto i = size_t(index);
    const int32_t s = cur_sequence;
    auto crossed = [&](float frame) { return check_frame_step_over(s, frame); };
    if (s >= kBirth && s < kBirth + 6) {
        if (crossed(20) && g_pFandrell) {
            // The effect leans the way the arm grows: the horizontal part of the line from the
            // root to the pelvis, with the height left out.
            const _sVector3d pelvis = jointPoint("j_pelvis");
            const _sVector3d root = jointPoint("offset");
            g_pFandrell->beginSpecialEffectPV(kSpecialPlantRegrowth, pelvis,
                                              {pelvis.x - root.x, 0, pelvis.z - root.z});
        }
        if (crossed(sound_frame_birth_a[i]))
            hvzAudio_request_add_base(kCueBirth);
    } else if (s >= kWait && s < kWait + 6) {
        if (check_frame_step_over_2(s, sound_frame_wait_a[i]))
            cueAt(kCueSway, kTip);
    } else if (s == kWaitR3b || s == kWaitL3b) {
        // The second waits use the entries of slots 0 and 3: R3 sways at frame 0, not 39.6, and L3
        // at 79.2, not 60.
        if (check_frame_step_over_2(s, sound_frame_wait_a[s == kWaitR3b ? 0 : 3]))
            cueAt(kCueSway, kTip);
    } else if (s >= kAttack && s < kAttack + 6) {
        if (crossed(0))
            hvzAudio_request_add_base(kCueLash);
        if (crossed(sound_frame_attack_a[i]))
            cueAt(kCueSway, kTip);
        // Stops the lash at frame 40 and counts wait_attack calls before it goes on. While the
        // count runs the crossing is not tested, so the stop cannot start over. wait_attack has to
        // be above 0, as the speed is restored by the count reaching 0.
        if (hold_timer != 0) {
            if (--hold_timer == 0)
                setFrameSpeed(1.0f);
        } else if (crossed(kAttackFrame)) {
            setFrameSpeed(0);
            hold_timer = wait_attack;
        }
    } else if (s >= kGround1 && s < kGround1 + 6) {
        if (s == kGround1 + kSlotL1 && crossed(107))
            set_CameraGameShakeWave(30, 15.0f, {1.0f, 4.0f, 1.0f});
        if (crossed(sound_frame_birth_a[i]))
            cueAt(kCueSway, kTip);
        if (crossed(sound_frame_earth_a[i]))
            cueAt(kCueEarth, kTip);
    } else if (s == kGround3 + kSlotL1) {
        if (crossed(0))
            hvzAudio_request_add_base(kCueRise);
    } else if (s >= kDead && s < kDead + 6) {
        // The bit of value 4 in hold_timer picks the colour, so a running timer changes it every
        // four counts. 0xFFFF, set when the arm is shot down, has that bit and begins with the
        // tint; at 0 the arm is white.
        if (_sTree* tree = modules.so.getTree())
            tree->setFilterColor(_sSerial::_sColor8((hold_timer & 4) ? kDyingTint : kWhite));
    } else if (s >= kSeed && s < kSeed + 6) {
        if (crossed(sound_frame_birth_a[i]))
            cueAt(kCueSway, kTip);
        if (crossed(sound_frame_seed_a[i]))
            cueAt(kCueSway, kTip);
    } else if (s >= kCatch1 && s < kCatch1 + 6) {
        if (crossed(sound_frame_2p_start_a[i]))
            cueAt(kCueSway, kTip);
    } else if (s >= kCatch2 && s < kCatch2 + 6) {
        if (crossed(sound_frame_2p_loop_a[i]))
            cueAt(kCueSway, kTip);
    } else if (s >= kCatch3 && s < kCatch3 + 6) {
        if (crossed(sound_frame_2p_end_a[i]))
            cueAt(kCueSway, kTip);
    } else if (s == kCatch4R3 || s == kCatch4L3) {
        const bool right = s == kCatch4R3;
        if (crossed(kCaptureFrame))
            hvzAudio_request_add_base(right ? 0xE0901 : 0xF1500);
        else if (crossed(148))
            hvzAudio_request_add_base(right ? 0xFF0902 : 0xFF1502);
    } else if (s == kCatch6R3 || s == kCatch6L3) {
        const TEnemyBossPlant* boss = findBoss();
        const int32_t side = boss ? boss->get_2p_attack_side() : -1;
        // State 10 shows that `next` has ended the catch, so the bite does not hit if the sequence
        // is reached in another way. The attack opens and closes within this step, since no later
        // state would close it.
        if (crossed(kBiteFrame) && state == 10 && (side == 0 || side == 1)) {
            modules.attack.beginAttack();
            if (plantAnyPlayerInPlay()) {
                const _sVector3d centre = plantScreenCentre();
                // Each side has its half of the screen: with the centre at x 320, side 0 is bitten
                // at 160 and side 1 at 480.
                modules.attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_BITE,
                                         HVZEnemyAttackModule::ATTACK_POSTYPE_SCREEN,
                                         {centre.x * (side == 0 ? 0.5f : 1.5f), centre.y, 0}, 0.0f);
            }
            modules.attack.endAttack();
        }
    }

    // Relies on the two second waits coming directly after the six plain ones, 6 to 13 in the
    // table.
    if (s >= kWait && s <= kWaitL3b && crossed(0))
        setFrameSpeed(wait_speed);
    if (s == kCatch4R3 || s == kCatch4L3) {
        // The capture needs state 8, which lasts until wait_timer has run out: in state 9 frame 60
        // passes without a stop. A refused kidnap is logged, and the animation still stops for the
        // same time.
        if (crossed(kCaptureFrame) && state == 8) {
            const int32_t which = s == kCatch4R3 ? 0 : 1;
            acpPlayer* player = which == 0 ? g_pPlayer1 : g_pPlayer2;
            if (!player || !player->startKidnap())
                g_dbgConsole.errPrintf("(%d)startKidnap refused\n", which);
            setFrameSpeed(0);
            hold_timer = wait_catch;
        }
        // The count starts in the same call that sets it, so a wait_catch of 30 lets the animation
        // go on 29 calls later.
        if (hold_timer != 0 && --hold_timer == 0)
            setFrameSpeed(1.0f);
    }
    // Comes last, because the captive's visibility depends on the hold_timer set above.
    setDunmoVeliah();
}

// Keeps the captive's model in step with the arm that holds it. The four sequences from CATCH_04
// to DAMAGE must stay adjacent for each side, since their distance from the first is the model's
// animation: DAMAGE_R3 is 71 and CATCH_04_R3 is 68, which gives 3. In other sequences it returns
// before it touches a captive, so the remaining arms do not interfere.
void TEnemyPlantArmA::setDunmoVeliah() {
    TEnemyBossPlant* boss = findBoss();
    if (!boss)
        return;
    const int32_t s = cur_sequence;
    int32_t first = -1;
    if (s >= kCatch4R3 && s <= kDamageR3)
        first = kCatch4R3;
    else if (s >= kCatch4L3 && s <= kDamageL3)
        first = kCatch4L3;
    if (first < 0)
        return;
    const int32_t shown = first == kCatch4R3 ? 0 : 1;
    TEnemyBossPlant::Captive& captive = boss->getCaptive(shown);
    // Hidden during the stop at frame 60, otherwise shown in CATCH_04 and CATCH_05, and in the
    // closing sequences until the finish time.
    captive.visible = hold_timer == 0 && (s == first || s == first + 1 ||
                                          cur_frame < float(TEnemyBossPlant::Battle2P_finish_time));
    boss->getCaptive(1 - shown).visible = false;
    if (check_frame_step_over(s, 0))
        captive.model.setAnimationTableIndex(s - first, false);
}

// Starts the same DEAD sequence as state 2 does, but reports by dead_child() in place of
// sleep_child_a().
void TEnemyPlantArmA::beginDeathFunc() {
    if (index >= 0)
        requestNow(kDead + index);
    if (TEnemyBossPlant* boss = findBoss())
        boss->dead_child(index, TEnemyBossPlant::kSlotArmA);
}

// When a DEAD loop comes round the arm goes to sleep: draw() then shows nothing, and the next
// reinit() begins with a birth, unless its type is -1.
void TEnemyPlantArmA::ebAnimLoopFunc() {
    if (index >= 0 && cur_sequence >= kDead + 0 && cur_sequence < kDead + 6) {
        sleeping = true;
        unlink();
        sight_on = false;
    }
}

// The boss's hold on its arms A.

int32_t get_child_status_arm_a(HVZEnemyBase* enemy, __child_status* status) {
    return plantChildStatus<TEnemyPlantArmA>(enemy, status);
}

int32_t set_child_sight_arm_a(HVZEnemyBase* enemy, int32_t time, bool on) {
    return plantChildSight<TEnemyPlantArmA>(enemy, time, on);
}

int32_t set_child_sight_time_arm_a(HVZEnemyBase* enemy, int32_t time) {
    return plantChildSightTime<TEnemyPlantArmA>(enemy, time);
}

int32_t debug_set_child_sight_arm_a(HVZEnemyBase* enemy, int32_t time) {
    return set_child_sight_time_arm_a(enemy, time);
}

bool get_child_active_arm_a(HVZEnemyBase* enemy) {
    return plantChildActive<TEnemyPlantArmA>(enemy);
}

// reinit() goes first because it reads `sleeping` to decide on a birth and has to see the state
// from before the waking. The answer is 1 when both steps succeed.
int32_t set_wakeup_child_arm_a(HVZEnemyBase* enemy, int32_t type) {
    auto* arm = plantChildAs<TEnemyPlantArmA>(enemy);
    if (!arm || !arm->reinit(type))
        return 0;
    return arm->wakeUp() ? 1 : 0;
}

// An answer of 1 means that the signal was set, not that the arm has a use for it; states 1, 6, 9
// and 13 read it.
int32_t set_next_child_arm_a(HVZEnemyBase* enemy, int32_t /*unused*/) {
    auto* arm = plantChildAs<TEnemyPlantArmA>(enemy);
    if (!arm || arm->isSleeping())
        return 0;
    arm->next = true;
    return 1;
}

int32_t set_max_life_for_sight_arm_a(HVZEnemyBase* enemy, float life) {
    return plantChildSightLife<TEnemyPlantArmA>(enemy, life);
}

// out is cleared first, so a caller that ignores a false answer works with zero and not with an
// old point.
bool get_child_pos_for_seed(HVZEnemyBase* enemy, _sVector3d& out) {
    out = _sVector3d::zero;
    auto* arm = plantChildAs<TEnemyPlantArmA>(enemy);
    if (!arm || arm->isSleeping())
        return false;
    out = arm->getModules().so.getNodeWorldMatrix(kTip)->transformPoint({6, 0, 0});
    return true;
}

int32_t get_child_pelvis_arm_a(HVZEnemyBase* enemy, _sMatrix34& out) {
    out = _sMatrix34::unit;
    auto* arm = plantChildAs<TEnemyPlantArmA>(enemy);
    if (!arm || arm->isSleeping())
        return 0;
    out = *arm->getModules().so.getNodeWorldMatrix("j_pelvis");
    return 1;
}

int32_t debug_get_child_sight_pos_arm_a(HVZEnemyBase* enemy, _sVector3d& out) {
    return plantChildSightPos<TEnemyPlantArmA>(enemy, out);
}
