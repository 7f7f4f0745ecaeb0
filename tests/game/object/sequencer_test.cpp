/*
 * Tests the sequencer in HvzObjModuleSceneObject on a rig and clips built in memory: blending,
 * root motion, request priorities, and clips or models that are not there. The clips are shaped so
 * that plain numbers can be read back: the arm's x gives the share of each clip in a blend, and
 * the "offset" node gives the way of the root. A test requests a sequence, advances it with
 * processAll() and reads node matrices, root motion and the current sequence. Clips are bound by
 * initSceneObject() first, and initSequence() then refers to them by index.
 */
#include "anim/scene_object.h"
#include "content/kit/modelling.h"
#include "engine/render/scene/scene_node.h"
#include "game/object/scene_object_module.h"
#include "tests/game/object/banks.h"
#include "tests/support/near.h"

#include <gtest/gtest.h>

namespace {

using kit::ClipBuilder;

// The arm stands 12 out in clip A and 2 out in clip B, so its place tells how far a blend is.
constexpr float kArmInA = 12;
constexpr float kArmInB = 2;
// Keys run from frame 0 to 29, so there are 29 intervals: a way of 29 makes 1 a frame, and one of
// -58 makes -2 a frame.
constexpr int kFrames = 30;

kit::Rig probeRig() {
    kit::Rig rig("probe");
    rig.bone("j_pelvis", "", {0, 5, 0}).bone("j_arm", "j_pelvis", {2, 5, 0});
    rig.attach("j_pelvis", kit::box({2, 2, 2}));
    return rig;
}

/// The root walks ahead and turns in A, and sidesteps in B.
std::vector<uint8_t> clip(const std::string& name, float arm, bool walks) {
    ClipBuilder clip(name, kFrames);
    clip.bone("j_arm").rest(_sMatrix34::fromTranslation({arm, 0, 0}));
    ClipBuilder::Bone& offset = clip.bone("offset");
    if (walks) {
        offset.translation.key(0, {0, 0, 0}).key(kFrames - 1, {0, 0, 29}).linear();
        offset.rotation.key(0, _sQuaternion::unit)
            .key(kFrames - 1, _sQuaternion::fromAxisAngle(_sVector3d::unitPY, 1))
            .linear();
    } else {
        offset.translation.key(0, {0, 0, 0}).key(kFrames - 1, {-58, 0, 0}).linear();
    }
    return clip.bytes();
}

content::Output probeFiles() {
    content::Output files;
    files.add(content::Bank::None, "probe.zfo", probeRig().bytes());
    files.add(content::Bank::None, "a.oxa", clip("a", kArmInA, true));
    files.add(content::Bank::None, "b.oxa", clip("b", kArmInB, false));
    return files;
}

constexpr SAnimationTable kClips[] = {{"a.oxa"}, {"b.oxa"}, {"missing.oxa"}};
// A row holds a category, a priority and its steps, and the steps name clips by their index in
// kClips. Row 2 has priority 5, plays b.oxa once and then loops a.oxa.
constexpr SSequence kSequences[] = {
    {0, 0, {playLoop(0)}}, {0, 0, {playLoop(1)}}, {0, 5, {playOnce(1), playLoop(0)}},
    {2, 3, {playLoop(2)}}, // damage, with a clip that is not there
    {3, 4, {playLoop(1)}}, // death
};

class Sequencer : public testing::Test {
protected:
    // The banks must be open before initSceneObject(), which finds the model and the clips in
    // them.
    Sequencer() : files_(probeFiles()) {
        EXPECT_TRUE(files_.opened);
        sequencer.initSceneObject("probe.zfo", kClips);
        sequencer.initSequence(kSequences);
    }

    // The pointer is not checked, so this works only while the model is loaded and has the bone.
    float arm() const { return sequencer.getNodeLocalMatrix("j_arm")->translation().x; }
    const _sMatrix34& offset() const { return *sequencer.getNodeLocalMatrix("offset"); }

    void run(int frames) {
        for (int i = 0; i < frames; ++i)
            sequencer.processAll();
    }

    // Declared ahead of `sequencer`, so the banks are opened before it is built and closed after
    // it is destroyed.
    test::OwnBanks files_;
    HvzObjModuleSceneObject sequencer;
};

TEST_F(Sequencer, AChangeBlendsInStepsOfATenthWhileTheRootFollowsAtOnce) {
    ASSERT_NE(sequencer.getSceneObject(), nullptr);
    EXPECT_EQ(sequencer.getDefaultSequence(HvzObjModuleSceneObject::kCategoryDamage), 3);
    EXPECT_EQ(sequencer.getDefaultSequence(HvzObjModuleSceneObject::kCategoryDeath), 4);
    run(5);
    EXPECT_NEAR(arm(), kArmInA, 1e-4f);

    sequencer.requestSequence(1);
    for (int frame = 0; frame < 10; ++frame) {
        sequencer.processAll();
        // The first frame after the request still shows A alone, at rate 0. At frame 5 the arm is
        // at 12 - 10 * 0.5 = 7, and the eleventh frame, after the loop, reaches 2.
        const float rate = float(frame) / 10;
        EXPECT_NEAR(arm(), kArmInA + (kArmInB - kArmInA) * rate, 1e-3f) << frame;
        // B's root, not a mixture: it sidesteps 2 a frame from its start.
        EXPECT_NEAR(offset().translation().x, -2.0f * float(frame), 1e-3f) << frame;
        EXPECT_NEAR(offset().translation().z, 0, 1e-3f) << frame;
    }
    sequencer.processAll();
    EXPECT_NEAR(arm(), kArmInB, 1e-4f);
    // Once the blend is over the clip that was left must stop and not run on unseen.
    EXPECT_EQ(sequencer.getAnimation(0)->_state, oxa::Animation::kStopped);
}

TEST_F(Sequencer, TheDeltasOfOnePassMultiplyToTheWholeMotion) {
    run(1);
    EXPECT_EQ(sequencer.getRootMotion(), _sMatrix34::unit); // the first frame of a change
    const _sMatrix34 first = offset();
    _sMatrix34 product;
    for (int frame = 1; frame < kFrames - 1; ++frame) {
        sequencer.processAll();
        EXPECT_NE(sequencer.getRootMotion(), _sMatrix34::unit) << frame;
        // Each delta is the inverse of the new offset times the one before, so with the newest on
        // the left the inner terms cancel and the inverse of the last times the first remains. The
        // root turns as it walks, so the factors cannot change places.
        product = sequencer.getRootMotion() * product;
    }
    const _sMatrix34 whole = offset().inverse() * first;
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(product.data()[i], whole.data()[i], 1e-3f) << i;
    // The wrap back to the first frame moves nothing.
    run(2);
    EXPECT_EQ(sequencer.getRootMotion(), _sMatrix34::unit);
    EXPECT_EQ(sequencer.getAnimationEnds(), 1);
}

TEST_F(Sequencer, RequestsFollowTheirPriorities) {
    struct Case {
        int32_t first, firstPriority, second, secondPriority, pending;
    };
    // Equal priority: the newer request wins.
    for (const Case& c : {Case{1, 3, 0, 3, 0}, Case{1, 3, 0, 2, 1}}) {
        sequencer.requestSequence(c.first, c.firstPriority);
        sequencer.requestSequence(c.second, c.secondPriority);
        EXPECT_EQ(sequencer.getRequestedSequence(), c.pending);
        // Without this the request left by one case would compete with those of the next.
        sequencer.clearSequenceRequest();
    }
    // A sequence that has finished still holds its priority against lower requests.
    sequencer.requestSequence(2);
    // The first step plays its 30 frames once, and two frames more bring the sequence to its
    // looping second step.
    run(kFrames + 2);
    EXPECT_EQ(sequencer.getCurrentSequenceAnimation(), 1);
    // The request for sequence 2 gave no priority, so the 5 of its row holds: 4 is refused, and
    // the equal 5 below is let in.
    sequencer.requestSequence(1, 4);
    run(1);
    EXPECT_EQ(sequencer.getCurrentSequence(), 2);
    sequencer.requestSequence(1, 5);
    run(1);
    EXPECT_EQ(sequencer.getCurrentSequence(), 1);

    // The older of two equal action requests stays.
    sequencer.requestAction(7, 2);
    sequencer.requestAction(8, 2);
    EXPECT_EQ(sequencer.getRequestedAction(), 7);
    // The third argument lets a newer action replace one of equal priority.
    sequencer.requestAction(8, 2, true);
    EXPECT_EQ(sequencer.getRequestedAction(), 8);

    const char* names[] = {"WAIT", "WALK", "END", "AFTER"};
    sequencer.setSeqNameTbl(names);
    EXPECT_EQ(sequencer.getSeqNameTblNum("WALK"), 1);
    // "END" closes the table, so a name behind it is not found. The answer for that is 0, the same
    // as for the first name.
    EXPECT_EQ(sequencer.getSeqNameTblNum("AFTER"), 0);
    EXPECT_EQ(sequencer.popSequence(), std::make_pair(-1, -1));
}

TEST_F(Sequencer, AStepThatTheSequenceLacksAndAMissingClipChangeNothing) {
    // Sequence 2 has two steps and sequence 1 has one, so after the change step 1 is out of range
    // and the call below must be ignored.
    sequencer.requestSequence(2);
    run(2);
    sequencer.requestSequence(1, 9);
    run(1);
    ASSERT_EQ(sequencer.getCurrentSequence(), 1);
    // Step 1 belongs to the sequence before.
    sequencer.setSequenceAnimation(1);
    EXPECT_EQ(sequencer.getCurrentSequenceAnimation(), 0);

    EXPECT_EQ(sequencer.getAnimation(2), nullptr);
    // The only step of sequence 3 uses the missing clip. The sequence still becomes the current
    // one, but with no animation, no speed and no root motion.
    sequencer.setSequenceForce(3);
    run(3);
    EXPECT_EQ(sequencer.getCurrentSequence(), 3);
    EXPECT_EQ(sequencer.getCurrentAnimation(), nullptr);
    EXPECT_EQ(sequencer.getFrameSpeed(), 0);
    EXPECT_EQ(sequencer.getRootMotion(), _sMatrix34::unit);
    // Nothing is checked after this; freeze() only has to return with no animation playing.
    sequencer.freeze();
}

TEST(SequencerTurned, ATurnedClipsRootMovesMirroredOnceItsTableHasGone) {
    test::OwnBanks files(probeFiles());
    constexpr SSequence kSidestep[] = {{0, 0, {playLoop(0)}}};
    HvzObjModuleSceneObject plain;
    HvzObjModuleSceneObject turned;
    // The tables are gone before the first frame: only what was bound counts.
    plain.initSceneObject("probe.zfo", std::vector<SAnimationTable>{{"b.oxa"}});
    turned.initSceneObject("probe.zfo", std::vector<SAnimationTable>{{"b.oxa", kMirrored}});
    plain.initSequence(kSidestep);
    turned.initSequence(kSidestep);
    // More than one frame is needed, because the first after a change gives no motion.
    for (int frame = 0; frame < 5; ++frame) {
        plain.processAll();
        turned.processAll();
    }
    // B sidesteps 2 a frame along -x, so the inverse motion is 2 along +x; turned, x is negated.
    EXPECT_NEAR(plain.getRootMotion().translation().x, 2, 1e-4f);
    EXPECT_NEAR(turned.getRootMotion().translation().x, -2, 1e-4f);
    EXPECT_NEAR(turned.getRootMotion().translation().z, 0, 1e-4f);
}

TEST(SequencerWithoutModel, ToleratesEveryCall) {
    // The banks are empty, so neither the model nor a clip is found. Each call below must then do
    // nothing and return null, zero or the unit matrix.
    test::OwnBanks files({});
    HvzObjModuleSceneObject sequencer;
    sequencer.initSceneObject("nowhere.zfo", kClips);
    sequencer.initSequence(kSequences);
    EXPECT_EQ(sequencer.getSceneObject(), nullptr);
    EXPECT_EQ(sequencer.getTree(), nullptr);
    EXPECT_EQ(sequencer.getNodeWorldMatrix("j_chest"), nullptr);
    EXPECT_EQ(sequencer.getWorldMatrix(), nullptr);
    sequencer.requestSequence(1);
    const _sMatrix34 place = _sMatrix34::fromTranslation({1, 2, 3});
    // Passes an address, so `place` is kept alive until the steps and the draw are done.
    sequencer.setWorldMatrix(&place);
    for (int i = 0; i < 3; ++i)
        sequencer.processAll();
    sequencer.freeze();
    sequencer.draw();
    EXPECT_EQ(sequencer.getAnimationEnds(), 0);
    EXPECT_EQ(sequencer.getRootMotion(), _sMatrix34::unit);
}

} // namespace
