#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/core/picture_looks.h"
#include "tests/game/enemy/aimode/bug_drops.h"
#include "tests/game/stage/cave_view.h"
#include "tests/support/screenshot.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using cave_view::areaIndex;
using cave_view::Game;

constexpr int kMostFrames = 5 * 60 * 60;
/// The white bug comes out in the falls' second area, where the rumble is heard, and is fought
/// there before the door room.
constexpr int32_t kRumble = int32_t(cave::kFallsArea) + 1;
constexpr int32_t kDoorRoom = int32_t(cave::kDoorRoomArea);
/// The bug is watched while it is so near the eye: it comes in rolled up and sticks to the screen.
constexpr float kNear = 60;
/// The players hold their fire until the bug is so near, about to stick to the screen: shots that
/// land on it as it comes knock it back out of reach.
constexpr float kFireWithin = 35;

bool whiteBugWithin(float reach) {
    for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy && enemy->isAlive() && enemy->getKind() == kEnemyDangoWhite &&
            distance(*enemy->getCenterPos(), gEnemyManager_getCamPos()) < reach) {
            return true;
        }
    }
    return false;
}

/// Past this share of the picture, the players hardly see the cave or their sights for drops.
constexpr float kMostCovered = 0.25f;
/// The shots that land on the bug as it comes show, all the same.
constexpr float kHitsSeen = 0.002f;

class CaveBurst : public testing::TestWithParam<Game> {};

// By the falls the white bug rolls at the players and sticks to the screen; both players go on
// shooting it, and every shot that lands on it there knocks off its drops of teal a hand's breadth
// from the eye. Each was drawn at its full size: for a second the drops covered much of the
// picture. The pictures of the frames in which the bug is near tell how much of them the drops
// cover; the hits that land on it there must still be seen. Shots that land on the bug as it comes
// knock it back, and in some games it never came near: the players hold their fire until it is
// about to stick to the screen, and shoot it from then on.
TEST_P(CaveBurst, DropsOfTheWhiteBugLeaveTheViewOpen) {
    cave_view::Played cave(GetParam());
    ASSERT_TRUE(cave.started());
    ASSERT_TRUE(cave.game.playUntil([&] { return areaIndex() >= kRumble; },
                                    [&] { return cave.play(); }, kMostFrames));
    ASSERT_EQ(areaIndex(), kRumble) << "the players never came to the falls' second area";

    bool firing = false;
    int nearFrames = 0;
    float mostCovered = 0;
    int mostCoveredAt = -1;
    for (int frame = 0; frame < kMostFrames && areaIndex() < kDoorRoom; ++frame) {
        if (!cave.play(!firing)) {
            break;
        }
        firing = firing || whiteBugWithin(kFireWithin);
        if (!whiteBugWithin(kNear)) {
            continue;
        }
        ++nearFrames;
        const test::Screenshot shot = cave.game.draw();
        const float covered = test::bugDropsShare(shot);
        if (covered > mostCovered) {
            mostCovered = covered;
            mostCoveredAt = frame;
            test::keepScreenshot(shot,
                                 ("cave_burst_" + cave_view::nameOf({GetParam(), 0})).c_str());
        }
    }
    ASSERT_EQ(areaIndex(), kDoorRoom) << "the players never came to the door room";
    ASSERT_GT(nearFrames, 30) << "the white bug was near the eye for only " << nearFrames
                              << " frames";
    EXPECT_GT(mostCovered, kHitsSeen)
        << "no drop was seen in the " << nearFrames << " frames that the white bug was near";
    EXPECT_LT(mostCovered, kMostCovered)
        << "the white bug's drops covered " << mostCovered << " of the picture, at frame "
        << mostCoveredAt << " of the falls' second area; it was near for " << nearFrames
        << " frames";
}

INSTANTIATE_TEST_SUITE_P(ByTheFalls, CaveBurst,
                         testing::Values(Game{1, 1}, Game{1, 2}, Game{1, 3}, Game{2, 1}, Game{2, 2},
                                         Game{2, 3}),
                         cave_view::nameOf);

} // namespace
