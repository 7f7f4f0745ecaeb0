#pragma once

#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/stage/stage_manager.h"
#include "tests/support/running_game.h"
#include "tests/support/screenshot.h"
#include "tests/support/steered_player.h"

#include <cstdint>

// What the river's view tests share: both players on the river, how long they may play, how often
// they look, where the boat is, and the colour of its deck.
namespace river_view {

constexpr int kMostFrames = 6 * 60 * 60;
constexpr int kFramesBetweenShots = 5;

inline int32_t areaIndex() {
    return g_pStageManager ? g_pStageManager->getAreaIndex() : -1;
}

/// The boat's planks as they are lit on the river.
inline bool isDeck(const _sColor8& c) {
    return c.r > 170 && c.r - c.b > 90 && c.g > c.b + 35 && c.r > c.g + 40;
}

/// The share of the picture whose pixels pass the test, in per cent.
template <class Test>
int percentOf(const test::Screenshot& shot, Test passes) {
    return shot.countIn(0, 0, shot.width(), shot.height(), passes) * 100 /
           (shot.width() * shot.height());
}

/// Both players, steered as the game's own demonstration player is, on the river.
class TwoOnTheRiver {
public:
    TwoOnTheRiver() { started_ = game.started && game.startGame(2); }

    /// One frame; false when the program has ended or the stage is over.
    bool play() {
        second_.steer();
        return first_.play() && g_Progress.phase == GamePhase::Stage;
    }

    /// Plays until the boat has come to the area; false if it does not.
    bool playTo(size_t area) {
        for (int frame = 0; frame < kMostFrames && started_; ++frame) {
            if (areaIndex() >= int32_t(area)) {
                return areaIndex() == int32_t(area);
            }
            if (!play()) {
                return false;
            }
        }
        return false;
    }

    test::RunningGame game{{.launch = {.firstStage = kStage2, .singleStage = true}}};

private:
    bool started_ = false;
    test::SteeredPlayer first_{game};
    test::SteeredPlayer second_{game, 1};
};

} // namespace river_view
