/*
 * Runs small built effects through an FdkTrunk frame by frame and compares the outcome with worked
 * figures. A test first fills in the builder behind `record` and `branch` and then loads it into a
 * LoadedEffect, so a later edit reaches just the effects loaded after it. Outcomes are read from
 * the leaves, branches and matrices of the running trunk, or from the shared text Recorder::log,
 * to which the message callback and the recorder modules append. The fixture's constructor sets
 * the default module server and the random seed anew for each test, since both are global.
 */
#include "engine/math/random.h"
#include "tests/effect/kernel/test_modules.h"
#include "tests/effect/loaded_effect.h"
#include "tests/support/near.h"

#include <random>

namespace {

using test::LoadedEffect;
using test::Mover;
using test::Puppet;
using test::Recorder;

/// Effects that run without an engine.
class Trunk : public testing::Test {
protected:
    Trunk() {
        test::attachTestModules(modules);
        // The effects here are loaded without a server of their own and so use this default. It
        // points into the fixture, which must therefore outlive the trunks of its test.
        FdkSetDefaultMomentumServer(&modules);
        // The draws are then the same in each test, whatever ran before it; the test of counts and
        // lives compares them with a generator of its own.
        _sRandom::initRandMT(_sRandom::kDefaultSeed);
    }

    /// What the recorders and the message callback write, with a comma after each frame.
    static std::string logOf(LoadedEffect& running, int frames) {
        // The type picks a letter, 0 for T, 1 for B and 2 for E, and the time is cut to a whole
        // number: type 0 with value 6 at time 2.0 is logged as T6@2.
        running.trunk.SetMessageCallBack([](uint32_t type, float time, intptr_t value, int32_t) {
            Recorder::log += "TBE"[type] + std::to_string(value) + "@" + std::to_string(int(time));
        });
        for (int i = 0; i < frames; ++i) {
            running.run();
            Recorder::log += ",";
        }
        // Empties the static log as it returns it, so that the next call does not begin with this
        // one's text.
        return std::exchange(Recorder::log, "");
    }

    // Loads the builder as it stands now into a new trunk, so a test can change the record between
    // two calls and see it run from its first frame again.
    std::string logOf(int frames) {
        LoadedEffect running(effect);
        return logOf(running, frames);
    }

    // Gives back the same leaf, so that the timing calls can be chained onto it.
    static kit::EffectLeaf& announced(kit::EffectLeaf& leaf, int32_t value) {
        leaf.flags |= _fddLeafControl::kEmissionNotice;
        leaf.noticeValue1 = value;
        return leaf;
    }

    // The record has the offset before the velocity, the reverse of the arguments.
    static kit::Params moving(_sVector3d velocity, _sVector3d offset = {}) {
        return {offset, velocity, 0};
    }

    FdkMomServer modules;
    // The order of these three matters: members are initialised as declared, and each reference is
    // taken from the one above it.
    kit::EffectBuilder effect;
    kit::EffectTrunk& record = effect.addTrunk();
    kit::EffectBranch& branch = record.addBranch();
};

TEST_F(Trunk, StartsOnlyOnceAndOnlyFromRealData) {
    // Asking for trunk 2 leaves no usable trunk 1: below, numbers 1 and 3 are refused and 2
    // starts. The refused calls must leave the idle trunk able to start.
    effect.trunk(2);
    LoadedEffect running(effect);
    EXPECT_FALSE(running.trunk.Start(&running.data, 0));
    FdkTrunk idle(1);
    EXPECT_FALSE(idle.Start(nullptr, 0));
    EXPECT_FALSE(idle.Start(&running.data, 1));
    EXPECT_FALSE(idle.Start(&running.data, 3));
    EXPECT_FALSE(idle.Restart());
    EXPECT_FALSE(idle.StartBranch(-1, 0));
    EXPECT_TRUE(idle.Start(&running.data, 2));
}

TEST_F(Trunk, WaitsSendsNoticesEndsAndRestartsWithoutEither) {
    record.startDelay = 3;
    record.endTime = 4;
    // The notices are added out of order on purpose. They arrive by time, and those of one time in
    // the order they were added, 6 before 7. The one at 4 is not sent, as the trunk ends there.
    record.addNotice(2, 6).addNotice(0, 5).addNotice(2, 7).addNotice(4, 8);
    announced(branch.addLeaf(), 1);
    LoadedEffect running(effect);
    EXPECT_EQ(logOf(running, 8), ",,,E1@0T5@1,T6@2T7@2,,,,");
    EXPECT_TRUE(running.trunk.isEnded());
    EXPECT_TRUE(running.trunk.Restart());
    // After a restart the leaf is emitted in the very first frame, without the delay of 3, and
    // notice 5 does not come again.
    EXPECT_EQ(logOf(running, 2), "E1@0,,");
}

TEST_F(Trunk, CallsModulesByTheirWindow) {
    // Both ends of the window count: frames 2 and 3 log NX, and frame 4 logs the F. Held, the
    // module logs X in the frames before and after the window as well, with an A in those after.
    kit::EffectModule& module = branch.addLeaf().addModule(Recorder::kId).window(2, 3);
    EXPECT_EQ(logOf(6), ",,1NX,NX,F,,");
    module.hold();
    EXPECT_EQ(logOf(6), "X,X,1NX,NX,FAX,AX,");
}

TEST_F(Trunk, EmitsByStartIntervalAndStop) {
    kit::EffectLeaf& leaf = announced(branch.addLeaf(), 1).startAt(1).every(2, 5);
    branch.startDelay = 1;
    // The times are the branch's own: its delay of 1 puts time 1 into the third frame. The stop at
    // 5 is included, so emissions come at 1, 3 and 5.
    EXPECT_EQ(logOf(10), ",,E1@1,,E1@3,,E1@5,,,,");
    branch.startDelay = 0;
    // An interval of 0 emits once, while the negative one below emits in each frame.
    leaf.startAt(0).every(0);
    EXPECT_EQ(logOf(3), "E1@0,,,");
    leaf.every(-1);
    EXPECT_EQ(logOf(2), "E1@0,E1@1,");

    LoadedEffect running(effect);
    running.trunk.StopCreation(0);
    EXPECT_EQ(logOf(running, 2), "E1@0,,") << "the first emission cannot be stopped";
    running.trunk.ResumeCreation(-1);
    // The emission missed at time 1 is not made up for; the next one is that of time 2.
    EXPECT_EQ(logOf(running, 1), "E1@2,");
}

TEST_F(Trunk, CountsAndLivesUseEveryDrawInOrder) {
    branch.addLeaf().count(2, 5).life(10, 19).every(1);
    LoadedEffect running(effect);
    running.run(3);

    // 5489 is the default seed of std::mt19937, and the test counts on kDefaultSeed giving the
    // same sequence.
    std::mt19937 reference(5489);
    const auto pick = [&](float low, float choices) {
        // Each pick uses up two draws and takes its value from the second. With 4 choices from 2,
        // a draw of 0x80000000 scales to 0.5 and gives 2 + floor(2) = 4.
        reference.discard(1);
        return low + std::floor(static_cast<float>(reference()) * 0x1p-32f * choices);
    };
    std::vector<float> expected, lives;
    for (int frame = 0; frame < 3; ++frame) {
        reference.discard(frame == 0 ? 1 : 2); // The odds of a repeat, and of the count.
        for (float count = pick(2, 4); count > 0; --count) {
            expected.push_back(pick(10, 10));
        }
    }
    // The shortest life is 10, so after 3 frames no leaf has gone and the list still holds them in
    // the order of their making.
    for (const _fdkLeaf& leaf : running.leaves()) {
        lives.push_back(leaf.life());
    }
    EXPECT_EQ(lives, expected);
    // Equal next numbers show that the trunk made exactly as many draws as the reference, not just
    // the same lives.
    EXPECT_EQ(_sRandom::getRandMT_U32(), reference());
}

TEST_F(Trunk, SenselessCountsAndModulesAreSurvived) {
    branch.addLeaf().count(-3);
    branch.addLeaf().life(1).addModule(12);
    branch.addLeaf().count(1e30f).every(1);
    branch.coordinateMode = _fddBranchData::kFollowBranch;
    // The record has a single branch, so 9 names none.
    branch.followedBranch = 9;
    LoadedEffect running(effect);
    running.run(2);
    EXPECT_TRUE(running.leaves(0, 0).empty());
    EXPECT_TRUE(running.leaves(0, 1).front().isFailed());
    // The failed leaf of the second control takes up one place of the limit, which leaves one
    // fewer for the huge count.
    EXPECT_EQ(running.leaves(0, 2).size(), _fdkTrunkStatus::kMaxLeaves - 1);
}

TEST_F(Trunk, RepeatsBranches) {
    branch.flags |= _fddBranchData::kStartNotice;
    branch.life = 2;
    branch.repeatCount = 3;
    // The count takes in the first run, which sends no notice: three runs start at 0, 2 and 4, and
    // the last two are announced. With -1 the repeats go on.
    EXPECT_EQ(logOf(8), ",,B0@2,,B0@4,,,,");
    branch.repeatCount = -1;
    EXPECT_EQ(logOf(7), ",,B0@2,,B0@4,,B0@6,");
}

TEST_F(Trunk, ChainsHandOverAndBranchesFollow) {
    branch.life = 3;
    branch.addLeaf().addModule(Mover::kId,
                               {_sVector3d::zero, _sVector3d::unitPX,
                                kit::Params::keys({_sVector3d::unitPY, _sVector3d::unitPY})});
    // There is no branch 99. This chain must come to nothing without stopping the one after it.
    branch.chainTo(99);
    branch.chainTo(1, _fddBranchChain::kHandOver);
    record.addBranch().onDemand().addLeaf();
    kit::EffectBranch& follower = record.addBranch();
    follower.coordinateMode = _fddBranchData::kFollowBranch;
    follower.node = 2;
    follower.addLeaf();

    LoadedEffect running(effect);
    WdMatrixTranslateZ(&running.trunk.status().matrix, 5);
    running.run(2);
    // The first frame leaves a mover at its offset, so x is 1 after two frames. The two keys have
    // added 1 each to y, and z comes from the trunk's matrix.
    EXPECT_EQ(running.trunk._getMatrixPtr(2)->translation(), _sVector3d(1, 2, 5));
    EXPECT_FALSE(running.trunk.IsBranchRunning(1));
    running.run(2);
    EXPECT_EQ(running.trunk._getBranch(0), nullptr);
    // Branch 0 lived for 3 frames and reached x = 2; branch 1 takes over from that place.
    EXPECT_EQ(running.trunk._getMatrixPtr(1)->translation(), _sVector3d(2, 2, 5));
}

TEST_F(Trunk, ChildrenRideOnTheirParentAndKeepItAlive) {
    branch.hierarchical().addLeaf().life(3).addModule(Mover::kId, moving({1, 0, 0}));
    branch.addLeaf().startAt(1).count(2).life(4).addModule(Mover::kId, moving({}, {0, 7, 0}));
    LoadedEffect running(effect);
    running.run(4);
    const _fdkLeaf& parent = running.leaves().front();
    // The parent's life of 3 is over, but its children, begun at 1 with a life of 4, still hold it
    // in the list at x = 2. They add their own y of 7 to that.
    EXPECT_TRUE(parent.isEnded());
    ASSERT_EQ(parent.children.size(), 2u);
    EXPECT_EQ(parent.children.back().status().serial, 1);
    EXPECT_EQ(parent.children.back().matrix().translation(), _sVector3d(2, 7, 0));
    running.run();
    EXPECT_TRUE(running.leaves().empty());
}

TEST_F(Trunk, BranchesSleepRestartAndFinish) {
    branch.addLeaf().addModule(Recorder::kId).controlId = 4;
    LoadedEffect running(effect);
    EXPECT_EQ(logOf(running, 1), "1NX,");
    EXPECT_TRUE(running.trunk.SleepBranch(0));
    EXPECT_FALSE(running.trunk.SleepBranch(1));
    // With 0 as the second argument the call does not wake the sleeping branch. With 1, further
    // down, it starts the running branch afresh, and the recorder logs its first 1 again.
    running.trunk.StartBranch(0, 0);
    EXPECT_EQ(logOf(running, 1), ",");
    running.trunk.ResumeBranch(0);
    running.trunk.SetMomentumControlId(-1, 4, 2, 3);
    // No module has control id 5, so this call must not disturb the values 2 and 3 set for id 4.
    running.trunk.SetMomentumControlId(-1, 5, 2, 3);
    EXPECT_EQ(logOf(running, 1), "23NX,");
    running.trunk.StartBranch(0, 1);
    EXPECT_EQ(logOf(running, 1), "1NX,");
    EXPECT_TRUE(running.trunk.FinishBranch(0));
    EXPECT_EQ(logOf(running, 1), ",");
    EXPECT_TRUE(running.trunk.StopCreation(0));
    EXPECT_FALSE(running.trunk.ResumeBranch(0));
}

TEST_F(Trunk, IsEndMustHaveSeenLeaves) {
    branch.addLeaf().life(2);
    LoadedEffect polled(effect), neglected(effect);
    polled.run();
    EXPECT_FALSE(polled.trunk.IsEnd());
    polled.run();
    neglected.run(2);
    // Both effects have lost their leaves by now. The answer differs because `polled` was also
    // asked while its leaf lived, so a caller has to keep asking as the effect runs.
    EXPECT_TRUE(polled.trunk.IsEnd());
    EXPECT_FALSE(neglected.trunk.IsEnd());
}

TEST_F(Trunk, SwitchedLeavesCarryOnFromWhereTheyWere) {
    kit::EffectLeaf& leaf = branch.addLeaf();
    leaf.addModule(Mover::kId, moving({1, 0, 0}));
    kit::EffectModuleList& second = leaf.addModuleList(7);
    second.matrixMode = _fddMomlist::kLeafMatrix;
    second.addModule(Mover::kId, moving({0, 1, 0}));
    LoadedEffect running(effect);
    // No list has the id 99, and the leaf stays on its first list, reaching x = 3 in 4 frames.
    running.trunk.SetCurrentMomlistId(0, 0, 99);
    running.run(4);
    running.trunk.SetCurrentMomlistId(0, 0, 7);
    running.run(3);
    // The second list starts from the leaf's matrix at x = 3, and its mover reaches y = 2 in three
    // frames.
    EXPECT_EQ(running.trunk._getTopMatrixPtr()->translation(), _sVector3d(3, 2, 0));
}

TEST_F(Trunk, TimeRateAndDetachingBelongToTheLeaf) {
    kit::EffectLeaf& leaf = branch.addLeaf();
    leaf.addModule(Puppet::kId);
    leaf.addModule(Mover::kId, moving({1, 0, 0}));
    leaf.addModule(Mover::kId, moving({0, 1, 0})).flags = _fddMomData::kFixedStep;
    Puppet::onExec = [](Puppet& module) {
        module.SetLocalTimeRate(0.25f);
        module.DetachCoordinate();
    };
    LoadedEffect running(effect);
    for (int frame = 0; frame < 5; ++frame) {
        WdMatrixTranslateZ(&running.trunk.status().matrix, 3);
        running.run(1, 2);
    }
    // A step of 2 at a rate of 0.25 ages the leaf by 0.5 a frame, 2.5 in five.
    EXPECT_EQ(running.leaves().front().age(), 2.5f);
    // After the first frame there are four moves: 4 * 0.5 = 2 in x, and 4 * 1 = 4 in y, where the
    // fixed step ignores both step and rate. The leaf detached in its first frame keeps the z of 3
    // it had then.
    EXPECT_EQ(running.trunk._getTopMatrixPtr()->translation(), _sVector3d(2, 4, 3));
}

TEST_F(Trunk, SetFrameJumpsAndAPauseHolds) {
    branch.addLeaf().addModule(Mover::kId, moving({1, 0, 0}));
    LoadedEffect running(effect);
    running.run(20);
    running.trunk.setFrame(6);
    // A negative step does not run time backwards; the trunk stays at 6 and so does the mover.
    running.run(3, -1);
    EXPECT_EQ(running.trunk.elapsedTime(), 6);
    EXPECT_EQ(running.trunk._getTopMatrixPtr()->translation().x, 6);
}

} // namespace
