#include "game/core/console.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/auto_player.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stages/stage1/forest_areas.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;

/// The jeep sits on its wheels, a little above the track, and its springs move it a little.
constexpr float kMostHeightOffCourse = 8;
constexpr int kMostFrames = 6 * 60 * 60;
/// The two largest waves together.
constexpr int kMostSpidersAlive = 10;

/// Plays the forest road with one player, whom the game's own demonstration player steers.
class ForestRoad : public testing::Test {
protected:
    ForestRoad() : game({.launch = {.firstStage = kStage1}}) {}

    void SetUp() override {
        ASSERT_TRUE(game.started);
        g_dbgConsole.clear();
        ASSERT_TRUE(game.startGame(1));
    }

    /// One frame, with the player aiming and firing as the demonstration does.
    bool play() { return steered.play(); }

    test::RunningGame game;
    test::SteeredPlayer steered{game};
};

// The jeep follows the whole winding road, through the loop and the move back to the origin, on
// the land and never below it; the script never waits for what does not come, and the stage ends
// where the road does.
TEST_F(ForestRoad, TheJeepRidesTheWholeRoadOnTheLandToTheEndOfTheStage) {
    std::set<std::string> visited;
    float worstHeight = 0;
    std::string worstArea;
    std::string lastArea;
    const auto isOver = [] { return g_Progress.phase != GamePhase::Stage; };
    for (int frame = 0; frame < kMostFrames && !isOver(); ++frame) {
        ASSERT_TRUE(play());
        if (!g_pStageManager || !g_pVehicle || g_pVehicle->getKind() != kRideJeep) {
            continue;
        }
        const std::string area = g_pStageManager->getCurrentArea()->partName;
        lastArea = area;
        visited.insert(area);
        _sVector3d onCourse, heading;
        g_pVehicle->getSplinePos(g_pVehicle->getFrame(), &onCourse, &heading);
        const float height = std::abs(g_pVehicle->getPos().y - onCourse.y);
        if (height > worstHeight) {
            worstHeight = height;
            worstArea = area;
        }
    }
    ASSERT_TRUE(isOver()) << "the ride is in " << lastArea;
    EXPECT_EQ(g_Progress.phase, GamePhase::StageResult);
    EXPECT_EQ(lastArea, forest::kLastStretch);
    EXPECT_EQ(visited, std::set<std::string>(forest::kParts.begin(), forest::kParts.end()));
    EXPECT_LT(worstHeight, kMostHeightOffCourse) << "in " << worstArea;
    EXPECT_THAT(g_dbgConsole.getErrors(), IsEmpty());
    EXPECT_THAT(g_dbgConsole.getMissingFiles(), IsEmpty());
    EXPECT_THAT(g_dbgConsole.getLateFiles(), IsEmpty());
}

// Each wave of spiders comes out ahead of the jeep, where the players look; and those that it
// leaves behind do not follow it to gather where it stops.
TEST_F(ForestRoad, SpidersComeFromAheadAndThoseLeftBehindDoNotGather) {
    // A spider is placed a few frames after it joins the enemies, and judged then.
    constexpr int kPlacedFrames = 30;
    std::map<int32_t, int> met;
    int behind = 0;
    int mostAlive = 0;
    int mostAliveFrame = 0;
    const auto isOver = [] { return g_Progress.phase != GamePhase::Stage; };
    for (int frame = 0; frame < kMostFrames && !isOver(); ++frame) {
        ASSERT_TRUE(play());
        if (!g_pVehicle || g_pVehicle->getKind() != kRideJeep) {
            continue;
        }
        const _sVector3d ahead = g_pVehicle->getVelocity();
        int alive = 0;
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (enemy->getKind() != kEnemySpider || enemy->isDead()) {
                continue;
            }
            ++alive;
            const int age = frame - met.try_emplace(enemy->getID(), frame).first->second;
            if (age == kPlacedFrames &&
                dot(enemy->getPosition() - g_pVehicle->getPos(), ahead) < 0) {
                ++behind;
            }
        }
        if (alive > mostAlive) {
            mostAlive = alive;
            mostAliveFrame = frame;
        }
    }
    ASSERT_TRUE(isOver());
    EXPECT_GT(met.size(), 40u);
    EXPECT_EQ(behind, 0) << "of " << met.size() << " spiders";
    EXPECT_LE(mostAlive, kMostSpidersAlive) << "at frame " << mostAliveFrame;
}

} // namespace
