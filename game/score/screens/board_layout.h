#pragma once

#include <cstdint>

// The trunks, branches and text values by which the screens drive their boards.

/// Stages 1, 2, 3, 5 and 6 are columns 0 to 4 of the final boards.
inline constexpr int32_t kColumnStages[] = {1, 2, 3, 5, 6};
inline constexpr int32_t kColumnCount = 5;
inline constexpr int32_t kStageRankCount = 6;

/// -1 for a stage that is never played.
constexpr int32_t columnOfStage(int32_t stage) {
    for (int32_t column = 0; column < kColumnCount; ++column) {
        if (kColumnStages[column] == stage) {
            return column;
        }
    }
    return -1;
}

/// Ratings below the first are mocked, those from the second on celebrated.
inline constexpr int32_t kLowRating = 20;
inline constexpr int32_t kHighRating = 90;

namespace result_board {

inline constexpr char kHomeFile[] = "ok_stage_result";
inline constexpr char kExportFile[] = "ok_ENGLISH_stage_result";
inline constexpr char kTextTable[] = "result";

enum Trunk : int32_t {
    kTitle = 0,       ///< A branch for each column.
    kPlayerPanel = 1, ///< Plus the side. A branch for each stage rank.
    kPairPanel = 4,
    kSoloPanel = 8, ///< A branch for each ordinal suffix.
    kHighEffect = 9,
    kGauge = 10, ///< Its frame is the rating.
    kLowEffect = 11,
};

inline constexpr int32_t kHeartBranch = 6;
inline constexpr int32_t kLastPlayerBranch = 7;
inline constexpr int32_t kLastOrdinalBranch = 3;
inline constexpr int32_t kFinalMarkBranch = 5;

enum Value : int32_t {
    kScore, ///< These three are the left player's; `kValuesPerSide` further on, the right one's.
    kBonus,
    kTotal,
    kValuesPerSide,
    kPairTotal = 2 * kValuesPerSide,
    kPairPosition,
    kRating,
    kSpare,
    kSoloPosition,
    kSoloTotal,
    kValueCount,
};

inline constexpr char kCommentFile[] = "stageresult";
inline constexpr int32_t kCommentVariants = 3;
inline constexpr int32_t kCommentStages = 4;
/// The least rating of each class of comments after the first.
inline constexpr int32_t kCommentThresholds[] = {20, 40, 60, 80, 90};
inline constexpr int32_t kCommentClasses = 6;

constexpr int32_t commentTrunk(bool homeRegion, int32_t column, int32_t ratingClass,
                               int32_t variant) {
    const int32_t group = column + (homeRegion ? 0 : kCommentStages);
    return (group * kCommentClasses + ratingClass) * kCommentVariants + variant;
}

} // namespace result_board

namespace score_board {

inline constexpr char kHomeFile[] = "ok_resFinal";
inline constexpr char kExportFile[] = "ok_ENGLISH_resFinal";
inline constexpr char kTextTable[] = "FInalresult";

/// A player's totals count as one more column.
inline constexpr int32_t kTotalColumn = kColumnCount;
inline constexpr int32_t kGrandTotalValue = 2 * (kTotalColumn + 1);
inline constexpr int32_t kGrandTotalBranch = 30;
inline constexpr int32_t kRankInBranch = 300;

constexpr int32_t valueOf(int32_t side, int32_t column) {
    return side * (kTotalColumn + 1) + column;
}
constexpr int32_t headingBranch(int32_t column) {
    return 1 + column;
}
constexpr int32_t playerBranch(int32_t side) {
    return 10 * (side + 1);
}
constexpr int32_t scoreBranch(int32_t side, int32_t column) {
    return playerBranch(side) + 1 + column;
}
constexpr int32_t rankBranch(int32_t side, int32_t column, int32_t rank) {
    return 100 * (side + 1) + 10 * (column == kTotalColumn ? 7 : kColumnStages[column]) + rank;
}

} // namespace score_board

namespace compatibility_board {

inline constexpr char kHomeFile[] = "ok_resFinal_Aisho";
inline constexpr char kExportFile[] = "ok_ENGLISH_resFinal_Aisho";
inline constexpr char kTextTable[] = "resut_aisho";

enum Trunk : int32_t { kBoard, kGauge, kLowEffect, kHighEffect };

inline constexpr int32_t kAverageValue = kColumnCount;
inline constexpr int32_t kGradeCount = 5;
inline constexpr int32_t kTableBranch = 70;   ///< Makes way for the verdict.
inline constexpr int32_t kAverageBranch = 71; ///< Stays.
inline constexpr int32_t kFirstSpareBranch = 81;
inline constexpr int32_t kLastSpareBranch = 86;

constexpr int32_t ratingBranch(int32_t column) {
    return kColumnStages[column];
}
constexpr int32_t gradeBranch(int32_t column, int32_t grade) {
    return 10 * kColumnStages[column] + grade;
}

} // namespace compatibility_board

namespace entry_board {

inline constexpr char kFile[] = "ok_Nameentry";
inline constexpr char kTimerFile[] = "ok_stg_sel_timer";
inline constexpr char kTimerTable[] = "timer";

enum Branch : int32_t { kSolo, kPair, kLeftName, kRightName, kHomeHint, kExportHint };
inline constexpr int32_t kSpareBranches[] = {21, 22, 23, 31, 32, 33};

/// Window pixels: the top left corner of each side's name, and the pitch of its characters.
inline constexpr int32_t kNameX[] = {308, 908};
inline constexpr int32_t kNameY = 592;
inline constexpr int32_t kCharSpacing = 61;

} // namespace entry_board

namespace ranking_board {

inline constexpr char kFile[] = "ok_RANKING";

enum Trunk : int32_t {
    kBoard,
    kHighlight, ///< Lies over a row at the top of the window, and is moved down.
};
enum Branch : int32_t { kOnePlayerHeading, kTwoPlayerHeading };

// Window pixels.
inline constexpr int32_t kRowHeight = 60;
inline constexpr int32_t kFirstRowY = 95;
inline constexpr int32_t kRowsShown = 10;

} // namespace ranking_board
