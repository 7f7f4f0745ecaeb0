#pragma once

#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/stage/stage_manager.h"
#include "tests/support/running_game.h"
#include "tools/playtest/bot.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

// What the forest's tests share: the stage played from its start by the playtest's bot, which
// aims as the players do, how long it may take to come to a stretch, the area that the ride is in,
// and the games that they play.
namespace forest_play {

/// The ride comes through the forest's first half well within this.
constexpr int kMostFrames = 4 * 60 * 60;

inline int32_t areaIndex() {
    return g_pStageManager ? g_pStageManager->getAreaIndex() : -1;
}

/// A game of the forest: how many play it, and the seed of its random numbers.
struct Game {
    int players;
    uint32_t seed;
};

inline std::string nameOf(const testing::TestParamInfo<Game>& game) {
    return std::to_string(game.param.players) + "PlayersSeed" + std::to_string(game.param.seed);
}

/// The forest, played by the bot.
struct Played {
    explicit Played(const Game& played)
        : game({.launch = {.firstStage = kStage1, .singleStage = true}, .seed = played.seed}),
          bot({.players = played.players, .seed = played.seed}), players(played.players) {}

    /// Whether the game came up and the players were let in.
    bool start() { return game.started && game.startGame(players); }

    /// One frame of play; false once the stage is over.
    bool play() {
        bot.act(game.cabinet);
        return game.runFrames(1) && g_Progress.phase == GamePhase::Stage;
    }

    /// Plays on until the ride comes into the area; false if the stage ended, or the time ran
    /// out, before it did.
    bool playTo(int32_t area) {
        return game.runUntil([&] { return areaIndex() >= area || !play(); }, kMostFrames) &&
               areaIndex() == area;
    }

    test::RunningGame game;
    playtest::Bot bot;
    int players;
};

} // namespace forest_play
