#include "game/player/player.h"
#include "tests/game/score/crowded_display.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace {

using test::Screenshot;
using test::SmallStage;

bool isLemon(const _sColor8& c) {
    return c.r > 200 && c.g > 170 && c.b < 140;
}

/// Where the notice is drawn: the points of the upper half that it took from the sky of the
/// picture before it, the rows and columns that they span, and how many of them fall on
/// or next to the rest of the display.
struct Notice {
    int left = -1;
    int right = -1;
    int top = -1;
    int bottom = -1;
    int onTheRest = 0;
};

Notice noticeIn(const Screenshot& display, const Screenshot& shot,
                const crowded_display::Taken& rest) {
    Notice notice;
    for (int y = 0; y < crowded_display::kUpperHalf; ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (!crowded_display::drawnOver(display.at(x, y), shot.at(x, y))) {
                continue;
            }
            notice.left = notice.left < 0 ? x : std::min(notice.left, x);
            notice.right = std::max(notice.right, x);
            notice.top = notice.top < 0 ? y : notice.top;
            notice.bottom = y;
            notice.onTheRest += rest.at(x, y) ? 1 : 0;
        }
    }
    return notice;
}

/// The widest run of columns, between the first letter of the notice and its last, that holds no
/// letter: the space between its words.
int widestSpace(const Screenshot& shot, const Notice& notice) {
    int widest = 0;
    int run = 0;
    for (int x = notice.left; x <= notice.right; ++x) {
        const bool empty = shot.countIn(x, notice.top, x + 1, notice.bottom + 1, isLemon) == 0;
        run = empty ? run + 1 : 0;
        widest = std::max(widest, run);
    }
    return widest;
}

// "DOUBLE SHOT!" is two words in two slots. Through its pop-in, where it grows past its size, and
// after, it stays clear of all else that the display shows at once: the gauges, the scores, the
// longest combo bonuses and the widest combo counts of both sides. Its words keep one space
// between them, neither running together nor leaving a hole, and it stands in the middle.
TEST(DoubleShot, TheNoticeStandsCentredClearOfTheRestOfTheDisplayWithOneSpaceInIt) {
    SmallStage stage;
    // Each side's longest bonus, and over it the count of a new combo of the widest grade.
    const Screenshot display = crowded_display::crowdedDisplay(stage, 600, 55);
    display.savePng(::testing::TempDir() + "double_shot_display.png");
    const crowded_display::Taken rest(display, 4);

    g_pPlayer1->initXShot2D(kCrossShared);
    int frame = 0;
    for (const int at : {4, 5, 6, 7, 8, 10, 12, 20, 40}) {
        stage.runFrames(at - frame);
        frame = at;
        const Screenshot shot = stage.draw();
        shot.savePng(::testing::TempDir() + "double_shot_" + std::to_string(at) + ".png");
        SCOPED_TRACE("frame " + std::to_string(at));
        const Notice notice = noticeIn(display, shot, rest);
        ASSERT_GE(notice.left, 0);
        EXPECT_GT(
            shot.countIn(notice.left, notice.top, notice.right + 1, notice.bottom + 1, isLemon),
            1500);
        EXPECT_EQ(notice.onTheRest, 0);
        // The space of "DOUBLE SHOT!" written as one text is 22 to 25 columns at full size.
        const int space = widestSpace(shot, notice);
        EXPECT_GE(space, 15);
        EXPECT_LE(space, 28);
        if (at >= 12) { // it has its size
            EXPECT_NEAR(notice.left + notice.right, shot.width(), 8)
                << "it runs from column " << notice.left << " to " << notice.right;
        }
    }
}

} // namespace
