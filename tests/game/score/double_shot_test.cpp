#include "game/player/player.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace {

using test::SmallStage;

bool isLemon(const _sColor8& c) {
    return c.r > 200 && c.g > 170 && c.b < 140;
}

/// The widest run of columns, between the first letter of the shared notice and its last, that
/// holds no letter: the space between its words.
int widestSpace(const test::Screenshot& shot, int top, int bottom) {
    const auto empty = [&](int x) { return shot.countIn(x, top, x + 1, bottom, isLemon) == 0; };
    int first = 0;
    while (first < shot.width() && empty(first)) {
        ++first;
    }
    int last = shot.width() - 1;
    while (last > first && empty(last)) {
        --last;
    }
    int widest = 0;
    int run = 0;
    for (int x = first; x <= last; ++x) {
        run = empty(x) ? run + 1 : 0;
        widest = std::max(widest, run);
    }
    return widest;
}

TEST(DoubleShot, TheTwoWordsKeepOneSpaceBetweenThemAndStandClearOfTheComboBonuses) {
    SmallStage stage;
    stage.start(2);
    stage.runFrames(61);
    g_pPlayer1->initXShot2D(kCrossShared);
    // The combo bonuses are drawn on rows 245 to 285, running in from the screen's sides.
    constexpr int kBonusTop = 245;
    constexpr int kBonusBottom = 285;
    int frame = 0;
    for (const int at : {5, 6, 8, 20, 40}) {
        stage.runFrames(at - frame);
        frame = at;
        const test::Screenshot shot = stage.draw();
        shot.savePng(::testing::TempDir() + "double_shot_" + std::to_string(at) + ".png");
        SCOPED_TRACE("frame " + std::to_string(at));
        // The words are up, in the top half of the screen.
        EXPECT_GT(shot.countIn(300, 80, 1060, 384, isLemon), 2000);
        // About one space of the font between the words at every size of the pop-in (the space
        // of "DOUBLE SHOT!" written as one text is 22 to 25 columns): not run together, and not
        // a wide hole.
        const int space = widestSpace(shot, 80, 384);
        EXPECT_GE(space, 15);
        EXPECT_LE(space, 30);
        EXPECT_EQ(shot.countIn(300, kBonusTop, 1060, kBonusBottom, isLemon), 0);
    }
}

} // namespace
