// The attract sequence's demonstrations, on the default data.

#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/direction/action_sequence.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/vehicle.h"
#include "tests/support/running_game.h"

#include <gtest/gtest.h>

namespace {

// A demonstration begins part of the way into its stage, where a game's ride arrives already
// moving: it sets off as that ride would, and meets the insects that wait there.
TEST(Attract, TheForestDemonstrationDrivesOnToItsFirstSpiders) {
    test::RunningGame game;
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.runUntil(GamePhase::Demonstration));
    ASSERT_EQ(currentStage(), kStage1);
    const _sVector3d start = g_pVehicle->getWorldMatrix().translation();
    bool metSpiders = false;
    for (int frame = 0; frame < 15 * 60 && g_Progress.phase == GamePhase::Demonstration; ++frame) {
        ASSERT_TRUE(game.runFrames(1));
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            metSpiders = metSpiders || !enemy->isDead();
        }
    }
    EXPECT_TRUE(metSpiders);
    EXPECT_GT((g_pVehicle->getWorldMatrix().translation() - start).length(), 300);
}

// Halfway through the forest's second demonstration the first prompt is shown: the ride stops for
// it as in a game, so that the road ahead does not play its scenes and cameras over the prompt's.
TEST(Attract, TheRideStandsWhileTheDemonstratedPromptPlays) {
    test::RunningGame game;
    ASSERT_TRUE(game.started);
    const auto isPromptShown = [] {
        return g_Progress.phase == GamePhase::Demonstration && currentStage() == kStage1 &&
               g_pActionSequence && !g_pActionSequence->ready;
    };
    ASSERT_TRUE(game.runUntil(isPromptShown, 30000));
    game.runFrames(60);
    const _sVector3d stopped = g_pVehicle->getWorldMatrix().translation();
    game.runFrames(300);
    ASSERT_EQ(g_Progress.phase, GamePhase::Demonstration);
    EXPECT_LT((g_pVehicle->getWorldMatrix().translation() - stopped).length(), 1);
}

} // namespace
