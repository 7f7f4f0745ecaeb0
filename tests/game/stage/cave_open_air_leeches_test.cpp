#include "engine/math/angle.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/camera/camera_manager.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 5 * 60 * 60;
/// Where the mantis hides, two areas past the rim: its brood, and crawling leeches with it, come
/// at the players as they stand on the open rim. The ledge follows.
constexpr int32_t kWhereTheMantisHides = int32_t(cave::kRebaseArea + 2);
constexpr int32_t kLedge = int32_t(cave::kLedgeArea);

using cave_view::areaIndex;
using cave_view::Game;
using cave_view::turnedAside;

/// How far, in degrees, the eye looks up from level.
float lookingUp() {
    const acpCamera* camera = currentCamera();
    if (!camera) {
        return 0;
    }
    const _sVector3d look = (-camera->getWorldMatrix().axisZ()).normalized();
    return _sMath::radiansToDegrees(std::asin(std::clamp(look.y, -1.0f, 1.0f)));
}

/// Over this many degrees, the eye has turned aside after a leech that came out beside the players,
/// out of the picture, or behind them; one that crawls out of the grass ahead draws it a little
/// aside.
constexpr float kMostTurned = 30;
/// Over this many degrees up, the eye has left the rim for the sky: the leeches crawl on the
/// ground, and the view over the rim looks a little down.
constexpr float kMostUp = 20;

class CaveOpenAirLeeches : public testing::TestWithParam<Game> {};

// Where the mantis hides, on the open rim, crawling leeches come at the players with its brood.
// Each comes out at one of the nearest points of the arrangement for leeches: those for the
// leeches that cling to walls and hang from roofs were among them, and on the open rim they hang
// in the air, so that leeches fell out of the sky and the view looked up after them; those beside
// and behind the players, where they stand, turned it aside or round. How the fights go is down to
// the game's luck and to how many play: a few games of one and of two.
TEST_P(CaveOpenAirLeeches, CrawlOutOfTheGroundAhead) {
    cave_view::Played cave(GetParam());
    ASSERT_TRUE(cave.started());
    ASSERT_TRUE(cave.game.runUntil(
        [&] { return areaIndex() >= kWhereTheMantisHides || !cave.play(); }, kMostFrames));
    ASSERT_EQ(areaIndex(), kWhereTheMantisHides);

    int leechFrames = 0;
    int turnedFrames = 0;
    int upFrames = 0;
    float mostTurned = 0;
    float mostUp = -90;
    for (int frame = 0; frame < kMostFrames && areaIndex() < kLedge; ++frame) {
        ASSERT_TRUE(cave.play()) << "the stage ended before the ledge";
        if (gEnemyManager_getEnemyNumAll(kEnemyLeech) == 0) {
            continue;
        }
        ++leechFrames;
        const float turned = turnedAside();
        const float up = lookingUp();
        turnedFrames += turned > kMostTurned ? 1 : 0;
        upFrames += up > kMostUp ? 1 : 0;
        mostTurned = std::max(mostTurned, turned);
        mostUp = std::max(mostUp, up);
    }
    ASSERT_EQ(areaIndex(), kLedge) << "the players never came to the ledge";
    ASSERT_GT(leechFrames, 60) << "the leeches were about for only " << leechFrames << " frames";
    EXPECT_EQ(turnedFrames + upFrames, 0)
        << "while the leeches were about, " << leechFrames
        << " frames: the view turned aside, over " << kMostTurned
        << " degrees from the players' way, in " << turnedFrames << " (at most " << mostTurned
        << " degrees), and up over " << kMostUp << " degrees in " << upFrames << " (at most "
        << mostUp << " degrees)";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, CaveOpenAirLeeches,
                         testing::Values(Game{1, 1}, Game{1, 2}, Game{1, 3}, Game{2, 1}, Game{2, 2},
                                         Game{2, 3}),
                         cave_view::nameOf);

} // namespace
