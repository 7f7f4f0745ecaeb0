#include "game/player/ride/course_speed.h"

#include <gtest/gtest.h>

namespace {

TEST(CourseSpeed, TheUnitSpeedAdvancesOneCourseFramePerFrame) {
    CourseSpeed speed;
    speed.rampTo(CourseSpeed::kUnitsPerFrame, 0); // no ramp: there on the next frame
    speed.advance();
    EXPECT_FLOAT_EQ(speed.value(), 1);
    speed.advance();
    EXPECT_FLOAT_EQ(speed.value(), 1);
}

TEST(CourseSpeed, ARampIsLinearAndSnapsWithinTwoStepsOfItsTarget) {
    CourseSpeed speed;
    speed.rampTo(216, 10);
    std::vector<float> values;
    for (int frame = 0; frame < 12; ++frame) {
        speed.advance();
        values.push_back(speed.value());
    }
    EXPECT_NEAR(values[0], 0.1f, 1e-6f);
    EXPECT_NEAR(values[7], 0.8f, 1e-6f);
    // At 0.9 the last step is less than two steps away, so it lands on the target.
    EXPECT_FLOAT_EQ(values[8], 1);
    EXPECT_FLOAT_EQ(values[11], 1);
}

TEST(CourseSpeed, AHaltDuringASlowingRampEndsItAtTheTargetInsteadOfRacingBackwards) {
    CourseSpeed speed;
    speed.rampTo(432, 0);
    speed.advance();
    speed.rampTo(216, 100); // slowing from 2 to 1 course frames a frame
    speed.advance();
    ASSERT_LT(speed.value(), 2);
    speed.halt(); // as the stage manager's reset does
    for (int frame = 0; frame < 200; ++frame) {
        speed.advance();
        ASSERT_GE(speed.value(), 0) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(speed.value(), 1);
}

} // namespace
