#include "game/direction/action_sequence.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/vehicle.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/small_stage.h"

#include <gtest/gtest.h>

namespace {

using cave_view::enemiesInView;
using cave_view::leapPromptsRun;
using stage_play::Game;

constexpr int kMostFrames = 60 * 60;
/// Once the leap's last prompt is over, the fight under way ends, what is still about flies off
/// and the players walk on: a second or so. A chain of holds that outlasted the prompts stood them
/// there for up to eight seconds more, before horseflies circling far up the gully.
constexpr int kMostFramesAfterThePrompts = 90;

/// A game of the floor, and whether the players hold their fire there: then every hold runs out its
/// time, and the chain of them outlasts the prompts.
struct Floor {
    Game game;
    bool holdsFire;
};

/// One frame of the bot's play, with the triggers let go if the players hold their fire.
bool play(stage_play::Played& played, bool holdsFire) {
    played.bot.act(played.game.cabinet);
    for (int side = 0; holdsFire && side < played.players; ++side) {
        played.game.cabinet.setTrigger(side, false);
    }
    return played.game.runFrames(1) && g_Progress.phase == GamePhase::Stage;
}

class ValleyFloor : public testing::TestWithParam<Floor> {};

/// A small stage with the action prompts' controller, whose sequence runs while it is not ready.
class PromptsStage : public test::SmallStage {
public:
    ~PromptsStage() {
        stop();
        delete std::exchange(g_pActionSequence, nullptr);
    }

    void start() {
        SmallStage::start(1);
        g_pActionSequence = new hvzActionSequence;
        everyFrame = [] { g_pActionSequence->exec(); };
    }
};

} // namespace

// A fight that ends with the prompts holds the players for as long as the prompts run, and no
// longer: once they are over, the hold under way and those after it end, and the waves still to
// come are not sent in. What comes after the wait for the prompts' end is no longer theirs: the
// fly-off that follows the fight is sent as before.
TEST(FightsEndWithPrompts, TheHoldsEndAndNoWaveComesOnceThePromptsAreOver) {
    PromptsStage stage;
    stage.addArea("floor")
        .plan.script()
        .waitForSignal()
        .fightsEndWithPrompts()
        .spawn({.kind = kEnemySample, .offset = {0, 0, -90}})
        .waitUntilCleared()
        .spawn({.kind = kEnemySample, .offset = {0, 0, -90}})
        .waitFrames(600)
        .waitForActionSequence()
        .spawn({.kind = kEnemySample, .offset = {0, 0, -90}})
        .speed(216, 0);
    stage.start();
    g_pActionSequence->ready = false;
    set_advance();
    stage.runFrames(60);
    EXPECT_EQ(g_pEnemyManager->getCreatedNum(), 1);
    EXPECT_EQ(gEnemyManager_getEnemyNumAlive(), 1);
    EXPECT_EQ(g_pVehicle->getFrame(), 0) << "the hold did not wait for the enemy";

    g_pActionSequence->ready = true;
    EXPECT_TRUE(stage.runUntil([] { return g_pVehicle->getFrame() > 0; }, 30))
        << "the holds outlast the prompts";
    EXPECT_EQ(g_pEnemyManager->getCreatedNum(), 2)
        << "the wave after the prompts came, or the one after the wait for their end did not";
    EXPECT_EQ(g_pStageManager->getStepCount(), 0);
}

// The fights of the valley floor fill the time of the leap's prompts, and end with them: once the
// last prompt is answered or missed, the players walk on from the floor within a second or so, and
// no wave comes in after it, to be seen only flying off. They stood in the gully for seconds after
// the prompts, while the holds' own times ran out.
TEST_P(ValleyFloor, TheFightsEndWithTheLeapsPrompts) {
    stage_play::Played played(kStage3, GetParam().game);
    const bool holdsFire = GetParam().holdsFire;
    ASSERT_TRUE(played.start());
    ASSERT_TRUE(played.playTo(int32_t(cave::kValleyFloorArea))) << "the players never come down";
    ASSERT_TRUE(leapPromptsRun()) << "the leap's prompts are over before the floor";
    int frame = 0;
    float stoodAt = -1;
    for (; frame < kMostFrames && leapPromptsRun(); ++frame) {
        stoodAt = g_pVehicle->getFrame();
        ASSERT_TRUE(play(played, holdsFire)) << "the stage ended at frame " << frame;
    }
    ASSERT_LT(frame, kMostFrames) << "the leap's prompts never end";
    const int promptsOver = frame;
    const int32_t made = g_pEnemyManager->getCreatedNum();
    const float standsAt = g_pVehicle->getFrame();
    ASSERT_EQ(standsAt, stoodAt) << "the players do not stand on the floor as the prompts end";
    int framesWithEnemies = 0;
    for (; frame < kMostFrames && g_pVehicle->getFrame() == standsAt; ++frame) {
        ASSERT_TRUE(play(played, holdsFire)) << "the stage ended at frame " << frame;
        framesWithEnemies += enemiesInView() > 0 ? 1 : 0;
    }
    ASSERT_LT(frame, kMostFrames) << "the players never walk on";
    EXPECT_EQ(stage_play::areaIndex(), int32_t(cave::kValleyFloorArea));
    EXPECT_LE(frame - promptsOver, kMostFramesAfterThePrompts)
        << "the players stand on the floor from " << promptsOver << " to " << frame
        << " frames into it, with enemies in the picture in " << framesWithEnemies;
    EXPECT_EQ(g_pEnemyManager->getCreatedNum(), made)
        << "enemies came in after the prompts, to stand for until the players walk on at frame "
        << frame;
}

INSTANTIATE_TEST_SUITE_P(Games, ValleyFloor,
                         testing::Values(Floor{{1, 1}, false}, Floor{{1, 2}, false},
                                         Floor{{1, 3}, false}, Floor{{2, 1}, false},
                                         Floor{{2, 2}, false}, Floor{{2, 3}, false},
                                         Floor{{1, 1}, true}, Floor{{1, 2}, true},
                                         Floor{{1, 3}, true}, Floor{{2, 1}, true},
                                         Floor{{2, 2}, true}, Floor{{2, 3}, true}),
                         [](const testing::TestParamInfo<Floor>& floor) {
                             return std::to_string(floor.param.game.players) + "PlayersSeed" +
                                    std::to_string(floor.param.game.seed) +
                                    (floor.param.holdsFire ? "HoldingFire" : "");
                         });
