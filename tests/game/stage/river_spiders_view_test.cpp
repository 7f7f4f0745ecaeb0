#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

class RiverNarrows : public testing::TestWithParam<Game> {};

// In the narrows three water spiders come across the water at the boat, and each waits for its
// turn to leap at the players. One that waits out of the picture stands where it is, so a boat that
// ran on came over it, and the view, which keeps it in sight, looked down through the deck at its
// legs. The view stays on the water while the spiders are about.
TEST_P(RiverNarrows, WaterSpidersAreFoughtOverTheWater) {
    PlayersOnTheRiver river(GetParam());
    ASSERT_TRUE(river.playTo(int32_t(river::kNarrowsArea))) << "the boat never comes there";

    int shots = 0;
    int mostDeck = 0; ///< The largest share of the upper half that the deck filled, in per cent.
    int deckiestFrame = -1;
    for (int frame = 0; frame < kMostFrames && areaIndex() <= int32_t(river::kNarrowsArea + 1);
         ++frame) {
        ASSERT_TRUE(river.play());
        if (frame % kFramesBetweenShots != 0 || !isAbout(kEnemySpiderWaterA)) {
            continue;
        }
        const int deck = deckAhead(river.game.draw());
        if (deck > mostDeck) {
            mostDeck = deck;
            deckiestFrame = frame;
        }
        ++shots;
    }
    ASSERT_GT(shots, 10) << "the water spiders were about too briefly";
    EXPECT_LT(mostDeck, kLookingIntoTheDeck)
        << "per cent of the upper half of the picture at frame " << deckiestFrame << ", of "
        << shots << " pictures with spiders about";
}

// Games in which the boat under way came over a spider that waited for its turn.
INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, RiverNarrows,
                         testing::Values(Game{1, 8}, Game{1, 12}, Game{2, 10}),
                         [](const testing::TestParamInfo<Game>& game) {
                             return std::to_string(game.param.players) + "PlayersSeed" +
                                    std::to_string(game.param.seed);
                         });

} // namespace
