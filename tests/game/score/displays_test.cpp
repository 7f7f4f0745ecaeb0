#include "engine/render/scene/scene.h"
#include "game/score/effect_bridge.h"
#include "game/score/enemy_displays.h"
#include "tests/game/score/screen_fixture.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

using test::Screenshot;
using test::SmallStage;

constexpr _sColor8 kBarRed{0xEE, 0x3B, 0x2F, 0xFF};
constexpr _sColor8 kTrailOrange{0xF9, 0x8A, 0x1F, 0xFF};

/// Bar pixels along the meter's middle line, between two window columns.
int countAlongMeter(const Screenshot& shot, _sColor8 color, int from, int to) {
    // Set at the top of the screen and drawn lower, under the players' gauges and scores.
    constexpr int kMeterRow = 384 - 252;
    int found = 0;
    for (int x = from; x < to; ++x) {
        const _sColor8 pixel = shot.at(x, kMeterRow);
        found += std::abs(pixel.r - color.r) < 24 && std::abs(pixel.g - color.g) < 24 &&
                 std::abs(pixel.b - color.b) < 24;
    }
    return found;
}

TEST(EnemyDisplays, TheLifeMeterShowsWhatIsLeftAndTheSightSitsOnItsPoint) {
    SmallStage stage;
    stage.start(1);
    const int32_t taken = g_pFandrell->countTakenSlots();

    LifeMeterDisplay meter{.life = 50, .maxLife = 100, .trailingLife = 75, .dispSwitch = true};
    SightDisplay sight{.on = true,
                       .screenPos = {400, 500, 0.5f},
                       .type = SightDisplay::kTypeGauge,
                       .value = 3,
                       .valueMax = 5};
    g_pFandrell->initEnemyLifeMeter(&meter);
    g_pFandrell->initSight(&sight);
    ASSERT_GE(meter.barSlot, 0);
    ASSERT_GE(sight.ringSlot, 0);
    stage.everyFrame = [&] {
        g_pFandrell->calcEnemyLifeMeter(&meter);
        g_pFandrell->calcSight(&sight, 88.32f, 40);
    };
    _sScene::setDrawEnabled(true);
    stage.runFrames(20);
    const Screenshot shot = Screenshot::ofWindow();
    test::keepScreenshot(shot, "life_meter");

    // The bar runs from its left end over half the length, the trail on to three quarters.
    constexpr int kLeft = 680 - 407;
    constexpr int kLength = 814;
    EXPECT_GT(countAlongMeter(shot, kBarRed, kLeft + 8, kLeft + kLength / 2 - 8), 300);
    EXPECT_EQ(countAlongMeter(shot, kBarRed, kLeft + kLength / 2 + 8, kLeft + kLength), 0);
    EXPECT_GT(
        countAlongMeter(shot, kTrailOrange, kLeft + kLength / 2 + 8, kLeft + 3 * kLength / 4 - 8),
        150);
    EXPECT_FLOAT_EQ(sight.effectPos.x, 400 - 680);
    EXPECT_FLOAT_EQ(sight.effectPos.y, 384 - 500);
    EXPECT_FLOAT_EQ(sight.effectScale, 1);

    // A meter of an enemy without life shows no bar, rather than one of no number.
    meter.maxLife = 0;
    stage.runFrames(2);
    const Screenshot empty = Screenshot::ofWindow();
    EXPECT_EQ(countAlongMeter(empty, kBarRed, kLeft + 8, kLeft + kLength), 0);
    _sScene::setDrawEnabled(false);

    // Hidden while its switch is off, and gone for good when deleted, once or twice.
    meter.dispSwitch = false;
    stage.runFrames(1);
    EXPECT_FALSE(g_pFandrell->slotAt(meter.frameSlot)->visible);
    stage.everyFrame = nullptr;
    for (int i = 0; i < 2; ++i) {
        g_pFandrell->delEnemyLifeMeter(&meter);
        g_pFandrell->delSight(&sight);
    }
    EXPECT_EQ(meter.barSlot, kNoEffect);
    EXPECT_EQ(sight.timerSlot, kNoEffect);
    EXPECT_EQ(g_pFandrell->countTakenSlots(), taken);
}

} // namespace
