#pragma once

#include "game/core/side.h"
#include "game/player/player.h"

/// Calls a member function on both players, left first.
inline void forBothPlayers(void (acpPlayer::*step)()) {
    for (const Side side : kSides) {
        (playerOf(side)->*step)();
    }
}

/// Runs both players' frame, then notes who is in play.
void execPlayers();
