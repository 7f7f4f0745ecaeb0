#pragma once

#include <cstdint>

/// The scores of one game.
class ScoreManager {
public:
    ScoreManager();

    void setPlayStage(int32_t stage);

    /// Closes the current stage.
    void setResultStageClear(bool twoPlayerGame);

    /// Sums the stages up to `lastStage`; all that were played when it is negative.
    void setTotalScore(bool twoPlayerGame, int32_t lastStage);

    int32_t getPlayerStageRank(int32_t player, int32_t stage) const;

    int32_t totalScoreAll = 0;
};

/// Set by the current loop; null outside one.
inline ScoreManager* g_pScoreManager = nullptr;
