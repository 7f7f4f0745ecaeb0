#pragma once

#include "game/core/loop.h"

/// Plays the stage that `g_Progress` names, in a game or a demonstration. Its tasks join the
/// current task manager, which the caller runs after the players.
class MainGameLoop final : public mtrLoop {
public:
    /// Builds the stage, whose entry files should be loaded.
    void init() override;
    void exec() override;

    /// Takes the stage down with every task of the current task manager. It must come before
    /// anything of the stage is queued for drawing in this frame. Does nothing without a stage.
    void finish() override;

    bool isRunning() const { return running_; }

private:
    void init_sub();

    bool running_ = false;
};
