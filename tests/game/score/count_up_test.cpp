#include "game/score/screens/count_up.h"
#include "game/sound/requesters.h"
#include "tests/game/sound/sound_fixture.h"
#include "tests/support/run_directory.h"

namespace {

class CountUpSound : public test::SoundTest {
protected:
    void SetUp() override { start(std::string(test::runDirectory()) + "/data"); }

    static int64_t requests() { return hvzSound_getRequestCount(SoundRequester::Other); }

    /// Counts to the target over the frames, and then waits as a board does between its steps.
    static void countTo(CountUp& pace, int32_t target, int32_t frames, int32_t& shown) {
        do {
            pace.beginFrame();
            pace.count(shown, target, frames);
            pace.endFrame();
            run(1);
        } while (!pace.isDue(frames));
        pace.nextStep();
    }
};

// A number that moves only every few frames is still being counted in between: the tick goes on
// through the whole count, starts once, and ends with it.
TEST_F(CountUpSound, TicksOnceForAsLongAsTheNumbersMove) {
    const struct {
        int32_t target;
        int32_t frames;
        int64_t starts;
    } kCases[] = {
        {1500, 60, 1}, // More than one a frame.
        {25, 60, 1},   // One in two or three frames.
        {0, 60, 0},    // Nothing moves.
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.target);
        CountUp pace;
        int32_t shown = 0;
        const int64_t before = requests();
        countTo(pace, c.target, c.frames, shown);
        EXPECT_EQ(shown, c.target);
        EXPECT_EQ(requests() - before, c.starts);
        const int64_t during = requests();
        for (int32_t frame = 0; frame < 10; ++frame) {
            pace.beginFrame();
            pace.endFrame();
        }
        EXPECT_EQ(requests(), during);
        EXPECT_LT(settled().peak, kInaudible);
    }
}

} // namespace
