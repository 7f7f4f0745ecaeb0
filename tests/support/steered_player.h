#pragma once

#include "game/player/auto_player.h"
#include "game/player/player.h"
#include "tests/support/running_game.h"

namespace test {

/// One player in a `RunningGame`, aimed and fired as the game's own demonstration player does,
/// who pays for every continue: for playing a whole stage in a test.
///
///     test::RunningGame game({.launch = {.firstStage = kStage6}});
///     ASSERT_TRUE(game.startGame(1));
///     test::SteeredPlayer player(game);
///     while (g_Progress.phase == GamePhase::Stage && player.play()) {}
class SteeredPlayer {
public:
    explicit SteeredPlayer(RunningGame& game, int32_t side = 0) : game_(game), side_(side) {}

    /// One frame; false when the program has ended.
    bool play() {
        steer();
        return game_.runFrames(1);
    }

    /// Sets this player's controls for the next frame, for a game that another runs.
    void steer() {
        acpPlayer* player = playerOf(side_);
        const bool mayShoot = player != nullptr && player->isInPlay() && player->canShoot();
        const AutoPlayer::Controls controls = autoPlayer_.run(side_, mayShoot, sight_);
        game_.cabinet.aim(side_, sight_.x, sight_.y);
        game_.cabinet.setTrigger(side_, controls.trigger);
        game_.cabinet.setStart(side_, controls.start && !startHeld_);
        startHeld_ = controls.start && !startHeld_;
        if (player != nullptr && player->getStatus() == kPlayerContinue) {
            game_.cabinet.insertCoin();
            game_.cabinet.setStart(side_, true);
        }
    }

private:
    RunningGame& game_;
    int32_t side_;
    AutoPlayer autoPlayer_;
    _sVector2d sight_{680, 384};
    bool startHeld_ = false;
};

} // namespace test
