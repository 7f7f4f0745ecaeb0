/*
 * Describes props as constant data: model, scale, hit points, effect, cue and what they release. A
 * row's position in its table is its subtype, except in kContainers, where each row covers a range
 * of subtypes, so the order of rows is part of the data. SphereRow is the common shape; containers
 * and fires wrap it with the extra values they need, while crates, hanging strings and ambient
 * effects have smaller forms of their own.
 */
#pragma once

#include "game/object/prop/prop_factory.h"

#include <cstdint>

// The props that the factory builds, by type and subtype.
namespace prop_rows {

// Bits to be joined with |. The fixed underlying type makes the result a plain uint32_t, as
// SphereRow::flags expects: kDropByRadius, kRelease and kLie together give 16 + 1 + 2 = 19.
enum Flags : uint32_t {
    kRelease = 1u << 0,      ///< Lets go of what holds it at the first hit.
    kLie = 1u << 1,          ///< Tips onto its side, with a radius that follows the tilt.
    kMarkReceiver = 1u << 2, ///< Its states receive shadows, with light scattering.
    kMarkCaster = 1u << 3,   ///< Its states cast shadows.
    kDropByRadius = 1u << 4, ///< The model lies its radius below the body, not `drop`.
    kRandomCoins = 1u << 5,  ///< 1 to 4 bronze coins.
};

// Each SphereRow names one of these four cues. kCueBreak is the general one; the jar rows of
// kScenery use kCueJar, and the last two serve the coin containers.
inline constexpr int32_t kCueBreak = 0xFF4802;
inline constexpr int32_t kCueJar = 0xFF1C05;
inline constexpr int32_t kCueCoinJar = 0x6D3C00;
inline constexpr int32_t kCueWoodenBox = 0x6D3C01;

// With the default count of 0 a row releases nothing through this; the coins of kRandomCoins are
// asked for by the flag instead, and the rows that have it leave this at its default.
struct Spawn {
    int32_t count = 0;
    eOBJOSOTYPE type = OBJOSOTYPE_NONE;
    int32_t subType = 0;
};

/// A prop on a rolling body.
struct SphereRow {
    // The tables fill these fields by position, so a field that is moved or inserted shifts the
    // meaning of the values in all of them. Fields from `drop` on have defaults and may be left
    // off the end of a row, but a row that needs `spawn` must write out everything before it.
    const char* model;
    float scale;
    // Either 0 or 1 in the tables; the rows with 0 are exactly those that carry kMarkReceiver or
    // kMarkCaster.
    int32_t shade;
    const char* crashEffect;
    int32_t cue;
    float hp; ///< Negative: unbreakable.
    // How far the model lies below the body; ignored with kDropByRadius.
    float drop = 0;
    uint32_t flags = 0;
    float lieRadiusMax = 0; ///< With `kLie`; its least radius is 2.
    Spawn spawn = {};
};

// Shared by the kLie rows, while the upper limit is the row's own: the pipe chair ranges from 2 to
// 6, the last row of kScenery from 2 to 8.
inline constexpr float kLieRadiusMin = 2;

// The group in row 4 releases three props of subtype 6, which is the last row of this same table.
// A row inserted before that one would make the group release something else, unless the 6 is
// changed with it.
inline constexpr SphereRow kFruit[] = {
    {"oso_ny_fruit_a.zfo", 1, 1, "ny_fruit_a_crash.fdr", kCueBreak, 1},
    {"oso_ny_fruit_b.zfo", 1, 1, "ny_fruit_b_crash.fdr", kCueBreak, 1},
    {"oso_ny_fruit_c.zfo", 1, 1, "ny_fruit_c_crash.fdr", kCueBreak, 1},
    {"oso_ny_fruit_d.zfo", 1, 1, "ny_fruit_d_crash.fdr", kCueBreak, 1},
    {"oso_ny_fruit_e_group.zfo",
     2,
     1,
     "ny_fruit_e_crash.fdr",
     kCueBreak,
     1,
     0,
     0,
     0,
     {3, OBJOSOTYPE_FRUIT, 6}},
    {"oso_ny_fruit_f.zfo", 1.5f, 1, "ny_fruit_f_crash.fdr", kCueBreak, 1},
    {"oso_ny_fruit_e.zfo", 1, 1, "ny_fruit_e_crash.fdr", kCueBreak, 1},
};

// CrateRow::bottle indexes this table, so a change of order here must be carried over to kCrates.
inline constexpr SphereRow kBottles[] = {
    {"oso_ny_bottle_a.zfo", 1, 1, "ny_crash_bottle_a.fdr", kCueBreak, 1, 0.5f},
    {"oso_ny_bottle_b.zfo", 1, 1, "ny_crash_bottle_b.fdr", kCueBreak, 1, 0.5f},
    {"oso_ny_bottle_c.zfo", 1, 1, "ny_crash_bottle_c.fdr", kCueBreak, 1, 0.5f},
};

/// The crates stand upright; their bottles are those of the same letter.
struct CrateRow {
    const char* model;
    // Index into kBottles, 0 to 2.
    int32_t bottle;
};
// The first and the last crate differ in model only; both hold bottle 0.
inline constexpr CrateRow kCrates[] = {
    {"oso_ny_bottlecase_a.zfo", 0},
    {"oso_ny_bottlecase_b.zfo", 1},
    {"oso_ny_bottlecase_c.zfo", 2},
    {"ny_bottlecase_a.zfo", 0},
};

/// Coin containers come in blocks of six subtypes, one container each, whose place in the block
/// decides the coins. Blocks of one subtype release nothing.
struct ContainerRow {
    // The block covers the subtypes from `first` to `first` + `size` - 1.
    int32_t first; ///< Subtype.
    // Either 6 or 1; a block of 1 has no places to tell apart.
    int32_t size;
    SphereRow row;
};
inline constexpr float kContainerScale = 10;
inline constexpr float kContainerDrop = 2;
// Each `first` is the previous `first` plus its `size`, so the blocks cover 0 to 37 without gap or
// overlap; resizing one means renumbering those after it. Subtype 16, for example, falls into the
// block that starts at 13, at place 16 - 13 = 3.
inline constexpr ContainerRow kContainers[] = {
    {0, 6, {"oso_ny_coinjar01.zfo", 10, 1, "ny_crash_coinjar01.fdr", kCueCoinJar, 25, 2}},
    {6, 6, {"oso_ny_coinjar02.zfo", 10, 1, "ny_crash_coinjar02.fdr", kCueCoinJar, 12, 2}},
    {12, 1, {"oso_ny_coinjar03.zfo", 10, 1, "ny_crash_coinjar03.fdr", kCueCoinJar, 12, 2}},
    {13, 6, {"oso_ny_woodenbox.zfo", 10, 1, "ny_crash_woodenbox.fdr", kCueWoodenBox, 12, 2}},
    {19,
     6,
     {"oso_ny_coinjar01_spot.zfo", 10, 1, "ny_crash_coinjar01_spot.fdr", kCueCoinJar, 25, 2}},
    {25,
     6,
     {"oso_ny_coinjar02_spot.zfo", 10, 1, "ny_crash_coinjar02_spot.fdr", kCueCoinJar, 12, 2}},
    {31,
     1,
     {"oso_ny_coinjar03_spot.zfo", 10, 1, "ny_crash_coinjar03_spot.fdr", kCueCoinJar, 12, 2}},
    {32,
     6,
     {"oso_ny_woodenbox_spot.zfo", 10, 1, "ny_crash_woodenbox_spot.fdr", kCueWoodenBox, 12, 2}},
};
/// Beyond the blocks: a jar that breaks at once, placed as the fifth of a block.
inline constexpr SphereRow kContainerBeyond{"oso_ny_coinjar01.zfo", 10, 1, "ny_crash_coinjar01.fdr",
                                            kCueWoodenBox,          1,  2};
// Places count from 0, so the fifth is 4.
inline constexpr int32_t kContainerBeyondPlace = 4;

// Every row sets kDropByRadius, so the 0 given for `drop` has no effect. A model may appear twice
// with different behaviour: the rock of row 8 cannot be broken and lets go at the first hit, while
// that of row 9 is smaller, has 12 hit points and lacks kRelease. The two candle stands, rows 12
// and 14, differ only in `shade` and kMarkReceiver.
inline constexpr SphereRow kScenery[] = {
    {"ny_pipechair.zfo", 4, 1, "ny_pipechair_crash01.fdr", kCueBreak, -1, 0,
     kDropByRadius | kRelease | kLie, 6},
    {"oso_ny_nowa.zfo", 2, 1, "ny_fruit_f_crash.fdr", kCueBreak, 1, 0,
     kDropByRadius | kRandomCoins},
    {"oso_ny_fruitstand.zfo", 2, 1, "ny_crash_fruitstand.fdr", kCueBreak, 1, 0, kDropByRadius},
    {"oso_ny_tank_oil.zfo", 2, 1, "ny_crash_tank_oil.fdr", kCueBreak, 12, 0, kDropByRadius},
    {"oso_ny_tank_water.zfo", 2, 1, "ny_crash_tank_water.fdr", kCueBreak, 25, 0, kDropByRadius},
    {"oso_ny_tank_water_b.zfo", 2, 1, "ny_crash_tank_water_b.fdr", kCueBreak, 25, 0, kDropByRadius},
    {"oso_ny_coconut.zfo", 2, 1, "", kCueBreak, -1, 0, kDropByRadius | kRelease},
    {"oso_ny_bamboocase.zfo", 3, 1, "", kCueBreak, -1, 0, kDropByRadius | kRelease},
    {"oso_ny_rock.zfo", 3, 1, "", kCueBreak, -1, 0, kDropByRadius | kRelease},
    {"oso_ny_rock.zfo", 2, 1, "ny_crash_rock.fdr", kCueBreak, 12, 0, kDropByRadius},
    {"oso_ny_woodchair.zfo", 2, 1, "", kCueBreak, -1, 0, kDropByRadius},
    {"oso_ny_bamboostool.zfo", 3, 1, "", kCueBreak, -1, 0, kDropByRadius},
    {"oso_ny_candlestand.zfo", 3, 1, "ny_crash_candlestand.fdr", kCueBreak, 12, 0, kDropByRadius},
    {"oso_ny_chemicaltank.zfo", 2, 1, "ny_crash_chemicaltank.fdr", kCueBreak, 25, 0, kDropByRadius},
    {"oso_ny_candlestand.zfo", 3, 0, "ny_crash_candlestand.fdr", kCueBreak, 12, 0,
     kDropByRadius | kMarkReceiver},
    {"oso_ny_jar01.zfo", 5, 1, "ny_crash_jar01.fdr", kCueJar, 25, 0, kDropByRadius},
    {"oso_ny_jar02.zfo", 5, 1, "ny_crash_jar02.fdr", kCueJar, 12, 0, kDropByRadius},
    {"oso_ny_jar03.zfo", 5, 1, "ny_crash_jar03.fdr", kCueJar, 12, 0, kDropByRadius},
    {"oso_ny_jar01_spot.zfo", 5, 0, "ny_crash_jar01.fdr", kCueJar, 25, 0,
     kDropByRadius | kMarkReceiver},
    {"oso_ny_jar02_spot.zfo", 5, 0, "ny_crash_jar02.fdr", kCueJar, 12, 0,
     kDropByRadius | kMarkReceiver},
    {"oso_ny_jar03_spot.zfo", 5, 0, "ny_crash_jar03.fdr", kCueJar, 12, 0,
     kDropByRadius | kMarkReceiver},
    {"oso_ty_st5_hashira.zfo", 5, 1, "", kCueBreak, -1, 0, kDropByRadius},
    {"oso_ny_Pedestal.zfo", 5, 1, "", kCueBreak, -1, 0, kDropByRadius},
    {"oso_ny_pedestal_before_p01.zfo", 5, 1, "", kCueBreak, -1, 0, kDropByRadius},
    {"oso_ny_pedestal_before_p02.zfo", 5, 1, "", kCueBreak, -1, 0, kDropByRadius},
    {"oso_ny_pedestal_before_p03.zfo", 5, 1, "", kCueBreak, -1, 0, kDropByRadius},
    {"oso_ny_pedestal_before_p04.zfo", 5, 1, "", kCueBreak, -1, 0, kDropByRadius},
    {"/oso_ny_gldrumcan_mush.zfo", 5, 1, "", kCueBreak, -1, 0, kDropByRadius},
    {"/ti_muloch.zfo", 8, 1, "", kCueBreak, 20, 0, kDropByRadius | kRelease | kLie | kRandomCoins,
     8},
};
// The 0 after the flags is lieRadiusMax, which matters only with kLie; it is written out to reach
// `spawn`, here 12 coins of subtype 0.
inline constexpr SphereRow kSceneryBeyond{
    "oso_ny_jar01.zfo",      2, 1, "ny_fruit_f_crash.fdr", kCueBreak, 1, 0, kDropByRadius, 0,
    {12, OBJOSOTYPE_COIN, 0}};

// In each row `drop` repeats the scale, 4.25, as a number of its own: these rows lack
// kDropByRadius, so whoever changes one value has to change the other too. Rows 2 and 3 cannot be
// broken.
inline constexpr SphereRow kDrums[] = {
    {"oso_ny_drumcan.zfo", 4.25f, 1, "ny_crash_drumcan.fdr", kCueBreak, 40, 4.25f},
    {"oso_ny_gldrumcan.zfo", 4.25f, 1, "ny_crash_gldrumcan.fdr", kCueBreak, 25, 4.25f},
    {"oso_ny_gldrumcan_leaking.zfo", 4.25f, 1, "ny_crash_gldrumcan.fdr", kCueBreak, -1, 4.25f},
    {"oso_ny_wood.zfo", 4.25f, 1, "ny_crash_drumcan.fdr", kCueBreak, -1, 4.25f},
    {"oso_ny_drumcan_spot.zfo", 4.25f, 0, "ny_crash_drumcan.fdr", kCueBreak, 5, 4.25f, kMarkCaster},
    {"oso_ny_bosstank_set.zfo", 4.25f, 1, "ny_crash_drumcan.fdr", kCueBreak, 40, 4.25f},
};
// Smaller than the drums of the table, with `drop` again equal to the scale.
inline constexpr SphereRow kDrumBeyond{
    "oso_ny_drumcan.zfo", 4, 1, "ny_crash_drumcan.fdr", kCueBreak, 25, 4};

/// A burning container carries an effect of its own.
struct FireRow {
    // The inner braces of each table entry fill this row; the name after them is the effect of the
    // burning.
    SphereRow row;
    const char* fire;
};
// The three rows share crash effect, cue, scale and hit points, and differ in model and fire.
inline constexpr FireRow kFires[] = {
    {{"oso_ny_firedrum.zfo", 4.25f, 1, "ny_crash_woodenbox.fdr", kCueBreak, 1, 0, kDropByRadius},
     "ny_firedrum.fdr"},
    {{"oso_ny_18lcan.zfo", 4.25f, 1, "ny_crash_woodenbox.fdr", kCueBreak, 1, 0, kDropByRadius},
     "ny_18lcan.fdr"},
    {{"oso_ny_firewood.zfo", 4.25f, 1, "ny_crash_woodenbox.fdr", kCueBreak, 1, 0, kDropByRadius},
     "ny_firewood01.fdr"},
};

// The same six models as rows 21 to 26 of kScenery, in the same order, but without kDropByRadius:
// here the `drop` of 0 applies, so the model is not lowered by its radius.
inline constexpr SphereRow kPedestals[] = {
    {"oso_ty_st5_hashira.zfo", 5, 1, "", kCueBreak, -1},
    {"oso_ny_Pedestal.zfo", 5, 1, "", kCueBreak, -1},
    {"oso_ny_pedestal_before_p01.zfo", 5, 1, "", kCueBreak, -1},
    {"oso_ny_pedestal_before_p02.zfo", 5, 1, "", kCueBreak, -1},
    {"oso_ny_pedestal_before_p03.zfo", 5, 1, "", kCueBreak, -1},
    {"oso_ny_pedestal_before_p04.zfo", 5, 1, "", kCueBreak, -1},
};

/// A string that hangs by its first mass.
struct HangingRow {
    const char* model;
    // Name of a joint in the model, so it has to change together with the model.
    const char* rootJoint;
};
// Both sausage models use the same joint name.
inline constexpr HangingRow kHanging[] = {
    {"oso_ny_garlic.zfo", "j_garlic5"},
    {"oso_ny_sausage01.zfo", "j_sausage5"},
    {"oso_ny_sausage02.zfo", "j_sausage5"},
};
/// Spelt as the data has it.
inline constexpr HangingRow kHangingBeyond{"ny_gerlic.zfo", "j_garlic5"};

/// Ambient effects by subtype; null where there is none.
inline constexpr const char* kAmbient[] = {
    "mn_waterdrop02.fdr",
    "mn_sand_fall01.fdr",
    "mn_firesmoke01.fdr",
    "mn_hall_taki01.fdr",
    "mn_firesmoke02.fdr",
    "mn_firesmoke03.fdr",
    "mn_splashwave01.fdr",
    "mn_st6_loop01.fdr",
    "mn_st6_02.fdr",
    nullptr,
    "mn_st6_04.fdr",
    nullptr,
    nullptr,
    "mn_st6_07.fdr",
    "mn_st6_08.fdr",
    nullptr,
    nullptr,
    "mn_st6_11.fdr",
    nullptr,
    nullptr,
    "mn_waterdrop02.fdr",
};
// The same effect as entry 2 of kAmbient. Entries of that table can be null, so they need a test
// before use.
inline constexpr const char* kAmbientFallback = "mn_firesmoke01.fdr";

} // namespace prop_rows
