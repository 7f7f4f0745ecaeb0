/*
 * Holds the constant data that the plant boss is built from and tuned by. Sequences refer to
 * animations by index, collision models and arms refer to joints by name, and the placement rows
 * stay private here, reached from outside through headers that carry a pointer and a count. The
 * life rows and the animation tables of the two captives are exported as whole arrays. Nothing
 * here changes at run time, so the order of rows is the main thing to protect.
 */
#include "engine/math/scalar.h"
#include "game/enemy/plant/plant_boss.h"

namespace {

constexpr SAnimationTable Animation_BossPlant[] = {
    {"kw_plant_e_at2a.oxa"},
    {"kw_plant_e_at2b.oxa"},
    {"kw_plant_e_dam01.oxa"},
    {"kw_plant_e_reb01.oxa"},
};

// The numbers are positions in Animation_BossPlant: playOnce(3) plays kw_plant_e_reb01.oxa, so
// inserting an animation in the middle shifts the later sequences.
constexpr SSequence Sequence_BossPlant[] = {
    enemySequence(kSequenceNormal, {playLoop(0)}),
    enemySequence(kSequenceAttack, {playLoop(1)}),
    enemySequence(kSequenceDamage, {playOnce(2)}),
    enemySequence(kSequenceAppear, {playOnce(3)}),
};

constexpr const char* Sequence_BossPlant_NameTbl[] = {"WAIT_01", "ATTACK_01", "DAMAGE_01",
                                                      "BARTH_01", "END"};

constexpr HVZEnemyCollisionModelModule::SDataTable Collision_BossPlant[] = {
    {"su_plant_stalk_col/col_colli_j_pelvis.pbo", "j_pelvis"},
    {"su_plant_stalk_col/col_colli_j_stalk_1.pbo", "j_stalk_1"},
    {"su_plant_stalk_col/col_colli_j_stalk_2.pbo", "j_stalk_2"},
    {"su_plant_stalk_col/col_colli_j_stalk_3.pbo", "j_stalk_3"},
    {"su_plant_stalk_col/col_colli_j_stalk_4.pbo", "j_stalk_4"},
};

// Six rows, equal to kArmACount, which fixes the size of the boss's arm_a and arm_base arrays; a
// change in the row count has to be made there too.
constexpr __plant_arm_a_data ArmA_PosRot_Table[] = {
    {{-8.632f, -0.874f, 10.057f}, "j_stalk_2", {-1.687f, 0.004f, -0.968f}, 0, 100, 140, 0},
    {{7.922f, -10.645f, 9.969f}, "j_stalk_3", {-1.0f, -0.215f, -1.085f}, 0, 120, 130, 0},
    {{-3.632f, -6.896f, 14.253f}, "j_stalk_3", {-0.666f, 0.059f, -1.911f}, 0, 95, 105, 0},
    {{11.369f, -0.876f, -12.914f}, "j_stalk_3", {2.0f, 2.747f, 1.176f}, 0, 100, 110, 0},
    {{-0.997f, 6.489f, -13.638f}, "j_stalk_3", {1.572f, 2.243f, 1.173f}, 0, 95, 130, 0},
    {{14.49f, -1.117f, -16.022f}, "j_stalk_4", {2.567f, 2.562f, 1.092f}, 0, 100, 120, 0},
};

constexpr __pos_rot_scale ArmB_PosRotScale_Table[] = {
    {{-17, -3, -25.76f}, 0.312f, {-1.53589f, 0.593412f, 0}, 1},
    {{-13, 2, -27.76f}, 0.312f, {-1.396263f, 0.4363323f, 0}, 1},
    {{-6, -2, -17.76f}, 0.27f, {-1.570796f, 0.3839725f, 0}, 0},
    {{-5, 0, -27.76f}, 0.312f, {-1.48353f, 0.2268928f, 0}, 0},
    {{0, -2, -17.76f}, 0.26f, {-1.570796f, 0.05235988f, 0}, 0},
    {{5, -2, -27.76f}, 0.34f, {-1.43117f, -0.1919862f, 0}, 0},
    {{4.8f, 0, -15.76f}, 0.24f, {-1.570796f, -0.2617994f, 0}, 0},
    {{10, -5, -27.76f}, 0.35f, {-1.500983f, -0.4014257f, -0.08726647f}, 0},
};

constexpr __pos_rot FlowerL_PosRot_Table[] = {
    {{0.029f, 82.654f, -0.008f}, "offset", {_sMath::PI / 2, 0, 0}, 1},
};
// Same place and quarter turn as the large flower; the rows differ in kind alone, 1 against 2,
// matching kSlotFlowerL and kSlotFlowerS.
constexpr __pos_rot FlowerS_PosRot_Table[] = {
    {{0.029f, 82.654f, -0.008f}, "offset", {_sMath::PI / 2, 0, 0}, 2},
};

} // namespace

// The extern declaration in the header gives this const object external linkage; without it the
// name would be local to this file.
constinit const EnemyData EnemyBossPlantData = {
    .kind = kEnemyBossPlant,
    .model = "su_plant_stalk.zfo",
    .sequences = Sequence_BossPlant,
    .animations = Animation_BossPlant,
    .collisions = Collision_BossPlant,
    .sequenceNames = Sequence_BossPlant_NameTbl,
};

// std::size takes the count from the table itself, so the two cannot drift apart.
constinit const PlantTableHeader<__plant_arm_a_data> ArmA_PosRotData = {
    ArmA_PosRot_Table, int32_t(std::size(ArmA_PosRot_Table))};
constinit const PlantTableHeader<__pos_rot_scale> ArmB_PosRotScaleData = {
    ArmB_PosRotScale_Table, int32_t(std::size(ArmB_PosRotScale_Table))};
constinit const PlantTableHeader<__pos_rot> FlowerL_PosRotData = {
    FlowerL_PosRot_Table, int32_t(std::size(FlowerL_PosRot_Table))};
constinit const PlantTableHeader<__pos_rot> FlowerS_PosRotData = {
    FlowerS_PosRot_Table, int32_t(std::size(FlowerS_PosRot_Table))};

// Each floor lies below its threshold, and neither column rises from one row to the next. Equal
// rows still hold separate indices, so don't merge them.
constinit const std::array<PlantLifeRow, 8> plant_life_table = {{
    {0.8f, 0.75f},
    {0.6f, 0.55f},
    {0.4f, 0.35f},
    {0.4f, 0.35f},
    {0.4f, 0.35f},
    {0.1f, 0.05f},
    {0.06f, 0.05f},
    {0.06f, 0.05f},
}};

constinit const std::array<SAnimationTable, 4> BossPlant_Anim_Dunmo = {{
    {"tt_dunmo_at4a.oxa"},
    {"tt_dunmo_at4b.oxa"},
    {"tt_dunmo_dam4.oxa"},
    {"tt_dunmo_at4c.oxa"},
}};
// Keeps the order of the Dunmo table, because both captives are driven by the same index table.
constinit const std::array<SAnimationTable, 4> BossPlant_Anim_Veliah = {{
    {"tt_veliah_at4a.oxa"},
    {"tt_veliah_at4b.oxa"},
    {"tt_veliah_dam4.oxa"},
    {"tt_veliah_at4c.oxa"},
}};
// The first plays once and goes on to the second, which loops.
constexpr std::array<SSimpleAnimationTable, 4> kCaptiveAnimTable = {{
    {0, 1.0f, false, 1},
    {1, 1.0f, true, -1},
    {2, 1.0f, false, -1},
    {3, 1.0f, false, -1},
}};
constinit const std::array<SSimpleAnimationTable, 4> BossPlant_AnimTable_Dunmo = kCaptiveAnimTable;
constinit const std::array<SSimpleAnimationTable, 4> BossPlant_AnimTable_Veliah = kCaptiveAnimTable;
