#include "game/core/outputs.h"
#include "game/player/player.h"
#include "game/stage/bank_manager.h"
#include "tests/support/small_stage.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerWithoutData, PlaysDiesContinuesAndLeavesWithNothingToShow) {
    // A stage that has its own land and course, and nothing else: every archive of the game is
    // closed, so the players have no models, clips, effects, displays or sounds.
    test::SmallStage stage;
    for (int32_t bank = kBankSystem; bank < kBankTest; ++bank) {
        g_pBankManager->closeFileXaf(bank);
    }
    stage.start(1);
    ASSERT_TRUE(isPlayerInPlay(0));
    acpPlayer& player = *g_pPlayer1;

    // It aims, fires, is hurt and flinches, all without models, clips, effects or sounds.
    stage.cabinet.aim(0, 300, 300);
    stage.cabinet.setTrigger(0, true);
    stage.runFrames(90);
    player.decLife(5, false);
    player.decLife(1, true);
    player.setUdeModeReq(kArmGesture, 9, 0, 0);
    stage.runFrames(120);
    player.changeGmodeReq(kGunModeSlingshot, true);
    stage.runFrames(60);
    player.initXShot2D(kCrossShared);
    player.startKidnap();
    stage.runFrames(30);
    player.endKidnap(10);
    stage.runFrames(60);

    player.decLife(200, false);
    ASSERT_TRUE(stage.runUntil([&] { return player.getStatus() == kPlayerContinue; }, 120));
    stage.cabinet.setTrigger(0, false);
    stage.runFrames(200);
    stage.pullTrigger(0); // hurries the countdown
    ASSERT_TRUE(stage.runUntil([&] { return player.getStatus() == kPlayerIdle; }, 2000));
    stage.runFrames(60);
    EXPECT_EQ(stage.cabinet.outputs() & kOutputGunMotors, 0);
}

} // namespace
