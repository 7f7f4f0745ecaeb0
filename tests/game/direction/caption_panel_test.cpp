#include "game/direction/entries.h"
#include "game/direction/items/timed_items.h"
#include "game/direction/prompt/sequence_task.h"
#include "tests/game/direction/directed_stage.h"

#include <string>

#include <gtest/gtest.h>

namespace {

bool isWhite(const _sColor8& c) {
    return c.r > 220 && c.g > 220 && c.b > 220;
}
/// The panel's rim, and not its title, which is paler.
bool isGold(const _sColor8& c) {
    return c.r > 200 && c.g > 160 && c.g < 212 && c.b < 100;
}

/// The first and last rows that the panel's rim crosses from side to side.
std::pair<int, int> rimRows(const test::Screenshot& shot) {
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < shot.height(); ++y) {
        if (shot.countIn(300, y, 1060, y + 1, isGold) > 600) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return {top, bottom};
}

/// The points of a band of rows that are white in `after` and were not in `before`.
int newWhite(const test::Screenshot& before, const test::Screenshot& after, int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < after.width(); ++x) {
            count += isWhite(after.at(x, y)) && !isWhite(before.at(x, y)) ? 1 : 0;
        }
    }
    return count;
}

TEST(CaptionPanel, ALineSaidWhileThePromptExplainsItselfStandsBelowItsPanel) {
    test::DirectedStage stage;
    stage.start(2);
    ASSERT_TRUE(g_pActionSequence->start(kSequence1_1));
    ASSERT_TRUE(stage.runUntil([] { return g_pActionSequence->instructionShown; }, 100));
    stage.runFrames(20); // the panel has popped in
    const test::Screenshot panel = stage.draw();
    panel.savePng(::testing::TempDir() + "caption_panel_alone.png");
    const auto [top, bottom] = rimRows(panel);
    ASSERT_GT(top, 384);
    ASSERT_GT(bottom, top + 100);

    // Said as the panel stands, the line that follows the jeep in the forest.
    new TDirectionFandrell(kSubtitleFile, 2, 0, 150);
    int shown = 0;
    for (const int frames : {10, 10, 20}) {
        stage.runFrames(frames);
        shown += frames;
        const test::Screenshot both = stage.draw();
        both.savePng(::testing::TempDir() + "caption_panel_" + std::to_string(shown) + ".png");
        SCOPED_TRACE("the line up for " + std::to_string(shown) + " frames");
        ASSERT_TRUE(g_pActionSequence->instructionShown);
        // The panel has not moved, and no letter of the line is within its frame.
        EXPECT_EQ(rimRows(both), std::make_pair(top, bottom));
        EXPECT_LT(newWhite(panel, both, top, bottom + 1), 10);
        // The line is up, below the panel.
        EXPECT_GT(newWhite(panel, both, bottom + 1, panel.height()), 300);
    }
}

} // namespace
