#include "game/player/player.h"
#include "tests/game/score/crowded_display.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace {

using crowded_display::crowdedDisplay;
using crowded_display::drawnOver;
using crowded_display::kUpperHalf;
using crowded_display::Taken;
using test::Screenshot;
using test::SmallStage;

/// How near a notice's point may come to anything else that the display draws.
constexpr int kClearance = 4;

/// What one picture of the notice shows: how many points it drew on its own side and on the
/// other, and how many of them lie on or next to the rest of the display.
struct Drawn {
    int own = 0;
    int other = 0;
    int onTheRest = 0;
};

Drawn noticeIn(const Screenshot& display, const Taken& taken, const Screenshot& shot, Side side) {
    Drawn drawn;
    const int middle = shot.width() / 2;
    for (int y = 0; y < kUpperHalf; ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (!drawnOver(display.at(x, y), shot.at(x, y))) {
                continue;
            }
            const bool own = side == kSide1P ? x < middle : x >= middle;
            ++(own ? drawn.own : drawn.other);
            drawn.onTheRest += taken.at(x, y) ? 1 : 0;
        }
    }
    return drawn;
}

/// Puts up each side's longest combo bonus and, over it, the count of a new combo of the widest
/// grade, then starts `side`'s notice of `type` and follows it through its pop-in and after.
void expectClearOfTheRest(Side side, CrossShot type) {
    SmallStage stage;
    // The sights are aimed low, out of the display.
    const Screenshot display = crowdedDisplay(stage, 700, 98);
    display.savePng(::testing::TempDir() + "side_notice_display.png");
    const Taken taken(display, kClearance);

    (side == kSide1P ? g_pPlayer1 : g_pPlayer2)->initXShot2D(type);
    int widest = 0;
    int onTheRest = 0;
    for (int frame = 1; frame <= 24; ++frame) {
        stage.runFrames(1);
        const Screenshot shot = stage.draw();
        if (frame == 6) { // the pop-in at its widest
            shot.savePng(::testing::TempDir() + "side_notice_" + std::to_string(side) +
                         std::to_string(type) + ".png");
        }
        const Drawn drawn = noticeIn(display, taken, shot, side);
        widest = std::max(widest, drawn.own);
        onTheRest += drawn.onTheRest;
        EXPECT_EQ(drawn.other, 0) << "frame " << frame;
    }
    EXPECT_GT(widest, 1500);
    EXPECT_EQ(onTheRest, 0);
}

// A side's notice of a cross kill or of an assist stands on its own side of the display and
// through its pop-in, where it grows past its size, and after, it keeps clear of everything else
// that the display shows at once: the gauges, the scores, the longest combo bonuses and, over
// them, the counts of new combos of the widest grade, on both sides.
TEST(SideNotice, ACrossKillOrAnAssistStandsClearOfTheRestOfTheDisplayAsItPopsIn) {
    for (const Side side : kSides) {
        for (const CrossShot type : {kCrossKill, kCrossAssist}) {
            SCOPED_TRACE("side " + std::to_string(side) + " type " + std::to_string(type));
            expectClearOfTheRest(side, type);
        }
    }
}

} // namespace
