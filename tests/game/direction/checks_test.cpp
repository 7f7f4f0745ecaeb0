/*
 * Plays prompt checks through their answer phase and compares their state frame by frame or press
 * by press. The timing check is created and stepped directly, while the rapid and direction checks
 * belong to a sequence started on a stage, which must first run until it accepts answers. In the
 * per-player arrays, index 0 is the first player and index 1 the second.
 */
#include "game/direction/items/timed_items.h"
#include "game/direction/prompt/direction_check.h"
#include "game/direction/prompt/rapid_check.h"
#include "game/direction/prompt/sequence_task.h"
#include "game/direction/prompt/timing_check.h"
#include "tests/game/direction/directed_stage.h"
#include "tests/game/object/fixtures.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Must name a set for which create() makes a timing check, because the test casts the result
// without checking its type.
constexpr int32_t kFirstTimingSet = 4;

TEST(TimingCheck, AnUnstoppedMarkerPassesTheMarkLateAndEndsBeyondIt) {
    test::DirectedStage stage;
    stage.start(2);
    auto check = hvzActionSqBase::create(kFirstTimingSet);
    auto& timing = static_cast<hvzActionSq_Tim&>(*check);
    // The figures below, such as 120 * 119 and the 109th step, hold only for this window.
    ASSERT_EQ(timing.answerWindow, 120) << "at this difficulty";
    while (timing.phase == kPhaseWait) {
        timing.calc();
    }
    const float acceleration = timing.acceleration;
    // The marker travels from -180 to 40, which is 220. After 120 steps it has moved acceleration
    // * 120 * 119 / 2, hence 440 / (120 * 119).
    EXPECT_FLOAT_EQ(acceleration, 440.0f / (120 * 119));
    int passedIn = 0;
    for (int n = 1; timing.phase == kPhaseAnswer; ++n) {
        timing.calc();
        // The first step moves nothing, as n * (n - 1) is 0 for n = 1; the speed builds up from
        // there.
        const float expected = -180 + acceleration * float(n * (n - 1)) / 2;
        EXPECT_NEAR(timing.angle[0], expected, 0.01f) << n;
        EXPECT_EQ(timing.angle[1], timing.angle[0]);
        if (passedIn == 0 && timing.angle[0] > 0) {
            passedIn = n;
        }
    }
    // After 108 steps the marker stands at about -1.97, and after 109 at about 1.36, the first
    // angle above 0.
    EXPECT_EQ(passedIn, 109);
    EXPECT_NEAR(timing.angle[0], 40, 0.5f);
    EXPECT_FALSE(timing.isSuccess(kSide1P));
    EXPECT_FALSE(timing.done[0]);
}

TEST(RapidCheck, ALonePlayersSeventeenthPressFillsTheFirstRapidGauge) {
    test::DirectedStage stage;
    stage.start(1);
    hvzActionSq* task = stage.startSequence(kSequence1_2);
    ASSERT_NE(task, nullptr);
    ASSERT_TRUE(stage.runUntil([] { return g_pActionSequence->checkState == kPhaseAnswer; }, 2000));
    auto& rapid = static_cast<hvzActionSq_Ren&>(*task->check);
    for (int press = 1; press <= 17; ++press) {
        stage.pressStart(0);
        // Sixteen presses make 96; the seventeenth would make 102, but the gauge stops at 100 and
        // the check is done.
        EXPECT_EQ(rapid.gauge[0], press < 17 ? 6 * press : 100) << press;
        EXPECT_EQ(rapid.done[0], press == 17);
    }
    EXPECT_EQ(rapid.gauge[1], 0);
}

TEST(DirectionCheck, AnAimMustStayFarEnoughForThreeFrames) {
    EXPECT_EQ(hvzActionSq_Dir::checkPower(0.26f), 0);
    EXPECT_EQ(hvzActionSq_Dir::checkPower(0.2666667f), 1);
    EXPECT_EQ(hvzActionSq_Dir::checkPower(0.8f), 2);
    EXPECT_EQ(hvzActionSq_Dir::checkPower(0.81f), 3);
    // NaN fails every ordered comparison, so a chain of upper limits alone would let it fall
    // through to the strongest power. It must count as none.
    EXPECT_EQ(hvzActionSq_Dir::checkPower(NAN), 0);

    test::DirectedStage stage;
    stage.start(2);
    hvzActionSq* task = stage.startSequence(kSequence1_1); // its first arrow points left
    ASSERT_NE(task, nullptr);
    ASSERT_TRUE(stage.runUntil([] { return g_pActionSequence->checkState == kPhaseAnswer; }, 400));
    auto& check = static_cast<hvzActionSq_Dir&>(*task->check);
    // Far left for two frames, short of it for one: the count starts again.
    for (const bool far : {true, true, false, true, true}) {
        // 300 is still on the left side but not far enough out, so it breaks the run just as
        // letting go would.
        stage.cabinet.aim(0, far ? 10 : 300, 384);
        stage.runFrames(1);
        EXPECT_FALSE(check.done[0]);
    }
    // The aim is still far left from the loop's last turn. After the break the count went 1, 2,
    // and this frame makes it 3.
    stage.runFrames(1);
    EXPECT_TRUE(check.done[0]);
    EXPECT_EQ(check.power[0], 3);
    EXPECT_GT(check.reactionFrames[0], 0);
    // Aiming to the wrong side never counts.
    stage.cabinet.aim(1, 1350, 384);
    // Ten frames are well over the three needed, so only the side can be keeping this player from
    // success.
    stage.runFrames(10);
    EXPECT_FALSE(check.done[1]);
    EXPECT_EQ(check.power[1], 0);
}

} // namespace
