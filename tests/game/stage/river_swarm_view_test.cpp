#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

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
/// The view may look up for a moment after a frog that leaps over the bank, or a fly that dives;
/// following the swarm, it would stay off the water for seconds.
constexpr int kMostFramesOffTheWater = 90;

class RiverSwarm : public testing::TestWithParam<Game> {};

// In the still water the players row, looking astern, when a swarm of horseflies comes down from
// the sky, circles in front of them and dives at them. The flies circle above the middle of the
// view, wherever it looks, so a view that followed them would climb after them into the sky for
// seconds. The view keeps to the water while the flies are about, but for a glance.
TEST_P(RiverSwarm, IsFoughtOverTheWater) {
    PlayersOnTheRiver river(GetParam());
    ASSERT_TRUE(river.playTo(int32_t(river::kStillWaterArea + 1))) << "the boat never rows there";

    int shots = 0;
    int offTheWaterSince = -1;
    int longestOffTheWater = 0;
    int longestFrom = -1;
    for (int frame = 0; frame < kMostFrames && areaIndex() < int32_t(river::kRaftInSightArea);
         ++frame) {
        ASSERT_TRUE(river.play());
        if (frame % kFramesBetweenShots != 0 || !isAbout(kEnemyHorsefly)) {
            continue;
        }
        ++shots;
        if (percentOf(river.game.draw(), isWater) >= kOffTheWater) {
            offTheWaterSince = -1;
            continue;
        }
        offTheWaterSince = offTheWaterSince < 0 ? frame : offTheWaterSince;
        if (frame - offTheWaterSince > longestOffTheWater) {
            longestOffTheWater = frame - offTheWaterSince;
            longestFrom = offTheWaterSince;
        }
    }
    ASSERT_GT(shots, 40) << "the flies were about too briefly";
    EXPECT_LE(longestOffTheWater, kMostFramesOffTheWater)
        << "the pictures showed next to no water for " << longestOffTheWater
        << " frames from frame " << longestFrom;
}

INSTANTIATE_TEST_SUITE_P(TwoPlayers, RiverSwarm,
                         testing::Values(Game{2, _sRandom::kDefaultSeed}, Game{2, 1}, Game{2, 3}),
                         [](const testing::TestParamInfo<Game>& game) {
                             return game.param.seed == _sRandom::kDefaultSeed
                                        ? std::string("DefaultSeed")
                                        : "Seed" + std::to_string(game.param.seed);
                         });

} // namespace
