#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/player/vehicle.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 4 * 60 * 60;
/// The land of the slope lies as much as 14 below the course, and the floor beyond it rolls a
/// little: a walker that a step between two areas' land throws up stands far higher.
constexpr float kMostHeightOffTheCourse = 16;

int32_t areaNow() {
    return g_pStageManager ? g_pStageManager->getAreaIndex() : -1;
}

} // namespace

// From the valley floor over the climb and on along the floor beyond it to the rim, the walkers
// keep to the lie of the land, their eyes on the path: where one area's land meets the next, no
// step throws them up into the sky.
TEST(CaveValleyWalk, TheWalkersKeepToTheLandFromTheValleyFloorToTheRim) {
    test::RunningGame game({.launch = {.firstStage = kStage3, .singleStage = true}, .seed = 1});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(1));
    test::SteeredPlayer player(game);
    float worst = 0;
    int worstFrame = -1;
    int32_t worstArea = -1;
    int walking = 0;
    int frame = 0;
    for (; frame < kMostFrames && areaNow() < int32_t(cave::kRebaseArea); ++frame) {
        ASSERT_TRUE(player.play());
        ASSERT_EQ(g_Progress.phase, GamePhase::Stage);
        const int32_t area = areaNow();
        if (area < int32_t(cave::kValleyFloorArea) || !g_pVehicle ||
            g_pVehicle->getKind() != kRideWalk) {
            continue;
        }
        _sVector3d onTheCourse;
        _sVector3d ahead;
        g_pVehicle->getSplinePos(g_pVehicle->getFrame(), &onTheCourse, &ahead);
        const float off = std::fabs(g_pVehicle->getPos().y - onTheCourse.y);
        if (off > worst) {
            worst = off;
            worstFrame = frame;
            worstArea = area;
        }
        ++walking;
    }
    ASSERT_LT(frame, kMostFrames) << "the players never come to the rim";
    ASSERT_GT(walking, 30 * 60) << "the players hardly walk in the valley";
    EXPECT_LT(worst, kMostHeightOffTheCourse)
        << "the walker stood " << worst << " off the course at frame " << worstFrame << ", in area "
        << worstArea;
}
