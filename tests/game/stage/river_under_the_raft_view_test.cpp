#include "game/direction/items/timed_items.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;
using stage_play::Game;
using stage_play::kMostFrames;

/// "It jumped out of the river!", which the players cry as the view at the raft turns from the
/// water by the bow to the water on the right ahead.
constexpr int32_t kItJumpedOut = 200;
constexpr int kFramesBetweenPictures = 2;

/// Whether the caption is on the screen.
bool isCaptioned(int32_t line) {
    for (TDirection* item = TDirection::s_pLast; item; item = item->older()) {
        const auto* subtitle = dynamic_cast<TDirectionFandrell*>(item);
        if (subtitle && subtitle->row() >= 0 && subtitle->line() == line) {
            return true;
        }
    }
    return false;
}

/// Whether a frog, alive, stands in the picture: its body in front of the view, neither at the
/// edges nor in the top tenth, where the head of one beyond the view's top edge peeps in.
bool aFrogIsInThePicture(const test::Screenshot& picture) {
    const float w = float(picture.width());
    const float h = float(picture.height());
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy->getKind() != kEnemyFrog || !enemy->isAlive() || enemy->isDead()) {
            continue;
        }
        const _sVector3d at = EnemyView::project(*enemy->getCenterPos());
        if (at.z > 0 && at.x > w * 0.05f && at.x < w * 0.95f && at.y > h * 0.1f &&
            at.y < h * 0.95f) {
            return true;
        }
    }
    return false;
}

class RiverUnderTheRaft : public testing::TestWithParam<Game> {};

// At the raft the players are held in a scripted view while they look round for what is under
// them: the view looks down at the water by the bow, then turns to the water on the right ahead
// as they cry "It jumped out of the river!". What jumped out is the first of the brood: it is in
// the picture while they say so, on the water they look at, not left at the top edge of a view of
// empty water.
TEST_P(RiverUnderTheRaft, WhatJumpedOutIsInThePicture) {
    stage_play::Played river(kStage2, GetParam());
    ASSERT_TRUE(river.start());
    ASSERT_TRUE(river.playTo(int32_t(river::kFloatingArea))) << "the boat never comes to the raft";

    int pictures = 0; ///< Drawn while the cry is on the screen.
    int withAFrog = 0;
    bool lastHadAFrog = false;
    int firstFrame = -1;
    bool wasCaptioned = false;
    for (int frame = 0; frame < kMostFrames && areaIndex() == int32_t(river::kFloatingArea);
         ++frame) {
        ASSERT_TRUE(river.play());
        const bool captioned = isCaptioned(kItJumpedOut);
        if (wasCaptioned && !captioned) {
            break;
        }
        wasCaptioned = captioned;
        if (!captioned || frame % kFramesBetweenPictures != 0) {
            continue;
        }
        firstFrame = firstFrame < 0 ? frame : firstFrame;
        const test::Screenshot picture = river.game.draw();
        ++pictures;
        lastHadAFrog = aFrogIsInThePicture(picture);
        withAFrog += lastHadAFrog ? 1 : 0;
    }
    ASSERT_GT(pictures, 20) << "the cry was on the screen too briefly, or never";
    EXPECT_GE(withAFrog * 4, pictures * 3)
        << withAFrog << " of the " << pictures << " pictures from frame " << firstFrame
        << " under the cry showed a frog";
    EXPECT_TRUE(lastHadAFrog) << "no frog was in the last picture under the cry";
}

INSTANTIATE_TEST_SUITE_P(Games, RiverUnderTheRaft, stage_play::kGames, stage_play::nameOf);

} // namespace
