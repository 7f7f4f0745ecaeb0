// Two players on the desktop's own pointing devices, in a window on a display of the test's own.

#include "game/core/game_state.h"
#include "game/player/player.h"
#include "platform/cabinet/desktop_cabinet.h"
#include "tests/support/pointing_devices.h"
#include "tests/support/private_display.h"
#include "tests/support/running_game.h"
#include "tests/support/temporary_directory.h"

#include <cstdlib>

#include <gtest/gtest.h>

// Last, for Xlib's macros.
#include "engine/runtime/window.h"

namespace {

/// Where a player aims, in pixels of the screen.
struct Aim {
    double x, y;
};

Aim aimOf(int32_t side) {
    const _sVector2d& gun = playerOf(side)->getGunPos();
    return {680 + 680 * gun.x, 384 - 384 * gun.y};
}

void expectAim(int32_t side, double x, double y) {
    SCOPED_TRACE(side);
    EXPECT_NEAR(aimOf(side).x, x, 2);
    EXPECT_NEAR(aimOf(side).y, y, 2);
}

TEST(PointingDevices, TwoDevicesPlayTwoPlayersAndTheGamePlaysOnWhenOneIsUnplugged) {
    test::PrivateDisplay display;
    ASSERT_TRUE(display.isRunning());
    const test::TemporaryDirectory state;
    platform::DesktopCabinet desktop(2, state.path());
    test::RunningGame game({.cabinet = &desktop});
    ASSERT_TRUE(game.started);
    test::PointingDevices devices(g_pDisplay);
    const int second = devices.addCursor("second");
    game.runFrames(1);

    // Each player pays and starts with a device of their own.
    ASSERT_TRUE(display.xdotool("mousemove 400 300 key 5 click 3 getmouselocation"));
    game.runFrames(2);
    ASSERT_TRUE(display.xdotool("key 5 getmouselocation"));
    devices.move(second, 1000, 500);
    devices.setButton(second, 3, true);
    devices.setButton(second, 3, false);
    ASSERT_TRUE(game.runUntil(GamePhase::Stage));
    ASSERT_TRUE(game.runUntil([] { return isPlayerInPlay(kSide1P) && isPlayerInPlay(kSide2P); }));
    expectAim(kSide1P, 400, 300);
    expectAim(kSide2P, 1000, 500);

    devices.moveBy(second, -200, 150);
    ASSERT_TRUE(display.xdotool("mousemove_relative -- -100 -100 getmouselocation"));
    game.runFrames(10);
    expectAim(kSide1P, 300, 200);
    expectAim(kSide2P, 800, 650);
    if (const char* shot = std::getenv("HVZ_DEVICES_SHOT")) {
        game.draw().savePng(shot);
    }

    // The second player's gun stays where it was; the game and the first gun go on.
    devices.removeCursor("second");
    ASSERT_TRUE(game.runFrames(600));
    ASSERT_TRUE(display.xdotool("mousemove 600 400 getmouselocation"));
    game.runFrames(10);
    EXPECT_EQ(g_Progress.phase, GamePhase::Stage);
    EXPECT_TRUE(isPlayerInPlay(kSide2P));
    expectAim(kSide1P, 600, 400);
    expectAim(kSide2P, 800, 650);
}

} // namespace
