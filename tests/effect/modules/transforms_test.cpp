// What the translate, rotate and scale modules do to their leaf, against figures worked out by
// hand from their records. An angle is a whole number of 65536ths of a turn: trunc(degrees *
// 182.04445).

#include "tests/effect/modules/goal_keys.h"
#include "tests/effect/modules/module_stage.h"
#include "tests/support/near.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace test;

using Vec3 = _sVector3d;

constexpr uint32_t kTranslateNormal = 0;
constexpr uint32_t kRotateAccel = 22;
constexpr uint32_t kRotateRandomAccel = 25;
constexpr uint32_t kRotateGoal = 28;
constexpr uint32_t kScaleGoal = 48;

kit::Params goals(const std::vector<kit::Params>& keys, int32_t counter = kMyCounter) {
    return {kit::Params::keys(keys), counter};
}

WdMatrix turnedAboutY(int32_t angle) {
    WdMatrix m;
    WdMatrixRotateY(&m, angle);
    return m;
}

Vec3 factors(const WdMatrix& m) {
    return {m(0, 0), m(1, 1), m(2, 2)};
}

/// One module on one leaf. `before` runs ahead of each frame; `after` looks at the leaf after it.
struct Play {
    uint32_t id;
    kit::Params params;
    std::vector<float> steps;
    float start = 0;

    void operator()(
        const std::function<void(const _fdkLeaf&, size_t frame)>& after,
        const std::function<void(FdkTrunk&)>& before = [](FdkTrunk&) {}) const {
        test::ModuleStage stage;
        stage.branch.addLeaf().addModule(id, params).window(start).controlId = 1;
        test::LoadedEffect& running = stage.start();
        for (size_t frame = 0; frame < steps.size(); ++frame) {
            before(running.trunk);
            running.run(1, steps[frame]);
            after(running.leaves().front(), frame);
        }
    }
};

TEST(Transforms, TranslateNormalMovesByItsVectorTimesTheStepAsItsTypeSays) {
    // The trunk stands at (5, 0, 0), turned a quarter about Y, which takes z to x.
    WdMatrix trunk;
    WdMatrixTranslateX(&trunk, 5);
    WdMatrixRotateY(&trunk, 16384);
    struct Case {
        int32_t type;
        float step;
        Vec3 expected;
    };
    const Case cases[] = {
        {0, 2, {7, 0, 0}},                          // along the leaf's own z, which is x
        {0, 0.5f, {5.5f, 0, 0}}, {1, 2, {5, 0, 2}}, // added in the world
        {1, 0, {5, 0, 0}},       {2, 2, {0, 0, 2}}, // the place itself
        {2, 1, {0, 0, 1}},       {3, 2, {5, 0, 0}}, // no camera, no move
        {5, 2, {5, 0, 0}},                          // moves at draw time, which is nothing
        {6, 2, {5, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " step " << c.step);
        Play{kTranslateNormal, {Vec3{0, 0, 1}, c.type, -1}, {c.step}}(
            [&](const _fdkLeaf& leaf, size_t) {
                EXPECT_TRUE(test::near(leaf.matrix().translation(), c.expected));
            },
            [&](FdkTrunk& running) { running.status().matrix = trunk; });
    }
}

TEST(Transforms, AHeldTranslateNormalTakesTheStepOfEachFrameAfterItsWindow) {
    test::ModuleStage stage;
    stage.branch.addLeaf().addModule(kTranslateNormal, {Vec3{0, 1, 0}, 1, -1}).window(0, 0).hold();
    test::LoadedEffect& running = stage.start();
    const float steps[] = {1, 2, 0.5f};
    const float heights[] = {1, 2, 0.5f};
    for (int frame = 0; frame < 3; ++frame) {
        running.run(1, steps[frame]);
        EXPECT_EQ(running.leaves().front().matrix().translation().y, heights[frame]) << frame;
    }
}

TEST(Transforms, RotateRandomAccelScalesItsIncrementsByTheStepOnceMore) {
    // a = 10 degrees a frame squared about Y, a range of one number. Each frame adds the whole
    // angle of the increment of the frame before: a * ((c + s)^2 - c^2) / 2, times s for id 25.
    // At a step of 1: increments of 5, 15, 25 degrees: angles 910, 910 + 2730, + 4551.
    // At a step of 2, id 25: 40 and 120 degrees: 7281, + 21845; id 22: 20 and 60: 3640, + 10922.
    // At a step of 0.5, id 25: 0.625 and 1.875: 113, + 341; id 22: 1.25 and 3.75: 227, + 682.
    // On the branch's clock from frame 2, the window opens at a * 2 * 2 / 2 = 20 degrees.
    struct Case {
        uint32_t id;
        int32_t counter;
        float step;
        float start;
        std::vector<int32_t> angles;
    };
    const Case cases[] = {
        {kRotateRandomAccel, kMyCounter, 1, 0, {0, 910, 3640, 8191}},
        {kRotateAccel, kMyCounter, 1, 0, {0, 910, 3640, 8191}},
        {kRotateRandomAccel, kMyCounter, 2, 0, {0, 7281, 29126}},
        {kRotateAccel, kMyCounter, 2, 0, {0, 3640, 14562}},
        {kRotateRandomAccel, kMyCounter, 0.5f, 0, {0, 113, 454}},
        {kRotateAccel, kMyCounter, 0.5f, 0, {0, 227, 909}},
        {kRotateRandomAccel, kBranchCounter, 1, 2, {0, 0, 3640, 8191}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " step " << c.step);
        const Vec3 a{0, 10, 0};
        const kit::Params params =
            c.id == kRotateAccel ? kit::Params{a, c.counter} : kit::Params{a, a, 0, c.counter};
        const std::vector<float> steps(c.angles.size(), c.step);
        Play{c.id, params, steps, c.start}([&](const _fdkLeaf& leaf, size_t frame) {
            EXPECT_TRUE(test::near(leaf.matrix(), turnedAboutY(c.angles[frame]), 1e-6f))
                << "frame " << frame;
        });
    }
}

TEST(Transforms, RotateGoalTurnsFromNoneTowardItsKeysFromTheCounterAtItsWindow) {
    // 90 degrees about Y in 10 frames of key time: 9 degrees (1638) a frame at a step of 1, 18
    // (3276) and 36 (6553) at a step of 2, then 90 (16384) for good. Opened at frame 3 on the
    // branch's clock, the key has used 3 frames already: 27 degrees (4915), then 36.
    const kit::Params toQuarter = goals({goalKey({0, 90, 0}, 10)});
    struct Case {
        const char* what;
        kit::Params params;
        float step;
        float start;
        std::vector<int32_t> angles;
    };
    const Case cases[] = {
        {"at a step of 1", toQuarter, 1, 0, {0, 1638, 3276, 4915, 6553, 8192}},
        {"at a step of 2", toQuarter, 2, 0, {0, 3276, 6553, 9830, 13107, 16384, 16384}},
        {"on the branch's clock",
         goals({goalKey({0, 90, 0}, 10)}, kBranchCounter),
         1,
         3,
         {0, 0, 0, 4915, 6553}},
        {"on its own clock", toQuarter, 1, 3, {0, 0, 0, 0, 1638}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<float> steps(c.angles.size(), c.step);
        Play{kRotateGoal, c.params, steps, c.start}([&](const _fdkLeaf& leaf, size_t frame) {
            EXPECT_TRUE(test::near(leaf.matrix(), turnedAboutY(c.angles[frame]), 1e-6f))
                << "frame " << frame;
        });
    }
}

/// Six frames of a goal module toward (0, 90, 0) or (2, 2, 2) in 10 frames, then set to frame 2:
/// a step of 2 and a paused step. Answers the leaf's matrix.
WdMatrix setToFrameTwo(uint32_t id, const Vec3& target) {
    test::ModuleStage stage;
    stage.branch.addLeaf().addModule(id, goals({goalKey(target, 10)}));
    test::LoadedEffect& running = stage.start();
    running.run(6);
    running.trunk.setFrame(2);
    return running.leaves().front().matrix();
}

TEST(Transforms, GoalsThatAreSetToAFrameStartAgainFromTheirFirstKey) {
    // From key 0 again: 2 frames of 10, so 18 degrees (3276) and a factor of 1.2. Going on from
    // where they were, they would stand at 7 frames of 10.
    EXPECT_TRUE(test::near(setToFrameTwo(kRotateGoal, {0, 90, 0}), turnedAboutY(3276), 1e-6f));
    EXPECT_TRUE(test::near(factors(setToFrameTwo(kScaleGoal, {2, 2, 2})), {1.2f, 1.2f, 1.2f}));
}

TEST(Transforms, ScaleGoalGrowsFromOneByEachEasing) {
    // At frame 5 of 10 toward 2: the share f = 0.5 eases as below, and the factor is 1 + eased f.
    struct Case {
        const char* what;
        int32_t interpolation;
        float power;
        int32_t ease;
        float expected;
    };
    const Case cases[] = {
        {"linear", kLinear, 1, 0, 1.5f},
        {"sine out: sin 45", kSine, 1, 0, 1.7071068f},
        {"sine in: 1 - cos 45", kSine, 1, 1, 1.2928932f},
        {"power in: f cubed", kPower, 3, 1, 1.125f},
        {"power out: 1 - (1 - f) cubed", kPower, 3, 0, 1.875f},
        {"an unknown easing stays at the start", 5, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const kit::Params key = goalKey({2, 2, 2}, 10, kHolds, c.interpolation, c.power, c.ease);
        Play{kScaleGoal, goals({key}),
             std::vector<float>(6, 1)}([&](const _fdkLeaf& leaf, size_t frame) {
            if (frame == 5) {
                EXPECT_TRUE(test::near(factors(leaf.matrix()),
                                       Vec3(c.expected, c.expected, c.expected), 1e-5f));
            }
        });
    }
}

TEST(Transforms, ScaleGoalsChainTheirKeysHoldOrComeRound) {
    // Each key starts from the last one's target; from the first, at 1.
    struct Case {
        const char* what;
        std::vector<kit::Params> keys;
        std::vector<float> steps;
        std::vector<Vec3> expected;
    };
    const Case cases[] = {
        {"each channel toward its own target",
         {goalKey({3, 2, 0.5f}, 10)},
         {1, 1, 1, 1, 1, 1},
         {{1, 1, 1},
          {1.2f, 1.1f, 0.95f},
          {1.4f, 1.2f, 0.9f},
          {1.6f, 1.3f, 0.85f},
          {1.8f, 1.4f, 0.8f},
          {2, 1.5f, 0.75f}}},
        {"key time follows the step",
         {goalKey({3, 2, 0.5f}, 10)},
         {2, 2, 2},
         {{1, 1, 1}, {1.4f, 1.2f, 0.9f}, {1.8f, 1.4f, 0.8f}}},
        {"a key without a duration is there at once",
         {goalKey({2, 2, 2}, 0)},
         {1, 1},
         {{2, 2, 2}, {2, 2, 2}}},
        {"two keys that go on come round to the first",
         {goalKey({2, 2, 2}, 2, kGoesOn), goalKey({4, 4, 4}, 2, kGoesOn)},
         {1, 1, 1, 1, 1, 1, 1},
         {{1, 1, 1}, {1.5f, 1.5f, 1.5f}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {3, 3, 3}, {2, 2, 2}}},
        {"a last key that holds ends the chain",
         {goalKey({2, 2, 2}, 2, kGoesOn), goalKey({4, 4, 4}, 2, kHolds)},
         {1, 1, 1, 1, 1, 1},
         {{1, 1, 1}, {1.5f, 1.5f, 1.5f}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {4, 4, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play{kScaleGoal, goals(c.keys), c.steps}([&](const _fdkLeaf& leaf, size_t frame) {
            EXPECT_TRUE(test::near(factors(leaf.matrix()), c.expected[frame], 1e-5f))
                << "frame " << frame;
        });
    }
}

TEST(Transforms, AScaleGoalJumpsToAKeyFromWhereItIsWithTheKeysWholeDuration) {
    // Frame 4 of 10 toward 2 stands at 1.4; key 1 then runs from there to 4 in 4 frames.
    const kit::Params keys =
        goals({goalKey({2, 2, 2}, 10, kHolds, kLinear, 1, 0, 1), goalKey({4, 4, 4}, 4)});
    struct Case {
        const char* what;
        int32_t a, b;
        std::vector<float> after; // frames 5 to 8
    };
    const Case cases[] = {
        {"to key 1", 1, 1, {2.05f, 2.7f, 3.35f, 4}},
        {"to the key's own jump index", 0, 0, {2.05f, 2.7f, 3.35f, 4}},
        {"to a key that is not there", 1, 5, {1.5f, 1.6f, 1.7f, 1.8f}},
        {"by an unknown call", 2, 1, {1.5f, 1.6f, 1.7f, 1.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play{kScaleGoal, keys, std::vector<float>(9, 1)}(
            [&](const _fdkLeaf& leaf, size_t frame) {
                if (frame >= 5) {
                    EXPECT_NEAR(factors(leaf.matrix()).x, c.after[frame - 5], 1e-5f) << frame;
                }
            },
            [&, frame = 0](FdkTrunk& running) mutable {
                if (frame++ == 5) {
                    running.SetMomentumControlId(-1, 1, c.a, c.b);
                }
            });
    }
}

} // namespace
