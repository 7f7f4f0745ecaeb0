#pragma once

#include "game/score/effect_pair.h"
#include "game/score/screens/count_up.h"

/// Each player's score and rank in every played stage, and their totals.
class ScoreBoard {
public:
    ScoreBoard();

    /// One frame; true once it has shown everything.
    bool calcNum(int32_t rankIn);

private:
    enum class Step { Columns, GrandTotal, Banner, Wait, Done };

    static constexpr int32_t kNoRank = -1;

    struct Cell {
        int32_t points = 0;
        int32_t rank = 0;
        int32_t shownPoints = 0;
        int32_t shownRank = kNoRank;
    };
    struct Row {
        bool tookPart = false;
        std::array<Cell, score_board::kTotalColumn + 1> cells;
    };

    void init2d();
    void init_num();
    void countColumn();
    void openColumn(int32_t column);
    void countGrandTotal();
    void setStr2d();

    ScreenFont scoreFont;
    EffectPair files_;
    BoardNumbers<score_board::kGrandTotalValue + 1> numbers_;
    OwnedEffect board_;
    CountUp pace_;
    Step step = Step::Columns;
    bool twoPlayers_;
    std::array<Row, kSideCount> rows_;
    Cell grandTotal_;
};
