#include "platform/cabinet/desktop_cabinet.h"
#include "platform/cabinet/gun_geometry.h"
#include "tests/support/temporary_directory.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Pixel {
    double x, y;
};

/// Where the game puts the sight for a gun's readings.
Pixel sightOf(int side, GunTurn turn) {
    constexpr double kPerStep = std::numbers::pi / 180 / 65536;
    const double steps = side == 0 ? turn.horizontal : 65536 - turn.horizontal;
    const double across = std::atan2(102.6, 68.85 - 23.0) + steps * 65.89 * kPerStep;
    const double up = std::atan2(102.6, 38.9 - 19.7) + turn.vertical * 39.75 * kPerStep;
    const double x = (side == 0 ? -1 : 1) * (23.0 + 102.6 / std::tan(across)) / 68.85;
    const double y = (-19.7 - 102.6 / std::tan(up)) / 38.9;
    return {680 + 680 * x, 384 - 384 * y};
}

TEST(GunGeometry, TheSightSitsOnThePointerWhereverTheGunReaches) {
    for (const int side : {0, 1}) {
        for (float y = 14; y < kScreenHeight; y += 3) {
            for (float x = 0; x < kScreenWidth; x += 9) {
                const Pixel sight = sightOf(side, gunTurnToward(side, x, y));
                ASSERT_LT(std::hypot(sight.x - x, sight.y - y), 1) << side << ": " << x << "," << y;
            }
        }
        const GunTurn beyond = gunTurnToward(side, -5000, -5000);
        EXPECT_EQ(beyond.horizontal, 0);
        EXPECT_EQ(beyond.vertical, 65535);
    }
}

TEST(DesktopCabinet, EveryTapShowsAsAPressOfItsOwn) {
    // One character per step: v press, ^ release, ! focus lost, | poll.
    const std::pair<std::string, std::string> cases[] = {
        {"v^||", "10"}, {"v||^|", "110"}, {"v^|v^|||", "1010"}, {"v|^v|||", "1011"}, {"v|!|", "10"},
    };
    const test::TemporaryDirectory state;
    for (const auto& [steps, expected] : cases) {
        DesktopCabinet cabinet(2, state.path());
        std::string seen;
        for (const char step : steps) {
            using Kind = DesktopEvent::Kind;
            if (step == '|') {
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

} // namespace
} // namespace platform
