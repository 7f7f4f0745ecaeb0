#pragma once

#include "game/core/debug_context.h"
#include "game/core/game_state.h"

/// Shots and arms stand still for the continue screen and for a debugger.
inline bool isPlayFrozen() {
    return g_bContinuePause || g_ctxDebug.isPaused();
}
