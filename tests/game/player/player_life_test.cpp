#include "game/core/game_param.h"
#include "game/core/game_state.h"
#include "game/core/outputs.h"
#include "game/player/player.h"
#include "game/score/effect_bridge.h"
#include "tests/support/small_stage.h"

#include <gtest/gtest.h>

namespace {

using test::SmallStage;

/// Frames until the player's status becomes `status`, at most `limit`; -1 if it does not.
/// Past the grace that a start gives.
void startPlaying(SmallStage& stage, int players = 1) {
    stage.start(players);
    stage.runFrames(61);
}

int framesUntil(SmallStage& stage, const acpPlayer& player, PlayerStatus status, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
        stage.runFrames(1);
        if (player.getStatus() == status) {
            return frame;
        }
    }
    return -1;
}

TEST(PlayerLife, ALifeRunsFromStartThroughContinueAndGameOverBackToIdle) {
    SmallStage stage;
    const int32_t takenBefore = g_pFandrell->countTakenSlots();
    startPlaying(stage);
    acpPlayer& player = *g_pPlayer1;
    ASSERT_EQ(player.getStatus(), kPlayerInPlay);
    EXPECT_EQ(player.getLife(), acpPlayer::kFullLife);

    // A shot or two in flight, and the motor running, when the player dies.
    stage.cabinet.aim(0, 680, 384);
    stage.cabinet.setTrigger(0, true);
    stage.runFrames(20);
    EXPECT_NE(stage.cabinet.outputs() & kOutputGunMotor[0], 0);
    player.decLife(200, false);
    stage.runFrames(1);
    ASSERT_EQ(player.getStatus(), kPlayerContinue); // a coin game: an enemy's blow kills
    EXPECT_EQ(player.getLife(), 0);
    EXPECT_TRUE(g_bContinuePause); // nobody plays on
    stage.cabinet.setTrigger(0, false);

    // 674 units at one per two frames, then 120 frames of game over.
    const int offered = framesUntil(stage, player, kPlayerGameOver, 2000);
    EXPECT_NEAR(offered, 2 * 674, 2);
    EXPECT_EQ(framesUntil(stage, player, kPlayerIdle, 200), 120);

    // The shots stand still while the game waits for a continue; the game's end takes them away.
    stage.stop();
    _sVector3d away(7, 7, 7);
    EXPECT_EQ(acpPlayer::getDistToNearestBullet({}, away), acpPlayer::kNoBulletDistance);
    EXPECT_EQ(away, _sVector3d(7, 7, 7));
    EXPECT_EQ(stage.cabinet.outputs() & kOutputGunMotors, 0);
    EXPECT_EQ(g_pFandrell->countTakenSlots(), takenBefore);
}

TEST(PlayerLife, ATriggerPressHurriesTheCountdownOnlyBelow584Units) {
    SmallStage stage;
    startPlaying(stage);
    acpPlayer& player = *g_pPlayer1;
    player.decLife(200, false);
    stage.runFrames(1);
    ASSERT_EQ(player.getStatus(), kPlayerContinue);
    stage.pullTrigger(0); // above 583: no hurry
    // Each later press drops to the whole count below: 540, 480, ... so 10 presses end it.
    const auto pressesToGameOver = [&] {
        int presses = 0;
        while (player.getStatus() == kPlayerContinue && presses < 20) {
            stage.pullTrigger(0);
            ++presses;
        }
        return presses;
    };
    stage.runFrames(2 * (674 - 583));
    EXPECT_EQ(player.getStatus(), kPlayerContinue);
    EXPECT_EQ(pressesToGameOver(), 10);
}

TEST(PlayerLife, AnAcceptedContinueCostsTwoPercentOfEveryKill) {
    SmallStage stage;
    startPlaying(stage);
    acpPlayer& player = *g_pPlayer1;
    player.setEnemyTechScoreAdd(100);
    EXPECT_EQ(player.stagePoints, 100);

    player.decLife(200, false);
    stage.runFrames(1);
    ASSERT_EQ(player.getStatus(), kPlayerContinue);
    stage.cabinet.insertCoin();
    stage.pressStart(0);
    ASSERT_EQ(framesUntil(stage, player, kPlayerInPlay, 600) >= 0, true);
    EXPECT_EQ(player.getLife(), acpPlayer::kFullLife);
    EXPECT_FALSE(g_bContinuePause);

    player.setEnemyTechScoreAdd(100);
    EXPECT_EQ(player.stagePoints, 198);
    player.setEnemyTechScoreAdd(1); // never less than 1
    EXPECT_EQ(player.stagePoints, 199);
}

TEST(PlayerLife, ABlowThatMustNotKillLeavesOneLifeAlsoWhileHeld) {
    SmallStage stage;
    startPlaying(stage);
    acpPlayer& player = *g_pPlayer1;
    g_GameStatus = kGameStatusHeld;
    stage.runFrames(1);
    ASSERT_EQ(player.getStatus(), kPlayerHeld);
    player.decLife(500, true); // an action prompt's
    EXPECT_EQ(player.getLife(), 1);
    stage.runFrames(61);
    player.decLife(500, false); // an enemy's: a held player does not die until back in play
    EXPECT_LE(player.getLife(), 0);
    stage.runFrames(10);
    EXPECT_EQ(player.getStatus(), kPlayerHeld);
    g_GameStatus = kGameStatusPlay;
    stage.runFrames(2);
    EXPECT_EQ(player.getStatus(), kPlayerContinue);
}

TEST(PlayerLife, AGrazeGivesFiveFramesOfGraceAndAHardBlowSixty) {
    SmallStage stage;
    startPlaying(stage);
    acpPlayer& player = *g_pPlayer1;
    const float rate = g_GameParam.getPlayerDamageRate();
    const auto graceAfter = [&](float damage) {
        player.decLife(damage / rate, false);
        const float life = player.getLife();
        int frames = 0;
        while (frames < 100) {
            player.decLife(0.001f / rate, false);
            if (player.getLife() < life) {
                break;
            }
            stage.runFrames(1);
            ++frames;
        }
        player.plusLife(100);
        stage.runFrames(70);
        return frames;
    };
    EXPECT_EQ(graceAfter(9.9f), 5);
    EXPECT_EQ(graceAfter(10), 60);
}

} // namespace

namespace {

TEST(PlayerLife, ALifeOfHalfAPointIsShownAndKeptAsOne) {
    SmallStage stage;
    startPlaying(stage);
    acpPlayer& player = *g_pPlayer1;
    player.decLife(99.5f / g_GameParam.getPlayerDamageRate(), false);
    EXPECT_NEAR(player.getLife(), 0.5f, 1e-3f);
    stage.runFrames(1);
    EXPECT_EQ(player.getLife(), 1);
    EXPECT_EQ(player.getStatus(), kPlayerInPlay);
    player.plusLife(30);
    EXPECT_EQ(player.getLife(), 31);
    player.plusLife(90);
    EXPECT_EQ(player.getLife(), acpPlayer::kFullLife);
}

} // namespace
