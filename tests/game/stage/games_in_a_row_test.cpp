#include "engine/math/random.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "tests/game/stage/river_view.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

struct SeenEnemy {
    int32_t kind = 0;
    _sVector3d position;
    float life = 0;

    bool operator==(const SeenEnemy&) const = default;
};

/// What one frame of a game came to: where the random numbers stand, the boat, the players' sights
/// and lives, and every enemy.
struct Frame {
    uint64_t random = 0;
    _sVector3d boat;
    std::vector<_sVector2d> sights;
    std::vector<float> lives;
    std::vector<SeenEnemy> enemies;

    bool operator==(const Frame&) const = default;
};

Frame thisFrame() {
    Frame frame{.random = _sRandom::fingerprint()};
    if (g_pVehicle != nullptr) {
        frame.boat = g_pVehicle->getPos();
    }
    for (int32_t side = 0; side < kSideCount; ++side) {
        if (const acpPlayer* player = playerOf(side)) {
            frame.sights.push_back(player->getSightPos());
            frame.lives.push_back(player->getLife());
        }
    }
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        frame.enemies.push_back({enemy->getKind(), enemy->getPosition(), enemy->getLife()});
    }
    return frame;
}

/// The river from the bank to the end of the stage, frame by frame.
std::vector<Frame> playTheRiver(const Game& game) {
    PlayersOnTheRiver river(game);
    std::vector<Frame> frames;
    for (int frame = 0; frame < kMostFrames && river.started && river.play(); ++frame) {
        frames.push_back(thisFrame());
    }
    return frames;
}

/// A game, and another played before it is played again.
struct GameAfterAnother {
    Game game;
    Game before;
};

std::string nameOfBoth(const testing::TestParamInfo<GameAfterAnother>& games) {
    return nameOf({games.param.game, games.index}) + "After" +
           nameOf({games.param.before, games.index});
}

class GamesInARow : public testing::TestWithParam<GameAfterAnother> {};

// The arcade plays one game after another in the one program, and the tests play one after another
// in the one process: the next players must meet what the first would have met. The side on which
// the brood's frogs came off the raft ran on from the last swarm of the game before, so a frog of
// the later game came up on the other side of the players from where it came in a fresh one, and
// every leap after it went otherwise. Under ctest the game is first in its process; the game played
// in between ends in another swarm, its run of frogs on one side left where it ended.
TEST_P(GamesInARow, PlaysAsInAFreshProgram) {
    const std::vector<Frame> fresh = playTheRiver(GetParam().game);
    ASSERT_GT(fresh.size(), 60U) << "the game never got under way";
    playTheRiver(GetParam().before);
    const std::vector<Frame> later = playTheRiver(GetParam().game);
    for (size_t frame = 0; frame < std::min(fresh.size(), later.size()); ++frame) {
        ASSERT_EQ(later[frame].random, fresh[frame].random)
            << "the random numbers went otherwise in frame " << frame;
        ASSERT_TRUE(later[frame] == fresh[frame])
            << "the game went otherwise in frame " << frame << ", with "
            << later[frame].enemies.size() << " enemies about against "
            << fresh[frame].enemies.size();
    }
    EXPECT_EQ(later.size(), fresh.size()) << "the stage took otherwise long the second time";
}

// Pairs in which the later game's brood met a run that the game before had left.
INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, GamesInARow,
                         testing::Values(GameAfterAnother{{1, 3}, {2, 1}},
                                         GameAfterAnother{{2, 1}, {2, 3}},
                                         GameAfterAnother{{1, 2}, {1, 3}}),
                         nameOfBoth);

} // namespace
