#pragma once

#include "engine/runtime/system.h"
#include "game/core/stage_number.h"

/// How the game starts. A player gets the defaults; the rest is for tests.
struct GameLaunch {
    /// The stage at which a coin game begins.
    int32_t firstStage = kStage1;

    /// The game goes to its final result after that one stage.
    bool singleStage = false;

    /// When false all managers run, but no loop does until `mtrLoopManager::setMode` names one.
    bool attract = true;
};

/// The game, for `runProgram` or `_sSystem::boot`.
GameHooks gameHooks(const GameLaunch& launch = {});
