// The board of the stage result and its comments on the pair: effects of the extra bank, whose
// texts take the numbers that the screen publishes through the table "result".

#include "content/data/front/board_style.h"
#include "content/generator/recipe.h"
#include "content/kit/effects/effect_file.h"
#include "game/core/stage_number.h"
#include "game/score/screens/board_layout.h"

#include <array>
#include <string>

using namespace kit;
using kit::fx::Stock;
using namespace content::boards;
using namespace result_board;

namespace {

// The solo panel's ordinal branches index this list, so its order is theirs and kLastOrdinalBranch
// must not pass its end.
constexpr const char* kOrdinals[] = {"st", "nd", "rd", "th"};

// Builds one player's trunk. `table` is what addTextTable returned for this same file, and `side`
// must be 0 or 1, since it picks the colour, the trunk after kPlayerPanel and the player's run of
// values in the table.
void playerPanel(fx::EffectFile& file, int32_t table, int32_t side) {
    const float x = side == 0 ? -340.0f : 340.0f;
    const Color colour = kSideColours[side];
    fx::Layer panel = file.screen(static_cast<uint32_t>(kPlayerPanel + side));
    // Its branches from 0 are the ranks and the heart; the panel itself is the one after them.
    fx::Layer body = panel.branch(kLastPlayerBranch + 1);
    body.panel({600, 300}, {.top = kNavy.withAlpha(220), .rim = colour, .rimWidth = 4}, 16)
        .at(x, 10);
    body.text(side == 0 ? "1P" : "2P", words(fx::Font::Large44, colour)).at(x - 270, 110);
    const char* labels[] = {"SCORE", "BONUS", "TOTAL"};
    for (int32_t row = 0; row < kValuesPerSide; ++row) {
        // Rows step down from the first: 55, -10, -75. Each needs an entry in `labels`, so
        // kValuesPerSide can't outgrow that array.
        const float y = 55 - 65.0f * static_cast<float>(row);
        body.text(labels[row], words()).at(x - 270, y);
        // The table holds one player's values after the other's: with three a side, the third row
        // of side 1 is entry 1 * 3 + 2 = 5.
        body.text(table, side * kValuesPerSide + row, digits(row == kTotal ? kLemon : kSnow))
            .at(x + 150, y);
    }
    // The stamps share one spot, so two started together would cover each other. Each is a branch
    // of its own, on demand, so that the panel can stand without one.
    for (int32_t rank = 0; rank < kStageRankCount; ++rank) {
        fx::Layer stamp = panel.branch(rank).onDemand();
        stamp.order(2);
        stamp.sprite(Stock::Circle, 120, kRankColours[rank]).at(x + 225, 75).popIn(10);
        stamp
            .text(kRankLetters[rank],
                  words(fx::Font::Headline72, kRankColours[rank], fx::Align::Centre))
            .at(x + 225, 75)
            .popIn(10);
    }
    fx::Layer heart = panel.branch(kHeartBranch).onDemand();
    heart.order(2);
    heart.sprite(Stock::Heart, 70, kPink).at(x + 225, -50).throb(0.8f, 1.2f, 30);
    heart.text("LIFE UP", words(fx::Font::Small20, kPink, fx::Align::Centre)).at(x + 225, -95);
    panel.branch(kLastPlayerBranch).onDemand();
}

// Writes one of the two boards. `home` changes the file's name and the end of the banner's text;
// positions, trunks and table entries are the same in both, so a change here reaches both.
void stageResult(content::Output& out, bool home) {
    fx::EffectFile file(std::string(kFolder) + (home ? kHomeFile : kExportFile));
    std::vector<std::string> texts = valueTexts(kValueCount);
    texts[kRating] += "%";
    const int32_t table = file.addTextTable(kTextTable, texts);

    // The players' gauges and scores stay up above the board, where the life-up fills the bars,
    // so the banner sits between their scores and the panels.
    constexpr float kBannerY = 212;
    fx::Layer title = file.screen(kTitle);
    for (int32_t column = 0; column < kColumnCount; ++column) {
        fx::Layer banner = title.branch(column).onDemand();
        banner.panel({900, 90}, {.top = kInk.withAlpha(210), .rim = kGold, .rimWidth = 4}, 20)
            .at(0, kBannerY);
        const std::string name = std::string("STAGE ") + std::to_string(kColumnStages[column]) +
                                 "  " + stageName(kColumnStages[column]) +
                                 (home ? "  CLEAR!" : "  CLEARED");
        banner.text(name, words(fx::Font::Large44, kLemon, fx::Align::Centre))
            .at(0, kBannerY)
            .popIn();
    }
    playerPanel(file, table, 0);
    playerPanel(file, table, 1);

    fx::Layer pair = file.screen(kPairPanel).branch(kFinalMarkBranch + 1);
    pair.panel({1240, 190}, {.top = kInk.withAlpha(220), .rim = kGold, .rimWidth = 4}, 16)
        .at(0, -240);
    pair.text("PAIR TOTAL", words()).at(-590, -175);
    pair.text(table, kPairTotal, digits(kLemon)).at(-130, -175);
    pair.text("STANDING", words()).at(20, -175);
    pair.text(table, kPairPosition, digits()).at(360, -175);
    pair.text("COMPATIBILITY", words()).at(-590, -240);
    pair.text(table, kRating, digits(kPink)).at(600, -240);
    // Nothing is drawn into these branches here; the loop only keeps them from starting along with
    // the panel, which is the next branch up.
    for (int32_t branch = 0; branch <= kFinalMarkBranch; ++branch) {
        file.screen(kPairPanel).branch(branch).onDemand();
    }

    // The gauge's frame is the rating.
    fx::Layer bar = file.screen(kGauge);
    bar.order(2);
    // Frame 0 is empty and frame 100 full, so a rating of 70 stands at frame 70, with 0.7 of the
    // bar filled.
    bar.gauge({90, -240}, {600, 26}, kPink, {{0, 0}, {100, 1}});

    fx::Layer high = file.screen(kHighEffect);
    high.order(3);
    high.sprite(Stock::Star, 160, kGold).at(560, -175).spin(2).throb(0.8f, 1.1f, 40);
    // The words lie on the middle of the gauge, at (90, -240), so they need an order above the
    // bar's 2.
    fx::Layer low = file.screen(kLowEffect);
    low.order(3);
    low.text("OUT OF STEP...", words(fx::Font::Large44, kSky, fx::Align::Centre))
        .at(90, -240)
        .popIn();

    fx::Layer solo = file.screen(kSoloPanel);
    fx::Layer soloBody = solo.branch(kFinalMarkBranch + 1);
    // The top edge is at -205 + 60 = -145, level with the pair panel's at -240 + 95 and just under
    // the players' panels, which end at -140. It covers part of the pair panel's place, so the two
    // are alternatives.
    soloBody.panel({1240, 120}, {.top = kInk.withAlpha(220), .rim = kGold, .rimWidth = 4}, 16)
        .at(0, -205);
    soloBody.text("TOTAL", words()).at(-590, -205);
    soloBody.text(table, kSoloTotal, digits(kLemon)).at(-60, -205);
    soloBody.text("STANDING", words()).at(90, -205);
    // The suffix stands against the digits, which end at their right, as one word: "40th". The
    // letters' own room keeps it off a 0, whose ink reaches furthest to the right.
    constexpr float kPositionRight = 420;
    constexpr float kSuffixLeft = kPositionRight + 2;
    soloBody.text(table, kSoloPosition, digits()).at(kPositionRight, -205);
    // Which suffix suits a position isn't worked out here: the branch that is started decides it,
    // so 11 needs the one with "th" although it ends in 1.
    for (int32_t ordinal = 0; ordinal <= kLastOrdinalBranch; ++ordinal) {
        solo.branch(ordinal).onDemand().text(kOrdinals[ordinal], words()).at(kSuffixLeft, -205);
    }
    solo.branch(kLastOrdinalBranch + 1).onDemand();
    fx::Layer mark = solo.branch(kFinalMarkBranch).onDemand();
    mark.order(2);
    mark.sprite(Stock::Star, 90, kGold).at(560, -205).popIn(10);
    file.addTo(out, content::Bank::Extra);
}

/// By rating class, from the worst; each has three ways of saying it.
constexpr std::array<std::array<const char*, kCommentVariants>, kCommentClasses> kComments = {{
    {"Did you two even meet?", "Each on a stage of your own.", "Try looking at each other."},
    {"A shaky start together.", "Some of it was teamwork.", "Watch your partner's side."},
    {"Getting used to each other.", "Halfway to a real pair.", "Share the kills a bit more."},
    {"A good pair!", "You cover each other well.", "Nicely in step."},
    {"Great teamwork!", "Hardly a shot wasted.", "The monsters had no chance."},
    {"A perfect pair!", "Two minds, one aim!", "Nothing gets between you."},
}};

// Puts the comments for both boards in one file, with a trunk for each mix of board, column, class
// and variant. The words depend on class and variant alone; the columns repeat them under other
// trunk numbers.
void comments(content::Output& out) {
    fx::EffectFile file(std::string(kFolder) + kCommentFile);
    for (const bool home : {true, false}) {
        for (int32_t column = 0; column < kCommentStages; ++column) {
            for (int32_t ratingClass = 0; ratingClass < kCommentClasses; ++ratingClass) {
                for (int32_t variant = 0; variant < kCommentVariants; ++variant) {
                    const int32_t trunk = commentTrunk(home, column, ratingClass, variant);
                    fx::Layer line = file.screen(static_cast<uint32_t>(trunk));
                    // Above the board's layers, whose orders go up to 3: at -300 the line lies
                    // within the pair panel, which reaches down to -335.
                    line.order(4);
                    line.text(kComments[ratingClass][variant],
                              words(fx::Font::Text32, kIvory, fx::Align::Centre))
                        .at(0, -300)
                        .popIn();
                }
            }
        }
    }
    file.addTo(out, content::Bank::Extra);
}

} // namespace

HVZ_RECIPE(stageResultBoards) {
    stageResult(out, true);
    stageResult(out, false);
    comments(out);
}
