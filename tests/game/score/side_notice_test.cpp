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

/// The display stands in the upper half of the picture; the sights are aimed low, out of it.
constexpr int kRows = 384;
/// How near a notice's point may come to anything else that the display draws.
constexpr int kClearance = 4;

/// The sky and its clouds, which the display is drawn over.
bool isBackdrop(const _sColor8& c) {
    return c.b >= 215 && c.b >= c.r && c.b >= c.g;
}

/// A map of the upper half: true where the display draws something, or within `kClearance`
/// points of it across and down.
class Taken {
public:
    explicit Taken(const Screenshot& shot) : width_(shot.width()), taken_(size_t(width_) * kRows) {
        // Widened across first, then that down, which together give the square around each point.
        std::vector<bool> across(taken_.size(), false);
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (isBackdrop(shot.at(x, y))) {
                    continue;
                }
                for (int u = std::max(0, x - kClearance); u <= std::min(width_ - 1, x + kClearance);
                     ++u) {
                    across[index(u, y)] = true;
                }
            }
        }
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (!across[index(x, y)]) {
                    continue;
                }
                for (int v = std::max(0, y - kClearance); v <= std::min(kRows - 1, y + kClearance);
                     ++v) {
                    taken_[index(x, v)] = true;
                }
            }
        }
    }

    bool at(int x, int y) const { return taken_[index(x, y)]; }

private:
    size_t index(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }

    int width_;
    std::vector<bool> taken_;
};

/// A point that the notice drew: no longer the sky, and clearly changed from the display
/// without it.
bool drawnOver(const _sColor8& was, const _sColor8& is) {
    return !isBackdrop(is) &&
           std::abs(was.r - is.r) + std::abs(was.g - is.g) + std::abs(was.b - is.b) > 90;
}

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
    for (int y = 0; y < kRows; ++y) {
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
    stage.start(2);
    stage.cabinet.aim(0, 480, 700);
    stage.cabinet.aim(1, 900, 700);
    stage.runFrames(61);
    for (acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
        for (int hit = 0; hit < 98; ++hit) {
            player->countHit();
        }
        player->resetCombo();
        for (int hit = 0; hit < 98; ++hit) {
            player->countHit();
        }
    }
    stage.runFrames(20);
    const Screenshot display = stage.draw();
    display.savePng(::testing::TempDir() + "side_notice_display.png");
    const Taken taken(display);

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
