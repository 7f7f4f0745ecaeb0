#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

/// The river's blue-green water as it is lit in the still water.
bool isWater(const _sColor8& c) {
    const int r = c.r;
    const int g = c.g;
    const int b = c.b;
    return r < 170 && g > r + 30 && b > r + 25 && std::abs(g - b) < 40;
}

/// The share of the picture, in per cent, below which the view has left the water: on the river
/// the water fills a quarter to a half of it, and a view of the sky, the treetops or the planks
/// leaves it a few hundredths.
constexpr int kOffTheWater = 10;

bool aHorseflyIsAbout() {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(), [](const HVZEnemyBase* enemy) {
        return enemy->getKind() == kEnemyHorsefly && enemy->isAlive() && !enemy->isDead();
    });
}

class RiverSwarm : public testing::TestWithParam<Game> {};

// In the still water the players row, looking astern, when a swarm of horseflies comes down from
// the sky, circles in front of them and dives at them. The flies circle where the players look, so
// a view that followed them would chase them down into the boat, or up into the sky, and the
// players would look at the planks for seconds with the flies out of sight. The view stays on the
// water while the flies are about.
TEST_P(RiverSwarm, IsFoughtOverTheWater) {
    PlayersOnTheRiver river(GetParam());
    ASSERT_TRUE(river.playTo(int32_t(river::kStillWaterArea + 1))) << "the boat never rows there";

    int shots = 0;
    int mostDeck = 0; ///< The largest share of the upper half that the deck filled, in per cent.
    int deckiestFrame = -1;
    int framesOnTheDeck = 0; ///< Those with flies about in which the view looked into the deck.
    int shotsOffTheWater = 0;
    for (int frame = 0; frame < kMostFrames && areaIndex() < int32_t(river::kRaftInSightArea);
         ++frame) {
        ASSERT_TRUE(river.play());
        if (frame % kFramesBetweenShots != 0 || !aHorseflyIsAbout()) {
            continue;
        }
        const test::Screenshot shot = river.game.draw();
        const int deck = deckAhead(shot);
        if (percentOf(shot, isWater) < kOffTheWater) {
            ++shotsOffTheWater;
        }
        if (deck > kLookingIntoTheDeck) {
            framesOnTheDeck += kFramesBetweenShots;
        }
        if (deck > mostDeck) {
            mostDeck = deck;
            deckiestFrame = frame;
        }
        ++shots;
    }
    ASSERT_GT(shots, 40) << "the flies were about too briefly";
    EXPECT_LT(framesOnTheDeck, 30)
        << "frames looking at the deck with the flies about; most " << mostDeck
        << " per cent of the upper half at frame " << deckiestFrame;
    EXPECT_LT(shotsOffTheWater * 10, shots)
        << shotsOffTheWater << " of " << shots << " pictures showed next to no water";
}

INSTANTIATE_TEST_SUITE_P(TwoPlayers, RiverSwarm,
                         testing::Values(Game{2, _sRandom::kDefaultSeed}, Game{2, 1}, Game{2, 3}),
                         [](const testing::TestParamInfo<Game>& game) {
                             return game.param.seed == _sRandom::kDefaultSeed
                                        ? std::string("DefaultSeed")
                                        : "Seed" + std::to_string(game.param.seed);
                         });

} // namespace
