/*
 * Runs the players' frame, records who has taken part, and hands out life by stage rank.
 */
#include "game/core/players.h"

#include "game/core/game_param.h"
#include "game/score/score_manager.h"

#include <algorithm>

void execPlayers() {
    forBothPlayers(&acpPlayer::exec);
    for (const Side side : kSides) {
        if (isPlayerInPlay(side)) {
            g_GameParam.setTookPart(side);
        }
    }
    g_GameParam.setIsBothPlayerInPlay(isPlayerInPlay(kSide1P) && isPlayerInPlay(kSide2P));
    // Once set, this stays set here even if one player drops out later.
    g_Progress.twoPlayerGame |= IsBothPlayerInPlay();
}

bool IsPlayerInGame(int32_t side) {
    return playerOf(side) != nullptr && playerOf(side)->isInGame();
}

void LastStageContinueStop() {
    // Testing one player stands for both, as the call below dereferences each.
    if (g_pPlayer1 != nullptr) {
        forBothPlayers(&acpPlayer::LastStageContinueStop);
    }
}

void _cGameParam::StageLifeUp() {
    const auto lifeByRank = nextLifeUp();
    for (const Side side : kSides) {
        if (IsPlayerInGame(side) &&
            (isPlayerInPlay(side) || playerOf(side)->getStatus() == kPlayerEntering)) {
            const int32_t rank = g_pScoreManager->getPlayerStageRank(side, currentStage());
            // The clamp keeps the index within the table: a rank below 0 takes the first entry,
            // one past the worst takes the last.
            playerOf(side)->plusLife(lifeByRank[std::clamp(rank, 0, kWorstStageRank)]);
        }
    }
}
