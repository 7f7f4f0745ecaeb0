#include "game/player/player.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using test::Screenshot;
using test::SmallStage;

/// The display's words and figures all stand in the upper half of the picture.
constexpr int kUpperHalf = 384;

bool isLemon(const _sColor8& c) {
    return c.r > 200 && c.g > 170 && c.b < 140;
}

/// The sky and its clouds, behind the display.
bool isSky(const _sColor8& c) {
    return c.b >= 215 && c.b >= c.r && c.b >= c.g;
}

/// The points of the upper half on which the display stands in the picture, and those up to
/// `margin` away from them.
std::vector<bool> displayedAround(const Screenshot& display, int margin) {
    const int width = display.width();
    std::vector<bool> near(size_t(width) * kUpperHalf, false);
    for (int y = 0; y < kUpperHalf; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isSky(display.at(x, y))) {
                continue;
            }
            for (int v = std::max(0, y - margin); v <= std::min(kUpperHalf - 1, y + margin); ++v) {
                for (int u = std::max(0, x - margin); u <= std::min(width - 1, x + margin); ++u) {
                    near[size_t(v) * width + u] = true;
                }
            }
        }
    }
    return near;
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

Notice noticeIn(const Screenshot& display, const Screenshot& shot, const std::vector<bool>& rest) {
    Notice notice;
    for (int y = 0; y < kUpperHalf; ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const _sColor8 was = display.at(x, y);
            const _sColor8 is = shot.at(x, y);
            const bool drawn = !isSky(is);
            if (!drawn ||
                std::abs(was.r - is.r) + std::abs(was.g - is.g) + std::abs(was.b - is.b) < 90) {
                continue;
            }
            notice.left = notice.left < 0 ? x : std::min(notice.left, x);
            notice.right = std::max(notice.right, x);
            notice.top = notice.top < 0 ? y : notice.top;
            notice.bottom = y;
            notice.onTheRest += rest[size_t(y) * shot.width() + x] ? 1 : 0;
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
    stage.start(2);
    stage.cabinet.aim(0, 480, 600);
    stage.cabinet.aim(1, 900, 600);
    stage.runFrames(61);
    // Each side's longest bonus, and over it the count of a new combo of the widest grade.
    for (acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
        for (int hit = 0; hit < 98; ++hit) {
            player->countHit();
        }
        player->resetCombo();
        for (int hit = 0; hit < 55; ++hit) {
            player->countHit();
        }
    }
    stage.runFrames(20);
    const Screenshot display = stage.draw();
    display.savePng(::testing::TempDir() + "double_shot_display.png");
    const std::vector<bool> rest = displayedAround(display, 4);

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
