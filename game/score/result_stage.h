#pragma once

#include "game/core/side.h"

#include <array>
#include <cstdint>
#include <memory>

/// The screen after each stage but the last: the scores roll in, the ranks appear, the players get
/// life back, and the standing settles. Either start button cuts it short.
class ResultStage {
public:
    ResultStage();
    ~ResultStage();

    /// Call once the score manager has closed the stage. It leaves that manager's totals current.
    void init();
    void exec();
    bool isEnd() const { return ended; }

    /// The digits that stand for a number which has not settled: two of them, or else eight.
    static int32_t getDramNumber(int32_t digits);

    /// `value` with its last digits settled, as many as are due after `frame` frames.
    static int32_t rollTowards(int32_t value, int32_t frame);

private:
    enum class Phase { Building, Opening, Scores, Ranks, LifeUp, Gauge, Final, Closing, Over };

    /// How the game stands after a stage.
    struct Standing {
        int32_t total = 0;
        int32_t position = 100; ///< In the built-in ranking.
        int32_t compatibility = 0;
    };
    struct Board;

    static Standing standingAfter(int32_t stage);

    void init2d();
    void enter(Phase next);
    bool isOver(int32_t frames);
    void runOpening();
    void runScores();
    void runRanks();
    void runLifeUp();
    void runGauge();
    void runFinal();
    void roll();
    void setHeart(int32_t level);
    void showScores();
    void showRanks();
    void giveLife();
    void skip2d();
    void settlePair();
    void settleSolo();
    void startComment();

    Phase phase = Phase::Building;
    int32_t frame_ = 0;
    int32_t nowStage = 0;
    Standing before_;
    Standing now_;
    std::array<bool, kSideCount> shown_{};
    std::array<int32_t, kSideCount> playerStageRank{};
    bool twoPlayers_ = false;
    bool lifeUpDone_ = false;
    bool ended = false;
    int32_t swingFrames_ = 0;
    int32_t swingLevel_ = 0;
    std::unique_ptr<Board> board_;
};
