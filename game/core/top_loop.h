#pragma once

#include "game/core/main_game_loop.h"
#include "game/core/stage_loader.h"
#include "game/core/task_system.h"

#include <memory>

class acpRank;
class mtrLoopManager;
class ScoreManager;

/// What the attract loop and the game loop share: a task manager, a score manager and collision
/// for as long as they run, and the means to load and play a stage and to show the ranking.
class TopLoop : public mtrLoop {
protected:
    explicit TopLoop(mtrLoopManager& loops);
    ~TopLoop() override;

    /// The first part of `init` and the last part of `finish`.
    void open();
    void close();

    /// Ends the stage, if there is one, and takes both players out of it.
    void dismissPlayers();

    /// The last part of `exec`: the players' frame, then the tasks'.
    void runPlayersAndTasks();

    void createRank();
    void deleteRank();

    mtrLoopManager& loops_;
    StageLoader loader_;
    MainGameLoop stage_;

private:
    std::unique_ptr<_acpTaskManager> tasks_;
    std::unique_ptr<ScoreManager> scores_;
    std::unique_ptr<acpRank> rank_;
};
