#pragma once

#include "game/core/side.h"

#include <array>
#include <cstdint>

class HVZCollisionGridModule;

/// Scores are kept in units of this many of the points that the screen shows.
inline constexpr int32_t kPointsPerScore = 100;

/// What an enemy reports when it dies.
struct enemyDeathParam {
    uint16_t flags = 0;     ///< With bit 0 or 1 a cross kill counts as close.
    uint16_t techScore = 0; ///< Goes to the killer.
    int32_t score = 0;      ///< The kill's weight in the compatibility.
    float damageShare = 0;  ///< The left player's part of all the damage, 0 to 1.
    float screenX = 0;      ///< -1 at the left edge, 1 at the right.
    float depth = 0;        ///< As `acpCamera::getProject` gives it.
};

/// How a player answered an action prompt.
enum ActionRank : int32_t {
    kActionNotInPlay = -1,
    kActionBest = 0,
    kActionGood = 1,
    kActionFair = 2,
    kActionPoor = 3,
    kActionFailed = 4,
};

/// The scores of one game, and the tally of how well its two players play together. A stage or a
/// player that does not exist is ignored, and reads as never played.
class ScoreManager {
public:
    static constexpr int32_t kStageSlots = 8;
    static constexpr int32_t kWorstStageRank = 5;
    static constexpr int32_t kMaxScore = 999999;

    using PerSide = std::array<int32_t, kSideCount>;
    template <class T>
    using PerStage = std::array<T, kStageSlots>;

    struct ActionResult {
        PerSide rank{};  ///< An `ActionRank`.
        PerSide point{}; ///< The action bonus that it earned.
        PerSide base{};  ///< What the prompt is worth.
        float compatibility = 0;
    };

    ScoreManager();

    /// Starts the tally afresh, at one half.
    void initCompatibility();

    // The order in which the stages were played.

    void setPlayStage(int32_t stage);
    /// The index of the last entry: -1 while there is none.
    int32_t getPlayStageCount() const { return playStageNum - 1; }
    int32_t getPlayStage(int32_t index) const;
    /// The stage before the last; the last when it is the only one.
    int32_t getPlayBeforeStage() const;

    /// Closes the current stage: takes the players' points, ranks them and rates the tally.
    void setResultStageClear(bool twoPlayerGame);
    /// Sums the stages numbered from 1 to the current one, or to `lastStage` when that is lower; a
    /// negative `lastStage` stands for the current one. The order of play is not consulted.
    void setTotalScore(bool twoPlayerGame, int32_t lastStage);
    /// 0 is the best.
    int32_t getPlayerStageRank(int32_t player, int32_t stage) const;

    // Ratings of closed stages, 0 to 100.
    int32_t getCompatibility(int32_t stage) const;
    int32_t getCompatibilityNowStage() const;
    int32_t getCompatibilityBeforeStage() const;
    int32_t getCompatibilityAverageAllStage() const;

    /// Feeds the tally with a kill by `player`.
    void setTechCompatibility(int32_t player, const enemyDeathParam* param);

    // Each rates one player's answer to a prompt, awards its bonus and answers the `ActionRank`.
    int32_t getActTimingRank(int32_t player, bool succeeded, int32_t errorPercent);
    int32_t getActDirRank(int32_t player, bool succeeded, int32_t framesLeft);
    int32_t getActRapidRank(int32_t player, bool succeeded, int32_t framesLeft, int32_t target,
                            int32_t limitFrames, int32_t count);

    // Each feeds the tally with both answers, when both players are in play.
    void setActTimingCompatibility(bool bothSucceeded, int32_t centre, int32_t span,
                                   int32_t offset1, int32_t offset2);
    void setActDirCompatibility(bool bothSucceeded, int32_t limitFrames, int32_t used1,
                                int32_t used2);
    void setActRapidCompatibility(bool bothSucceeded, int32_t target, int32_t count1,
                                  int32_t count2);

    ActionResult* getThisActionResult() { return &actionResult; }
    /// Also counts the rank in the bookkeeping.
    void setActionResult_ScoreRank(int32_t player, int32_t rank, int32_t point, int32_t base);
    void setActionResult_Compatibility(float value) { actionResult.compatibility = value; }

    /// Give points, or those of a kind of prop, to the player who last hit the module. Always 1.
    int32_t setScoreOther(const HVZCollisionGridModule* module, int32_t points);
    int32_t setScoreOsoHit(const HVZCollisionGridModule* module, int32_t kind);
    /// Answers the player's new stage score.
    int32_t set_score_oso_hit(int32_t player, int32_t points);

    ActionResult actionResult;
    float compatibilityPoint = 0;
    int32_t compatibilityWeight = 0; ///< The points that a perfect pair would have.

    // By stage number.
    PerStage<PerSide> stageScore{};
    PerStage<PerSide> stageBonus{};
    PerStage<int32_t> stageCompatibility{};
    PerStage<PerSide> stageRank{};

    PerStage<int32_t> playStage{};
    int32_t playStageNum = 0;

    PerSide totalScore{};
    int32_t totalScoreAll = 0;
    PerSide averageStageRank{};

private:
    int32_t award(int32_t player, int32_t rank, float points, int32_t base);
    int32_t closeTally() const;
    void averageRanks();
};

/// Set by the current loop; null outside one.
inline ScoreManager* g_pScoreManager = nullptr;

/// Credits a kill to `player`, and to the pair when both are in play.
void SetEnemyDeathParam(int32_t player, const enemyDeathParam* param);
