#include "engine/math/angle.h"
#include "game/collision/check_module.h"
#include "game/collision/collision_type.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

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

/// Where a leech comes out, as the players stand.
struct Coming {
    float bearing; ///< Degrees aside of the players' way.
    float height;  ///< Over the ground beneath it.
    float away;    ///< From the players, along the ground.
};

/// How far up and down from a leech the ground beneath it is looked for; with none there, it is
/// counted as so high.
constexpr float kGroundAbove = 100;
constexpr float kGroundBelow = 200;

/// Where a leech is as it first comes into the game, from where the players stand.
Coming comingOut(const HVZEnemyBase& leech) {
    const _sVector3d& at = leech.getPosition();
    const _sVector3d toIt = (at - g_pVehicle->getPos()).horizontal();
    const bool overGround = hvzGetCollisionL(at - _sVector3d::unitPY * kGroundBelow,
                                             at + _sVector3d::unitPY * kGroundAbove, colli::kLand);
    return {_sMath::radiansToDegrees(angleBetween(toIt, gEnemyManager_getBaseDirection())),
            overGround ? at.y - nlGetColliPos().y : kGroundBelow, toIt.length()};
}

/// Over this many degrees, a leech came out beside the players, out of the picture, or behind
/// them, and drew the view aside or round; those of the grass ahead come out a little aside.
constexpr float kMostAside = 30;
/// Higher than this over the ground, a leech hung in the air.
constexpr float kHighest = 20;
/// Nearer than this, a leech came out of the grass beside where they gather, a few paces from the
/// players and off to one side, and the view turned aside after it; those of the grass beyond come
/// out a pace or two farther.
constexpr float kNearest = 60;
/// Over this many degrees, the eye has turned aside after a spider of the brood that leapt at a
/// side of the picture; one that leaps at the middle keeps it on the rim ahead.
constexpr float kMostTurned = 30;
/// Over this many degrees up, the eye has left the rim for the sky: the leeches crawl on the
/// ground, and the view over the rim looks a little down.
constexpr float kMostUp = 20;

class CaveOpenAirLeeches : public testing::TestWithParam<Game> {};

// Where the mantis hides, on the open rim, crawling leeches come at the players with its brood.
// Each comes out at one of the nearest points of the arrangement for leeches: those for the
// leeches that cling to walls and hang from roofs were among them, and on the open rim they hang
// in the air, so that leeches fell out of the sky and the view looked up after them; those beside
// and behind the players, where they stand, turned it aside or round; and those beside where they
// gather came out a few paces from the players, off to one side. Each comes out on the ground, a
// little aside of the players' way at most and beyond where they gather, and while they are about
// the view does not look up at the sky. The spiders of the brood leap at a point of the picture,
// which stays where it is in the picture as the view follows the leap: one that leapt at a side
// drew the view on after it, well aside from the rim; while the brood is about the view stays
// within a third of a right angle of the players' way. How the fights go is down to the game's
// luck and to how many play: a few games of one and of two.
TEST_P(CaveOpenAirLeeches, CrawlOutOfTheGroundAhead) {
    cave_view::Played cave(GetParam());
    ASSERT_TRUE(cave.started());
    ASSERT_TRUE(cave.game.playUntil([&] { return areaIndex() >= kWhereTheMantisHides; },
                                    [&] { return cave.play(); }, kMostFrames));
    ASSERT_EQ(areaIndex(), kWhereTheMantisHides);

    int leechFrames = 0;
    int broodFrames = 0;
    int turnedFrames = 0;
    float mostTurned = 0;
    int upFrames = 0;
    float mostUp = -90;
    std::set<int32_t> cameOut;
    int leeches = 0;
    int astray = 0;
    /// Most aside, highest and nearest.
    Coming worst = {0, -kGroundAbove, std::numeric_limits<float>::max()};
    for (int frame = 0; frame < kMostFrames && areaIndex() < kLedge; ++frame) {
        ASSERT_TRUE(cave.play()) << "the stage ended before the ledge";
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (!enemy || enemy->getKind() != kEnemyLeech ||
                !cameOut.insert(enemy->getID()).second) {
                continue;
            }
            const Coming coming = comingOut(*enemy);
            ++leeches;
            astray +=
                coming.bearing > kMostAside || coming.height > kHighest || coming.away < kNearest
                    ? 1
                    : 0;
            worst = {std::max(worst.bearing, coming.bearing), std::max(worst.height, coming.height),
                     std::min(worst.away, coming.away)};
        }
        if (gEnemyManager_getEnemyNumAll(kEnemySpider360p) > 0) {
            const float turned = turnedAside();
            ++broodFrames;
            turnedFrames += turned > kMostTurned ? 1 : 0;
            mostTurned = std::max(mostTurned, turned);
        }
        if (gEnemyManager_getEnemyNumAll(kEnemyLeech) == 0) {
            continue;
        }
        ++leechFrames;
        const float up = lookingUp();
        upFrames += up > kMostUp ? 1 : 0;
        mostUp = std::max(mostUp, up);
    }
    ASSERT_EQ(areaIndex(), kLedge) << "the players never came to the ledge";
    ASSERT_GT(leechFrames, 60) << "the leeches were about for only " << leechFrames << " frames";
    EXPECT_EQ(astray, 0) << "of " << leeches << " leeches, " << astray << " came out over "
                         << kMostAside << " degrees aside of the players' way, over " << kHighest
                         << " above the ground or nearer than " << kNearest
                         << " to the players (at most " << worst.bearing << " degrees and "
                         << worst.height << " above, at least " << worst.away << " away)";
    EXPECT_EQ(upFrames, 0) << "while the leeches were about, " << leechFrames
                           << " frames, the view looked up over " << kMostUp << " degrees in "
                           << upFrames << " (at most " << mostUp << " degrees)";
    EXPECT_EQ(turnedFrames, 0) << "while the brood was about, " << broodFrames
                               << " frames, the view turned aside over " << kMostTurned
                               << " degrees from the players' way in " << turnedFrames
                               << " (at most " << mostTurned << " degrees)";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, CaveOpenAirLeeches,
                         testing::Values(Game{1, 1}, Game{1, 2}, Game{1, 3}, Game{2, 1}, Game{2, 2},
                                         Game{2, 3}),
                         cave_view::nameOf);

} // namespace
