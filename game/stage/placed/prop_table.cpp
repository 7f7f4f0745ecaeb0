/*
 * Turns the number of an arrangement point into the type and variant of prop that it stands for. A
 * constant table holds ranges of numbers; the lookup walks it from the top, takes the first range
 * that covers the number and counts the variant up from that range's start. Nothing is kept
 * between calls. The answer carries two separate signals: a null model for a number that no range
 * covers, and `OBJOSOTYPE_NONE` with a model for one that is listed without a type.
 */
#include "game/stage/placed/prop_table.h"

namespace {

/// The numbers from `first` to `last` place the variants from `firstVariant` on.
struct PropRange {
    // Both ends belong to the range, so a row for a single number repeats it, as {17, 17} does.
    int32_t first;
    int32_t last;
    // Must not be null in any row, because a null model is how the caller learns that a number is
    // unknown.
    const char* model;
    eOBJOSOTYPE type;
    // Counted within `type` and not across the table: variant 0 exists for bottles, drums and
    // coins alike.
    int32_t firstVariant;
};

// Ranges must not overlap, since an earlier row would hide a later one. The numbers 16, 75, 97 and
// 136 are in no row, nor is anything below 15 or above 142. Variants need not rise with the
// numbers: 26, 27 and 48 give the fruits 6, 5 and 4.
constexpr PropRange eAOCOlist[] = {
    {15, 15, "oso_ti_muloch.zfo", OBJOSOTYPE_SCENERY, 28},
    {17, 17, "ny_bottle_a.zfo", OBJOSOTYPE_BOTTLE, 0},
    {18, 18, "ny_bottle_b.zfo", OBJOSOTYPE_BOTTLE, 1},
    {19, 19, "ny_bottle_c.zfo", OBJOSOTYPE_BOTTLE, 2},
    {20, 20, "ny_bottlecase_a.zfo", OBJOSOTYPE_BOTTLECASE, 0},
    {21, 21, "ny_drumcan.zfo", OBJOSOTYPE_DRUM, 0},
    {22, 22, "oso_ny_fruit_a.zfo", OBJOSOTYPE_FRUIT, 0},
    {23, 23, "oso_ny_fruit_b.zfo", OBJOSOTYPE_FRUIT, 1},
    {24, 24, "oso_ny_fruit_c.zfo", OBJOSOTYPE_FRUIT, 2},
    {25, 25, "oso_ny_fruit_d.zfo", OBJOSOTYPE_FRUIT, 3},
    {26, 26, "oso_ny_fruit_e.zfo", OBJOSOTYPE_FRUIT, 6},
    {27, 27, "oso_ny_fruit_f.zfo", OBJOSOTYPE_FRUIT, 5},
    {28, 28, "oso_ny_fruitstand.zfo", OBJOSOTYPE_SCENERY, 2},
    {29, 29, "oso_ny_coin_s.zfo", OBJOSOTYPE_COIN, 0},
    {30, 30, "oso_ny_coin_g.zfo", OBJOSOTYPE_COIN, 1},
    {31, 31, "oso_ny_coin_b.zfo", OBJOSOTYPE_COIN, 2},
    {32, 32, "oso_ny_pipechair.zfo", OBJOSOTYPE_SCENERY, 0},
    {33, 33, "oso_ny_tank_oil.zfo", OBJOSOTYPE_SCENERY, 3},
    {34, 34, "oso_ny_tank_water.zfo", OBJOSOTYPE_SCENERY, 4},
    {35, 35, "oso_ny_tank_water_b.zfo", OBJOSOTYPE_SCENERY, 5},
    {36, 36, "oso_ny_coconut.zfo", OBJOSOTYPE_SCENERY, 6},
    {37, 37, "oso_ny_firedrum.zfo", OBJOSOTYPE_FIRE, 0},
    {38, 38, "oso_ny_bamboocase.zfo", OBJOSOTYPE_SCENERY, 7},
    {39, 39, "oso_ny_18lcan.zfo", OBJOSOTYPE_FIRE, 1},
    {40, 41, "oso_ny_rock.zfo", OBJOSOTYPE_SCENERY, 8},
    {42, 42, "oso_ny_wood.zfo", OBJOSOTYPE_DRUM, 3},
    {43, 43, "ny_bottlecase_b.zfo", OBJOSOTYPE_BOTTLECASE, 1},
    {44, 44, "ny_bottlecase_c.zfo", OBJOSOTYPE_BOTTLECASE, 2},
    {45, 45, "oso_ny_garlic.zfo", OBJOSOTYPE_HANGING, 0},
    {46, 46, "oso_ny_sausage01.zfo", OBJOSOTYPE_HANGING, 1},
    {47, 47, "oso_ny_sausage02.zfo", OBJOSOTYPE_HANGING, 2},
    {48, 48, "oso_ny_fruit_e_group.zfo", OBJOSOTYPE_FRUIT, 4},
    {49, 49, "oso_ny_woodchair.zfo", OBJOSOTYPE_SCENERY, 10},
    {50, 50, "oso_ny_bamboostool.zfo", OBJOSOTYPE_SCENERY, 11},
    {51, 51, "oso_ny_firewood.zfo", OBJOSOTYPE_FIRE, 2},
    {52, 52, "oso_ny_gldrumcan.zfo", OBJOSOTYPE_DRUM, 1},
    {53, 53, "oso_ny_candlestand.zfo", OBJOSOTYPE_SCENERY, 12},
    {54, 54, "ny_chemicaltank.zfo", OBJOSOTYPE_SCENERY, 13},
    {55, 55, "oso_ny_jar01.zfo", OBJOSOTYPE_SCENERY, 15},
    {56, 56, "oso_ny_jar02.zfo", OBJOSOTYPE_SCENERY, 16},
    {57, 57, "oso_ny_jar03.zfo", OBJOSOTYPE_SCENERY, 17},
    {58, 63, "oso_ti_muloch.zfo", OBJOSOTYPE_SCENERY, 21},
    {64, 64, "ny_gldrumcan_leaking.zfo", OBJOSOTYPE_DRUM, 2},
    {65, 65, "oso_ny_drumcan_spot.zfo", OBJOSOTYPE_DRUM, 4},
    {66, 66, "oso_ny_jar01_spot.zfo", OBJOSOTYPE_SCENERY, 18},
    {67, 67, "oso_ny_jar02_spot.zfo", OBJOSOTYPE_SCENERY, 19},
    {68, 68, "oso_ny_jar03_spot.zfo", OBJOSOTYPE_SCENERY, 20},
    {69, 69, "oso_ny_candlestand", OBJOSOTYPE_SCENERY, 14},
    {70, 71, "oso_ti_muloch.zfo", OBJOSOTYPE_NONE, 0},
    {72, 72, "oso_ti_muloch.zfo", OBJOSOTYPE_SCENERY, 27},
    {73, 73, "oso_ti_muloch.zfo", OBJOSOTYPE_NONE, 0},
    {74, 74, "oso_ny_bosstank_set.zfo", OBJOSOTYPE_DRUM, 5},
    {76, 95, "oso_ti_muloch.zfo", OBJOSOTYPE_EFFECT, 0},
    {96, 96, "oso_ti_muloch.zfo", OBJOSOTYPE_NONE, 0},
    {98, 102, "oso_ny_coinjar01.zfo", OBJOSOTYPE_COINBOX, 1},
    {103, 108, "oso_ny_coinjar02.zfo", OBJOSOTYPE_COINBOX, 6},
    {109, 109, "oso_ny_coinjar03.zfo", OBJOSOTYPE_COINBOX, 12},
    {110, 115, "oso_ny_woodenbox.zfo", OBJOSOTYPE_COINBOX, 13},
    {116, 121, "oso_ny_coinjar01.zfo", OBJOSOTYPE_COINBOX, 19},
    {122, 127, "oso_ny_coinjar02.zfo", OBJOSOTYPE_COINBOX, 25},
    {128, 128, "oso_ny_coinjar03.zfo", OBJOSOTYPE_COINBOX, 31},
    {129, 134, "oso_ny_woodenbox.zfo", OBJOSOTYPE_COINBOX, 32},
    {135, 135, "oso_ny_coinjar01.zfo", OBJOSOTYPE_COINBOX, 0},
    {137, 137, "oso_ty_st5_hasira.zfo", OBJOSOTYPE_PEDESTAL, 0},
    {138, 138, "oso_ny_Pedestal.zfo", OBJOSOTYPE_PEDESTAL, 1},
    {139, 139, "oso_ny_pedestal_before_p01.zfo", OBJOSOTYPE_PEDESTAL, 2},
    {140, 140, "oso_ny_pedestal_before_p02.zfo", OBJOSOTYPE_PEDESTAL, 3},
    {141, 141, "oso_ny_pedestal_before_p03.zfo", OBJOSOTYPE_PEDESTAL, 4},
    {142, 142, "oso_ny_pedestal_before_p04.zfo", OBJOSOTYPE_PEDESTAL, 5},
};

} // namespace

PropConnection propOfNumber(int32_t number) {
    for (const PropRange& range : eAOCOlist) {
        if (number >= range.first && number <= range.last) {
            // Number 60 falls in {58, 63} with first variant 21, so it gives 21 + 60 - 58 = 23. In
            // a row for a single number the result is just `firstVariant`.
            return {range.model, range.type, range.firstVariant + number - range.first};
        }
    }
    // The defaults of the struct: null model, `OBJOSOTYPE_NONE`, variant 0. The type alone cannot
    // tell this from number 70, which is listed with that same type and variant.
    return {};
}
