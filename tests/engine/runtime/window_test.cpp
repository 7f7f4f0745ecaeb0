// clang-format off
// Before Xlib, whose macros clash with its names.
#include <gtest/gtest.h>
// clang-format on

#include "engine/runtime/interface.h"
#include "engine/runtime/interface_jvs.h"
#include "engine/runtime/system.h"
#include "engine/runtime/window.h"
#include "platform/cabinet/desktop_cabinet.h"
#include "platform/cabinet/gun_geometry.h"
#include "tests/support/private_display.h"
#include "tests/support/temporary_directory.h"

#include <X11/extensions/XInput2.h>

namespace {

using Jvs = _sInterfaceJvs;

/// A real window on a display of its own, feeding a desktop cabinet.
class WindowInput : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.isRunning());
        _sSystem::ulFlags = _sSystem::kFlagFullScreen;
        _sSystem::ulWindowSizeX = platform::kScreenWidth;
        _sSystem::ulWindowSizeY = platform::kScreenHeight;
        ASSERT_TRUE(sWinProc_MakeWindow());
        Jvs::initialize();
    }

    void TearDown() override { _sSystem::shutDown(); }

    static void frame() {
        XSync(g_pDisplay, False);
        sWinProc_DrainEvents();
        Jvs::receive();
        _sInterface::update();
    }

    /// xdotool's last step asks the server something, so all before it has been carried out.
    void frameAfter(const std::string& commands) {
        ASSERT_TRUE(display.xdotool(commands + " getmouselocation >/dev/null"));
        frame();
    }

    static uint16_t reading(uint32_t channel) {
        return static_cast<uint16_t>(Jvs::getAnalog(Jvs::portOfSide(channel < 2 ? 0 : 1), channel));
    }

    static void expectAim(int side, float x, float y) {
        const platform::GunTurn turn = platform::gunTurnToward(side, x, y);
        EXPECT_EQ(reading(2u * static_cast<uint32_t>(side)), turn.vertical);
        EXPECT_EQ(reading(2u * static_cast<uint32_t>(side) + 1), turn.horizontal);
    }

    test::PrivateDisplay display;
    test::TemporaryDirectory state;
    platform::DesktopCabinet cabinet{2, state.path()};
    platform::ScopedCabinet installed{cabinet};
};

TEST_F(WindowInput, PointerAndKeysArriveAsJvsValues) {
    EXPECT_TRUE(_sSystem::hasFlag(_sSystem::kFlagFullScreen)) << "without a mode switch";
    frameAfter("mousemove 300 200");
    expectAim(0, 300, 200);
    EXPECT_EQ(_sInterface::getMousePosX(), 300);
    frameAfter("mousemove 310 195");
    EXPECT_EQ(_sInterface::getMouseVecY(), -5);

    const struct {
        const char* tap;
        int side;
        uint32_t bits;
    } cases[] = {
        {"click 1", 0, Jvs::kSwitchTrigger},  {"click 3", 0, Jvs::kSwitchStart},
        {"key 1", 0, Jvs::kSwitchStart},      {"key space", 1, Jvs::kSwitchTrigger},
        {"key Return", 1, Jvs::kSwitchStart}, {"key 2", 1, Jvs::kSwitchStart},
    };
    for (const auto& [tap, side, bits] : cases) {
        SCOPED_TRACE(tap);
        frameAfter(tap);
        EXPECT_TRUE(Jvs::checkTrgOn(Jvs::portOfSide(side), bits));
        EXPECT_FALSE(Jvs::checkStsOn(Jvs::portOfSide(side), ~bits));
        EXPECT_FALSE(Jvs::checkStsOn(Jvs::portOfSide(1 - side), ~0u));
        frame();
        EXPECT_FALSE(Jvs::checkStsOn(Jvs::portOfSide(side), bits));
    }

    frameAfter("mousedown 1 keydown Right keydown Up");
    frame();
    EXPECT_TRUE(Jvs::checkStsOn(Jvs::kPORT_1, Jvs::kSwitchTrigger));
    EXPECT_FALSE(Jvs::checkTrgOn(Jvs::kPORT_1, Jvs::kSwitchTrigger));
    expectAim(1, 680 + 9, 384 - 9);
}

TEST_F(WindowInput, AHeldCoinKeyIsOneCoinAndEscapeAsksToClose) {
    frameAfter("mousemove 10 10 key 5 key 5");
    frameAfter("keydown 5 sleep 1 keyup 5");
    EXPECT_EQ(Jvs::takeCoins(), 3u);
    EXPECT_EQ(Jvs::takeCoins(), 0u);

    EXPECT_FALSE(_sSystem::isCloseRequested());
    frameAfter("key Escape");
    EXPECT_TRUE(_sSystem::isCloseRequested());
}

TEST_F(WindowInput, TheCloseButtonAsksToClose) {
    XEvent message{};
    message.xclient = {.type = ClientMessage,
                       .window = g_hWin,
                       .message_type = XInternAtom(g_pDisplay, "WM_PROTOCOLS", False),
                       .format = 32};
    message.xclient.data.l[0] =
        static_cast<int32_t>(XInternAtom(g_pDisplay, "WM_DELETE_WINDOW", False));
    XSendEvent(g_pDisplay, g_hWin, False, NoEventMask, &message);
    frame();
    EXPECT_TRUE(_sSystem::isCloseRequested());
}

TEST_F(WindowInput, ASecondPointerIsTheSecondGun) {
    char name[] = "second";
    XIAnyHierarchyChangeInfo change{};
    change.add = {.type = XIAddMaster, .name = name, .send_core = True, .enable = True};
    XIChangeHierarchy(g_pDisplay, &change, 1);

    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(g_pDisplay, XIAllMasterDevices, &count);
    for (int i = 0; i < count; ++i) {
        if (std::string_view(devices[i].name) == "second pointer") {
            XIWarpPointer(g_pDisplay, devices[i].deviceid, None, g_hWin, 0, 0, 0, 0, 1000, 600);
        }
    }
    XIFreeDeviceInfo(devices);
    frame();
    expectAim(0, 680, 384);
    expectAim(1, 1000, 600);
}

} // namespace
