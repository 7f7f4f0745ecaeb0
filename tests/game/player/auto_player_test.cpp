#include "game/core/coin.h"
#include "game/core/outputs.h"
#include "game/player/player.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

using test::SmallStage;

TEST(AutomaticPlayer, WithNothingToShootItRoamsTheScreenWithTheTriggerHeld) {
    SmallStage stage;
    stage.start(2);
    g_pCoin->endGame(); // as in a demonstration
    stage.runFrames(30);
    for (const acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
        ASSERT_TRUE(player->isInPlay());
    }
    _sVector2d least{1e9f, 1e9f}, most{-1e9f, -1e9f};
    _sVector2d last = g_pPlayer1->getSightPos();
    int motorFrames = 0;
    int stops = 0;
    bool wasMoving = true;
    constexpr int kFrames = 1200;
    for (int frame = 0; frame < kFrames; ++frame) {
        stage.runFrames(1);
        const _sVector2d now = g_pPlayer1->getSightPos();
        EXPECT_LE(std::fabs(now.x - last.x), 10 + 1e-3f);
        EXPECT_LE(std::fabs(now.y - last.y), 7 + 1e-3f);
        const bool isMoving = now.x != last.x || now.y != last.y;
        stops += wasMoving && !isMoving;
        wasMoving = isMoving;
        least = {std::min(least.x, now.x), std::min(least.y, now.y)};
        most = {std::max(most.x, now.x), std::max(most.y, now.y)};
        motorFrames += (stage.cabinet.outputs() & kOutputGunMotor[0]) != 0;
        last = now;
    }
    // It wanders over most of the screen, and never lets go of the trigger.
    EXPECT_GT(most.x - least.x, 600);
    EXPECT_GT(most.y - least.y, 300);
    EXPECT_GE(least.x, 50);
    EXPECT_LE(most.x, 1360 - 50);
    EXPECT_EQ(motorFrames, kFrames);
    // A new point every 10 to 59 frames: it cannot reach each before the next.
    EXPECT_LE(stops, kFrames / 10);
}

} // namespace
