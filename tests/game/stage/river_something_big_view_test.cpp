#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"
#include "tests/game/stage/shown_line.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/running_game.h"
#include "tests/support/screenshot.h"
#include "tools/playtest/bot.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace {

using river_view::Game;
using river_view::isDeck;
using river_view::isStillWater;
using river_view::kGames;
using river_view::kMostFrames;
using river_view::nameOf;
using river_view::percentOf;
using shown_line::showsLine;
using stage_play::areaIndex;

/// "Aaah!", as the players at the raft begin to look round for what is under them, and "It jumped
/// out of the river!", as the view turns to the first of the brood.
constexpr int32_t kAaah = 297;
constexpr int32_t kJumpedOut = 200;
constexpr int kFramesBetweenPictures = 2;

/// The share of the picture, in per cent, below which the view has left the river: as they look
/// round at the raft the water fills a seventh of it or more, and a view up into the trees on the
/// bank left it almost none.
constexpr int kOffTheRiver = 10;
/// The share of the picture, in per cent, above which the bow hides the water: on the still water
/// it takes an eighth of it, and a fifth or less where the view looks down at the water by the
/// bow; a view that turned down over the bow gave it a third to a half of the picture.
constexpr int kBowFillsThePicture = 25;

class RiverSomethingBig : public testing::TestWithParam<Game> {};

// At the raft, as they cry that something big is under them, the players look round for it: up
// ahead, then down at the water by the bow, until it jumps out of the river. The turns went to
// points some fifty off, which the eyes moving along the drifting boat came up to: the view went
// up into the trees, with the river out of the picture, and then down over the bow, which filled
// up to half the picture, the rest water and the bank at its top edge. Throughout, the river is in
// the picture and the bow keeps to its foot.
TEST_P(RiverSomethingBig, TheViewStaysOnTheRiverAsTheyLookForIt) {
    const Game played = GetParam();
    test::RunningGame game(
        {.launch = {.firstStage = kStage2, .singleStage = true}, .seed = played.seed});
    playtest::Bot bot({.players = played.players, .seed = played.seed});
    ASSERT_TRUE(game.started && game.startGame(played.players));
    const auto play = [&] {
        bot.act(game.cabinet);
        return game.runFrames(1) && g_Progress.phase == GamePhase::Stage;
    };
    const auto looksRound = [] {
        return areaIndex() == int32_t(river::kFloatingArea) && showsLine(kAaah);
    };
    ASSERT_TRUE(game.playUntil([&] { return looksRound(); }, play, kMostFrames));
    ASSERT_TRUE(looksRound()) << "the stage ended before the players looked round at the raft";

    int pictures = 0;
    int leastWater = 100;
    int driestFrame = -1;
    int mostBow = 0;
    int bowiestFrame = -1;
    int frame = 0;
    for (; frame < kMostFrames && !showsLine(kJumpedOut); ++frame) {
        ASSERT_TRUE(play()) << "the stage ended as the players looked round at the raft";
        if (frame % kFramesBetweenPictures != 0) {
            continue;
        }
        const test::Screenshot shot = game.draw();
        ++pictures;
        if (const int water = percentOf(shot, isStillWater); water < leastWater) {
            leastWater = water;
            driestFrame = frame;
        }
        if (const int bow = percentOf(shot, isDeck); bow > mostBow) {
            mostBow = bow;
            bowiestFrame = frame;
        }
    }
    ASSERT_TRUE(showsLine(kJumpedOut)) << "nothing jumped out of the river";
    ASSERT_GT(pictures, 80) << "the players looked round too briefly";
    EXPECT_GE(leastWater, kOffTheRiver) << "per cent of the picture that is the water, "
                                        << driestFrame << " frames after \"Aaah!\"";
    EXPECT_LT(mostBow, kBowFillsThePicture)
        << "per cent of the picture that is the bow, " << bowiestFrame
        << " frames after \"Aaah!\", of " << frame << " frames";
}

/// The share of the picture, in per cent, above which the view looks down into the water rather
/// than along the river: on the way down to the raft's pool the water takes three fifths of the
/// picture at most; a view that tipped with the boat, some 15 degrees bow down on the chute into
/// the pool, gave it three quarters and more, with the raft and the banks out of the picture.
constexpr int kLookingIntoTheWater = 67;
constexpr int kFramesBetweenPicturesOnTheWay = 4;

// From where the raft comes into sight, the boat comes down the chute into the raft's pool and
// stands there, until they cry out that something big is under them. The way ahead stays in the
// picture throughout, with the river's banks and the raft beyond the water.
TEST_P(RiverSomethingBig, TheWayAheadStaysInViewDownToTheRaft) {
    stage_play::Played played(kStage2, {GetParam().players, GetParam().seed});
    ASSERT_TRUE(played.start());
    ASSERT_TRUE(played.playTo(int32_t(river::kRaftInSightArea)))
        << "the stage ended before the raft came into sight";

    int pictures = 0;
    int mostWater = 0;
    int wettestFrame = -1;
    int wettestArea = -1;
    for (int frame = 0; frame < kMostFrames && !showsLine(kAaah); ++frame) {
        ASSERT_TRUE(played.play()) << "the stage ended on the way to the raft";
        if (frame % kFramesBetweenPicturesOnTheWay != 0) {
            continue;
        }
        ++pictures;
        if (const int water = percentOf(played.game.draw(), isStillWater); water > mostWater) {
            mostWater = water;
            wettestFrame = frame;
            wettestArea = areaIndex();
        }
    }
    ASSERT_TRUE(showsLine(kAaah)) << "the players never looked round at the raft";
    ASSERT_EQ(areaIndex(), int32_t(river::kFloatingArea));
    ASSERT_GT(pictures, 100) << "the way to the raft was too short";
    EXPECT_LT(mostWater, kLookingIntoTheWater) << "per cent of the picture that is the water, "
                                               << wettestFrame << " frames after the raft "
                                               << "came into sight, in area " << wettestArea;
}

INSTANTIATE_TEST_SUITE_P(Games, RiverSomethingBig, kGames, nameOf);

} // namespace
