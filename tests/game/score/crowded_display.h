#pragma once

#include "game/player/player.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

// What the tests of the notices that pop in over the display share: the display at its most
// crowded, and where on it something else is drawn.
namespace crowded_display {

/// The display's words and figures all stand in the upper half of the picture.
inline constexpr int kUpperHalf = 384;

/// The sky and its clouds, behind the display.
inline bool isSky(const _sColor8& c) {
    return c.b >= 215 && c.b >= c.r && c.b >= c.g;
}

/// A point that a notice drew: no longer the sky, and clearly changed from the display without it.
inline bool drawnOver(const _sColor8& was, const _sColor8& is) {
    return !isSky(is) &&
           std::abs(was.r - is.r) + std::abs(was.g - is.g) + std::abs(was.b - is.b) >= 90;
}

/// Starts a game of two whose sights are aimed at `aimRow`, below the display, and puts up each
/// side's longest combo bonus and, over it, the count of a new combo of `newCombo` hits. Returns
/// the picture of that display.
inline test::Screenshot crowdedDisplay(test::SmallStage& stage, int aimRow, int newCombo) {
    stage.start(2);
    stage.cabinet.aim(0, 480, aimRow);
    stage.cabinet.aim(1, 900, aimRow);
    stage.runFrames(61);
    for (acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
        for (int hit = 0; hit < 98; ++hit) {
            player->countHit();
        }
        player->resetCombo();
        for (int hit = 0; hit < newCombo; ++hit) {
            player->countHit();
        }
    }
    stage.runFrames(20);
    return stage.draw();
}

/// A map of the upper half: true where the display draws something, or within `margin` points
/// of it across and down.
class Taken {
public:
    Taken(const test::Screenshot& shot, int margin)
        : width_(shot.width()), taken_(size_t(width_) * kUpperHalf) {
        // Widened across first, then that down, which together give the square around each point.
        std::vector<bool> across(taken_.size(), false);
        for (int y = 0; y < kUpperHalf; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (isSky(shot.at(x, y))) {
                    continue;
                }
                for (int u = std::max(0, x - margin); u <= std::min(width_ - 1, x + margin); ++u) {
                    across[index(u, y)] = true;
                }
            }
        }
        for (int y = 0; y < kUpperHalf; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (!across[index(x, y)]) {
                    continue;
                }
                for (int v = std::max(0, y - margin); v <= std::min(kUpperHalf - 1, y + margin);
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

} // namespace crowded_display
