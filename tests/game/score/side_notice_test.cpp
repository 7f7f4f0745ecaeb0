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
        std::vector<bool> across(taken_.size(), false);
        for (int y = 0; y < kRows; ++y) {
            int lastDrawn = -kClearance - 1;
            for (int x = 0; x < width_ + kClearance; ++x) {
                if (x < width_ && !isBackdrop(shot.at(x, y))) {
                    lastDrawn = x;
                    for (int back = std::max(0, x - kClearance); back < x; ++back) {
                        across[index(back, y)] = true;
                    }
                }
                if (x < width_ && x - lastDrawn <= kClearance) {
                    across[index(x, y)] = true;
                }
            }
        }
        for (int x = 0; x < width_; ++x) {
            for (int y = 0; y < kRows; ++y) {
                const int from = std::max(0, y - kClearance);
                const int to = std::min(kRows - 1, y + kClearance);
                bool near = false;
                for (int v = from; v <= to && !near; ++v) {
                    near = across[index(x, v)];
                }
                taken_[index(x, y)] = near;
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

// A side's notice of a cross kill or of an assist stands on its own side of the display and
// through its pop-in, where it grows past its size, and after, it keeps clear of everything else
// that the display shows at once: the gauges, the scores, the longest combo bonuses and, over
// them, the counts of new combos of the widest grade, on both sides.
TEST(SideNotice, ACrossKillOrAnAssistStandsClearOfTheRestOfTheDisplayAsItPopsIn) {
    struct Case {
        Side side;
        CrossShot type;
    };
    constexpr Case kCases[] = {{kSide1P, kCrossKill},
                               {kSide1P, kCrossAssist},
                               {kSide2P, kCrossKill},
                               {kSide2P, kCrossAssist}};
    for (const Case& notice : kCases) {
        const std::string name = std::to_string(notice.side) + std::to_string(notice.type);
        SCOPED_TRACE("side " + std::to_string(notice.side) + " type " +
                     std::to_string(notice.type));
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

        (notice.side == kSide1P ? g_pPlayer1 : g_pPlayer2)->initXShot2D(notice.type);
        int widest = 0;
        int onTheRest = 0;
        for (int frame = 1; frame <= 24; ++frame) {
            stage.runFrames(1);
            const Screenshot shot = stage.draw();
            if (frame == 6) { // the pop-in at its widest
                shot.savePng(::testing::TempDir() + "side_notice_" + name + ".png");
            }
            const Drawn drawn = noticeIn(display, taken, shot, notice.side);
            widest = std::max(widest, drawn.own);
            onTheRest += drawn.onTheRest;
            EXPECT_EQ(drawn.other, 0) << "frame " << frame;
        }
        EXPECT_GT(widest, 1500);
        EXPECT_EQ(onTheRest, 0);
    }
}

} // namespace
