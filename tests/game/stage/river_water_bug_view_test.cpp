#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

/// A stretch of the river where water bugs come at the boat: its first area and the one after it,
/// and a game played there.
struct Stretch {
    const char* name;
    size_t first;
    size_t next;
    Game game;
};

class RiverWaterBugs : public testing::TestWithParam<Stretch> {};

// Downstream of the jetty, in the quiet water before the rapids and below the rocks, water bugs
// surface ahead of the boat and lunge at it, from close in front of it or out of the water, and
// stay where the lunge took them while they strike, with the view held on them. The players hold
// their fire until one comes at them, and then shoot. They see the bugs on the water to the end of
// the stretch: the view does not turn down into the deck, as it did when the boat ran on over a
// bug that lunged under its bow.
TEST_P(RiverWaterBugs, AreSeenOnTheWaterAsTheyLunge) {
    PlayersOnTheRiver river(GetParam().game);
    const auto next = int32_t(GetParam().next);
    ASSERT_TRUE(river.playTo(int32_t(GetParam().first)));

    WaterBugWatch bugs;
    for (int frame = 0; frame < kMostFrames && areaIndex() < next; ++frame) {
        ASSERT_TRUE(river.play(bugs.holdsFire()));
        bugs.look(river.game, frame);
    }
    ASSERT_EQ(areaIndex(), next) << "the boat did not come to the end of the stretch";
    ASSERT_GT(bugs.shots, 40) << "the boat passed too soon";
    EXPECT_TRUE(bugs.hasLunged) << "no water bug came at the players";
    EXPECT_GT(bugs.shotsOfTheLunge, 0) << "no picture showed a water bug's lunge";
    EXPECT_TRUE(bugs.hasDied) << "no water bug died there";
    EXPECT_LT(bugs.mostDeck, kLookingIntoTheDeck)
        << "per cent of the upper half of the picture at frame " << bugs.deckiestFrame << " of "
        << bugs.shots * kFramesBetweenShots;
}

constexpr size_t kBelowTheRocks = river::kRapidsArea + 2;

// The first game of each stretch is one in which the boat under way ran over a bug as it lunged.
INSTANTIATE_TEST_SUITE_P(
    OneAndTwoPlayers, RiverWaterBugs,
    testing::Values(Stretch{"Downstream", river::kDownstreamArea, river::kNarrowsArea, {2, 5}},
                    Stretch{"Downstream", river::kDownstreamArea, river::kNarrowsArea, {2, 2}},
                    Stretch{"Downstream", river::kDownstreamArea, river::kNarrowsArea, {1, 4}},
                    Stretch{"QuietWater", river::kQuietWaterArea, river::kRapidsArea + 1, {2, 1}},
                    Stretch{"QuietWater", river::kQuietWaterArea, river::kRapidsArea + 1, {1, 1}},
                    Stretch{"BelowTheRocks", kBelowTheRocks, kBelowTheRocks + 1, {2, 2}}),
    [](const testing::TestParamInfo<Stretch>& stretch) {
        return std::string(stretch.param.name) + std::to_string(stretch.param.game.players) +
               "PlayersSeed" + std::to_string(stretch.param.game.seed);
    });

} // namespace
