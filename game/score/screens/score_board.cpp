/*
 * Counts up the players' points and ranks column by column, then their totals, and for a pair the
 * grand total, before a banner and a wait. The constructor copies scores and ranks from the score
 * manager into `rows_`, so the stage and average ranks must be settled by then. The manager must
 * also outlive the counting, because `pace_` asks it for the order of play. Each step changes only
 * the shown half of a cell, and `setStr2d` brings the board into line at the end of every call.
 */
#include "game/score/screens/score_board.h"

#include "game/core/arcade_system.h"
#include "game/core/game_state.h"

using namespace score_board;

namespace {

constexpr int32_t kCountFrames = 60;
constexpr int32_t kRouletteFrames = 5;
constexpr int32_t kWaitFrames = 240;
constexpr int32_t kDigits = 8;

} // namespace

ScoreBoard::ScoreBoard()
    : files_(EffectPair::board(acpSystem::isHomeRegion() ? kHomeFile : kExportFile)),
      board_(startBoardEffect(files_.dataNo(), 0)), twoPlayers_(g_Progress.twoPlayerGame) {
    init2d();
    init_num();
    setStr2d();
}

void ScoreBoard::init2d() {
    board_.bindText(findTextTable(files_.dataNo(), kTextTable), numbers_.variants);
    for (const Side side : kSides) {
        // For the left player this covers branches 10 to 16: the panel, five columns and the
        // total. The rank branches are left to `setStr2d`.
        board_.sleepBranches(playerBranch(side), scoreBranch(side, kTotalColumn));
    }
    board_.sleepBranches(headingBranch(0), headingBranch(kColumnCount - 1));
    board_.sleepBranch(kGrandTotalBranch);
    board_.sleepBranch(kRankInBranch);
}

void ScoreBoard::init_num() {
    const ScoreManager& scores = *g_pScoreManager;
    const Side soloPlayer = WasPlayerInGame(kSide1P) ? kSide1P : kSide2P;
    for (const Side side : kSides) {
        Row& row = rows_[side];
        row.tookPart = twoPlayers_ || side == soloPlayer;
        // The row of an absent player keeps its zeros, so counting it moves nothing and makes no
        // tick.
        if (!row.tookPart) {
            continue;
        }
        Cell& total = row.cells[kTotalColumn];
        for (int32_t column = 0; column < kColumnCount; ++column) {
            const int32_t stage = kColumnStages[column];
            const int32_t score = scores.stageScore[stage][side] + scores.stageBonus[stage][side];
            // A score of 1200 with a bonus of 34 becomes 123400 points. The total adds up these
            // converted values and must not be multiplied again.
            row.cells[column] = {score * kPointsPerScore, scores.stageRank[stage][side]};
            total.points += row.cells[column].points;
        }
        total.rank = scores.averageStageRank[side];
        grandTotal_.points += total.points;
    }
}

bool ScoreBoard::calcNum(int32_t rankIn) {
    pace_.beginFrame();
    switch (step) {
    case Step::Columns:
        countColumn();
        break;
    case Step::GrandTotal:
        countGrandTotal();
        break;
    case Step::Banner:
        // The place is looked at in this one frame, so the caller must know it by the time the
        // counting ends.
        if (rankIn >= 0) {
            board_.startBranch(kRankInBranch);
            playOnScreen(kCueRankIn);
        }
        // Keeps a press that hurried the counting from cutting the wait short as well.
        pace_.useUpSkip();
        step = Step::Wait;
        break;
    case Step::Wait:
        if (pace_.isDue(kWaitFrames)) {
            step = Step::Done;
        }
        break;
    case Step::Done:
        break;
    }
    pace_.endFrame();
    setStr2d();
    return step == Step::Done;
}

void ScoreBoard::openColumn(int32_t column) {
    if (column != kTotalColumn) {
        board_.startBranch(headingBranch(column));
    }
    for (const Side side : kSides) {
        if (rows_[side].tookPart) {
            board_.startBranch(scoreBranch(side, column));
        }
        if (rows_[side].tookPart && column == 0) {
            board_.startBranch(playerBranch(side));
        }
    }
}

void ScoreBoard::countColumn() {
    // Once the played stages are through, the totals are counted in the same way, as column 5.
    const int32_t column = pace_.column().value_or(kTotalColumn);
    if (pace_.isFirstFrame()) {
        openColumn(column);
    }
    const bool isDone = pace_.isDue(kCountFrames);
    for (Row& row : rows_) {
        Cell& cell = row.cells[column];
        pace_.count(cell.shownPoints, cell.points, kCountFrames);
        // Until the count is done the rank spins through all six, five frames each: frame 12 shows
        // rank 2, and a round takes 30 frames. The true rank appears together with the final
        // points.
        cell.shownRank = isDone ? cell.rank : pace_.frame / kRouletteFrames % kStageRankCount;
    }
    if (isDone) {
        // This also restarts the frame count, so whatever comes next, be it a column, the grand
        // total or the banner, begins at frame 1.
        pace_.nextColumn();
    }
    if (isDone && column == kTotalColumn) {
        step = twoPlayers_ ? Step::GrandTotal : Step::Banner;
    }
}

void ScoreBoard::countGrandTotal() {
    if (pace_.isFirstFrame()) {
        board_.startBranch(kGrandTotalBranch);
    }
    pace_.count(grandTotal_.shownPoints, grandTotal_.points, kCountFrames);
    if (pace_.isDue(kCountFrames)) {
        pace_.nextStep();
        step = Step::Banner;
    }
}

void ScoreBoard::setStr2d() {
    for (const Side side : kSides) {
        const Row& row = rows_[side];
        for (int32_t column = 0; column <= kTotalColumn; ++column) {
            const Cell& cell = row.cells[column];
            if (row.tookPart) {
                numbers_.set(valueOf(side, column), cell.shownPoints, kDigits);
            }
            for (int32_t rank = 0; rank < kStageRankCount; ++rank) {
                // At most one of a cell's six rank branches is shown. Before its column opens,
                // `shownRank` is -1 and matches none. The right player's rank 2 for stage 5 is
                // branch 200 + 50 + 2 = 252.
                board_.showBranch(rankBranch(side, column, rank),
                                  row.tookPart && rank == cell.shownRank);
            }
        }
    }
    if (twoPlayers_) {
        numbers_.set(kGrandTotalValue, grandTotal_.shownPoints, kDigits);
    }
}
