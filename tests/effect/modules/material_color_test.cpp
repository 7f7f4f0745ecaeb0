// What the colour modules leave in their leaf's two colours, against figures worked out by hand
// from their records. Both colours start each frame white.

#include "tests/effect/modules/goal_keys.h"
#include "tests/effect/modules/module_stage.h"

#include <gtest/gtest.h>

namespace {

using namespace test;

// The two modules read different records: 200 takes a colour, the colour it goes into and a blend,
// while 204 takes the record that `channels` builds.
constexpr uint32_t kColorNormal = 200;
constexpr uint32_t kColorGoal = 204;

constexpr int32_t kLeafColor = 0;
constexpr int32_t kSecondColor = 1;
constexpr int32_t kMultiply = 0;
constexpr int32_t kAdd = 1;
constexpr int32_t kSubtract = 2;

const TkColorReal kGrey{0.5f, 0.5f, 0.5f, 1};
const TkColorReal kWhite{1, 1, 1, 1};

// Compares by the channel that differs most, so one bad channel is enough to fail. It returns a
// result with a message and not a bool, so that a failure prints both colours.
testing::AssertionResult sameColor(const TkColorReal& a, const TkColorReal& b) {
    const float worst = std::max(
        {std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b), std::fabs(a.a - b.a)});
    if (worst <= 1e-5f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") is not (" << b.r << ", "
           << b.g << ", " << b.b << ", " << b.a << ")";
}

// Tells whether a module has claimed the leaf colour in this frame, which is not the same as the
// colour having changed: an unknown blend leaves it white and still sets the flag.
bool colorIsSet(const _fdkLeaf& leaf) {
    return (leaf.status().flags & _fdkLeafStatus::kColorSet) != 0;
}

/// A goal of four channels onto the leaf colour, multiplied.
kit::Params channels(const std::vector<kit::Params>& red, const std::vector<kit::Params>& green,
                     const std::vector<kit::Params>& blue, const std::vector<kit::Params>& alpha) {
    // The four key lists come first and may differ in length, as each channel runs its own. The
    // counter, the colour to go into and the blend follow once for all four.
    return {kit::Params::keys(red),
            kit::Params::keys(green),
            kit::Params::keys(blue),
            kit::Params::keys(alpha),
            kMyCounter,
            kLeafColor,
            kMultiply};
}

TEST(MaterialColor, NormalBlendsItsColourIntoTheColourItNames) {
    struct Case {
        const char* what;
        std::vector<kit::Params> modules;
        TkColorReal color, second;
        bool set;
    };
    // The blends start from white and treat alpha like the other channels. Adding grey gives 1 +
    // 0.5 = 1.5 and an alpha of 1 + 1 = 2, and subtracting gives 0.5 and an alpha of 0. Two
    // modules on one leaf work on each other's result, 0.5 * 0.5 = 0.25. A module that goes into
    // the second colour leaves the flag of the first unset.
    const Case cases[] = {
        {"multiplied", {{kGrey, kLeafColor, kMultiply}}, kGrey, kWhite, true},
        {"added, unclamped", {{kGrey, kLeafColor, kAdd}}, {1.5f, 1.5f, 1.5f, 2}, kWhite, true},
        {"subtracted", {{kGrey, kLeafColor, kSubtract}}, {0.5f, 0.5f, 0.5f, 0}, kWhite, true},
        {"by an unknown blend", {{kGrey, kLeafColor, 7}}, kWhite, kWhite, true},
        {"into the second colour", {{kGrey, kSecondColor, kMultiply}}, kWhite, kGrey, false},
        {"twice",
         {{kGrey, kLeafColor, kMultiply}, {kGrey, kLeafColor, kMultiply}},
         {0.25f, 0.25f, 0.25f, 1},
         kWhite,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new stage for each case, so that the leaves and modules of one do not add to the next.
        test::ModuleStage stage;
        kit::EffectLeaf& leaf = stage.branch.addLeaf();
        for (const kit::Params& params : c.modules) {
            leaf.addModule(kColorNormal, params);
        }
        stage.start().run();
        const _fdkLeaf& made = stage.running->leaves().front();
        EXPECT_TRUE(sameColor(made.status().color, c.color));
        EXPECT_TRUE(sameColor(made.status().materialColor, c.second));
        EXPECT_EQ(colorIsSet(made), c.set);
    }
}

TEST(MaterialColor, NormalAppliesOnlyInItsWindowUnlessHeld) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "not held");
        test::ModuleStage stage;
        kit::EffectModule& module =
            stage.branch.addLeaf().addModule(kColorNormal, {kGrey, kLeafColor, kMultiply});
        // The window is frame 0 alone, and the check comes after frame 1. Since the colours begin
        // each frame white, a module that is not held leaves no trace there, neither colour nor
        // flag.
        module.window(0, 0);
        if (held) {
            module.hold();
        }
        test::LoadedEffect& running = stage.start();
        running.run(2);
        EXPECT_TRUE(sameColor(running.leaves().front().status().color, held ? kGrey : kWhite));
        EXPECT_EQ(colorIsSet(running.leaves().front()), held);
    }
}

// Derives from the stage itself, so the tests can use its `branch`, `start` and `running`
// directly. A test adds its modules to the branch before start(), as the effect is loaded there.
class ColorGoal : public test::ModuleStage, public testing::Test {
protected:
    /// The leaf colour after each of `frames` frames.
    std::vector<TkColorReal> colors(const kit::Params& params, int frames) {
        branch.addLeaf().addModule(kColorGoal, params).controlId = 1;
        test::LoadedEffect& running = start();
        std::vector<TkColorReal> result;
        for (int frame = 0; frame < frames; ++frame) {
            // The colour is read after the frame has run, so the first entry is what frame 0
            // leaves: the start value, or the target of a key that takes no time.
            running.run();
            result.push_back(running.leaves().front().status().color);
        }
        return result;
    }
};

void expectColors(const std::vector<TkColorReal>& colors,
                  const std::vector<TkColorReal>& expected) {
    // Stops this helper before it could index past the shorter list; the calling test goes on.
    ASSERT_EQ(colors.size(), expected.size());
    for (size_t frame = 0; frame < colors.size(); ++frame) {
        EXPECT_TRUE(sameColor(colors[frame], expected[frame])) << "frame " << frame;
    }
}

TEST_F(ColorGoal, EachChannelRunsItsOwnKeysFromWhite) {
    // Red is at 0.2 at once; green falls to 0 in 4 frames; blue falls to 0 and rises to 1 again
    // in 2 frames each; alpha halves in 4.
    const kit::Params params =
        channels({goalKey(0.2f, 0)}, {goalKey(0, 4)},
                 {goalKey(0, 2, kGoesOn), goalKey(1, 2, kGoesOn)}, {goalKey(0.5f, 4)});
    // Red, green and alpha hold their targets once they are there. Both of blue's keys go on, so
    // after the second it returns to the first: 1, 0.5, 0, 0.5, 1, and then 0.5 on the way to 0
    // again.
    expectColors(colors(params, 6), {{0.2f, 1, 1, 1},
                                     {0.2f, 0.75f, 0.5f, 0.875f},
                                     {0.2f, 0.5f, 0, 0.75f},
                                     {0.2f, 0.25f, 0.5f, 0.625f},
                                     {0.2f, 0, 1, 0.5f},
                                     {0.2f, 0, 0.5f, 0.5f}});
}

TEST_F(ColorGoal, AChannelWhoseKeysTakeNoTimeStopsAloneAtItsFirstTarget) {
    // Both of red's keys last 0 frames and both go on, so following them would never use up any
    // time. Red rests at 0.2 and does not reach 0.4, while green goes on falling by 0.25 a frame.
    const kit::Params params = channels({goalKey(0.2f, 0, kGoesOn), goalKey(0.4f, 0, kGoesOn)},
                                        {goalKey(0, 4)}, {goalKey(1, 4)}, {goalKey(1, 4)});
    expectColors(colors(params, 3), {{0.2f, 1, 1, 1}, {0.2f, 0.75f, 1, 1}, {0.2f, 0.5f, 1, 1}});
}

TEST_F(ColorGoal, AJumpMovesTheChannelsThatItsLowBitsNameToTheKeyOfItsHighHalf) {
    // Every channel heads for 0.5 in 10 frames: 0.9 at frame 2. Then red and alpha jump to key 2,
    // from 0.9 to 0 in 2 frames; green and blue go on.
    const std::vector<kit::Params> keys = {goalKey(0.5f, 10), goalKey(0.5f, 10), goalKey(0, 2)};
    branch.addLeaf().addModule(kColorGoal, channels(keys, keys, keys, keys)).controlId = 1;
    test::LoadedEffect& running = start();
    running.run(3);
    // The high half of 0x20009 is 2, the third key counted from 0. The low bits are 9 = 1 + 8,
    // bits 0 and 3, which are red and alpha; bits 1 and 2 would be green and blue. The call
    // reaches the module by its control id of 1.
    running.trunk.SetMomentumControlId(-1, 1, 1, 0x20009);
    running.run();
    // The jump takes its first step in the same frame: red and alpha go halfway from 0.9 to 0,
    // which is 0.45, while green and blue take their usual 0.05 to 0.85.
    EXPECT_TRUE(sameColor(running.leaves().front().status().color, {0.45f, 0.85f, 0.85f, 0.45f}));
    running.run();
    EXPECT_TRUE(sameColor(running.leaves().front().status().color, {0, 0.8f, 0.8f, 0}));
}

TEST_F(ColorGoal, SetToAFrameItStartsAgainFromWhite) {
    // Two frames of 4 toward 0 after the jump to frame 1 (its own frame, then a paused one):
    // 0.75, where going on would have given 0.25.
    const kit::Params params =
        channels({goalKey(0, 4)}, {goalKey(1, 4)}, {goalKey(1, 4)}, {goalKey(1, 4)});
    branch.addLeaf().addModule(kColorGoal, params);
    test::LoadedEffect& running = start();
    running.run(3);
    // No frame is run between this and the check, so setFrame itself has to bring the leaf and its
    // colour to the new time. Before it, red stood at 0.5.
    running.trunk.setFrame(1);
    EXPECT_TRUE(sameColor(running.leaves().front().status().color, {0.75f, 1, 1, 1}));
}

} // namespace
