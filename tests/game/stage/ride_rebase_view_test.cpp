#include "game/core/stage_number.h"
#include "game/player/vehicle.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

constexpr float kFarthestStep = 100; ///< Farther in one frame, the world has been moved back.
constexpr int kFramesBefore = 6;
constexpr int kFramesAfter = 20;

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
    int deckBefore = 100; ///< The least share of the picture that the deck filled, in per cent.
    int deckAfter = 100;
    int leastShot = -1;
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
        const int deck = percentOf(river.game.draw(), isDeck);
        if (frame < 0) {
            deckBefore = std::min(deckBefore, deck);
        } else if (deck < deckAfter) {
            deckAfter = deck;
            leastShot = frame;
        }
    }
    ASSERT_TRUE(hasMoved);
    EXPECT_LT(steepestStep, 1.0f) << "the boat leapt at frame " << steepestFrame;
    EXPECT_GE(deckAfter * 10, deckBefore * 7)
        << "the deck filled " << deckBefore << "% of the picture before the move and " << deckAfter
        << "% at frame " << leastShot << " after it";
}

// In the park the world is moved back under the elephant. In that very frame the elephant is drawn
// where it now walks, under the players' eye, and not where it walked before the move.
TEST(ParkRebase, TheElephantIsDrawnUnderThePlayersAsTheWorldIsMovedBack) {
    constexpr float kFarthestFromTheRide = 50;
    test::RunningGame game{{.launch = {.firstStage = kStage5, .singleStage = true}}};
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(1));
    test::SteeredPlayer player{game};
    bool hasMoved = false;
    for (int frame = 0; frame < 9 * 60 * 60 && !hasMoved; ++frame) {
        const _sVector3d before = g_pVehicle ? g_pVehicle->getPos() : _sVector3d::zero;
        ASSERT_TRUE(player.play() && g_Progress.phase == GamePhase::Stage) << "the stage ended";
        hasMoved = hasLeapt(before);
    }
    ASSERT_TRUE(hasMoved) << "the world is never moved back in the park";
    ASSERT_EQ(g_pVehicle->getKind(), kRideElephant);
    const _sMatrix34* neck = g_pVehicle->getElephantNeckMatrix();
    ASSERT_NE(neck, nullptr);
    EXPECT_LT((neck->translation() - g_pVehicle->getPos()).length(), kFarthestFromTheRide);
}

} // namespace
