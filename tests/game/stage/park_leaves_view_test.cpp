#include "game/core/game_state.h"
#include "game/player/camera/camera_manager.h"
#include "game/stage/placed/arrange_code.h"
#include "game/stage/placed/plant.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;
using stage_play::Game;
using stage_play::kMostFrames;
using stage_play::placedObjects;

/// How far the leaves of a plant reach out from its stem, as the plants' models build them: the
/// banana's broad leaves and the sugar palm's fronds rise from the tops of their trunks and
/// droop out nearly level, the lipstick palm's tufts top three leaning stems, the reeds lean
/// out from their clump, and the fern's fronds arch out low over the ground.
struct Spread {
    int32_t kind;
    float reach;
};
constexpr std::array<Spread, 5> kSpreads = {{
    {kPlaceFern, 22},
    {kPlaceBanana, 24},
    {kPlaceSugarPalm, 26},
    {kPlaceLipstickPalm, 14},
    {kPlaceReed, 8},
}};

/// On foot the eye is about as high as the ends of the tall plants' leaves and looks down on the
/// fern's, and from the elephant's back it looks down on them all from above. Ending at least so
/// far to the side of it, measured level, they are seen beside the way.
constexpr float kLeavesAside = 8;

/// How far to the side of the eye, measured level, the plant's leaves end: negative when they
/// spread out under it.
float asideOf(const HVZArrangeObjectPlant& plant, const _sVector3d& eye) {
    const auto spread = std::find_if(kSpreads.begin(), kSpreads.end(),
                                     [&](const Spread& s) { return s.kind == plant.kind; });
    if (spread == kSpreads.end())
        return std::numeric_limits<float>::max();
    const _sVector3d out = eye - plant.matrix.translation();
    return std::hypot(out.x, out.z) - spread->reach * plant.matrix.meanScale();
}

class ParkLeaves : public testing::TestWithParam<Game> {};

// Bananas, palms and reeds stand beside the way through the village, where the players go on
// foot, and through the overgrown park, along the river and in the ruin, where they ride high on
// the elephant's neck. A sugar palm by the river stood so near the way that its fronds spread out
// under their eyes: a big flat leaf covered the bottom right of the picture and the second
// player's gun as the elephant passed it. In the village, where they stand to fight the ants, a
// sugar palm's dark fronds hung before their eyes over two thirds of the picture, and a fern's
// light fronds filled its lower half as they turned to the ants beside it. From the start of the
// stage to the plant, no plant's leaves spread out over or under the eye.
TEST_P(ParkLeaves, NoneSpreadUnderTheEye) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());

    int plantsSeen = 0;
    int underFrames = 0;
    float nearest = std::numeric_limits<float>::max();
    int kindOfNearest = -1;
    int32_t areaOfNearest = -1;
    int frameOfNearest = -1;
    float heightOfNearest = 0; ///< Of the eye over the plant's foot.
    for (int frame = 0; frame < kMostFrames && areaIndex() < int32_t(park::kPlantsLairArea);
         ++frame) {
        ASSERT_TRUE(park.play());
        const _sVector3d eye = cameraManager()->current().vEye;
        bool under = false;
        for (const TaskHandle handle : placedObjects()) {
            const auto* plant = _sIdManager::getAs<HVZArrangeObjectPlant>(handle);
            if (!plant)
                continue;
            const float aside = asideOf(*plant, eye);
            if (aside == std::numeric_limits<float>::max())
                continue;
            ++plantsSeen;
            if (aside < nearest) {
                nearest = aside;
                kindOfNearest = plant->kind;
                areaOfNearest = areaIndex();
                frameOfNearest = frame;
                heightOfNearest = eye.y - plant->matrix.translation().y;
            }
            under = under || aside < kLeavesAside;
        }
        underFrames += under ? 1 : 0;
    }
    ASSERT_EQ(areaIndex(), int32_t(park::kPlantsLairArea))
        << "the elephant never came to the plant";
    ASSERT_GT(plantsSeen, 0) << "the way has no bananas, palms, ferns or reeds";
    EXPECT_EQ(underFrames, 0) << "frames in which a plant's leaves ended less than " << kLeavesAside
                              << " to the side of the eye; the nearest, those of a plant of kind "
                              << kindOfNearest << " in area " << areaOfNearest << ", ended "
                              << nearest << " to its side at frame " << frameOfNearest
                              << ", with the eye " << heightOfNearest << " above its foot";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ParkLeaves, stage_play::kGames, stage_play::nameOf);

} // namespace
