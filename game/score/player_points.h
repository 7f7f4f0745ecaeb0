#pragma once

#include "game/player/player.h"
#include "game/score/score_manager.h"

#include <algorithm>

constexpr bool isSide(int32_t player) {
    return player == kSide1P || player == kSide2P;
}

/// Null for a number that is no side, and while there are no players.
inline acpPlayer* findPlayer(int32_t player) {
    return isSide(player) ? playerOf(player) : nullptr;
}

/// Adds to one of a player's scores and answers the new value.
inline int32_t addCapped(int32_t& score, int32_t points) {
    const int64_t sum = int64_t{score} + points;
    return score = static_cast<int32_t>(std::min<int64_t>(sum, ScoreManager::kMaxScore));
}
