#include "engine/database/scene_database.h"
#include "engine/database/shape_header.h"
#include "game/core/game_state.h"
#include "game/player/camera/camera_manager.h"
#include "game/stage/bank_manager.h"
#include "game/stage/placed/arrange_code.h"
#include "game/stage/placed/plant.h"
#include "game/stage/placed/plant_table.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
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

/// How far the leaves of a plant of that kind spread out level from its stem at scale 1, as its
/// model draws them: the broad leaves of the banana and the fronds of the sugar palm droop out
/// nearly level from the tops of their trunks, the lipstick palm's tufts top three leaning stems,
/// the fern's fronds arch out low over the ground and the reeds lean out from their clump. None for
/// a kind that is no such plant, or whose model is not loaded.
std::optional<float> spreadOf(int32_t kind) {
    constexpr std::array kSpreading = {kPlaceBanana, kPlaceLipstickPalm, kPlaceSugarPalm,
                                       kPlaceFern, kPlaceReed};
    if (std::ranges::find(kSpreading, kind) == kSpreading.end()) {
        return std::nullopt;
    }
    const SArrangeObject* plant = plantOfNumber(kind);
    const _sSerial::_sSceneDatabase* model = plant ? bankScene(plant->modelFile) : nullptr;
    if (model == nullptr || model->shapeHeader.empty()) {
        return std::nullopt;
    }
    float reach = 0;
    for (const auto& shape : model->shapeHeader) {
        const _sVector3d& centre = shape->BBoxCenter;
        const _sVector3d half = shape->BBoxSize * 0.5f;
        reach = std::max({reach, std::abs(centre.x) + half.x, std::abs(centre.z) + half.z});
    }
    return reach;
}

/// The leaves end at least so far to the side of the eye, measured level, and are seen beside the
/// way: nearer, those of the tall plants spread before the eye, and the fern's under it.
constexpr float kLeavesAside = 8;

/// How far the eye lies clear of the leaves of the plant: for a liana, outside them; for the
/// others, to the side of where they end, short of `kLeavesAside`. Negative when they are in the
/// way of the eye.
float clearanceOf(const HVZArrangeObjectPlant& plant, const _sVector3d& eye) {
    /// A liana's leaves are 4.5 long, and they sway.
    constexpr float kLianaLeaves = 6;
    /// From where a liana is hung to its lowest leaf, and a little past it.
    constexpr float kLianaLength = 31;
    const _sVector3d foot = plant.matrix.translation();
    if (plant.kind == kPlaceVine) {
        const _sVector3d bottom = plant.matrix.transformPoint({0, -kLianaLength, 0});
        return distanceToSegment(eye, foot, bottom) - kLianaLeaves;
    }
    const std::optional<float> spread = spreadOf(plant.kind);
    if (!spread) {
        return std::numeric_limits<float>::max();
    }
    const _sVector3d out = eye - foot;
    return std::hypot(out.x, out.z) - *spread * plant.matrix.meanScale() - kLeavesAside;
}

class ForestLeaves : public testing::TestWithParam<Game> {};

// Lianas hang from the branches over the verges with a leaf at every bend, and bananas, palms,
// ferns and reeds spread their leaves beside the road. The view that swept round the jeep past the
// spider on its window went straight through the lowest leaf of a liana, and the view of the ride
// drove through the crown of a banana by the road, and for a moment the picture was nothing but a
// leaf. The plants stood out from the road by twice a reach of half their leaves' real spread, and
// the ferns and reeds by none: as the view swept round the jeep in the first bend a banana's broad
// leaf hung before it over a third of the picture, and ferns by the road spread their fronds under
// the eye across the bottom of the picture. No view of the forest road, the ride's or a scene's,
// comes so close to a plant that its leaves fill the picture.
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
    ASSERT_GT(crownsSeen, 0) << "the road has no bananas, palms, ferns or reeds";
    EXPECT_EQ(closeFrames, 0) << "frames in which the eye was in the leaves of a plant, from frame "
                              << firstClose << "; the deepest, " << -nearest << " in those of a "
                              << "plant of kind " << kindOfNearest << ", at frame "
                              << frameOfNearest;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ForestLeaves, stage_play::kGames, stage_play::nameOf);

} // namespace
