#include "game/direction/prompt/prompt_types.h"
#include "tests/game/core/picture_looks.h"
#include "tests/game/direction/directed_stage.h"

#include <gtest/gtest.h>

namespace {

/// Rectangles of the picture, in pixels from its top left corner.
struct Box {
    int left;
    int top;
    int right;
    int bottom;
};
/// The two life gauges, frames and all.
constexpr Box kGauges[] = {{87, 35, 573, 73}, {787, 35, 1273, 73}};
/// The inner ends of their bars, next to the middle of the screen, where a full bar ends.
constexpr Box kInnerEnds[] = {{480, 44, 560, 64}, {800, 44, 880, 64}};
/// The middle of the top of the screen, below the bars, where the sign stands.
constexpr Box kUnderTheBars = {440, 76, 920, 180};

bool isLime(const _sColor8& c) {
    return c.g > 150 && c.g > c.b + 60 && c.r > 90 && c.r < 200;
}
/// The sign's lemon and orange.
bool isWarm(const _sColor8& c) {
    return c.r > 220 && c.g > 120 && c.b < 110;
}

int count(const test::Screenshot& shot, const Box& box, bool (*holds)(const _sColor8&)) {
    return shot.countIn(box.left, box.top, box.right, box.bottom, holds);
}

// The caution sign, which stands while a prompt draws near, leaves both life gauges whole in view:
// nothing of it stands on them, and the inner ends of their bars show as they do without it.
TEST(CautionSign, LeavesBothLifeGaugesInView) {
    test::DirectedStage stage;
    stage.start(2);
    stage.runFrames(2);
    const test::Screenshot without = stage.draw();
    ASSERT_TRUE(g_pActionSequence->start(kSequenceCaution));
    stage.runFrames(10); // steady for its first frames, before it blinks
    const test::Screenshot with = stage.draw();
    test::keepScreenshot(with, "caution_sign");

    EXPECT_GT(count(with, kUnderTheBars, isWarm), 10000);
    for (const Box& gauge : kGauges) {
        EXPECT_EQ(count(without, gauge, isWarm), 0) << gauge.left;
        EXPECT_LT(count(with, gauge, isWarm), 20) << gauge.left;
    }
    for (const Box& end : kInnerEnds) {
        const int bar = count(without, end, isLime);
        ASSERT_GT(bar, 1000) << end.left;
        EXPECT_GT(count(with, end, isLime), bar * 9 / 10) << end.left;
    }
}

} // namespace
