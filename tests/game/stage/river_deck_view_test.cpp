#include "game/core/game_state.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"
#include "tools/playtest/bot.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

/// Above this share of the whole picture, in per cent, the view looks down into the boat: looking
/// over the water its bow and gunwale fill a tenth of the picture or less, and with the oar
/// striking a spider close before the bow a fifth; a view turned down to the bow, or into the
/// hull, fills a quarter of it and more.
constexpr int kDeckFills = 20;
/// One after the other, pictures that show that much of the boat last no longer than this, a
/// second: the view may pass over the bow as it turns from a struck spider to the next.
constexpr int kLongestSpell = 12;

/// What the pictures over a stretch showed of the boat.
struct DeckWatch {
    int shots = 0;
    int most = 0;
    int mostAt = -1;
    int longestSpell = 0;
    int spellEnd = -1;
    int spell = 0;

    void look(int deck, int frame) {
        ++shots;
        if (deck > most) {
            most = deck;
            mostAt = frame;
        }
        spell = deck > kDeckFills ? spell + 1 : 0;
        if (spell > longestSpell) {
            longestSpell = spell;
            spellEnd = frame;
        }
    }
};

/// A stretch of the river, the area that it takes, and the game played over it.
struct Stretch {
    const char* name;
    size_t area;
    Game game;
};

class RiverDeck : public testing::TestWithParam<Stretch> {};

// Where the boat stands for the spiders on the still water, and where it runs on as the raft is
// sighted, the players strike and shoot what comes at them over the water. A struck spider that
// kept the view as it sank held it down on the water before the bow, with the spiders still to be
// struck out of the picture; a frog on the boat's way was run over with the view following it into
// the hull. The players aim as the playtest's bot does.
TEST_P(RiverDeck, TheViewStaysOnTheWater) {
    const Stretch& stretch = GetParam();
    test::RunningGame game(
        {.launch = {.firstStage = kStage2, .singleStage = true}, .seed = stretch.game.seed});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(stretch.game.players));
    playtest::Bot bot({.players = stretch.game.players, .seed = stretch.game.seed});
    const auto play = [&] {
        bot.act(game.cabinet);
        return game.runFrames(1) && g_Progress.phase == GamePhase::Stage;
    };
    const int32_t area = int32_t(stretch.area);
    ASSERT_TRUE(game.playUntil([&] { return areaIndex() >= area; }, play, kMostFrames));
    ASSERT_EQ(areaIndex(), area) << "the boat never comes to the " << stretch.name;

    DeckWatch deck;
    for (int frame = 0; frame < kMostFrames && areaIndex() == area; ++frame) {
        ASSERT_TRUE(play());
        if (frame % kFramesBetweenShots == 0) {
            deck.look(percentOf(game.draw(), isDeck), frame);
        }
    }
    ASSERT_GT(areaIndex(), area) << "the boat never leaves the " << stretch.name;
    EXPECT_LE(deck.longestSpell, kLongestSpell)
        << deck.longestSpell << " pictures one after the other, " << kFramesBetweenShots
        << " frames apart and ending at frame " << deck.spellEnd
        << ", in which the boat filled over " << kDeckFills << " per cent; the most of "
        << deck.shots << " was " << deck.most << " per cent at frame " << deck.mostAt;
}

INSTANTIATE_TEST_SUITE_P(
    Stretches, RiverDeck,
    testing::Values(Stretch{"SpidersOnTheWater", river::kStillWaterArea + 2, {1, 1}},
                    Stretch{"SpidersOnTheWater", river::kStillWaterArea + 2, {1, 2}},
                    Stretch{"SpidersOnTheWater", river::kStillWaterArea + 2, {2, 1}},
                    Stretch{"SpidersOnTheWater", river::kStillWaterArea + 2, {2, 5489}},
                    // A game in which the frog came up on the way.
                    Stretch{"RaftInSight", river::kRaftInSightArea, {1, 2}},
                    Stretch{"RaftInSight", river::kRaftInSightArea, {2, 1}}),
    [](const testing::TestParamInfo<Stretch>& stretch) {
        return std::string(stretch.param.name) + std::to_string(stretch.param.game.players) +
               "PlayersSeed" + std::to_string(stretch.param.game.seed);
    });

} // namespace
