#pragma once

#include "engine/runtime/id_manager.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/stage/arrange_points.h"
#include "game/stage/enemy_arrange.h"
#include "game/stage/stage_manager.h"
#include "tests/support/running_game.h"
#include "tools/playtest/bot.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// What the tests of a stretch of a stage share: the stage played alone from its start by the
// playtest's bot, which aims as the players do, how long it may take, the area that the ride is in,
// and the games that they play, with one player and two, on three seeds.
namespace stage_play {

/// The ride comes through the stretches that the tests watch well within this.
constexpr int kMostFrames = 5 * 60 * 60;

inline int32_t areaIndex() {
    return g_pStageManager ? g_pStageManager->getAreaIndex() : -1;
}

/// The placed objects of the areas about the ride.
inline std::vector<TaskHandle> placedObjects() {
    std::vector<TaskHandle> objects;
    const auto collect = [](HVZArrangeArrayElem& element, int32_t, void* list) {
        static_cast<std::vector<TaskHandle>*>(list)->push_back(element.object);
    };
    HVZEnemyArrange_processCallbackByParts(kAreaAny, "__ssp__", collect, &objects);
    return objects;
}

/// A game of the stage: how many play it, and the seed of its random numbers. Set
/// `HVZ_TEST_DEAL=N` to shift the seed of every game by N (`test::RunningGame::dealt`) and deal
/// the stages again without changing a test; the bot's aim keeps its own seed.
struct Game {
    int players;
    uint32_t seed;
};

inline const auto kGames =
    testing::Values(Game{1, 1}, Game{1, 2}, Game{1, 3}, Game{2, 1}, Game{2, 2}, Game{2, 3});

inline std::string nameOf(const testing::TestParamInfo<Game>& game) {
    return std::to_string(game.param.players) + "PlayersSeed" + std::to_string(game.param.seed);
}

/// The stage, played by the bot.
struct Played {
    Played(StageNumber stage, const Game& played)
        : game({.launch = {.firstStage = stage, .singleStage = true}, .seed = played.seed}),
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
        return game.playUntil([&] { return areaIndex() >= area; }, [&] { return play(); },
                              kMostFrames) &&
               areaIndex() == area;
    }

    test::RunningGame game;
    playtest::Bot bot;
    int players;
};

} // namespace stage_play
