// What the senders hand on, worked out by hand from their records. Each case names the frame's
// numbers: the step, the counter c, and the value sent.

#include "engine/math/random.h"
#include "tests/effect/kernel/test_modules.h"
#include "tests/effect/modules/goal_keys.h"
#include "tests/effect/modules/module_stage.h"

#include <map>
#include <optional>

#include <gtest/gtest.h>

namespace {

using namespace test;

using Heard = std::optional<float>;
constexpr Heard kNothing = std::nullopt;

constexpr uint32_t kNormal = 700;
constexpr uint32_t kRandomNormal = 704;
constexpr uint32_t kRandomAccel = 706;
constexpr uint32_t kAddGoal = 709;
constexpr uint32_t kSpline = 710;
constexpr uint32_t kEqualSpace = 712;

constexpr int32_t kByModuleTime = 0;
constexpr int32_t kByBranchTime = 1;
constexpr int32_t kEveryFrame = 3;
constexpr int32_t kNoClamp = 0;
constexpr int32_t kClamp = 1;
constexpr int32_t kWrap = 2;

/// Writes down, each frame, what its parameter 0 was sent in that frame, by its leaf's number.
struct Listener : test::ModuleOf<Listener, 9100> {
    static inline std::map<uint32_t, std::vector<Heard>> heard;

    using ModuleOf::ModuleOf;

    void SetExternControlParam(uint32_t parameter, float value) override {
        if (parameter == 0) {
            sum_ = sum_.value_or(0) + value;
        }
    }
    void Exec(WdMatrix*, float) override { heard[leaf_->serial].push_back(sum_); }
    void ClearExternControlParam() override { sum_.reset(); }

    Heard sum_;
};

/// A sender's record: the target list, parameter 0 alone, and then `rest`.
kit::Params sending(const kit::Params& rest) {
    return kit::Params{kit::Params::keys({0u})}.append(rest);
}

/// A spline key: duration, value, tension, continuity, bias, ease in and out.
kit::Params splineKey(float duration, float value) {
    return {duration, value, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
}

class SendParam : public test::ModuleStage, public testing::Test {
protected:
    SendParam() {
        modules.AttachMomentum(Listener::SetUp, Listener::GetId);
        Listener::heard.clear();
    }

    kit::EffectModule& addSender(uint32_t id, const kit::Params& rest) {
        return leaf.addModule(id, sending(rest));
    }
    /// Runs a frame at each step and answers what the first leaf heard.
    std::vector<Heard> hear(const std::vector<float>& steps) {
        leaf.addModule(Listener::kId);
        test::LoadedEffect& running = start();
        for (const float step : steps) {
            running.run(1, step);
        }
        return Listener::heard[0];
    }

    kit::EffectLeaf& leaf = branch.addLeaf();
};

void expectHeard(const std::vector<Heard>& heard, const std::vector<Heard>& expected,
                 float tolerance = 1e-5f) {
    ASSERT_EQ(heard.size(), expected.size());
    for (size_t frame = 0; frame < heard.size(); ++frame) {
        ASSERT_EQ(heard[frame].has_value(), expected[frame].has_value()) << "frame " << frame;
        if (heard[frame]) {
            EXPECT_NEAR(*heard[frame], *expected[frame], tolerance) << "frame " << frame;
        }
    }
}

struct Case {
    const char* what;
    uint32_t id;
    kit::Params rest;
    std::vector<float> steps;
    std::vector<Heard> expected;
    float start = 0, end = -1;
    bool hold = false;
    float tolerance = 1e-5f;
};

void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Listener::heard.clear();
        test::ModuleStage stage;
        stage.modules.AttachMomentum(Listener::SetUp, Listener::GetId);
        kit::EffectLeaf& leaf = stage.branch.addLeaf();
        kit::EffectModule& sender = leaf.addModule(c.id, sending(c.rest)).window(c.start, c.end);
        if (c.hold) {
            sender.hold();
        }
        leaf.addModule(Listener::kId);
        test::LoadedEffect& running = stage.start();
        for (const float step : c.steps) {
            running.run(1, step);
        }
        expectHeard(Listener::heard[0], c.expected, c.tolerance);
    }
}

TEST_F(SendParam, NormalRandomNormalAndEqualSpaceSendTheirNumberTimesTheStep) {
    // Table entries 0 and 2 are 6 and 80: a draw of 0 to 256 takes the entry itself.
    runCases({
        {"normal 2 at steps 1, 0.5, 0 and 2", kNormal, {2.0f}, {1, 0.5f, 0, 2}, {2, 1, 0, 4}},
        {"a window of two frames ends the sending",
         kNormal,
         {2.0f},
         {1, 1, 1},
         {2, 2, kNothing},
         0,
         1},
        {"a held normal goes on with the step of each frame",
         kNormal,
         {2.0f},
         {1, 1, 2, 0.5f},
         {2, 2, 4, 1},
         0,
         1,
         true},
        {"random by module time draws entry 0 once",
         kRandomNormal,
         {0.0f, 256.0f, kByModuleTime},
         {1, 2, 2},
         {6, 12, 12}},
        {"random by branch time from frame 2 draws entry 2",
         kRandomNormal,
         {0.0f, 256.0f, kByBranchTime},
         {1, 1, 1, 2},
         {kNothing, kNothing, 80, 160},
         2},
        {"equal space of a leaf alone sends the middle",
         kEqualSpace,
         {0.0f, 90.0f},
         {1, 2},
         {45, 90}},
    });
}

TEST_F(SendParam, EqualSpaceSpreadsTheLeavesOfAnEmissionEvenly) {
    leaf.count(4);
    addSender(kEqualSpace, {0.0f, 90.0f});
    hear({2});
    EXPECT_EQ(Listener::heard, (std::map<uint32_t, std::vector<Heard>>{
                                   {0, {0}}, {1, {60}}, {2, {120}}, {3, {180}}}));
}

TEST_F(SendParam, RandomAccelSumsItsIncrementsAFrameLateAndClampsWhatItSends) {
    // A = 2 (a range of one number): V at counter c is c * c, reached by the increment
    // A * ((c + s)^2 - c^2) / 2 of the frame before. Counter kind 1 starts at once from c * c.
    const kit::Params fixed{2.0f, 2.0f, kByModuleTime};
    const auto accel = [&](int32_t counter, int32_t clamp) {
        return kit::Params{fixed}.append({counter, clamp, 0.0f, 10.0f});
    };
    runCases({
        {"at a step of 1", kRandomAccel, accel(kMyCounter, kNoClamp), {1, 1, 1, 1}, {0, 1, 4, 9}},
        {"at a step of 2, the increments are not scaled again",
         kRandomAccel,
         accel(kMyCounter, kNoClamp),
         {2, 2, 2, 2},
         {0, 4, 16, 36}},
        {"on the branch's clock from frame 3",
         kRandomAccel,
         accel(kBranchCounter, kNoClamp),
         {1, 1, 1, 1, 1},
         {kNothing, kNothing, kNothing, 9, 16},
         3},
        {"clamped to 0..10",
         kRandomAccel,
         accel(kMyCounter, kClamp),
         {1, 1, 1, 1, 1, 1},
         {0, 1, 4, 9, 10, 10}},
        {"wrapped into 0..10",
         kRandomAccel,
         accel(kMyCounter, kWrap),
         {1, 1, 1, 1, 1, 1},
         {0, 1, 4, 9, 6, 5}},
    });
}

TEST_F(SendParam, RandomKindThreeDrawsAgainEachFrameAndRandomAccelTwiceInItsFirst) {
    // The emission's chance takes the generator's first number, u[0].
    _sRandom::initRandMT(_sRandom::kDefaultSeed);
    float u[5];
    for (float& draw : u) {
        draw = _sRandom::getRandMT_F32();
    }
    _sRandom::initRandMT(_sRandom::kDefaultSeed);
    // Normal: u1 at the window's first frame, then a new draw each frame from the second one on
    // whose step is not 0.
    runCases({{"random normal",
               kRandomNormal,
               {0.0f, 1.0f, kEveryFrame},
               {1, 2, 0, 1},
               {u[1], 2 * u[2], 0, u[3]}}});
    _sRandom::initRandMT(_sRandom::kDefaultSeed);
    // Accel: u1 at the first frame and u2 straight after it; each frame's draw makes the increment
    // that the next one adds: u2 * (1 - 0) / 2, then u3 * (4 - 1) / 2.
    runCases({{"random accel",
               kRandomAccel,
               {0.0f, 1.0f, kEveryFrame, kMyCounter, kNoClamp},
               {1, 1, 1},
               {0, u[2] / 2, u[2] / 2 + u[3] * 1.5f}}});
}

TEST_F(SendParam, AddGoalSumsARateThatGoesFromKeyToKeyOnTheStepsClock) {
    // From rate 0 toward 2 in 4 frames of key time, then holding 2. Key time moves by the step:
    // at a step of 2 the rate is 0, 1 and then 2, each summed times 2.
    const kit::Params toTwo{kit::Params::keys({goalKey(2, 4)}), kMyCounter};
    const kit::Params unknownEasing{kit::Params::keys({goalKey(2, 4, kHolds, 7)}), kMyCounter};
    const kit::Params twoKeys{kit::Params::keys({goalKey(2, 1, kGoesOn), goalKey(4, 1, kGoesOn)}),
                              kMyCounter};
    runCases({
        {"at a step of 1", kAddGoal, toTwo, {1, 1, 1, 1, 1, 1, 1}, {0, 0.5f, 1.5f, 3, 5, 7, 9}},
        {"at a step of 2", kAddGoal, toTwo, {2, 2, 2, 2}, {0, 2, 6, 10}},
        {"an unknown easing takes the key's rate at once",
         kAddGoal,
         unknownEasing,
         {1, 1, 1, 1, 1},
         {2, 4, 6, 8, 10}},
        // Each key starts from the last one's rate: 0, then 2, then 4, then 2 again.
        {"two keys of a frame each, in turn", kAddGoal, twoKeys, {1, 1, 1, 1}, {0, 2, 6, 8}},
        {"coming round to its key within a frame ends the module",
         kAddGoal,
         twoKeys,
         {3, 3, 3},
         {0, kNothing, kNothing}},
    });
}

TEST_F(SendParam, ASplinesKeysStartWhereTheDurationsBeforeThemEndAndItsValueIsNotScaled) {
    // Keys at times 0, 10 and 20: the last duration does not count, and the clock stops a hair
    // short of the last key.
    const kit::Params keys{
        kit::Params::keys({splineKey(10, 0), splineKey(10, 5), splineKey(99, 0)}), kMyCounter};
    runCases(
        {{"at steps of 10", kSpline, keys, {10, 10, 10, 10}, {0, 5, 0, 0}, 0, -1, false, 0.01f}});
}

TEST_F(SendParam, SendersSetToAFrameGoOnFromWhereTheyWere) {
    // Three or four frames at a step of 1, then the jump to frame 1 (its frame at a step of 1 and
    // a paused one), then two frames more.
    struct Case {
        const char* what;
        uint32_t id;
        kit::Params rest;
        int framesBefore;
        std::vector<Heard> expected;
    };
    const Case cases[] = {
        // V = 9 and the pending increment 7 are kept: 16; then the increments of the new clock,
        // 1 (from 0 to 1), 0 (paused), 3 (from 1 to 2).
        {"random accel on its own clock",
         kRandomAccel,
         {2.0f, 2.0f, kByModuleTime, kMyCounter, kNoClamp, 0.0f, 0.0f},
         4,
         {0, 1, 4, 9, 16, 17, 17, 20}},
        // The key goes on with 2 of its 4 frames left, the carried time now the counter, 0.
        {"add goal",
         kAddGoal,
         {kit::Params::keys({goalKey(2, 4)}), kMyCounter},
         3,
         {0, 0.5f, 1.5f, 2.5f, 2.5f, 4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Listener::heard.clear();
        test::ModuleStage stage;
        stage.modules.AttachMomentum(Listener::SetUp, Listener::GetId);
        kit::EffectLeaf& leaf = stage.branch.addLeaf();
        leaf.addModule(c.id, sending(c.rest));
        leaf.addModule(Listener::kId);
        test::LoadedEffect& running = stage.start();
        running.run(c.framesBefore);
        running.jumpTo(1);
        running.run(2);
        expectHeard(Listener::heard[0], c.expected);
    }
}

TEST_F(SendParam, SendersSetToAFrameStillPassOverEachOtherToTheirReceiver) {
    addSender(kNormal, {1.0f});
    addSender(kNormal, {2.0f});
    leaf.addModule(Listener::kId);
    test::LoadedEffect& running = start();
    running.run(2);
    running.jumpTo(1);
    running.run(2);
    // Two frames; the jump's frame and its paused frame; two more frames.
    expectHeard(Listener::heard[0], {3, 3, 3, 0, 3, 3});
}

} // namespace
