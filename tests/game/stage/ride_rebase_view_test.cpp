#include "engine/render/scene/model.h"
#include "engine/render/scene/packet.h"
#include "engine/render/scene/scene_manager.h"
#include "game/core/stage_number.h"
#include "game/core/views.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "game/stage/stages/stage1/forest_areas.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/stage/river_view.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

constexpr float kFarthestStep = 100; ///< Farther in one frame, the world has been moved back.
constexpr int kFramesBefore = 6;
constexpr int kFramesAfter = 20;
/// Of the deck's pixels in the frame before, that a frame keeps at least.
constexpr float kLeastDeckKept = 0.5f;
/// In the axes of the camera, from one frame to the next.
constexpr float kFarthestShift = 1;

float rideHeight() {
    return g_pVehicle ? g_pVehicle->getPos().y : 0;
}

bool hasLeapt(const _sVector3d& from) {
    return g_pVehicle && (g_pVehicle->getPos() - from).length() > kFarthestStep;
}

/// The frame of the river, from the start of the quiet water, in which the world is moved back.
std::optional<int> frameOfTheMove() {
    TwoOnTheRiver river;
    if (!river.playTo(river::kQuietWaterArea)) {
        return std::nullopt;
    }
    for (int frame = 0; frame < kMostFrames; ++frame) {
        const _sVector3d before = g_pVehicle ? g_pVehicle->getPos() : _sVector3d::zero;
        if (!river.play()) {
            return std::nullopt;
        }
        if (hasLeapt(before)) {
            return frame;
        }
    }
    return std::nullopt;
}

// In the quiet water the world is moved back to its origin under the boat. Nobody may see it: the
// boat rides on at the height at which it floated, and its deck stays in the picture as it was,
// with no leap from the water and no fall back into it.
TEST(RiverRebase, TheBoatFloatsOnAsTheWorldIsMovedBack) {
    const std::optional<int> move = frameOfTheMove();
    ASSERT_TRUE(move) << "the world is never moved back on the river";
    ASSERT_GT(*move, kFramesBefore);

    TwoOnTheRiver river;
    ASSERT_TRUE(river.playTo(river::kQuietWaterArea));
    for (int frame = 0; frame < *move - kFramesBefore; ++frame) {
        ASSERT_TRUE(river.play());
    }
    // The planks that a frame shows, against the frame before it. A fight over the bow, its sparks,
    // the guns' flashes and a fish's splash, covers some of them and uncovers them again from one
    // frame to the next; a boat that is not drawn where it floats leaves none.
    int deckBefore = -1; ///< Pixels of the deck, in the frame before.
    float leastKept = 1; ///< The least share of them that a frame from the move on kept.
    int leastFrame = -1;
    int deckWas = 0;
    int deckThen = 0;
    float steepestStep = 0; ///< Of the ride's height from one frame to the next.
    int steepestFrame = -1;
    bool hasMoved = false;
    for (int frame = -kFramesBefore; frame <= kFramesAfter; ++frame) {
        const _sVector3d before = g_pVehicle->getPos();
        ASSERT_TRUE(river.play());
        const bool isTheMove = hasLeapt(before);
        hasMoved = hasMoved || isTheMove;
        EXPECT_EQ(isTheMove, frame == 0) << "at frame " << frame;
        // The world moved back only in the ground plane here: the water lies where it lay.
        const float step = std::fabs(rideHeight() - before.y);
        if (step > steepestStep) {
            steepestStep = step;
            steepestFrame = frame;
        }
        const test::Screenshot shot = river.game.draw();
        const int deck = shot.countIn(0, 0, shot.width(), shot.height(), isDeck);
        ASSERT_GT(deck, 0) << "no deck in the picture at frame " << frame;
        if (frame >= 0 && float(deck) / float(deckBefore) < leastKept) {
            leastKept = float(deck) / float(deckBefore);
            leastFrame = frame;
            deckWas = deckBefore;
            deckThen = deck;
        }
        deckBefore = deck;
    }
    ASSERT_TRUE(hasMoved);
    EXPECT_LT(steepestStep, 1.0f) << "the boat leapt at frame " << steepestFrame;
    EXPECT_GE(leastKept, kLeastDeckKept)
        << "the deck filled " << deckWas << " pixels at frame " << leastFrame - 1 << " and "
        << deckThen << " at frame " << leastFrame << " of the move";
}

/// A part seen from the camera: where its origin is, and where its axes reach to at a span, so
/// that it shows how the part is turned as well.
using Seen = std::array<_sVector3d, 3>;

/// How each part of that name is drawn by the main view in this frame, in the axes of the camera.
std::map<const _sModel*, Seen> seenParts(const std::string& name) {
    constexpr float kSpan = 10;
    std::map<const _sModel*, Seen> parts;
    const _sMatrix34 toCamera = currentCamera()->getWorldMatrix().inverseUnmirrored();
    const _sSceneManager* view = mainView();
    for (uint32_t i = 0; const scenePacket* packet = view->getPacket(i); ++i) {
        const _sModel* model =
            packet->type == scenePacket::kTYPE_SHAPES ? packet->shapes.model : nullptr;
        if (model && model->getName() && name == model->getName() && model->getWorldMatrix()) {
            const _sMatrix34 seen = toCamera * *model->getWorldMatrix();
            parts[model] = {seen.transformPoint({}), seen.transformPoint({kSpan, 0, 0}),
                            seen.transformPoint({0, 0, kSpan})};
        }
    }
    return parts;
}

/// The farthest that a part has moved in the picture from one frame to the next; none when the
/// part is missing from either.
std::optional<float> farthestShift(const std::map<const _sModel*, Seen>& before,
                                   const std::map<const _sModel*, Seen>& now) {
    if (before.empty() || now.empty()) {
        return std::nullopt;
    }
    float farthest = 0;
    for (const auto& [model, points] : now) {
        const auto was = before.find(model);
        if (was == before.end()) {
            return std::nullopt;
        }
        for (size_t i = 0; i < points.size(); ++i) {
            farthest = std::max(farthest, distance(was->second[i], points[i]));
        }
    }
    return farthest;
}

struct Rebase {
    const char* name;
    StageNumber stage;
    const char* area; ///< Where the world is moved back.
    const char* part; ///< Of the ride's model, by name.
};

constexpr Rebase kRebases[] = {
    {"TheJeepInTheForest", kStage1, forest::kRebase, "su_jeep01"},
    {"TheBoatOnTheRiver", kStage2, river::kRebase, "Body"},
    {"TheElephantInThePark", kStage5, park::kRebase, "su_elephant01"},
};

bool isIn(const char* area) {
    return g_pStageManager && g_pStageManager->getCurrentArea() &&
           g_pStageManager->getCurrentArea()->partName == area;
}

class RideRebase : public testing::TestWithParam<Rebase> {};

// Where the world is moved back to its origin under the ride, the players see nothing of it: in
// the frame of the move and in the ones around it, the ride's model is drawn in every frame and
// stays where it was in the picture, with no leap, no tilt righted and no frame in which it is
// left behind where the world was.
TEST_P(RideRebase, StaysInThePictureAsTheWorldIsMovedBack) {
    test::RunningGame game{{.launch = {.firstStage = GetParam().stage, .singleStage = true}}};
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(1));
    test::SteeredPlayer player{game};
    std::map<const _sModel*, Seen> before;
    float farthest = 0; ///< In the frames from the move on.
    int farthestFrame = -1;
    int framesAfter = -1; ///< From the move; none before it.
    for (int frame = 0; frame < kMostFrames && framesAfter < kFramesAfter; ++frame) {
        const std::optional<_sVector3d> from =
            g_pVehicle ? std::optional(g_pVehicle->getPos()) : std::nullopt;
        ASSERT_TRUE(player.play() && g_Progress.phase == GamePhase::Stage)
            << "the stage ended before the world was moved back";
        if (framesAfter < 0 && from && hasLeapt(*from)) {
            ASSERT_TRUE(isIn(GetParam().area)) << "the ride leapt elsewhere";
            framesAfter = 0;
        } else if (framesAfter >= 0) {
            ++framesAfter;
        }
        std::map<const _sModel*, Seen> now = seenParts(GetParam().part);
        const std::optional<float> shift = farthestShift(before, now);
        before = std::move(now);
        if (framesAfter < 0) {
            continue;
        }
        ASSERT_TRUE(shift) << "the ride is not drawn at frame " << framesAfter << " of the move";
        if (*shift > farthest) {
            farthest = *shift;
            farthestFrame = framesAfter;
        }
    }
    ASSERT_EQ(framesAfter, kFramesAfter) << "the world is never moved back";
    EXPECT_LT(farthest, kFarthestShift) << "at frame " << farthestFrame << " of the move";
}

INSTANTIATE_TEST_SUITE_P(, RideRebase, testing::ValuesIn(kRebases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
