#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/player/player.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

#include <map>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

constexpr int kPlayers = 2;
/// The still water's view holds the players for some four hundred frames, over the first two
/// areas of the still water.
constexpr int kFramesOfTheView = 300;

/// Some player is in play, and the stage holds all who are: a view turns them to what comes,
/// their guns down.
bool aViewHoldsThePlayers() {
    int inPlay = 0;
    int held = 0;
    for (int32_t side = 0; side < kPlayers; ++side) {
        if (const acpPlayer* player = *PlayerAddr[side]; player && player->isInPlay()) {
            ++inPlay;
            held += player->getStatus() == kPlayerHeld ? 1 : 0;
        }
    }
    return inPlay > 0 && held == inPlay;
}

/// Drawn, and on the screen.
bool isInView(const HVZEnemyBase& enemy) {
    return enemy.drawEnabled && EnemyView::isInScreen(*enemy.getCenterPos(), 0);
}

class RiverDrift : public testing::TestWithParam<uint32_t> {};

// Below the falls the boat drifts with the oars out and never stops: an area passes in some nine
// seconds, and a fight that outlasts its stretch of water pushes every later area's enemies on
// down the river. The first frog is fought before the still water's view holds the players, so
// that none leaps before their eyes while they cannot shoot; the spiders on the water sit in the
// reach before the raft comes into sight, and are gone before the boat comes up to it. How long
// each fight takes is down to the game's luck: a few games, not one.
TEST_P(RiverDrift, EachStretchOfTheStillWaterIsFoughtInItsOwnArea) {
    PlayersOnTheRiver river({.players = kPlayers, .seed = GetParam()});
    ASSERT_TRUE(river.playTo(river::kBelowTheFallsArea)) << "the boat never drifts there";
    int heldInTheStillWater = 0;
    int inViewWhileHeld = 0; ///< Enemy-frames.
    int32_t heldWithAnEnemyIn = -1;
    std::map<int32_t, int> spiderFrames; ///< By area, frames with a spider on the water about.
    for (int frame = 0; frame < kMostFrames && areaIndex() < int32_t(river::kFloatingArea);
         ++frame) {
        ASSERT_TRUE(river.play());
        const int32_t area = areaIndex();
        const bool held = aViewHoldsThePlayers();
        const bool inTheStillWater =
            area == int32_t(river::kStillWaterArea) || area == int32_t(river::kStillWaterArea + 1);
        heldInTheStillWater += held && inTheStillWater ? 1 : 0;
        bool spider = false;
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (!enemy || !enemy->isAlive() || enemy->isDead()) {
                continue;
            }
            spider = spider || enemy->getKind() == kEnemySpiderWC;
            if (held && area >= int32_t(river::kStillWaterArea) && isInView(*enemy)) {
                ++inViewWhileHeld;
                heldWithAnEnemyIn = area;
            }
        }
        spiderFrames[area] += spider ? 1 : 0;
    }
    ASSERT_EQ(areaIndex(), int32_t(river::kFloatingArea)) << "the boat never comes to the raft";
    EXPECT_GT(heldInTheStillWater, kFramesOfTheView)
        << "the still water's view never holds the players";
    EXPECT_EQ(inViewWhileHeld, 0)
        << "enemy-frames in view while a view holds the players, the last in area "
        << heldWithAnEnemyIn;
    // The spiders come where the boat drifts past them, before the raft is sighted.
    EXPECT_GT(spiderFrames[river::kRaftInSightArea - 1], 0) << "no spider on the water there";
    EXPECT_EQ(spiderFrames[river::kRaftInSightArea + 1], 0)
        << "frames with spiders about where the raft lies ahead";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RiverDrift, testing::Values(_sRandom::kDefaultSeed, 1u, 2u, 3u));

} // namespace
