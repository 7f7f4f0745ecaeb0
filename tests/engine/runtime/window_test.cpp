// clang-format off
// Before Xlib, whose macros clash with its names.
#include <gtest/gtest.h>
// clang-format on

#include "engine/runtime/interface.h"
#include "engine/runtime/interface_jvs.h"
#include "engine/runtime/system.h"
#include "engine/runtime/window.h"
#include "engine/runtime/window_picture.h"
#include "platform/cabinet/desktop_cabinet.h"
#include "platform/cabinet/gun_geometry.h"
#include "tests/support/pointing_devices.h"
#include "tests/support/private_display.h"
#include "tests/support/temporary_directory.h"

#include <string>
#include <tuple>
#include <vector>

#include <X11/Xatom.h>

namespace {

using Jvs = _sInterfaceJvs;

/// A real window on a display of its own, feeding a desktop cabinet.
class WindowInput : public testing::Test {
protected:
    explicit WindowInput(const std::string& serverOptions = {}) : display(serverOptions) {}

    void SetUp() override {
        ASSERT_TRUE(display.isRunning());
        _sSystem::ulFlags = _sSystem::kFlagFullScreen;
        _sSystem::ulWindowSizeX = platform::kScreenWidth;
        _sSystem::ulWindowSizeY = platform::kScreenHeight;
        ASSERT_TRUE(sWinProc_MakeWindow(0));
        Jvs::initialize();
    }

    // Runs before the members are destroyed, so the window closes while its server and cabinet
    // still exist.
    void TearDown() override { _sSystem::shutDown(); }

    // One frame of input. XSync returns once the server has carried out what was asked, and the
    // events this caused are then in the queue, where False keeps them. Draining hands them to the
    // cabinet, receive turns its state into Jvs values, and _sInterface is updated last.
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

    /// The main cursor, moved by its device as a mouse moves it.
    static void pointAt(int x, int y) {
        test::PointingDevices devices(g_pDisplay);
        devices.move(devices.mainDevice(), x, y);
        frame();
    }

    // Channels count on across the ports: 0 and 1 belong to side 0, 2 and 3 to side 1.
    static uint16_t reading(uint32_t channel) {
        return static_cast<uint16_t>(Jvs::getAnalog(Jvs::portOfSide(channel < 2 ? 0 : 1), channel));
    }

    // x and y are pixels of the picture. The vertical turn comes first: side 1 is read from
    // channel 2 for vertical and channel 3 for horizontal.
    static void expectAim(int side, float x, float y) {
        const platform::GunTurn turn = platform::gunTurnToward(side, x, y);
        EXPECT_EQ(reading(2u * static_cast<uint32_t>(side)), turn.vertical);
        EXPECT_EQ(reading(2u * static_cast<uint32_t>(side) + 1), turn.horizontal);
    }

    // The order matters: the cabinet is given the directory's path, and installed refers to the
    // cabinet. Destruction runs backwards, so the cabinet is taken out of use before it goes, and
    // the display goes last.
    test::PrivateDisplay display;
    test::TemporaryDirectory state;
    platform::DesktopCabinet cabinet{2, state.path()};
    platform::ScopedCabinet installed{cabinet};
};

TEST_F(WindowInput, PointerAndKeysArriveAsJvsValues) {
    EXPECT_TRUE(_sSystem::hasFlag(_sSystem::kFlagFullScreen)) << "without a mode switch";
    pointAt(300, 200);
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
        // Press and release both arrive before the frame reads them. A tap must still count as
        // down for that one frame and be gone in the next.
        frameAfter(tap);
        EXPECT_TRUE(Jvs::checkTrgOn(Jvs::portOfSide(side), bits));
        EXPECT_FALSE(Jvs::checkStsOn(Jvs::portOfSide(side), ~bits));
        EXPECT_FALSE(Jvs::checkStsOn(Jvs::portOfSide(1 - side), ~0u));
        frame();
        EXPECT_FALSE(Jvs::checkStsOn(Jvs::portOfSide(side), bits));
    }

    // Held over two frames, the trigger is on but no longer newly pressed. The arrow keys have by
    // then moved the gun of side 1 from the centre, 680 and 384, by 9 pixels right and 9 up.
    frameAfter("mousedown 1 keydown Right keydown Up");
    frame();
    EXPECT_TRUE(Jvs::checkStsOn(Jvs::kPORT_1, Jvs::kSwitchTrigger));
    EXPECT_FALSE(Jvs::checkTrgOn(Jvs::kPORT_1, Jvs::kSwitchTrigger));
    expectAim(1, 680 + 9, 384 - 9);
}

TEST_F(WindowInput, AHeldCoinKeyIsOneCoinAndEscapeAsksToClose) {
    frameAfter("mousemove 10 10 key 5 key 5");
    // The two taps above fell within one frame and are two coins. The key held for a second gives
    // only one more, whatever presses the server's key repeat adds. Taking the coins empties the
    // count.
    frameAfter("keydown 5 sleep 1 keyup 5");
    EXPECT_EQ(Jvs::takeCoins(), 3u);
    EXPECT_EQ(Jvs::takeCoins(), 0u);

    EXPECT_FALSE(_sSystem::isCloseRequested());
    frameAfter("key Escape");
    EXPECT_TRUE(_sSystem::isCloseRequested());
}

TEST_F(WindowInput, TheCloseButtonAsksToClose) {
    XEvent message{};
    // What a window manager sends when its close button is pressed: a WM_PROTOCOLS message with
    // the atom WM_DELETE_WINDOW as its first value.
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

TEST_F(WindowInput, EachPointingDeviceAimsAGunOfItsOwn) {
    test::PointingDevices devices(g_pDisplay);
    // Captured from before the first motion, since a line is printed when a device takes a gun.
    testing::internal::CaptureStdout();
    pointAt(300, 200);
    const int second = devices.addCursor("second");
    ASSERT_NE(second, 0);
    devices.move(second, 1000, 600);
    frame();
    expectAim(0, 300, 200);
    expectAim(1, 1000, 600);

    // The second device ends at 1000 - 100 and 600 + 50, the main one at 300 - 50 and 200 + 40.
    // The two dashes keep xdotool from taking -50 for an option.
    devices.moveBy(second, -100, 50);
    frameAfter("mousemove_relative -- -50 40");
    expectAim(0, 250, 240);
    expectAim(1, 900, 650);

    // A button counts for the gun of the device it is on: here the trigger for side 1 and start
    // for side 0, both in one frame.
    devices.setButton(second, 1, true);
    frameAfter("click 3");
    EXPECT_TRUE(Jvs::checkTrgOn(Jvs::portOfSide(1), Jvs::kSwitchTrigger));
    EXPECT_TRUE(Jvs::checkTrgOn(Jvs::portOfSide(0), Jvs::kSwitchStart));
    EXPECT_FALSE(Jvs::checkStsOn(Jvs::portOfSide(0), Jvs::kSwitchTrigger));

    // Unplugged with its button held: the gun stops where it was, and lets go.
    devices.removeCursor("second");
    frameAfter("mousemove 400 300");
    frame();
    expectAim(0, 400, 300);
    expectAim(1, 900, 650);
    EXPECT_FALSE(Jvs::checkStsOn(Jvs::portOfSide(1), Jvs::kSwitchTrigger));

    // A new device gets the gun that the unplugged one left, aims it from its own position and is
    // announced in its turn.
    const int third = devices.addCursor("third");
    devices.move(third, 100, 700);
    frame();
    expectAim(0, 400, 300);
    expectAim(1, 100, 700);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "gun 1: Virtual core XTEST pointer\n"
                                                      "gun 2: second XTEST pointer\n"
                                                      "gun 2: third XTEST pointer\n");
}

// A window manager may warp the pointer into a window that opens: that is nobody using a device.
TEST_F(WindowInput, AWarpTakesNoGunButMovesTheSightOfTheDeviceThatMovedItsCursor) {
    testing::internal::CaptureStdout();
    const auto warp = [](int x, int y) {
        XWarpPointer(g_pDisplay, None, DefaultRootWindow(g_pDisplay), 0, 0, 0, 0, x, y);
        frame();
    };
    // No device has moved yet, so no gun is taken and the sight stays at the centre.
    warp(300, 200);
    warp(310, 210);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    expectAim(0, platform::kScreenWidth / 2.0f, platform::kScreenHeight / 2.0f);
    testing::internal::CaptureStdout();
    pointAt(400, 300);
    expectAim(0, 400, 300);
    // The main device holds gun 1 by now, so a warp of its cursor carries the sight along, without
    // a second announcement.
    warp(500, 350);
    expectAim(0, 500, 350);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "gun 1: Virtual core XTEST pointer\n");
}

// Full screen grabs the main pointer, whose events then come as core events without their device.
TEST_F(WindowInput, WhileTheMainPointerIsGrabbedItsDeviceStillHoldsItsGun) {
    test::PointingDevices devices(g_pDisplay);
    // Asynchronous modes keep events flowing during the grab; a synchronous one would freeze the
    // pointer until XAllowEvents.
    ASSERT_EQ(XGrabPointer(g_pDisplay, g_hWin, False,
                           ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                           GrabModeAsync, g_hWin, None, CurrentTime),
              GrabSuccess);
    const int second = devices.addCursor("second");
    testing::internal::CaptureStdout();
    // The second device moves first and so takes gun 1, which leaves gun 2 to the grabbed main
    // pointer.
    devices.move(second, 1000, 600);
    frameAfter("mousemove_relative 5 5 mousemove 300 200 mousedown 1");
    expectAim(0, 1000, 600);
    expectAim(1, 300, 200);
    EXPECT_TRUE(Jvs::checkTrgOn(Jvs::portOfSide(1), Jvs::kSwitchTrigger));
    EXPECT_FALSE(Jvs::checkStsOn(Jvs::portOfSide(0), Jvs::kSwitchTrigger));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "gun 1: second XTEST pointer\n"
                                                      "gun 2: Virtual core XTEST pointer\n");
    frameAfter("mouseup 1");
}

/// Notes what the window hands to the cabinet.
class RecordingCabinet final : public platform::Cabinet {
public:
    explicit RecordingCabinet(Cabinet& inner) : inner_(inner) {}

    platform::CabinetInput poll() override { return inner_.poll(); }
    void setOutputs(uint8_t bits) override { inner_.setOutputs(bits); }
    int region() const override { return inner_.region(); }
    platform::BackupMemory& backup() override { return inner_.backup(); }
    // Events stop here and do not reach the inner cabinet, unlike the other calls. The copy
    // outlives this call; its name is dropped, and the tests tell devices apart by number.
    void handle(const platform::DesktopEvent& event) override {
        events.push_back(event);
        events.back().name = {};
    }

    std::vector<platform::DesktopEvent> events;

private:
    Cabinet& inner_;
};

TEST_F(WindowInput, EventsNameTheirDevicesAndDevicesComeAndGo) {
    test::PointingDevices devices(g_pDisplay);
    frame(); // What taking the focus for full screen sent.
    RecordingCabinet recorder(cabinet);
    const platform::ScopedCabinet recording(recorder);
    // The device is the pointer that sends the events, the cursor the one it steers; they have
    // numbers of their own.
    const int device = devices.addCursor("second");
    const int cursor = devices.find("second pointer");
    frame();
    devices.move(device, 500, 400);
    devices.moveBy(device, -20, 15);
    devices.setButton(device, 3, true);
    // Its button is let go as it goes.
    devices.removeCursor("second");
    frame();

    // The first motion's raw event came before the cursor was over the window.
    using Kind = platform::DesktopEvent::Kind;
    // moveBy gives the raw distance and then the place it led to, 500 - 20 and 400 + 15. A press
    // or release is preceded by a PointerMoved with the place where it happened, which is why 480,
    // 415 comes three times.
    const struct {
        Kind kind;
        float x = 0;
        float y = 0;
    } expected[] = {
        {Kind::DevicePlugged},           {Kind::PointerMoved, 500, 400},
        {Kind::PointerMovedBy, -20, 15}, {Kind::PointerMoved, 480, 415},
        {Kind::PointerMoved, 480, 415},  {Kind::Pressed},
        {Kind::PointerMoved, 480, 415},  {Kind::Released},
        {Kind::DeviceUnplugged},
    };
    ASSERT_EQ(recorder.events.size(), std::size(expected));
    for (size_t i = 0; i < recorder.events.size(); ++i) {
        SCOPED_TRACE(i);
        const platform::DesktopEvent& event = recorder.events[i];
        EXPECT_EQ(event.kind, expected[i].kind);
        EXPECT_EQ(event.device, device);
        EXPECT_EQ(event.x, expected[i].x);
        EXPECT_EQ(event.y, expected[i].y);
        if (event.kind == Kind::Pressed || event.kind == Kind::Released) {
            EXPECT_EQ(event.control, platform::DesktopControl::RightButton);
        }
    }
    EXPECT_EQ(recorder.events[0].cursor, cursor);
    EXPECT_EQ(recorder.events[0].deviceKind, platform::DeviceKind::Relative);
}

/// Full screen on a display where the picture is shown 1912 x 1080, from 4 pixels in.
class WideWindowInput : public WindowInput {
protected:
    // A height of 1080 allows a width of 1080 * 1360 / 768 = 1912.5, cut to 1912, and half of the
    // 8 pixels left over is the margin of 4.
    WideWindowInput() : WindowInput("-screen 0 1920x1080x24") {}
};

TEST_F(WideWindowInput, DistancesComeInPixelsOfThePicture) {
    test::PointingDevices devices(g_pDisplay);
    const int device = devices.addCursor("second");
    frame();
    RecordingCabinet recorder(cabinet);
    const platform::ScopedCabinet recording(recorder);
    devices.move(device, 960, 540);
    devices.moveBy(device, 239, -135);
    frame();
    using Kind = platform::DesktopEvent::Kind;
    std::vector<std::tuple<Kind, float, float>> seen;
    for (const platform::DesktopEvent& event : recorder.events) {
        seen.emplace_back(event.kind, event.x, event.y);
    }
    // Screen x 960 is 956 pixels into the picture, half its width, so 680; 239 pixels more are an
    // eighth, or 170. The 135 pixels upwards are an eighth of the height, or 96, which leads from
    // 384 to 288.
    const std::vector<std::tuple<Kind, float, float>> expected = {
        {Kind::PointerMoved, 956.0f * 1360 / 1912, 384},
        {Kind::PointerMovedBy, 239.0f * 1360 / 1912, -135.0f * 768 / 1080},
        {Kind::PointerMoved, 1195.0f * 1360 / 1912, 405.0f * 768 / 1080},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(std::get<0>(seen[i]), std::get<0>(expected[i])) << i;
        EXPECT_NEAR(std::get<1>(seen[i]), std::get<1>(expected[i]), 0.01) << i;
        EXPECT_NEAR(std::get<2>(seen[i]), std::get<2>(expected[i]), 0.01) << i;
    }
}

TEST(Window, OpensAsLargeAsThePictureOrAsFitsTheWorkArea) {
    // The expected size is the largest of the picture's shape that fits, and never above 1360 x
    // 768: a height of 720 gives 720 * 1360 / 768 = 1275, a width of 1024 gives 578. The desktop
    // number picks a group of four values, so 1 means 0, 28, 1360, 740.
    const struct {
        const char* screen;
        std::vector<long> workArea; ///< Left, top, width and height of each desktop, if any.
        long desktop;               ///< The current one; -1 for none.
        int width, height;
    } cases[] = {
        {"1280x720", {}, -1, 1275, 720},
        {"1360x768", {}, -1, 1360, 768},
        {"1920x1080", {}, -1, 1360, 768},
        // A panel of 28 pixels above, on the second desktop of two.
        {"1360x768", {0, 0, 1360, 768, 0, 28, 1360, 740}, 1, 1310, 740},
        {"1920x1080", {0, 40, 1920, 1040}, 0, 1360, 768},
        {"1024x768", {0, 0, 1024, 700}, -1, 1024, 578},
    };
    for (const auto& [screen, workArea, desktop, width, height] : cases) {
        SCOPED_TRACE(std::string(screen) + " with a work area of " +
                     std::to_string(workArea.size() / 4) + " desktops");
        const test::PrivateDisplay display(std::string("-screen 0 ") + screen + "x24");
        ASSERT_TRUE(display.isRunning());
        if (!workArea.empty()) {
            // What a window manager would have set.
            Display* manager = XOpenDisplay(nullptr);
            // Xlib takes 32-bit property values as an array of long, even where long has 64 bits.
            const auto set = [&](const char* name, const long* values, size_t count) {
                XChangeProperty(manager, DefaultRootWindow(manager),
                                XInternAtom(manager, name, False), XA_CARDINAL, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(values), int(count));
            };
            set("_NET_WORKAREA", workArea.data(), workArea.size());
            if (desktop >= 0) {
                set("_NET_CURRENT_DESKTOP", &desktop, 1);
            }
            // Closing the connection sends what is still buffered, so the properties are set
            // before the window is made.
            XCloseDisplay(manager);
        }
        _sSystem::ulFlags = 0;
        _sSystem::ulWindowSizeX = platform::kScreenWidth;
        _sSystem::ulWindowSizeY = platform::kScreenHeight;
        ASSERT_TRUE(sWinProc_MakeWindow(0));
        XWindowAttributes attributes{};
        XGetWindowAttributes(g_pDisplay, g_hWin, &attributes);
        EXPECT_EQ(attributes.width, width);
        EXPECT_EQ(attributes.height, height);
        // The picture fills it, to within the pixel that rounding leaves.
        const PictureFit shown = windowPicture().fit();
        EXPECT_GE(shown.width + shown.height, width + height - 1);
        // The server ends with this round of the loop, so the window's connection is closed first:
        // a later call on a dead connection makes Xlib end the program.
        sWinProc_DestroyWindow();
    }
}

} // namespace
