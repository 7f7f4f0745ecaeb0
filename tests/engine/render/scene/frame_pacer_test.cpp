/*
 * Checks that frames come at sixty a second whatever the display does, how much of a stall is
 * caught up, and that waiting does not burn processor time. Most pacer tests run on a virtual
 * clock, which moves only when it is advanced or slept on; one uses real time. The last test goes
 * through the engine's own frame loop.
 */
#include "engine/render/scene/frame_pacer.h"
#include "tests/support/graphics.h"

#include <cmath>
#include <ctime>

namespace {

class Pacing : public testing::Test {
protected:
    /// Microseconds that 600 frames of 5 ms take on a display that makes each wait for a blank.
    uint64_t runOnDisplay(double hertz) {
        const uint64_t start = clock.nowMicroseconds();
        pacer.restart();
        for (uint32_t frame = 0; frame < 600; ++frame) {
            clock.advance(5'000);
            if (pacer.waitUntilDue(frame, 1)) {
                // The first blank after now: at 50 Hz and 25,000 microseconds, floor(1.25) + 1 =
                // 2, so the frame is shown at 40,000.
                const double blanks = std::floor(double(clock.nowMicroseconds()) * hertz / 1e6) + 1;
                clock.sleepUntil(uint64_t(std::ceil(blanks * 1e6 / hertz)));
            }
        }
        return clock.nowMicroseconds() - start;
    }

    platform::VirtualClock clock;
    // Must follow the clock it installs and precede the pacer, as members are built in this order.
    platform::ScopedClock inUse{clock};
    FramePacer pacer;
};

TEST_F(Pacing, SixtyFramesASecondAtAnyRefreshRate) {
    for (const double hertz : {50.0, 59.94, 60.0, 75.0, 144.0, 240.0}) {
        EXPECT_NEAR(double(runOnDisplay(hertz)), 10e6, 50e3) << hertz;
    }
}

TEST_F(Pacing, AStallIsMadeUpForByTwelveFramesAtMost) {
    pacer.restart();
    clock.advance(5'000'000);
    for (uint32_t frame = 0; frame < 12; ++frame) {
        // Five seconds are worth 300 frames, but only eleven are skipped; the twelfth is shown and
        // the remaining debt is dropped, so later frames wait again.
        EXPECT_EQ(pacer.waitUntilDue(frame, 1), frame >= 11) << frame;
    }
    EXPECT_LE(clock.nowMicroseconds(), 5'000'000u);
    for (uint32_t frame = 12; frame < 18; ++frame) {
        EXPECT_TRUE(pacer.waitUntilDue(frame, 1));
    }
    EXPECT_GE(clock.nowMicroseconds(), 5'000'000u + 5 * 16'000);
}

TEST(RealTimePacing, TwoSecondsOfFramesAreSpentAsleep) {
    FramePacer pacer;
    const uint64_t start = platform::clock().nowMicroseconds();
    // std::clock counts processor time, so a wait that spins would show up here.
    const std::clock_t busyStart = std::clock();
    pacer.restart();
    for (uint32_t frame = 0; frame < 120; ++frame) {
        pacer.waitUntilDue(frame, 1);
    }
    const double seconds = double(platform::clock().nowMicroseconds() - start) / 1e6;
    const double busy = double(std::clock() - busyStart) / CLOCKS_PER_SEC;
    EXPECT_NEAR(seconds, 2.0, 0.1);
    EXPECT_LT(busy, 0.2);
}

using FrameEnd = test::GraphicsTest;

TEST_F(FrameEnd, TheIntervalAndTheFlagsSetThePace) {
    const auto millisecondsOf = [this](int frames) {
        const uint32_t start = _sSystem::getTime();
        graphics.runFrames(frames);
        return _sSystem::getTime() - start;
    };
    EXPECT_EQ(millisecondsOf(120), 2000u);
    _sSystem::ulIntervalCount = 2;
    // Three frames of two intervals each last 6 / 60 of a second.
    EXPECT_EQ(millisecondsOf(3), 100u);
    _sSystem::setFlag(_sSystem::kFlagNoTimerSleep, true);
    EXPECT_EQ(millisecondsOf(3), 0u);
    // Frames are counted, not intervals: 120 + 3 + 3.
    EXPECT_EQ(_sSystem::ulCount, 126u);
}

} // namespace
