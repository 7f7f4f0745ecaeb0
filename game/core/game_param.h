#pragma once

#include "game/core/game_state.h"

#include <array>
#include <cstdint>

/// What one game keeps besides its scores: who takes part, its clocks and its difficulty.
/// Every rate has a row for one player and a row for two players in play.
class _cGameParam {
public:
    static constexpr int32_t kEasiestLevel = -4;
    static constexpr int32_t kHardestLevel = 4;
    static constexpr int32_t kWorstStageRank = 5;
    static constexpr int32_t kLastRankingPosition = 99;

    /// Begins a game or a demonstration: nobody has taken part, the difficulty is level 0 and the
    /// clocks start now.
    void init();

    void setIsBothPlayerInPlay(bool both) { bothInPlay_ = both; }
    bool isBothPlayerInPlay() const { return bothInPlay_; }
    void setTookPart(int32_t side) { tookPart_[side] = true; }
    bool tookPart(int32_t side) const { return tookPart_[side]; }

    /// Restarts the side's `playCounter`.
    void PlayCounterReset(int32_t side);

    /// Factors on the players' attack power and on the damage that they take.
    float getPlayerAttackRate() const;
    float getPlayerDamageRate() const;

    /// Whole frames, from 1 down to -4, by which action prompts are stretched.
    float getActionTimeRate() const;

    /// The factor on the time that a boss leaves for shooting its sights.
    float getBossSightTimeRate() const;

    int32_t getDifficultyLevel() const { return level_; }
    void setDifficultyLevel(int32_t level);

    /// One frame of play: the level rises after a while without damage.
    void DifficultyAdjustUp();

    /// A player has lost that much life: the level falls once enough has added up, and the wait
    /// for the next rise starts again.
    void DifficultyAdjustDown(float damage);

    /// From 0, the best, to `kWorstStageRank`. `score` is one player's, action bonus included.
    int32_t getStageRankByScore(int32_t score, int32_t stage) const;

    /// The place, from 0 to `kLastRankingPosition`, of a grand total after `stage` in the built-in
    /// ranking.
    int32_t getScoreRankByFixRanknig(int32_t total, int32_t stage) const;

    /// Gives each player in play or entering the life earned by their rank in the current stage.
    void StageLifeUp();

    /// Per side: the player is still to take up the gun at the start of the game.
    std::array<bool, kSideCount> gunSetPending{};

    // Times by `_sSystem::getTime`, in milliseconds.
    std::array<uint32_t, kSideCount> playCounter{}; ///< Since when a side's time is unbooked.
    uint32_t totalCounter = 0;                      ///< The same for the game as a whole.
    uint32_t startTime = 0;

private:
    /// Counts a life-up and answers the life that it gives for each stage rank.
    std::array<float, kWorstStageRank + 1> nextLifeUp();

    bool bothInPlay_ = false;
    bool tookPart_[kSideCount] = {};
    int32_t level_ = 0;
    int32_t framesUnhurt_ = 0;
    float damageTaken_ = 0;
    int32_t lifeUpStep_ = 0;
};

inline _cGameParam g_GameParam;
