/*
 * Gives the models that scene files name by number, each with its file and its way of taking part
 * in shadows, and lists for each stage the numbers its scene file needs. A model's number is
 * simply its position in the table, and the stage lists hold such positions. Inserting, removing
 * or reordering a row therefore shifts every later number, in the lists below as well as in the
 * scene files; new models belong at the end, together with a higher count. Everything here is
 * constant, so lookups need no preparation and may come in any order.
 */
#include "game/score/cut_scene/scene_models.h"

#include "game/core/stage_number.h"
#include "game/score/cut_scene/scene_table.h"

using enum VirtualResource::Shadow;

// clang-format off
const std::array<VirtualResource, kVirtualResourceCount> virtual_resource_tbl = {{
    /*  0 */ {"model/char/si_grem/si_grem.zfo", kFigure},
    /*  1 */ {"model/char/si_brel/si_brel.zfo", kFigure},
    /*  2 */ {"model/vehicle/su_jeep03/su_jeep03.zfo", kBoth},
    /*  3 */ {"model/char/si_crew_01/si_crew_01.zfo", kFigure},
    /*  4 */ {"model/char/si_crew_02/si_crew_02.zfo", kFigure},
    /*  5 */ {"model/char/si_crew_03/si_crew_03.zfo", kFigure},
    /*  6 */ {"model/char/si_crew_04/si_crew_04.zfo", kFigure},
    /*  7 */ {"model/char/si_crew_05/si_crew_05.zfo", kFigure},
    /*  8 */ {"model/char/si_crew_06/si_crew_06.zfo", kFigure},
    /*  9 */ {"model/enemy/tt_spider_a/tt_spider_a.zfo", kCasts},
    /* 10 */ {"model/enemy/tt_cobalt_spider/tt_cobalt_spider.zfo", kCasts},
    /* 11 */ {"model/accessories/stage01/stage01_action01_wall_first/stage01_action01_wall_first.zfo",
              kBothScenery},
    /* 12 */ {"model/accessories/stage01/stage01_action01_wall_second/stage01_action01_wall_second.zfo",
              kBothScenery},
    /* 13 */ {"model/accessories/stage01/stage01_action01_wall_last/stage01_action01_wall_last.zfo",
              kBothScenery},
    /* 14 */ {"model/accessories/stage01/stage01_boss_gate/stage01_boss_gate.zfo", kBothScenery},
    /* 15 */ {"model/vehicle/ny_powerboat01/ny_powerboat01.zfo", kBoth},
    /* 16 */ {"model/dummy/dummy.zfo", kNoShadow},
    /* 17 */ {"model/accessories/tt_guide_map/tt_guide_map.zfo", kNoShadow},
    /* 18 */ {"model/accessories/stage02/ny_oar_a/ny_oar_a.zfo", kNoShadow},
    /* 19 */ {"model/accessories/stage01/dirty_wood/dirty_wood.zfo", kBothScenery},
    /* 20 */ {"model/accessories/stage02/ny_fall/ny_fallout/ny_fallout.zfo", kNoShadow},
    /* 21 */ {"model/accessories/stage02/ny_fall/ny_fallin/ny_fallin.zfo", kNoShadow},
    /* 22 */ {"model/accessories/stage02/ny_fall/ny_fallbase_out/ny_fallbase_out.zfo", kNoShadow},
    /* 23 */ {"model/accessories/stage02/ny_fall/ny_fallbase_in/ny_fallbase_in.zfo", kNoShadow},
    /* 24 */ {"model/char/si_lum/si_lum.zfo", kFigure},
    /* 25 */ {"model/char/si_fesk/si_fesk.zfo", kFigure},
    /* 26 */ {"model/enemy/ny_snakefeeder/ny_snakefeeder.zfo", kCasts},
    /* 27 */ {"model/char/si_dorn/si_dorn.zfo", kFigure},
    /* 28 */ {"model/vehicle/su_helicopter/su_helicopter.zfo", kBoth},
    /* 29 */ {"model/enemy/su_mantis/su_mantis.zfo", kCasts},
    /* 30 */ {"model/accessories/ny_fal_auth/ny_fal_auth.zfo", kNoShadow},
    /* 31 */ {"model/accessories/ny_slingshot/ny_slingshot.zfo", kNoShadow},
    /* 32 */ {"model/enemy/su_camel_spider/su_camel_spider.zfo", kCasts},
    /* 33 */ {"model/accessories/stage03/action03_rocks/action03_rocks.zfo", kBothScenery},
    /* 34 */ {"model/char/si_arm_b_l/si_arm_b_l.zfo", kBoth},
    /* 35 */ {"model/char/si_arm_b_r/si_arm_b_r.zfo", kBoth},
    /* 36 */ {"model/char/si_arm_n_l/si_arm_n_l.zfo", kBoth},
    /* 37 */ {"model/char/si_arm_n_r/si_arm_n_r.zfo", kBoth},
    /* 38 */ {"model/accessories/stage03/parts01c_door/parts01c_door.zfo", kReceivesScenery},
    /* 39 */ {"model/accessories/stage01/stage01_action03_ab_boards/stage01_action03_ab_boards.zfo",
              kBothScenery},
    /* 40 */ {"model/accessories/stage01/stage01_action03_cd_boards/stage01_action03_cd_boards.zfo",
              kBothScenery},
    /* 41 */ {"model/accessories/stage02/ny_radio/ny_radio.zfo", kNoShadow},
    /* 42 */ {"model/accessories/stage03/ny_sunglass/ny_sunglass.zfo", kNoShadow},
    /* 43 */ {"model/enemy/su_flea/su_flea.zfo", kCasts},
    /* 44 */ {"model/char/si_pilot/si_pilot.zfo", kFigure},
    /* 45 */ {"model/accessories/stage03/mn_butuzou/mn_butuzou.zfo", kBothScenery},
    /* 46 */ {"model/accessories/si_dunmo_bag/si_dunmo_bag.zfo", kFigure},
    /* 47 */ {"model/accessories/si_velia_bag/si_velia_bag.zfo", kFigure},
    /* 48 */ {"model/accessories/stage05/tt_bird/tt_bird.zfo", kNoShadow},
    /* 49 */ {"model/vehicle/su_elephant02/su_elephant02.zfo", kBoth},
    /* 50 */ {"model/char/si_tarsel/si_tarsel.zfo", kFigure},
    /* 51 */ {"model/accessories/si_tarsel_pendant/si_tarsel_pendant.zfo", kNoShadow},
    /* 52 */ {"model/accessories/si_velia_pendant/si_velia_pendant.zfo", kNoShadow},
    /* 53 */ {"model/accessories/stage06/tt_ratline/tt_ratline.zfo", kNoShadow},
    /* 54 */ {"model/accessories/stage05/tt_village_sign/tt_village_sign.zfo", kBothScenery},
    /* 55 */ {"model/accessories/stage06/tt_mushroom/tt_mushroom.zfo", kNoShadow},
    /* 56 */ {"model/accessories/stage06/tt_mushroom_solid/tt_mushroom_solid.zfo", kNoShadow},
    /* 57 */ {"model/accessories/ny_stick/ny_stick.zfo", kNoShadow},
    /* 58 */ {"model/accessories/si_send_pendant/si_send_pendant.zfo", kNoShadow},
    /* 59 */ {"model/accessories/si_finalshot/si_finalshot.zfo", kNoShadow},
    /* 60 */ {"model/char/si_local_01/si_local_01.zfo", kFigure},
    /* 61 */ {"model/char/si_local_02/si_local_02.zfo", kFigure},
    /* 62 */ {"model/accessories/stage06/tt_mushroom_low/tt_mushroom_low.zfo", kNoShadow},
    /* 63 */ {"model/enemy/su_plant_flower_l/su_plant_flower_l.zfo", kCasts},
    /* 64 */ {"model/enemy/su_plant_flower_s/su_plant_flower_s.zfo", kCasts},
    /* 65 */ {"model/enemy/su_plant_stalk/su_plant_stalk.zfo", kCasts},
    /* 66 */ {"model/enemy/su_plant_syokusyu_a/su_plant_syokusyu_a.zfo", kCasts},
    /* 67 */ {"model/enemy/su_plant_syokusyu_moto/su_plant_syokusyu_moto.zfo", kCasts},
    /* 68 */ {"model/accessories/stage05/tt_ruin_wrecks/tt_ruin_wrecks.zfo", kNoShadow},
    /* 69 */ {"model/accessories/ny_chemicaltank/ny_chemicaltank.zfo", kNoShadow},
    /* 70 */ {"model/accessories/ny_gldrumcan/ny_gldrumcan.zfo", kNoShadow},
    /* 71 */ {"model/accessories/ny_gldrumcan_leaking/ny_gldrumcan_leaking.zfo", kNoShadow},
    /* 72 */ {"model/oso/oso_ti_muloch/oso_ti_muloch.zfo", kBothScenery},
    /* 73 */ {"model/accessories/ny_Pedestal/ny_Pedestal.zfo", kBothScenery},
    /* 74 */ {"model/accessories/ny_pedestal_before_p01/ny_pedestal_before_p01.zfo", kBothScenery},
    /* 75 */ {"model/accessories/stage05/ny_pedestal_after/ny_pedestal_after.zfo", kBothScenery},
    /* 76 */ {"model/accessories/stage05/tt_broken_column/tt_broken_column.zfo", kBothScenery},
    /* 77 */ {"model/enemy/su_butterfly_b/su_butterfly_b.zfo", kCasts},
    /* 78 */ {"model/enemy/su_butterfly_g/su_butterfly_g.zfo", kCasts},
    /* 79 */ {"model/enemy/su_butterfly_r/su_butterfly_r.zfo", kCasts},
    /* 80 */ {"model/char/si_dorn_easy/si_dorn_easy.zfo", kFigure},
    /* 81 */ {"model/char/si_lum_easy/si_lum_easy.zfo", kFigure},
    /* 82 */ {"model/char/si_fesk_easy/si_fesk_easy.zfo", kFigure},
    /* 83 */ {"model/char/si_grem_d/si_grem_d.zfo", kFigure},
    /* 84 */ {"model/char/si_brel_d/si_brel_d.zfo", kFigure},
    /* 85 */ {"model/enemy/su_mushroom_spider/su_mushroom_spider.zfo", kCasts},
    /* 86 */ {"model/enemy/su_plant_syokusyu_b/su_plant_syokusyu_b.zfo", kCasts},
    /* 87 */ {"model/accessories/ny_pedestal_before_p02/ny_pedestal_before_p02.zfo", kBothScenery},
    /* 88 */ {"model/accessories/ny_pedestal_before_p03/ny_pedestal_before_p03.zfo", kBothScenery},
    /* 89 */ {"model/accessories/ny_pedestal_before_p04/ny_pedestal_before_p04.zfo", kBothScenery},
    /* 90 */ {"model/accessories/ty_st5_hasira/ty_st5_hasira.zfo", kBothScenery},
    /* 91 */ {"model/accessories/stage05/tt_growing_plant/tt_growing_plant.zfo", kBothScenery},
    /* 92 */ {"model/enemy/su_butterfly/su_butterfly.zfo", kCasts},
    /* 93 */ {"model/accessories/stage02/mn_st2_kanpan/mn_st2_kanpan.zfo", kBothScenery},
    /* 94 */ {"model/enemy/su_flea_5/su_flea_5.zfo", kBothScenery},
}};
// clang-format on

namespace {

// Each value is a position in `virtual_resource_tbl`: 11 is the first wall, which has
// kBothScenery. Nothing checks the values against the table, so each must stay below
// kVirtualResourceCount. Row 14, the gate, is in none of these lists, because it is bound into an
// effect and not into a stage's scene file. Rows 0 and 1 are in all of the lists, and row 62 is in
// all but the verdict's.
constexpr int32_t kStage1Rows[] = {0,  1,  2,  3,  4,  5,  9,  10, 11, 12,
                                   13, 17, 19, 30, 34, 39, 40, 46, 47, 62};
// The only list with rows 83 and 84, the _d models of the two figures in rows 0 and 1. Both pairs
// are bound, so this stage's scenes can name either model of a figure.
constexpr int32_t kStage2Rows[] = {0, 1, 15, 17, 18, 41, 46, 47, 62, 83, 84, 93};
// Rows 80 to 82 are the _easy models of the figures in rows 27, 24 and 25, in that order. They
// have numbers of their own, so a scene file chooses between the two by number, and both must be
// listed here.
constexpr int32_t kStage3Rows[] = {0,  1,  24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
                                   36, 37, 38, 42, 43, 44, 45, 46, 47, 62, 80, 81, 82};
// The folder in a model's path does not tell which stages use it: row 40 lies under stage01 and is
// bound here as well. Related models need not have neighbouring numbers either. The four parts of
// the pedestal's before state are row 74 and rows 87 to 89, so a change to that set touches two
// places in this list.
constexpr int32_t kStage5Rows[] = {0,  1,  10, 28, 30, 40, 44, 46, 47, 48, 49, 50, 51, 52,
                                   54, 57, 58, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 73,
                                   74, 75, 76, 77, 78, 79, 85, 86, 87, 88, 89, 90, 91, 94};
// The butterfly here is row 92, a model apart from the three in rows 77 to 79 that stage 5 binds.
// The bags in rows 46 and 47, which the lists of the four stages before have, are not bound here.
constexpr int32_t kStage6Rows[] = {0,  1,  17, 28, 30, 31, 34, 35, 37,
                                   44, 52, 53, 55, 58, 59, 62, 72, 92};
// The verdict scenes need no more than the first two figures.
constexpr int32_t kVerdictRows[] = {0, 1};

} // namespace

// The result is a view into one of the arrays above, valid for the whole run, and its length is
// that of the list. Stage 2 gives 12 numbers; the third is 15, which leads to the powerboat and
// kBoth in the table. A list can grow without a change here, because the size of its array is
// deduced.
std::span<const int32_t> virtualResourcesOf(int32_t stage) {
    switch (stage) {
    case kStage1:
        return kStage1Rows;
    case kStage2:
        return kStage2Rows;
    case kStage3:
        return kStage3Rows;
    case kStage5:
        return kStage5Rows;
    case kStage6:
        return kStage6Rows;
    // The verdict is no stage of play, but its scenes carry this number as their stage and so find
    // their models in the same way.
    case kVerdictStage:
        return kVerdictRows;
    // A stage without a case has no models to bind. The empty view lets a caller loop over the
    // result without a check of its own, but it also means that a new stage needs both a list and
    // a case: without the case its list is silently passed over.
    default:
        return {};
    }
}
