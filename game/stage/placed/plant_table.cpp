/*
 * Holds the fixed data of the swaying plants and finds a record by its arrangement number. A
 * record names the model, skeleton, clips and collision file, and gives the sizes for the screen
 * test and the body sphere. Records and table last as long as the program, so a plant can keep a
 * reference to its record. A further plant needs a slot in the table at its own number, and the
 * range in plantOfNumber() has to take that number in.
 */
#include "game/stage/placed/plant_table.h"

#include "game/stage/placed/arrange_code.h"

namespace {

constexpr _sVector3d SI_ROPE_COLOFFSET = {-10, -7, 0};
// For an unturned vine of scale 1 whose point is at height 100, the body's centre lies at 84, and
// with a radius of 13 it reaches from 71 to 97.
constexpr _sVector3d SI_VINE_COLOFFSET = {0, -16, 0};

// PlantPose picks a clip by animation id, so the order here has to be that of kPlantLoop,
// kPlantShot and kPlantCrush. If one of the files is missing, the plant is not created.
constexpr std::array<const char*, kPlantAnimationCount> SI_PLANT_A_OXA = {
    "si_plant_a_roop.oxa", "si_plant_a_shot.oxa", "si_plant_a_crush.oxa"};
// It has no bodyOffset, as a standing plant's body follows the placement itself.
constexpr SArrangeObject SI_PLANT_A = {.modelFile = "plants/si_plant_a/si_plant_a.zfo",
                                       .skeletonName = "si_plant_a",
                                       .animationFiles = SI_PLANT_A_OXA,
                                       .screenRadius = 27,
                                       .bodyRadius = 15,
                                       .collisionFile = "col_colli_yure_ye_shita_kusa_m_a.pbo",
                                       .rustles = true};

constexpr std::array<const char*, kPlantAnimationCount> SI_ASH_OXA = {
    "si_ash_roop00.oxa", "si_ash_shot00.oxa", "si_ash_crush00.oxa"};
// The two radii grow differently: the screen test takes the mean scale as it is, while the body's
// scale ends at 4. Evenly scaled by 6 and unturned, this plant is tested with 720 but pushed
// within 60.
constexpr SArrangeObject SI_ASH = {.modelFile = "plants/si_ash/si_ash.zfo",
                                   .skeletonName = "si_ash",
                                   .animationFiles = SI_ASH_OXA,
                                   .screenRadius = 120,
                                   .bodyRadius = 15,
                                   .collisionFile = "col_colli_yure_ye_ash_common.pbo"};

constexpr std::array<const char*, kPlantAnimationCount> SI_REED_OXA = {
    "si_reed_roop00.oxa", "si_reed_shot00.oxa", "si_reed_crush00.oxa"};
// Without rustles, a body bends the plant but requests no sound.
constexpr SArrangeObject SI_REED = {.modelFile = "plants/si_reed/si_reed.zfo",
                                    .skeletonName = "si_reed",
                                    .animationFiles = SI_REED_OXA,
                                    .screenRadius = 45,
                                    .bodyRadius = 15,
                                    .collisionFile = "col_colli_yure_ye_ashi_b.pbo"};

constexpr std::array<const char*, kPlantAnimationCount> SI_BANANA_OXA = {
    "si_banana_roop.oxa", "si_banana_shot.oxa", "si_banana_crush.oxa"};
// Shrinking also differs: evenly scaled by 0.5, the screen radius becomes 27.5, but the body keeps
// its 17, because its scale does not go below 1.
constexpr SArrangeObject SI_BANANA = {.modelFile = "plants/si_banana/si_banana.zfo",
                                      .skeletonName = "si_banana",
                                      .animationFiles = SI_BANANA_OXA,
                                      .screenRadius = 55,
                                      .bodyRadius = 17,
                                      .collisionFile = "col_colli_yure_ye_banana_b.pbo"};

constexpr std::array<const char*, kPlantAnimationCount> SI_LIPSTICK_OXA = {
    "si_lipstick_roop00.oxa", "si_lipstick_shot00.oxa", "si_lipstick_crush00.oxa"};
// Only this record and SI_PLANT_A set rustles; their sound is held back for 60 calls of calcFunc()
// after each request.
constexpr SArrangeObject SI_LIPSTICK = {.modelFile = "plants/si_lipstick/si_lipstick.zfo",
                                        .skeletonName = "si_lipstick",
                                        .animationFiles = SI_LIPSTICK_OXA,
                                        .screenRadius = 38,
                                        .bodyRadius = 16,
                                        .collisionFile = "col_colli_yure_ye_palm_lipstick_a.pbo",
                                        .rustles = true};

constexpr std::array<const char*, kPlantAnimationCount> SI_FERN_OXA = {
    "si_fern_roop.oxa", "si_fern_shot.oxa", "si_fern_crush.oxa"};
constexpr SArrangeObject SI_FERN = {.modelFile = "plants/si_fern/si_fern.zfo",
                                    .skeletonName = "si_fern",
                                    .animationFiles = SI_FERN_OXA,
                                    .screenRadius = 32,
                                    .bodyRadius = 20,
                                    .collisionFile = "col_colli_yure_ye_shida_b.pbo"};

// The loop also fills the place of the shot clip. A rope has no collision file and so never
// notices a shot, but bind() still needs a file in each place.
constexpr std::array<const char*, kPlantAnimationCount> SI_ROPE_OXA = {
    "si_rope_roop00.oxa", "si_rope_roop00.oxa", "si_rope_crush00.oxa"};
// The null collision file turns off the shot test alone; bodies still push the rope through the
// sphere at its offset.
constexpr SArrangeObject SI_ROPE = {.modelFile = "plants/si_rope/si_rope.zfo",
                                    .skeletonName = "si_rope",
                                    .animationFiles = SI_ROPE_OXA,
                                    .screenRadius = 45,
                                    .bodyRadius = 13,
                                    .collisionFile = nullptr,
                                    .bodyOffset = SI_ROPE_COLOFFSET};

constexpr std::array<const char*, kPlantAnimationCount> SI_VINE_OXA = {
    "si_vine_roop00.oxa", "si_vine_roop00.oxa", "si_vine_crush00.oxa"};
// As with the rope, the offset makes the body use bodyMatrix_, which moved() has to renew whenever
// the placement changes.
constexpr SArrangeObject SI_VINE = {.modelFile = "plants/si_vine/si_vine.zfo",
                                    .skeletonName = "si_vine",
                                    .animationFiles = SI_VINE_OXA,
                                    .screenRadius = 45,
                                    .bodyRadius = 13,
                                    .collisionFile = nullptr,
                                    .bodyOffset = SI_VINE_COLOFFSET};

constexpr std::array<const char*, kPlantAnimationCount> SI_SUGAR_OXA = {
    "si_sugar_roop00.oxa", "si_sugar_shot00.oxa", "si_sugar_crush00.oxa"};
// The last slot of the table, so its number is also the upper end of the range that
// plantOfNumber() accepts.
constexpr SArrangeObject SI_SUGAR = {.modelFile = "plants/si_sugar/si_sugar.zfo",
                                     .skeletonName = "si_sugar",
                                     .animationFiles = SI_SUGAR_OXA,
                                     .screenRadius = 58,
                                     .bodyRadius = 19,
                                     .collisionFile = "col_colli_yure_ye_palm_sugar_b.pbo"};

/// By arrangement number.
constexpr const SArrangeObject* SAO_TBL[] = {nullptr,    &SI_PLANT_A,  &SI_ASH,  &SI_REED,
                                             &SI_BANANA, &SI_LIPSTICK, &SI_FERN, &SI_ROPE,
                                             &SI_VINE,   &SI_SUGAR};

} // namespace

const SArrangeObject* plantOfNumber(int32_t number) {
    // The number is itself the index: slot 0 is an empty filler, and the nine plants take 1 to 9.
    // The range is tested before the table is read, so a negative or larger number gives null
    // instead of reading outside it.
    const bool isPlant = number >= kPlaceGrass && number <= kPlaceSugarPalm;
    return isPlant ? SAO_TBL[number] : nullptr;
}
