// The boards at the end of a game: every stage's scores and ranks, the pair's compatibility, and
// the ranking that the attract sequence shows too. The screens fill in their numbers, start the
// branches of what has been counted, and lay the ranking's rows over its board themselves.

#include "content/data/front/board_style.h"
#include "content/generator/recipe.h"
#include "content/kit/effects/effect_file.h"
#include "game/core/stage_number.h"
#include "game/score/screens/board_layout.h"

#include <string>

using namespace kit;
using kit::fx::Stock;
using namespace content::boards;

namespace {

// The column only picks the row on the board; the number shown is the stage's own, looked up in
// kColumnStages, and its name follows from that number.
std::string columnTitle(int32_t column) {
    const int32_t stage = kColumnStages[column];
    return "STAGE " + std::to_string(stage) + " " + stageName(stage);
}

// The panel and title go into branch 0, which is not on demand, while what has to be counted first
// waits in branches of its own.
fx::Layer banner(fx::Layer& board, const std::string& title, float titleY) {
    fx::Layer frame = board.branch(0);
    frame.panel({1300, 640}, {.top = kInk.withAlpha(225), .rim = kGold, .rimWidth = 4}, 20)
        .at(0, -20);
    frame.text(title, words(fx::Font::Large44, kLemon, fx::Align::Centre)).at(0, titleY);
    return frame;
}

// The scores of every stage, a row each, with both players' columns.
void scoreBoard(content::Output& out, bool home) {
    using namespace score_board;
    // `home` chooses the file's name and the wording; places, branches and values are the same in
    // both files, so one set of numbers in board_layout.h serves both.
    fx::EffectFile file(std::string(kFolder) + (home ? kHomeFile : kExportFile));
    // The count is one more than the highest index, so the last text made is the one for
    // kGrandTotalValue.
    const int32_t table = file.addTextTable(kTextTable, valueTexts(kGrandTotalValue + 1));
    fx::Layer board = file.screen(0);
    // The rank-in tab over the board's top edge, the title, the players' letters and the rows
    // each keep clear of the next.
    constexpr float kTitleY = 256;
    // Midway between the title at 256 and the first row at 165, about 45 from each.
    constexpr float kSideLetterY = 210;
    constexpr float kRankInY = 336;
    banner(board, home ? "FINAL RESULT" : "FINAL RESULTS", kTitleY);
    constexpr float kScoreX[] = {-20, 440};
    // Y grows upwards, so later columns lie lower: column 0 at 165, column 2 at 45.
    const auto rowY = [](int32_t column) { return 165 - 60.0f * static_cast<float>(column); };
    for (int32_t column = 0; column < kColumnCount; ++column) {
        board.branch(headingBranch(column))
            .onDemand()
            .text(columnTitle(column), words())
            .at(-610, rowY(column));
    }
    for (const int32_t side : {0, 1}) {
        board.branch(playerBranch(side))
            .onDemand()
            .text(side == 0 ? "1P" : "2P", words(fx::Font::Large44, kSideColours[side]))
            .at(kScoreX[side] - 60, kSideLetterY);
        // The bound includes kTotalColumn, so the total gets a score and a set of rank letters
        // just as a stage does.
        for (int32_t column = 0; column <= kTotalColumn; ++column) {
            // The total is set 12 lower than its place in the grid, to part it from the stages.
            // The word TOTAL in branch 0 is lowered by the same 12 and has to follow any change
            // here.
            const float y = rowY(column) - (column == kTotalColumn ? 12 : 0);
            board.branch(scoreBranch(side, column))
                .onDemand()
                .text(table, valueOf(side, column), digits(column == kTotalColumn ? kLemon : kSnow))
                .at(kScoreX[side] + 60, y);
            // All the letters of a row share one place, 50 to the right of the score's right edge,
            // each in its own branch. Starting exactly one shows the rank; two would be drawn over
            // each other.
            for (int32_t rank = 0; rank < kStageRankCount; ++rank) {
                board.branch(rankBranch(side, column, rank))
                    .onDemand()
                    .text(kRankLetters[rank],
                          words(fx::Font::Large44, kRankColours[rank], fx::Align::Centre))
                    .at(kScoreX[side] + 110, y);
            }
        }
    }
    board.branch(0)
        .text("TOTAL", words(fx::Font::Text28, kLemon))
        .at(-610, rowY(kTotalColumn) - 12);
    // Label and number share a branch, so that one start shows both. The number ends at x 500, in
    // line with the second player's scores.
    fx::Layer grand = board.branch(kGrandTotalBranch).onDemand();
    grand.text("PAIR TOTAL", words(fx::Font::Text28, kLemon)).at(-610, -280);
    grand.text(table, kGrandTotalValue, digits(kLemon)).at(kScoreX[1] + 60, -280);
    fx::Layer rankIn = board.branch(kRankInBranch).onDemand();
    rankIn.order(3);
    // The tab is centred on 336 and 84 high, so its lower edge at 294 just overlaps the frame,
    // whose top is at -20 + 320 = 300.
    rankIn.panel({560, 84}, {.top = kScarlet, .rim = kGold, .rimWidth = 4}, 16)
        .at(0, kRankInY)
        .popIn();
    rankIn
        .text(home ? "NEW RECORD!" : "YOU RANKED IN!",
              words(fx::Font::Large44, kLemon, fx::Align::Centre))
        .at(0, kRankInY)
        .popIn();
    file.addTo(out, content::Bank::Extra);
}

// The ratings of the stages, their grades, and the average on a gauge.
void compatibilityBoard(content::Output& out, bool home) {
    using namespace compatibility_board;
    fx::EffectFile file(std::string(kFolder) + (home ? kHomeFile : kExportFile));
    // A rating's index in this table is its column, as the loop below uses it directly; the
    // average takes the last index, kAverageValue.
    const int32_t table = file.addTextTable(kTextTable, valueTexts(kAverageValue + 1, "%"));
    fx::Layer board = file.screen(kBoard);
    // The panel, the heading and the stage names show together from the start, while each rating
    // and grade waits for its own branch to be started.
    fx::Layer rows = board.branch(kTableBranch);
    rows.panel({1100, 520}, {.top = kInk.withAlpha(225), .rim = kPink, .rimWidth = 4}, 20)
        .at(0, 40);
    rows.text(home ? "COMPATIBILITY" : "YOUR TEAMWORK",
              words(fx::Font::Large44, kPink, fx::Align::Centre))
        .at(0, 255);
    const auto rowY = [](int32_t column) { return 180 - 60.0f * static_cast<float>(column); };
    for (int32_t column = 0; column < kColumnCount; ++column) {
        rows.text(columnTitle(column), words()).at(-500, rowY(column));
        board.branch(ratingBranch(column))
            .onDemand()
            .text(table, column, digits(kSnow))
            .at(120, rowY(column));
        // Grade g is a complete row of g + 1 hearts: grade 0 has one at x 200, grade 2 has three
        // at 200, 242 and 284. The rows overlap, so only one grade of a column may be started.
        for (int32_t grade = 0; grade < kGradeCount; ++grade) {
            fx::Layer hearts = board.branch(gradeBranch(column, grade)).onDemand();
            for (int32_t heart = 0; heart <= grade; ++heart) {
                hearts.sprite(Stock::Heart, 34, kPink)
                    .at(200 + 42.0f * static_cast<float>(heart), rowY(column))
                    .popIn(6);
            }
        }
    }
    fx::Layer average = board.branch(kAverageBranch);
    average.text(home ? "AVERAGE" : "ALL STAGES", words(fx::Font::Text32, kLemon)).at(-500, -190);
    average.text(table, kAverageValue, digits(kLemon)).at(520, -190);
    // These branches hold nothing to draw and wait for a start like the others.
    for (int32_t branch = kFirstSpareBranch; branch <= kLastSpareBranch; ++branch) {
        board.branch(branch).onDemand();
    }
    // The gauge's frame is the average.
    file.screen(kGauge).gauge({60, -260}, {700, 30}, kPink, {{0, 0}, {100, 1}});
    // The two verdicts are screens apart from the board, so that either can be started by itself,
    // over or beside the gauge.
    fx::Layer low = file.screen(kLowEffect);
    low.text("OUT OF STEP...", words(fx::Font::Large44, kSky, fx::Align::Centre))
        .at(60, -260)
        .popIn();
    fx::Layer high = file.screen(kHighEffect);
    // The gauge is 700 wide around x 60, from -290 to 410; the stars stand 60 beyond either end
    // and turn in opposite directions.
    high.sprite(Stock::Star, 120, kGold).at(470, -260).spin(2).throb(0.8f, 1.1f, 40);
    high.sprite(Stock::Star, 120, kGold).at(-350, -260).spin(-2).throb(0.8f, 1.1f, 40);
    file.addTo(out, content::Bank::Extra);
}

// The board behind the ranking's rows, and the mark of a new entry.
void rankingBoard(content::Output& out) {
    using namespace ranking_board;
    fx::EffectFile file(std::string(kFolder) + kFile);
    fx::Layer board = file.screen(kBoard);
    // kFirstRowY counts down from the top of the window, whereas effect units count up from its
    // middle; this is the upper edge of the first row in effect units.
    const float top = fx::kScreen.y / 2 - kFirstRowY;
    const float height = kRowHeight * kRowsShown;
    fx::Layer back = board.branch(2);
    // The extra 24 leaves a margin of 12 above the first row and 12 below the last. The headings
    // at top + 40 are therefore 28 above the panel's edge.
    back.panel({1240, height + 24}, {.top = kInk.withAlpha(210), .rim = kGold, .rimWidth = 4}, 16)
        .at(0, top - height / 2);
    const fx::TextStyle heading = words(fx::Font::Large44, kLemon, fx::Align::Centre);
    board.branch(kOnePlayerHeading).text("RANKING  1 PLAYER", heading).at(0, top + 40);
    board.branch(kTwoPlayerHeading).text("RANKING  2 PLAYERS", heading).at(0, top + 40);
    // It is moved down from the top of the window to the row.
    fx::Layer highlight = file.screen(kHighlight);
    // The bar starts as if a row began at the window's very top. Moved down by kFirstRowY it
    // covers the first row, and by kRowHeight more the next. Being 4 lower than a row, it leaves a
    // gap of 2 above and below.
    highlight.rectangle({1220, kRowHeight - 4}, kGold.withAlpha(90))
        .at(0, fx::kScreen.y / 2 - kRowHeight / 2.0f)
        .blink(30);
    file.addTo(out, content::Bank::Extra);
}

} // namespace

// The ranking is made once, outside the loop, because its file and words do not depend on the
// region.
HVZ_RECIPE(finalBoards) {
    for (const bool home : {true, false}) {
        scoreBoard(out, home);
        compatibilityBoard(out, home);
    }
    rankingBoard(out);
}
