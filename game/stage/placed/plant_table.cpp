#include "game/stage/placed/plant_table.h"

#include "game/stage/placed/arrange_code.h"

namespace {

constexpr _sVector3d SI_ROPE_COLOFFSET = {-10, -7, 0};
constexpr _sVector3d SI_VINE_COLOFFSET = {0, -16, 0};

constexpr SArrangeObject SAO_TBL[] = {
    {.modelFile = "plants/si_plant_a/si_plant_a.zfo",
     .skeletonName = "si_plant_a",
     .animationFiles = {"si_plant_a_roop.oxa", "si_plant_a_shot.oxa", "si_plant_a_crush.oxa"},
     .screenRadius = 27,
     .bodyRadius = 15,
     .collisionFile = "col_colli_yure_ye_shita_kusa_m_a.pbo",
     .rustles = true},
    {.modelFile = "plants/si_ash/si_ash.zfo",
     .skeletonName = "si_ash",
     .animationFiles = {"si_ash_roop00.oxa", "si_ash_shot00.oxa", "si_ash_crush00.oxa"},
     .screenRadius = 120,
     .bodyRadius = 15,
     .collisionFile = "col_colli_yure_ye_ash_common.pbo"},
    {.modelFile = "plants/si_reed/si_reed.zfo",
     .skeletonName = "si_reed",
     .animationFiles = {"si_reed_roop00.oxa", "si_reed_shot00.oxa", "si_reed_crush00.oxa"},
     .screenRadius = 45,
     .bodyRadius = 15,
     .collisionFile = "col_colli_yure_ye_ashi_b.pbo"},
    {.modelFile = "plants/si_banana/si_banana.zfo",
     .skeletonName = "si_banana",
     .animationFiles = {"si_banana_roop.oxa", "si_banana_shot.oxa", "si_banana_crush.oxa"},
     .screenRadius = 55,
     .bodyRadius = 17,
     .collisionFile = "col_colli_yure_ye_banana_b.pbo"},
    {.modelFile = "plants/si_lipstick/si_lipstick.zfo",
     .skeletonName = "si_lipstick",
     .animationFiles = {"si_lipstick_roop00.oxa", "si_lipstick_shot00.oxa",
                        "si_lipstick_crush00.oxa"},
     .screenRadius = 38,
     .bodyRadius = 16,
     .collisionFile = "col_colli_yure_ye_palm_lipstick_a.pbo",
     .rustles = true},
    {.modelFile = "plants/si_fern/si_fern.zfo",
     .skeletonName = "si_fern",
     .animationFiles = {"si_fern_roop.oxa", "si_fern_shot.oxa", "si_fern_crush.oxa"},
     .screenRadius = 32,
     .bodyRadius = 20,
     .collisionFile = "col_colli_yure_ye_shida_b.pbo"},
    {.modelFile = "plants/si_rope/si_rope.zfo",
     .skeletonName = "si_rope",
     .animationFiles = {"si_rope_roop00.oxa", "si_rope_roop00.oxa", "si_rope_crush00.oxa"},
     .screenRadius = 45,
     .bodyRadius = 13,
     .collisionFile = nullptr,
     .bodyOffset = SI_ROPE_COLOFFSET},
    {.modelFile = "plants/si_vine/si_vine.zfo",
     .skeletonName = "si_vine",
     .animationFiles = {"si_vine_roop00.oxa", "si_vine_roop00.oxa", "si_vine_crush00.oxa"},
     .screenRadius = 45,
     .bodyRadius = 13,
     .collisionFile = nullptr,
     .bodyOffset = SI_VINE_COLOFFSET},
    {.modelFile = "plants/si_sugar/si_sugar.zfo",
     .skeletonName = "si_sugar",
     .animationFiles = {"si_sugar_roop00.oxa", "si_sugar_shot00.oxa", "si_sugar_crush00.oxa"},
     .screenRadius = 58,
     .bodyRadius = 19,
     .collisionFile = "col_colli_yure_ye_palm_sugar_b.pbo"},
};

} // namespace

const SArrangeObject* plantOfNumber(int32_t number) {
    const bool isPlant = number >= kPlaceGrass && number <= kPlaceSugarPalm;
    return isPlant ? &SAO_TBL[number - kPlaceGrass] : nullptr;
}
