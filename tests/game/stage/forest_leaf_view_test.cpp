#include "game/core/game_state.h"
#include "game/player/camera/camera_manager.h"
#include "game/stage/placed/arrange_code.h"
#include "game/stage/placed/plant.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using stage_play::Game;
using stage_play::kMostFrames;
using stage_play::placedObjects;

/// How far `point` lies from the segment from `top` to `bottom`.
float distanceToSegment(const _sVector3d& point, const _sVector3d& top, const _sVector3d& bottom) {
    const _sVector3d along = bottom - top;
    const float t = std::clamp(dot(point - top, along) / along.lengthSquared(), 0.0f, 1.0f);
    return (point - (top + along * t)).length();
}

/// The leaves of a plant as a solid round its stem: how far out from the stem they reach, and how
/// high above its foot the highest of them rises. They hang from there down to the ground.
struct Crown {
    int32_t kind;
    float reach;
    float top;
};

/// The banana's broad leaves, the lipstick palm's three tufts and the sugar palm's fronds, as the
/// plants' models build them.
constexpr std::array<Crown, 3> kCrowns = {{
    {kPlaceBanana, 11, 24},
    {kPlaceLipstickPalm, 7, 26},
    {kPlaceSugarPalm, 12, 25},
}};

/// How far the eye lies outside the leaves of the plant: negative inside them.
float clearanceOf(const HVZArrangeObjectPlant& plant, const _sVector3d& eye) {
    /// A liana's leaves are 4.5 long, and they sway.
    constexpr float kLianaLeaves = 6;
    /// From where a liana is hung to its lowest leaf, and a little past it.
    constexpr float kLianaLength = 31;
    /// Leaves sway, and the picture begins a little in front of the eye.
    constexpr float kCrownLeaves = 2;
    const _sVector3d foot = plant.matrix.translation();
    if (plant.kind == kPlaceVine) {
        const _sVector3d bottom = plant.matrix.transformPoint({0, -kLianaLength, 0});
        return distanceToSegment(eye, foot, bottom) - kLianaLeaves;
    }
    const auto crown = std::find_if(kCrowns.begin(), kCrowns.end(),
                                    [&](const Crown& c) { return c.kind == plant.kind; });
    if (crown == kCrowns.end())
        return std::numeric_limits<float>::max();
    const float scale = plant.matrix.meanScale();
    const _sVector3d out = eye - foot;
    const float aside = std::hypot(out.x, out.z) - crown->reach * scale;
    const float above = out.y - crown->top * scale;
    return std::max(aside, above) - kCrownLeaves;
}

class ForestLeaves : public testing::TestWithParam<Game> {};

// Lianas hang from the branches over the verges with a leaf at every bend, and bananas and palms
// spread their crowns beside the road. The view that swept round the jeep past the spider on its
// window went straight through the lowest leaf of a liana, and the view of the ride drove through
// the crown of a banana by the road, and for a moment the picture was nothing but a leaf. No view
// of the forest road, the ride's or a scene's, comes so close to a plant that its leaves fill the
// picture.
TEST_P(ForestLeaves, NoViewPassesThroughThem) {
    const Game& played = GetParam();
    stage_play::Played road(kStage1, played);
    ASSERT_TRUE(road.start());

    int lianasSeen = 0;
    int crownsSeen = 0;
    int closeFrames = 0;
    int firstClose = -1;
    float nearest = std::numeric_limits<float>::max();
    int frameOfNearest = -1;
    int kindOfNearest = -1;
    for (int frame = 0; frame < 2 * kMostFrames && road.play(); ++frame) {
        const _sVector3d eye = cameraManager()->current().vEye;
        bool close = false;
        for (const TaskHandle handle : placedObjects()) {
            const auto* plant = _sIdManager::getAs<HVZArrangeObjectPlant>(handle);
            if (!plant)
                continue;
            const float clearance = clearanceOf(*plant, eye);
            if (clearance == std::numeric_limits<float>::max())
                continue;
            ++(plant->kind == kPlaceVine ? lianasSeen : crownsSeen);
            if (clearance < nearest) {
                nearest = clearance;
                frameOfNearest = frame;
                kindOfNearest = plant->kind;
            }
            close = close || clearance < 0;
        }
        if (close) {
            ++closeFrames;
            firstClose = firstClose < 0 ? frame : firstClose;
        }
    }
    ASSERT_EQ(g_Progress.phase, GamePhase::StageResult) << "the forest road did not end";
    ASSERT_GT(lianasSeen, 0) << "the road has no lianas";
    ASSERT_GT(crownsSeen, 0) << "the road has no bananas or palms";
    EXPECT_EQ(closeFrames, 0) << "frames in which the eye was in the leaves of a plant, from frame "
                              << firstClose << "; the deepest, " << -nearest << " in those of a "
                              << "plant of kind " << kindOfNearest << ", at frame "
                              << frameOfNearest;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ForestLeaves, stage_play::kGames, stage_play::nameOf);

} // namespace
