#include "game/direction/action_sequence.h"
#include "game/direction/prompt/prompt_types.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/held_view.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using stage_play::Game;

/// The second area of the way out is where the leap's prompts take the players.
constexpr int kMostFrames = 60 * 60;
/// The players stand still for a while from where the horseflies come, however soon those are
/// down, and wait a second more before the leap: together up to some two seconds with nothing in
/// the picture. A straggler out of sight held them there twice as long.
constexpr int kMostEmptyFrames = 150;

bool leapPromptsRun() {
    return g_pActionSequence && !g_pActionSequence->ready &&
           g_pActionSequence->sequenceNo == kSequence3_2;
}

bool anEnemyIsInView() {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(), [](const HVZEnemyBase* enemy) {
        return enemy && enemy->isAlive() && held_view::isInView(*enemy);
    });
}

class CaveWayOut : public testing::TestWithParam<Game> {};

} // namespace

// Out of the galleries the players stand at the ledge's lip for the horseflies that come down at
// them there, and take the leap once those are down. Whatever followed them out of the tunnel and
// is still about out of sight does not hold them: they stood there for seconds with nothing in the
// picture, firing at the rock, until it was.
TEST_P(CaveWayOut, TheLeapComesOnceNothingIsLeftInThePicture) {
    stage_play::Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    ASSERT_TRUE(played.playTo(int32_t(cave::kCaveExitArea))) << "the players never come out";
    int frame = 0;
    int lastSeen = -1;
    for (; frame < kMostFrames && !leapPromptsRun(); ++frame) {
        ASSERT_TRUE(played.play()) << "the stage ended at frame " << frame;
        lastSeen = anEnemyIsInView() ? frame : lastSeen;
    }
    ASSERT_LT(frame, kMostFrames) << "the leap never comes";
    ASSERT_GE(lastSeen, 0) << "nothing came at the way out";
    EXPECT_LE(frame - lastSeen, kMostEmptyFrames)
        << "the players stand with nothing in the picture from " << lastSeen << " to " << frame
        << " frames into the way out";
}

INSTANTIATE_TEST_SUITE_P(Games, CaveWayOut, stage_play::kGames, stage_play::nameOf);
