#include "game/direction/entries.h"
#include "game/direction/items/timed_items.h"
#include "game/direction/prompt/sequence_task.h"
#include "game/score/effect_bridge.h"
#include "tests/game/direction/directed_stage.h"
#include "tests/game/object/fixtures.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

bool isWhite(const _sColor8& c) {
    return c.r > 220 && c.g > 220 && c.b > 220;
}
bool isYellow(const _sColor8& c) {
    return c.r > 200 && c.g > 170 && c.b < 110;
}

TEST(DirectionDisplays, ASubtitleShowsUnderThePictureForItsTime) {
    test::DirectedStage stage;
    stage.start(2);
    const int32_t slots = g_pFandrell->countTakenSlots();
    new_DirectionStageEvent(kEntrySpiderOnTheWindow);
    stage.runFrames(30);
    EXPECT_EQ(g_pFandrell->countTakenSlots(), slots + 1);
    const test::Screenshot shot = stage.draw();
    shot.savePng(::testing::TempDir() + "direction_subtitle.png");
    // White letters low in the middle of the screen.
    EXPECT_GT(shot.countIn(380, 640, 980, 720, isWhite), 300);
    new_DirectionStageEvent(kEntryClear);
    stage.runFrames(2);
    EXPECT_EQ(g_pFandrell->countTakenSlots(), slots);
}

/// How many white points each row of the middle of the picture holds, between the guns and
/// the clouds, where the shortest of the lines stands, and below the sights: rows of the upper
/// three fifths count none.
std::vector<int> whiteByRow(const test::Screenshot& shot) {
    const int left = shot.width() * 9 / 25;
    const int right = shot.width() - left;
    std::vector<int> rows(size_t(shot.height()), 0);
    for (int y = shot.height() * 3 / 5; y < shot.height(); ++y) {
        rows[size_t(y)] = shot.countIn(left, y, right, y + 1, isWhite);
    }
    return rows;
}

/// The lines of subtitles in a picture: how many there are, the highest gap between two of them,
/// the row of the top of the lowest line's letters and the lowest row of any.
struct Stack {
    int lines = 0;
    int widestGap = 0;
    int lowestLine = -1;
    int bottom = -1;
};

/// The rows in which letters are drawn are those with more white than in the picture `before`
/// them, of the same place without subtitles.
Stack stackOf(const test::Screenshot& shot, const std::vector<int>& before) {
    const std::vector<int> white = whiteByRow(shot);
    std::vector<int> rows;
    for (size_t y = 0; y < white.size(); ++y) {
        if (white[y] > before[y] + 3) {
            rows.push_back(int(y));
        }
    }
    Stack stack;
    // Within a line the letters leave no gap of more than a few rows.
    constexpr int kWithinALine = 8;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i == 0 || rows[i] - rows[i - 1] > kWithinALine) {
            ++stack.lines;
            stack.lowestLine = rows[i];
            if (i > 0) {
                stack.widestGap = std::max(stack.widestGap, rows[i] - rows[i - 1]);
            }
        }
    }
    if (!rows.empty()) {
        stack.bottom = rows.back();
    }
    return stack;
}

// In the park's closing scene lines of three speakers stand at once. Each holds its row while it
// shows; when the lines under one end it comes down to the lowest, so no empty rows are left
// between the lines, and the lowest line stands above the bars that a scene puts over the
// bottom of the picture (a little over a tenth of its height).
TEST(DirectionDisplays, SubtitlesThatStandTogetherStackWithoutGapsAboveTheScenesBars) {
    test::DirectedStage stage;
    stage.start(2);
    const std::vector<int> before = whiteByRow(stage.draw());
    new TDirectionFandrell(kSubtitleFile, 0.8f, 0, 111);    // That plant is alive!
    new TDirectionFandrell(kSubtitleFile, 0.8f, 0.1f, 369); // What's that noise?
    new TDirectionFandrell(kSubtitleFile, 3, 0.2f, 105);    // The helicopter is waiting.
    stage.runFrames(30);
    const test::Screenshot three = stage.draw();
    three.savePng(::testing::TempDir() + "direction_subtitles_three.png");
    const Stack together = stackOf(three, before);
    EXPECT_EQ(together.lines, 3);
    stage.runFrames(50); // the two lower lines have ended
    const test::Screenshot last = stage.draw();
    last.savePng(::testing::TempDir() + "direction_subtitles_last.png");
    const Stack alone = stackOf(last, before);
    EXPECT_EQ(alone.lines, 1);
    // The line left has come down to where the lowest line stood.
    EXPECT_NEAR(alone.lowestLine, together.lowestLine, 4)
        << "the last line stands " << together.lowestLine - alone.lowestLine
        << " rows above the lowest row, with empty rows under it";
    // Where a scene's bars begin: they take 66 of every 720 rows of the picture. The letters
    // stand clear of them by a hundredth of the picture's height, rather than touching them.
    const int barsTop = last.height() - last.height() * 66 / 720;
    EXPECT_LT(together.bottom + last.height() / 100, barsTop)
        << "the lowest line reaches row " << together.bottom << ", the bars begin at row "
        << barsTop;
    new TDirectionFandrell(kSubtitleFile, 1, 0, 366); // Hurry!
    stage.runFrames(20);
    const Stack two = stackOf(stage.draw(), before);
    EXPECT_EQ(two.lines, 2);
    EXPECT_LT(two.widestGap, last.height() / 10) << "a gap of " << two.widestGap << " rows";
    new_DirectionStageEvent(kEntryClear);
    stage.runFrames(2);
}

/// The panel's rim, and not its title, which is paler.
bool isGold(const _sColor8& c) {
    return c.r > 200 && c.g > 160 && c.g < 212 && c.b < 100;
}

/// The lowest row of the lower half that the bottom of a panel's rim crosses, or -1.
int rimFoot(const test::Screenshot& shot) {
    for (int y = shot.height() - 1; y >= shot.height() / 2; --y) {
        if (shot.countIn(300, y, 1060, y + 1, isGold) > 200) {
            return y;
        }
    }
    return -1;
}

// In the forest a line is said as the first prompt comes. The panel that explains the prompt
// stands above it: as it grows past its size in its pop-in, and after, its foot stays clear of
// the line's letters, which keep their place under it.
TEST(DirectionDisplays, APromptsPanelStandsClearAboveTheLineSaidAsItComes) {
    test::DirectedStage stage;
    stage.start(2);
    const std::vector<int> before = whiteByRow(stage.draw());
    new TDirectionFandrell(kSubtitleFile, 4, 0, 150); // We're right behind you!
    stage.runFrames(20);
    const Stack said = stackOf(stage.draw(), before);
    ASSERT_EQ(said.lines, 1);
    ASSERT_TRUE(g_pActionSequence->start(kSequence1_1));
    ASSERT_TRUE(stage.runUntil([] { return g_pActionSequence->instructionShown; }, 100));
    int foot = -1;
    for (int frame = 1; frame <= 20; ++frame) {
        stage.runFrames(1);
        const test::Screenshot shot = stage.draw();
        if (frame == 8) { // the pop-in at its largest
            shot.savePng(::testing::TempDir() + "direction_instruction_over_a_line.png");
        }
        foot = std::max(foot, rimFoot(shot));
        EXPECT_EQ(stackOf(shot, before).lowestLine, said.lowestLine) << "frame " << frame;
    }
    // The letters' black rims reach a couple of rows above their white.
    ASSERT_GT(foot, 0) << "no panel in the lower half";
    EXPECT_LT(foot + 3, said.lowestLine) << "the panel reaches row " << foot
                                         << ", the line's letters begin at row " << said.lowestLine;
}

TEST(DirectionDisplays, TheFirstPromptExplainsItselfAndShowsItsArrows) {
    test::DirectedStage stage;
    stage.start(2);
    ASSERT_TRUE(g_pActionSequence->start(kSequence1_1));
    ASSERT_TRUE(stage.runUntil([] { return g_pActionSequence->instructionShown; }, 100));
    stage.runFrames(30);
    const test::Screenshot panel = stage.draw();
    panel.savePng(::testing::TempDir() + "direction_instruction.png");
    EXPECT_GT(panel.countIn(280, 520, 1080, 700, isYellow), 500); // its title

    ASSERT_TRUE(stage.runUntil([] { return g_pActionSequence->checkState == kPhaseAnswer; }, 400));
    stage.cabinet.aim(0, 10, 384); // left, as the first arrow asks
    stage.runFrames(20);
    const test::Screenshot arrows = stage.draw();
    arrows.savePng(::testing::TempDir() + "direction_arrows.png");
    EXPECT_GT(arrows.countIn(0, 0, 1360, 768, isYellow), 200); // the time bars
}

TEST(DirectionDisplays, TheTimingPromptShowsItsDialAndBothNeedles) {
    test::DirectedStage stage;
    stage.start(2);
    ASSERT_TRUE(g_pActionSequence->start(kSequence3_2));
    ASSERT_TRUE(stage.runUntil([] { return g_pActionSequence->checkState == kPhaseAnswer; }, 400));
    stage.runFrames(60);
    const test::Screenshot dial = stage.draw();
    dial.savePng(::testing::TempDir() + "direction_dial.png");
    EXPECT_GT(dial.countIn(0, 0, 1360, 768, isWhite), 300); // the dial's rim
}

} // namespace
