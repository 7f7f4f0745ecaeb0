/*
 * Window events go into a DesktopCabinet through handle(), and poll() gives what the game would
 * read: switches and gun turns. The geometry test comes first because the later ones lean on it:
 * gunTurnToward() is checked against an independent calculation of the sight, and then supplies
 * the turns expected for a pixel. The small event builders below let a case be written as a list
 * of what the devices do. Guns are handed out in the order in which devices are used, so the order
 * of events in a case decides which gun it speaks of.
 */
#include "platform/cabinet/desktop_cabinet.h"
#include "platform/cabinet/gun_geometry.h"
#include "tests/support/temporary_directory.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Pixel {
    double x, y;
};

/// Where the game puts the sight for a gun's readings.
Pixel sightOf(int side, GunTurn turn) {
    // Turns are 16-bit fractions of the gun's travel, 65.89 degrees across and 39.75 up, so this
    // is the radians in 1/65536 of a degree.
    constexpr double kPerStep = std::numbers::pi / 180 / 65536;
    // The second gun mirrors the first, so its steps count from the other end; a horizontal turn
    // of 0 is the left of the screen for both.
    const double steps = side == 0 ? turn.horizontal : 65536 - turn.horizontal;
    const double across = std::atan2(102.6, 68.85 - 23.0) + steps * 65.89 * kPerStep;
    const double up = std::atan2(102.6, 38.9 - 19.7) + turn.vertical * 39.75 * kPerStep;
    // With no steps on side 0 the tangent undoes the arc tangent: -(23.0 + 45.85) / 68.85 = -1,
    // which is pixel 0.
    const double x = (side == 0 ? -1 : 1) * (23.0 + 102.6 / std::tan(across)) / 68.85;
    const double y = (-19.7 - 102.6 / std::tan(up)) / 38.9;
    // The range -1 to 1 becomes 0 to 1360 across; y is turned over, as pixels count downwards.
    return {680 + 680 * x, 384 - 384 * y};
}

TEST(GunGeometry, TheSightSitsOnThePointerWhereverTheGunReaches) {
    for (const int side : {0, 1}) {
        // The rows start at 14 because the travel ends there: the highest vertical turn, 65535,
        // puts the sight at about row 13.5.
        for (float y = 14; y < kScreenHeight; y += 3) {
            for (float x = 0; x < kScreenWidth; x += 9) {
                const Pixel sight = sightOf(side, gunTurnToward(side, x, y));
                ASSERT_LT(std::hypot(sight.x - x, sight.y - y), 1) << side << ": " << x << "," << y;
            }
        }
        // A pointer far outside must stop at the ends of the 16-bit range and not wrap round to
        // the other side.
        const GunTurn beyond = gunTurnToward(side, -5000, -5000);
        EXPECT_EQ(beyond.horizontal, 0);
        EXPECT_EQ(beyond.vertical, 65535);
    }
}

// A poll shows at most one change of the switch, and later changes wait for later polls. In
// "v^|v^|||" the first poll shows the first press, the second its release, though the button went
// down again before it, and the third and fourth show the second tap: 1010.
TEST(DesktopCabinet, EveryTapShowsAsAPressOfItsOwn) {
    // One character per step: v press, ^ release, ! focus lost, | poll.
    const std::pair<std::string, std::string> cases[] = {
        {"v^||", "10"}, {"v||^|", "110"}, {"v^|v^|||", "1010"}, {"v|^v|||", "1011"}, {"v|!|", "10"},
    };
    const test::TemporaryDirectory state;
    for (const auto& [steps, expected] : cases) {
        // A new cabinet for each case, so that no press still waiting to be shown carries over.
        DesktopCabinet cabinet(2, state.path());
        std::string seen;
        for (const char step : steps) {
            using Kind = DesktopEvent::Kind;
            if (step == '|') {
                // Space is the trigger of gun 2, hence index 1; the comparison also fails if
                // another switch is set beside it.
                seen += cabinet.poll().switches[1] == kSwitchTrigger ? '1' : '0';
            } else {
                const Kind kind = step == 'v'   ? Kind::Pressed
                                  : step == '^' ? Kind::Released
                                                : Kind::FocusLost;
                cabinet.handle({.kind = kind, .control = DesktopControl::Space});
            }
        }
        EXPECT_EQ(seen, expected) << steps;
    }
}

// Pointing devices of the cases: ids as the window system might give them, and their cursors.
constexpr int kMouse = 10;
// The ids must follow on from kMouse, as plugged() takes device - kMouse as its index into the
// names: 12 - 10 = 2 is the tablet.
constexpr int kOtherMouse = 11;
constexpr int kTablet = 12;
constexpr int kMainCursor = 2;
constexpr int kSecondCursor = 8;

// Sent again for a device already plugged in, this tells of the cursor it is now on.
DesktopEvent plugged(int device, int cursor, DeviceKind kind = DeviceKind::Relative) {
    static const char* const kNames[] = {"mouse", "other mouse", "tablet"};
    return {.kind = DesktopEvent::Kind::DevicePlugged,
            .device = device,
            .deviceKind = kind,
            .cursor = cursor,
            .name = kNames[device - kMouse]};
}

DesktopEvent unplugged(int device) {
    return {.kind = DesktopEvent::Kind::DeviceUnplugged, .device = device};
}

// Here x and y are the cursor's place on the screen; in movedBy() the same fields hold a distance.
DesktopEvent moved(int device, float x, float y) {
    return {.kind = DesktopEvent::Kind::PointerMoved, .device = device, .x = x, .y = y};
}

DesktopEvent movedBy(int device, float x, float y) {
    return {.kind = DesktopEvent::Kind::PointerMovedBy, .device = device, .x = x, .y = y};
}

DesktopEvent pressed(int device, DesktopControl control, bool held = true) {
    return {.kind = held ? DesktopEvent::Kind::Pressed : DesktopEvent::Kind::Released,
            .control = control,
            .device = device};
}

TEST(DesktopCabinet, EachPointingDeviceHoldsAGunOfItsOwn) {
    // A sight stands here until its gun is used, and distances count from here. For two mice on
    // one cursor, the second goes to 680 - 30 = 650 and 384 + 20 = 404. The first one's step of
    // (1, 1) came while it alone held a gun, so it does not count; its later 10 does, giving (110,
    // 90).
    constexpr Pixel kCentre{680, 384};
    // The sights are in the order of the guns, not of the devices; a line is printed whenever a
    // device takes a gun, again if it comes back after being unplugged.
    const struct {
        const char* what;
        std::vector<DesktopEvent> events;
        Pixel sights[kGunCount];
        const char* printed;
    } cases[] = {
        {"the first device used holds gun 1, the next gun 2, a plugged one that is not used none",
         {plugged(kMouse, kMainCursor), plugged(kOtherMouse, kSecondCursor),
          plugged(kTablet, kMainCursor, DeviceKind::Absolute), moved(kOtherMouse, 100, 90),
          moved(kMouse, 200, 300)},
         {{100, 90}, {200, 300}},
         "gun 1: other mouse\ngun 2: mouse\n"},
        {"with both guns held, a third device takes none; a device never plugged neither",
         {plugged(kMouse, kMainCursor), plugged(kOtherMouse, kSecondCursor),
          plugged(kTablet, kMainCursor, DeviceKind::Absolute), moved(99, 5, 5),
          moved(kMouse, 100, 90), moved(kOtherMouse, 200, 300), moved(kTablet, 700, 20)},
         {{100, 90}, {200, 300}},
         "gun 1: mouse\ngun 2: other mouse\n"},
        {"an unplugged device leaves its gun where it was, and the other guns as they are",
         {plugged(kMouse, kMainCursor), plugged(kOtherMouse, kSecondCursor), moved(kMouse, 100, 90),
          moved(kOtherMouse, 200, 300), unplugged(kMouse), moved(kMouse, 5, 5),
          moved(kOtherMouse, 210, 310)},
         {{100, 90}, {210, 310}},
         "gun 1: mouse\ngun 2: other mouse\n"},
        {"a device plugged in takes the gun that is free when used, and the same device again",
         {plugged(kMouse, kMainCursor), plugged(kOtherMouse, kSecondCursor), moved(kMouse, 100, 90),
          moved(kOtherMouse, 200, 300), unplugged(kMouse),
          plugged(kTablet, kMainCursor, DeviceKind::Absolute), moved(kTablet, 50, 60),
          unplugged(kOtherMouse), plugged(kOtherMouse, kSecondCursor),
          moved(kOtherMouse, 400, 500)},
         {{50, 60}, {400, 500}},
         "gun 1: mouse\ngun 2: other mouse\ngun 1: tablet\ngun 2: other mouse\n"},
        {"two mice on one cursor move their sights by how far each moved, not to the cursor",
         {plugged(kMouse, kMainCursor), plugged(kOtherMouse, kMainCursor), moved(kMouse, 100, 90),
          movedBy(kMouse, 1, 1), movedBy(kOtherMouse, -30, 20), moved(kOtherMouse, 650, 404),
          movedBy(kMouse, 10, 0), moved(kMouse, 1000, 700)},
         {{110, 90}, {650, 404}},
         "gun 1: mouse\ngun 2: other mouse\n"},
        {"a mouse alone on its cursor follows the cursor and not the distances",
         {plugged(kMouse, kMainCursor), plugged(kOtherMouse, kSecondCursor),
          movedBy(kMouse, 30, 30), moved(kMouse, 100, 90), movedBy(kMouse, 30, 30),
          plugged(kOtherMouse, kSecondCursor)},
         {{100, 90}, kCentre},
         "gun 1: mouse\n"},
        {"an absolute device aims where it points, even on a cursor that a mouse shares",
         {plugged(kMouse, kMainCursor), plugged(kTablet, kMainCursor, DeviceKind::Absolute),
          moved(kMouse, 100, 90), moved(kTablet, 900, 50), movedBy(kMouse, 5, 5),
          moved(kMouse, 900, 50), movedBy(kTablet, 100, 100)},
         {{105, 95}, {900, 50}},
         "gun 1: mouse\ngun 2: tablet\n"},
        {"a device that moves to another cursor stops sharing",
         {plugged(kMouse, kMainCursor), plugged(kOtherMouse, kMainCursor), moved(kMouse, 100, 90),
          movedBy(kOtherMouse, 10, 10), plugged(kOtherMouse, kSecondCursor),
          moved(kOtherMouse, 300, 200), moved(kMouse, 400, 20)},
         {{400, 20}, {300, 200}},
         "gun 1: mouse\ngun 2: other mouse\n"},
        {"sights stay on the screen",
         {plugged(kMouse, kMainCursor), plugged(kOtherMouse, kMainCursor), moved(kMouse, -50, 900),
          movedBy(kOtherMouse, 5000, -5000)},
         {{0, 767}, {1359, 0}},
         "gun 1: mouse\ngun 2: other mouse\n"},
    };
    const test::TemporaryDirectory state;
    for (const auto& [what, events, sights, printed] : cases) {
        SCOPED_TRACE(what);
        DesktopCabinet cabinet(2, state.path());
        testing::internal::CaptureStdout();
        for (const DesktopEvent& event : events) {
            cabinet.handle(event);
        }
        EXPECT_EQ(testing::internal::GetCapturedStdout(), printed);
        // One poll is enough after all the events: aim is not held back as taps are, and the last
        // place counts.
        const CabinetInput input = cabinet.poll();
        for (int side = 0; side < kGunCount; ++side) {
            // The cabinet reports turns and not pixels, so the expected pixel goes through the
            // same conversion and the two can be compared exactly.
            const GunTurn expected = gunTurnToward(side, sights[side].x, sights[side].y);
            EXPECT_EQ(input.guns[side].horizontal, expected.horizontal) << side;
            EXPECT_EQ(input.guns[side].vertical, expected.vertical) << side;
        }
    }
}

// The other mouse is used first and so holds gun 1, and the mouse gun 2.
TEST(DesktopCabinet, EachDeviceFiresAndStartsItsOwnGunAndLetsGoWhenUnplugged) {
    const test::TemporaryDirectory state;
    DesktopCabinet cabinet(2, state.path());
    testing::internal::CaptureStdout();
    for (const DesktopEvent& event :
         {plugged(kMouse, kMainCursor), plugged(kOtherMouse, kSecondCursor),
          pressed(kOtherMouse, DesktopControl::LeftButton),
          pressed(kMouse, DesktopControl::RightButton),
          pressed(kMouse, DesktopControl::RightButton, false),
          pressed(kOtherMouse, DesktopControl::MiddleButton)}) {
        cabinet.handle(event);
    }
    // The output is dropped here, but the capture has to be ended, as GoogleTest allows only one
    // at a time.
    testing::internal::GetCapturedStdout();
    CabinetInput input = cabinet.poll();
    EXPECT_EQ(input.switches[0], kSwitchTrigger);
    // The right button was pressed and released before this poll, and the tap still shows.
    EXPECT_EQ(input.switches[1], kSwitchStart);
    // The middle button counts among the mouse's buttons but sets no switch of the gun.
    EXPECT_EQ(cabinet.mouse().buttons, MouseState::kLeftButton | MouseState::kMiddleButton);

    // The keyboard steers gun 2 beside the device that holds it.
    cabinet.handle(pressed(0, DesktopControl::Space));
    cabinet.handle(unplugged(kOtherMouse));
    input = cabinet.poll();
    EXPECT_EQ(input.switches[0], 0u) << "the trigger held when the device went";
    // The release of start, held back by the last poll, arrives together with the press of Space,
    // so the trigger is left alone.
    EXPECT_EQ(input.switches[1], kSwitchTrigger);
    EXPECT_EQ(cabinet.mouse().buttons, 0u);

    // A release takes no gun; a press does.
    testing::internal::CaptureStdout();
    cabinet.handle(plugged(kTablet, kMainCursor, DeviceKind::Absolute));
    // Gun 1 is free by now, so the empty output shows that the release was passed over and not
    // that no gun was to be had.
    cabinet.handle(pressed(kTablet, DesktopControl::LeftButton, false));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    cabinet.handle(pressed(kTablet, DesktopControl::LeftButton));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "gun 1: tablet\n");
    EXPECT_EQ(cabinet.poll().switches[0], kSwitchTrigger);
}

} // namespace
} // namespace platform
