/*
 * Starts scenes while no effect can be had for them, and checks that the player goes idle and that
 * just the closing scenes ask for the stage's end, and only in a main game.
 */
#include "game/core/console.h"
#include "game/core/game_state.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "game/score/game_effect_trunks.h"
#include "tests/support/small_stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(ClosingScene, OneThatCannotBePlayedStillEndsTheStageWithAConsoleError) {
    test::SmallStage stage;
    stage.start(1);
    // With no effect slot to be had, a scene has no effect, as if it had no data.
    const int32_t data = hvzFandrell::getDataNo(kGameEffectFile);
    // Takes slots until set() returns a negative number, so that none is left for the scenes
    // below.
    while (g_pFandrell->set(data, hvzFandrell::MOVE_NONE, game_trunk::kLifeFrame) >= 0) {}

    const struct {
        int32_t scene;
        bool endsTheStage;
    } cases[] = {{2, false}, {30, false}, {22, true}, {69, true}, {110, true}};
    for (const auto& [scene, endsTheStage] : cases) {
        // Cleared for each scene, or the request left by 22 would still stand when 69 is checked.
        g_Progress.stageEndRequest = false;
        g_pFDScene->start(scene, 1);
        stage.runFrames(2);
        EXPECT_TRUE(g_pFDScene->idle) << scene;
        EXPECT_EQ(g_Progress.stageEndRequest, endsTheStage) << scene;
    }
    EXPECT_THAT(g_dbgConsole.getErrors(),
                Contains(HasSubstr("the closing scene of stage 1 has no data")));

    // Nor does a demonstration end.
    g_Progress.stageEndRequest = g_Progress.mainGame = false;
    // The same scene asked for the stage's end above, with mainGame set.
    g_pFDScene->start(22, 1);
    stage.runFrames(2);
    EXPECT_FALSE(g_Progress.stageEndRequest);
}

} // namespace
