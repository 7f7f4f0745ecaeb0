#include "game/core/backup.h"
#include "game/core/coin.h"
#include "game/core/game_state.h"
#include "game/player/player.h"
#include "tests/support/small_stage.h"

#include <gtest/gtest.h>

namespace {

// A credit is taken only by a start that lets a player in, and only once.
TEST(Coins, TheSecondPlayerJoinsForOneCreditAndAStartWithoutOneDoesNothing) {
    test::SmallStage stage;
    stage.start(1);
    EXPECT_EQ(acpBackup::getCredits(), 0u);
    EXPECT_EQ(acpBackup::getBookkeeping().coins, 1u);

    stage.pressStart(kSide2P);
    stage.runFrames(30);
    EXPECT_FALSE(IsPlayerInGame(kSide2P)) << "no credit";

    stage.cabinet.insertCoin();
    stage.cabinet.insertCoin();
    stage.runFrames(1);
    EXPECT_EQ(acpBackup::getCredits(), 2u);
    stage.pressStart(kSide1P); // already in play
    stage.runFrames(5);
    EXPECT_EQ(acpBackup::getCredits(), 2u);

    stage.pressStart(kSide2P);
    EXPECT_EQ(acpBackup::getCredits(), 1u);
    ASSERT_TRUE(stage.runUntil([] { return isPlayerInPlay(kSide2P); }, 600));
    stage.pressStart(kSide2P);
    stage.runFrames(5);
    EXPECT_EQ(acpBackup::getCredits(), 1u);
    EXPECT_EQ(acpBackup::getBookkeeping().coins, 3u);
}

// Both start buttons in the attract sequence with one credit start one player, not two.
TEST(Coins, OneCreditStartsOnePlayerWhoeverPresses) {
    test::RunningGame game;
    ASSERT_TRUE(game.runUntil(GamePhase::Title));
    game.cabinet.insertCoin();
    game.runFrames(1);
    game.cabinet.setStart(kSide1P, true);
    game.cabinet.setStart(kSide2P, true);
    game.runFrames(1);
    game.cabinet.setStart(kSide1P, false);
    game.cabinet.setStart(kSide2P, false);
    ASSERT_TRUE(game.runUntil([] { return isCoinGame(); }, 60));
    game.runFrames(2);
    EXPECT_EQ(acpBackup::getCredits(), 0u);
    EXPECT_NE(IsPlayerInGame(kSide1P), IsPlayerInGame(kSide2P));
}

} // namespace
