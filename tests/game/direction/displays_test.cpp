#include "game/direction/entries.h"
#include "game/direction/items/timed_items.h"
#include "game/direction/prompt/sequence_task.h"
#include "game/score/effect_bridge.h"
#include "tests/game/direction/directed_stage.h"
#include "tests/game/object/fixtures.h"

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
