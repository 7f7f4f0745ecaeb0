/*
 * Checks how motion time is counted and what follows from it. A clock is first stepped on its own;
 * then notice modules run in a loaded effect, driven by the effect's time or by the motion frame
 * of a model that the branch follows; last, a motion set is read back from the model it plays on.
 * The message callbacks capture nothing, so they write into g_sent and stamp each entry with
 * g_frame, which is the run loop's own counter. Both are globals shared by the notice tests, so
 * g_sent has to be emptied before a run.
 */
#include "content/kit/clip_builder.h"
#include "content/kit/scene_builder.h"
#include "effect/kernel/tk_object3d.h"
#include "effect/kernel/tk_resources.h"
#include "effect/modules/motion/motion_clock.h"
#include "tests/effect/modules/module_stage.h"
#include "tests/effect/modules/strip_stage.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using Entry = fdm::MotionSet::Entry;
using Event = fdm::MotionClock::Event;

/// The frames that the clock shows before each step, up to and with the one that ends it.
std::vector<float> played(fdm::MotionClock clock, float step = 1, int most = 200) {
    // The clock is a copy, so the caller's own stays where it was. The step that ends the clock
    // adds no frame, and `most` stops a clock that does not end.
    std::vector<float> frames{clock.frame};
    for (int i = 0; i < most && clock.advance(step) != Event::Ended; ++i) {
        frames.push_back(clock.frame);
    }
    return frames;
}

TEST(MotionClock, PlaysToTheLastFrameForwardsAndBackwards) {
    const std::vector<float> fast = played(fdm::MotionClock({.speed = 2}, 30, 0));
    std::vector<float> expected;
    for (float frame = 0; frame <= 28; frame += 2) {
        expected.push_back(frame);
    }
    EXPECT_EQ(fast, expected);
    // played() leaves out where the clock comes to rest, so a second one is stepped by hand:
    // fourteen steps reach 28, and the fifteenth ends on 29, the last frame, rather than on 30.
    fdm::MotionClock ending({.speed = 2}, 30, 0);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(ending.advance(1), Event::None);
    }
    EXPECT_EQ(ending.advance(1), Event::Ended);
    EXPECT_EQ(ending.frame, 29);

    fdm::MotionClock backwards({.speed = -1}, 30, 0);
    EXPECT_EQ(backwards.frame, 29);
    const std::vector<float> down = played(backwards);
    EXPECT_EQ(down.size(), 30u);
    EXPECT_EQ(down.back(), 0);
}

TEST(MotionClock, LoopsAndWaitsBeforeEachWrapAndAtTheEnd) {
    int loops = 0, frames = 0;
    fdm::MotionClock clock({.loops = 2, .loopWait = 10, .endWait = 3}, 10, 0);
    // Counts the steps, the ending one included; the bound of 500 keeps a clock that fails to end
    // from hanging the test.
    for (Event event = Event::None; event != Event::Ended && frames < 500; ++frames) {
        event = clock.advance(1);
        loops += event == Event::Looped;
    }
    EXPECT_EQ(loops, 2);
    // Three passes of ten frames, each wrap held for ten frames and the end for three.
    EXPECT_EQ(frames, 3 * 10 + 2 * 10 + 3);
    EXPECT_EQ(clock.frame, 9);
}

TEST(MotionClock, PhaseOffsetsTheStartAndMayUseUpTheLoops) {
    // 45 is one whole pass of 30 with 15 left over. Backwards, the offset counts down from the
    // last frame: 29 - 10 = 19.
    EXPECT_EQ(fdm::MotionClock({.phase = fdm::Counter(1)}, 30, 45).frame, 15);
    EXPECT_EQ(fdm::MotionClock({.speed = -1, .phase = fdm::Counter(1)}, 30, 10).frame, 19);

    // One pass was skipped and none was left, so the entry stands on its last frame.
    fdm::MotionClock skipped({.phase = fdm::Counter(1), .phaseUsesLoops = 1}, 30, 45);
    EXPECT_EQ(skipped.frame, 29);
    EXPECT_EQ(skipped.advance(1), Event::Ended);

    // The 45 uses up one of the three loops and starts at frame 15, so two wraps remain to be
    // reported.
    fdm::MotionClock kept({.loops = 3, .phase = fdm::Counter(1), .phaseUsesLoops = 1}, 30, 45);
    EXPECT_EQ(kept.frame, 15);
    int loops = 0;
    for (Event event = Event::None; event != Event::Ended && loops < 10;) {
        event = kept.advance(1);
        loops += event == Event::Looped;
    }
    EXPECT_EQ(loops, 2);

    // A motion without frames has no range to take the phase from.
    fdm::MotionClock still({.phase = fdm::Counter(1), .phaseUsesLoops = 1}, 0, 45);
    EXPECT_FALSE(std::isnan(still.frame));
    EXPECT_EQ(still.frame, 0);
}

/// The notices that the running effect sent: their times and values, and the frame they came in.
struct Sent {
    int frame;
    float time;
    intptr_t value1;
    int32_t value2;
    bool operator==(const Sent&) const = default;
};
std::vector<Sent> g_sent;
int g_frame = 0;

class Notices : public test::ModuleStage, public testing::Test {
protected:
    // g_sent outlives the fixture, so the entries of an earlier test would otherwise be counted
    // here.
    Notices() { g_sent.clear(); }

    const std::vector<Sent>& run(int32_t repeats, const std::vector<float>& intervals, int frames,
                                 float step = 1) {
        kit::fx::Block<fdm::SimpleNoticeByFrame> notices;
        notices.repeats = repeats;
        std::vector<fdm::SimpleNoticeByFrame::Notice> list;
        list.reserve(intervals.size());
        for (const float interval : intervals) {
            // The fractions show that values are cut toward zero when sent: for an interval of 10,
            // 10.75 arrives as 10, and -2.5 as -2.
            list.push_back({.interval = interval, .value1 = interval + 0.75f, .value2 = -2.5f});
        }
        kit::fx::add(branch.addLeaf(), notices.link(notices.notices, list));
        test::LoadedEffect& running = start();
        running.trunk.SetMessageCallBack(
            [](uint32_t type, float time, intptr_t value1, int32_t value2) {
                if (type == kFdkMessageModule) {
                    g_sent.push_back({g_frame, time, value1, value2});
                }
            });
        for (g_frame = 0; g_frame < frames; ++g_frame) {
            running.run(1, step);
        }
        return g_sent;
    }
    /// The frames in which notices came.
    static std::vector<int> frames() {
        std::vector<int> result;
        result.reserve(g_sent.size());
        for (const Sent& sent : g_sent) {
            result.push_back(sent.frame);
        }
        return result;
    }
};

TEST_F(Notices, ByFrameSendTheirValuesAtTheThresholdsAndRepeat) {
    const std::vector<Sent>& once = run(0, {10, 5}, 60);
    ASSERT_EQ(once.size(), 2u);
    EXPECT_EQ(once[0].time, 10);
    EXPECT_EQ(once[0].value1, 10);
    EXPECT_EQ(once[0].value2, -2);
    EXPECT_EQ(once[1].time, 5);
    // The second interval counts from the first notice, not from the start, so the 5 comes after
    // the 10.
    EXPECT_EQ(once[1].frame - once[0].frame, 5);
}

TEST_F(Notices, ByFrameRepeatForEver) {
    run(-1, {10, 5}, 42);
    std::vector<int> gaps;
    for (size_t i = 1; i < g_sent.size(); ++i) {
        gaps.push_back(g_sent[i].frame - g_sent[i - 1].frame);
    }
    // With the first notice in frame t, the others come at t + 5, t + 15, t + 20 and t + 30; the
    // next, at t + 35, would fall past the run's end. A repeat begins with the full 10 again.
    EXPECT_EQ(gaps, (std::vector<int>{5, 10, 5, 10}));
}

TEST_F(Notices, ByFrameFireOncePerFrameAndNeverForAPassedThreshold) {
    // A step of 12 carries the time past the threshold of 1 that follows the 10. That notice is
    // not made up for, and the list does not start again, so twenty frames give one notice.
    run(-1, {10, 1}, 20, 12);
    EXPECT_EQ(frames().size(), 1u);
}

TEST_F(Notices, ByFrameBelowEndlessSendNothing) {
    EXPECT_TRUE(run(-2, {1}, 10).empty());
}

/// Notices on the motion of the model that the branch follows, for a run of its motion frames.
std::vector<Sent> noticed(test::ModuleStage& stage, uint32_t id, const kit::Params& params,
                          const std::vector<float>& motionFrames) {
    g_sent.clear();
    stage.branch.coordinateMode = _fddBranchData::kTrunkNode;
    stage.branch.addLeaf().addModule(id, params);
    TkObject3D model(nullptr);
    test::LoadedEffect& running = stage.start();
    running.trunk.SetCoordinateObject(&model);
    running.trunk.SetMessageCallBack(
        [](uint32_t type, float time, intptr_t value1, int32_t value2) {
            if (type == kFdkMessageModule) {
                g_sent.push_back({g_frame, time, value1, value2});
            }
        });
    // The motion frame is set by hand before the effect runs, so the list can script jumps and
    // wraps for the module to find.
    for (g_frame = 0; g_frame < int(motionFrames.size()); ++g_frame) {
        model.SetFrameMotion(motionFrames[g_frame]);
        running.run();
    }
    // The model dies with this function while the effect lives on in the stage, so the effect must
    // let go of it first.
    running.trunk.SetCoordinateObject(nullptr);
    return g_sent;
}

TEST(MotionNotices, FireOncePerPassAndThoseLeftOverAtAWrap) {
    test::ModuleStage stage;
    kit::fx::Block<fdm::SimpleNoticeByMotion> notices;
    notices.link(notices.notices,
                 {{.frame = 10, .value1 = 1.5f, .value2 = 2}, {.frame = 50, .value1 = 3}});
    const std::vector<Sent> sent =
        noticed(stage, fdm::kSimpleNoticeByMotion, notices.params(), {0, 12, 30, 48, 2, 20});
    // Motion frame 12 passes 10 in frame 1. The motion wraps from 48 to 2 without reaching 50, so
    // that notice is sent at the wrap, in frame 4, and frame 5 passes 10 anew. The time sent is
    // the notice's own frame, 10, not the motion's 12.
    EXPECT_EQ(sent, (std::vector<Sent>{{1, 10, 1, 2}, {4, 50, 3, 0}, {5, 10, 1, 2}}));
}

TEST(MotionNotices, WithANodeMatrixANegativeFrameFiresInEveryFrame) {
    test::ModuleStage stage;
    kit::fx::Block<fdm::SimpleNoticeNMByMotion> notices;
    notices.link(notices.notices, {{.frame = -1, .node = 3}});
    const std::vector<Sent> sent =
        noticed(stage, fdm::kSimpleNoticeNMByMotion, notices.params(), {0, 5, 1});
    ASSERT_EQ(sent.size(), 3u);
    for (const Sent& one : sent) {
        EXPECT_EQ(one.value2, 3);
        EXPECT_NE(one.value1, 0);
    }
}

/// A model leaf that plays a motion of three frames and one of four.
class MotionSets : public test::StripStage {
protected:
    /// The motion ('a' or 'b') and its frame that the model has after each frame.
    std::string played(int32_t repeats, int frames) {
        kit::SceneBuilder scene("square");
        auto* square = scene.addModel("square", kit::Mesh::quad(1, 1), scene.addState("plain", {}));
        scene.addSkeleton("square", {{.name = "root", .model = square}});
        kit::EffectLeaf& leaf = branch.addModel(effect.addScene(scene));
        kit::fx::Block<fdm::MotionSet> set;
        set.repeats = repeats;
        std::vector<fdm::MotionSet::Entry> entries;
        for (const int length : {3, 4}) {
            // The list's size before refer() is the index that the new motion will get, so the
            // entry has to be made first.
            entries.push_back(
                {.resource = int32_t(leaf.resources[_fddLeafControl::kMotionList].size())});
            leaf.refer(_fddLeafControl::kMotionList,
                       effect.addMotion(kit::ClipBuilder("clip" + std::to_string(length), length)));
        }
        kit::fx::add(leaf, set.link(set.entries, entries));
        test::LoadedEffect& running = start();
        std::string result;
        for (int i = 0; i < frames; ++i) {
            running.run();
            const _fdkLeafStatus& status = running.leaves().front().status();
            const TkMotion* first = running.data.resource<TkMotion>(
                status.resourceLists[_fddLeafControl::kMotionList], 0);
            result += status.model->motion() == first ? 'a' : 'b';
            result += std::to_string(int(status.model->motionFrame()));
        }
        return result;
    }
};

TEST_F(MotionSets, PlayTheirListAgainForEachRepeatAndThenHoldTheLastFrame) {
    // One repeat means two passes, 2 * (3 + 4) = 14 frames; the last two of the 16 stay on b3.
    EXPECT_EQ(played(1, 16), "a0a1a2b0b1b2b3a0a1a2b0b1b2b3b3b3");
}

} // namespace
