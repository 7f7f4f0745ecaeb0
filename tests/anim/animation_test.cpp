/*
 * Plays small built clips on the stage's object and compares the nodes, material, camera and frame
 * counter with values worked out by hand. A test binds a clip, starts it and calls update, which
 * shows the current frame and then steps on; update with a number shows that frame. Other tests
 * look only at the binding: which record drives which node, by name, by order or through a table.
 * The stage supplies the object, the camera and the list that keeps the databases.
 */
#include "anim/custom_parameter_set.h"
#include "anim/environment.h"
#include "anim/skeleton_filter.h"
#include "tests/anim/stage.h"

namespace oxa {
namespace {

using kit::ClipBuilder;
using Floats = std::vector<float>;

class Playback : public test::Stage {};

TEST_F(Playback, WorldMatricesFollowTheChainInBothFormsAndMirrored) {
    const _sVector3d axis = _sVector3d(1, 2, 3).normalized();
    const auto position = [](float f) { return _sVector3d(f * 0.1f, 1, 2 + f * 0.05f); };
    const auto rootAt = [&](float f) {
        return _sMatrix34::fromTranslation(position(f)) * _sMatrix34::rotationY(f * 0.2f);
    };
    const auto armAt = [&](float f) {
        return _sMatrix34::fromTranslation({0.5f, 0, 1}) *
               _sMatrix34::rotationAxis(axis, f * 0.3f) *
               _sMatrix34::fromScale({1, 1 + f * 0.02f, 0.5f});
    };
    ClipBuilder clip("wave", 30);
    clip.bone("root").translation.sample(position);
    clip.bone("root").rotation.sample(
        [](float f) { return _sQuaternion::fromAxisAngle(_sVector3d::unitPY, f * 0.2f); });
    auto& arm = clip.bone("arm_L");
    arm.translation = {0.5f, 0, 1};
    arm.rotation.sample([&](float f) { return _sQuaternion::fromAxisAngle(axis, f * 0.3f); });
    // The line through these keys is armAt's 1 + f * 0.02, which reaches 1.5 at frame 25. The loop
    // below ends before that, so the held value after the last key does not enter the comparison.
    arm.scale.key(0, {1, 1, 0.5f}).key(25, {1, 1.5f, 0.5f}).linear();

    const _sMatrix34 flipZ = _sMatrix34::fromScale({1, 1, -1});
    // The plain form has to come first, because objectForm changes the clip itself and the clip
    // stays that way.
    for (const bool objectForm : {false, true}) {
        for (const bool mirrored : {false, true}) {
            object.destroyAllAnimation();
            Animation& animation = bind(objectForm ? clip.objectForm() : clip, true, mirrored);
            animation._speed = 1.5f;
            animation.start(Animation::kLOOP, 0);
            // The frame counter keeps pace with a speed of 1.5: the first update shows frame 0,
            // the second 1.5.
            for (float frame = 0; frame < 25; frame += 1.5f) {
                object.update();
                // Putting flipZ on both sides of a matrix reflects the motion in the plane z = 0.
                // The mirrored root also gets a half turn about y, and the motion recorded for
                // arm_L is then looked for on arm_R.
                const _sMatrix34 expected = mirrored ? flipZ * rootAt(frame) * flipZ *
                                                           _sMatrix34::rotationY(_sMath::PI) *
                                                           flipZ * armAt(frame) * flipZ
                                                     : rootAt(frame) * armAt(frame);
                ASSERT_TRUE(test::near(node(mirrored ? kArmR : kArmL).mtxW, expected, 1e-3f))
                    << "frame " << frame << ", object form " << objectForm << ", " << mirrored;
            }
        }
    }
}

TEST_F(Playback, ALoopWrapsAndSaysSoOnce) {
    Animation& animation = bind(slide(0));
    animation.start(Animation::kLOOP, 27);
    for (const float frame : {28, 29, 0, 1}) {
        object.update();
        EXPECT_EQ(animation._currentFrame, frame);
        // Only the step from 29 to 0 raises the flag; the next update has to clear it again.
        EXPECT_EQ(animation._bOverRange, frame == 0);
    }

    // A frame far past the end is not reduced by the remainder: 75 goes to the last frame, 29, and
    // not to 75 mod 30 = 15. Playing once holds 29 at the end but leaves a frame before the start
    // as it is, here -0.5.
    const float cases[][3] = {// asked for, looping, once
                              {29.5f, 0.5f, 29},
                              {30, 0, 29},
                              {75, 29, 29},
                              {-0.5f, 28.5f, -0.5f}};
    for (const auto [asked, looping, once] : cases) {
        animation._playMode = Animation::kLOOP;
        animation.setCurrentFrame(asked);
        EXPECT_EQ(animation._currentFrame, looping);
        animation._playMode = Animation::kONCE;
        animation.setCurrentFrame(asked);
        EXPECT_EQ(animation._currentFrame, once);
        EXPECT_TRUE(animation._bOverRange);
    }
}

TEST_F(Playback, OnceStopsBeforeItsLastFrameIsApplied) {
    Animation& animation = bind(slide(0));
    animation.start(Animation::kONCE, 27);
    for (int i = 0; i < 4; ++i)
        object.update();
    EXPECT_EQ(animation._state, Animation::kStopped);
    EXPECT_EQ(animation._currentFrame, 29);
    // The counter goes from 27 to 28 to 29 and the animation stops there, so the last pose that
    // reached the node is that of frame 28. The two further updates change nothing.
    EXPECT_EQ(xs(object)[kRoot], 28);

    // A restart resumes what was suspended; it does not wake an animation that has stopped.
    animation.restart();
    EXPECT_EQ(animation._state, Animation::kStopped);
    animation._speed = -2;
    // The mode stays at playing once. The suspended update leaves the frame at 3, and the two
    // after it go to 1 and then to -1, which is before the start and so stops the animation.
    animation.start(Animation::kKeepMode, 3);
    object.suspendAnimation();
    object.update();
    EXPECT_EQ(animation._currentFrame, 3);
    object.restartAnimation();
    object.update();
    object.update();
    EXPECT_EQ(animation._state, Animation::kStopped);
    EXPECT_EQ(animation._currentFrame, -1);
}

TEST_F(Playback, TimeBasedStepsSurviveTheClockWrapping) {
    Animation& animation = bind(slide(0));
    const uint32_t interval = std::exchange(_sSystem::ulIntervalCount, 0);
    Environment::dependOnTime(0);
    // The clock stands 50 short of the 32-bit wrap, so adding 250 carries it past zero. The
    // elapsed time must still come out as 250, which is worth 15 frames.
    _sSystem::ulFrameTime = UINT32_MAX - 49;
    animation.start(Animation::kLOOP, 0);
    _sSystem::ulFrameTime += 250;
    object.update();
    EXPECT_EQ(animation._currentFrame, 15);
    object.addAnimBlend(&animation, 1);
    object.update();
    // The clock has not moved since the last update, so this step to 16 is one frame for the
    // update itself and not elapsed time.
    EXPECT_EQ(animation._currentFrame, 16);
    // These settings are static, so later tests in the process would inherit them. The checks
    // above are EXPECT and not ASSERT, which lets a failed one still get here.
    Environment::_updateMode = Environment::kPerUpdate;
    _sSystem::ulIntervalCount = interval;
}

TEST_F(Playback, BindsByOccurrenceOrInOrderAcrossTrees) {
    ClipBuilder hair("hair", 1);
    for (int i = 0; i < 7; ++i)
        hair.bone("hair", i).translation = {i + 1.0f, 0, 0};
    const auto posed = [&](bool byName, uint32_t animators) {
        // Without this reset the nodes would keep what the binding before gave them. No update
        // follows, so the values read come from the binding alone.
        object.setDefaultData();
        EXPECT_EQ(bind(hair, byName)._animatorNumber, animators);
        return xs(object);
    };
    // Four nodes are named hair, and the nth of them takes the nth record, counted on across the
    // trees. Records 5 to 7 find no node.
    EXPECT_EQ(posed(true, 4), (Floats{0, 0, 1, 0, 2, 0, 0, 3, 0, 4}));
    EXPECT_EQ(posed(false, 7), (Floats{1, 2, 3, 4, 5, 6, 7, 0, 0, 0}));
    hair.objectForm();
    EXPECT_EQ(posed(true, 4), (Floats{0, 0, 1, 0, 2, 0, 0, 3, 0, 4}));
    // In the object form the order starts again at the sixth node, so five records serve ten nodes
    // and the last two go unused.
    EXPECT_EQ(posed(false, 10), (Floats{1, 2, 3, 4, 5, 1, 2, 3, 4, 5}));
}

TEST_F(Playback, BindsByMatchingTable) {
    AnimDatabase* database = keep(slide(5, {"arm_L", "tail", "root"}));
    Animation::MatchingTableElement table[3];
    object.createMatchingTableSwapLR(database, table);
    EXPECT_STREQ(table[0].name, "arm_R");
    EXPECT_EQ(table[1].name, nullptr);
    // No node answers to tail, so its entry has no name and the tree index 2.
    EXPECT_EQ(table[1].treeIndex, 2u);

    table[0].treeIndex = 1;
    // With the index 2 the root's record is left out as well, although its entry has a name. Only
    // arm_R in tree 1, the ninth node, takes the 5.
    table[2].treeIndex = 2;
    ASSERT_EQ(object.addResourceWithTable(database, table, 3, false), 3u);
    EXPECT_EQ(xs(object), (Floats{0, 0, 0, 0, 0, 0, 0, 0, 5, 0}));
}

TEST_F(Playback, DefaultPoseResetsRootsAndHeedsTheFilter) {
    Animation& animation = bind(slide(5, {"arm_L"}), true, true);
    const SkeletonFilter filter{std::vector<_sVector3d>(kArmR + 1, {1, 2, 3})};
    object.setSkeletonFilter(&filter);
    // Zero is not a pose that a reset would give, so a matrix that is still zero was not written.
    node(kRoot).mtxL = node(kArmR).mtxL = _sMatrix34::zero;

    animation.setDefaultData("arm_R", 0);
    animation.setDefaultData(kRoot, 2);
    // The filter's offset is added to the clip's (5, 0, 0), with z turned round by the mirroring:
    // 5 + 1, 0 + 2 and -3.
    EXPECT_EQ(node(kArmR).mtxL.translation(), _sVector3d(6, 2, -3));
    EXPECT_EQ(node(kRoot).mtxL, _sMatrix34::zero);
    animation.setDefaultData(kRoot, 0);
    // This is the mirrored root's half turn about y at a height of 1. The filter's (1, 2, 3) has
    // no part in it.
    EXPECT_TRUE(test::near(node(kRoot).mtxL, {{-1, 0, 0, 0}, {0, 1, 0, 1}, {0, 0, -1, 0}}));

    // A node beyond the table has no offset.
    const SkeletonFilter shortFilter{std::vector<_sVector3d>(kArmR, {1, 2, 3})};
    object.setSkeletonFilter(&shortFilter);
    animation.setDefaultData("arm_R", 0);
    EXPECT_EQ(node(kArmR).mtxL.translation(), _sVector3d(5, 0, 0));
}

TEST_F(Playback, DrivesMaterialsTexturesAndParameters) {
    ClipBuilder clip = slide(0);
    // This record must not touch the skin, whose alpha would otherwise read 0.
    clip.material("other").alpha = 0;
    clip.material("skin").alpha.key(0, 0).key(10, 1).linear();
    clip.material("skin").diffuse = {1, 1.2f, -0.1f};
    clip.material("skin").constant = {0, 1e20f, 1};
    clip.texture("scales").v.key(0, 0).key(10, 4).linear();
    clip.parameter("face", "smile").key(0, 0).key(10, 6).linear();
    Animation& animation = bind(clip);
    animation.start(Animation::kLOOP, 0);
    object.update(5);

    const _sModel& model = *static_cast<_sModelNode&>(node(kRoot)).getModel();
    EXPECT_EQ(model.getAlphaByHandler(0), 127);
    // Colours are scaled by 255, cut to whole numbers and wrapped, not clamped: 1.2 gives 306 -
    // 256 = 50, and -0.1 gives -25 + 256 = 231. The alpha of 0.5 gives 127.
    EXPECT_EQ(*model.getDiffuseColorByHandler(0), _sColor8(255, 50, 231, 127));
    // A value far too large for an integer, such as 1e20, comes out as 0.
    EXPECT_EQ(*model.getConstantColorByHandler(0), _sColor8(0, 0, 255, 127));
    EXPECT_EQ(*model.getUVOffsetByHandler(0), _sVector2d(0, 2));
    EXPECT_EQ(animation.getCustomParameterSet("face")->getValue("smile"), 3);
}

TEST_F(Playback, DrivesTheCameraAndKeepsItsViewWhileTheEyeIsOnTheTarget) {
    ClipBuilder clip("flight", 30);
    clip.camera().position.key(0, {10, 0, 0}).key(10, {0, 0, 0}).linear();
    clip.camera().target = {0, 0, 0};
    clip.camera().fovY = 0.5f;
    bind(clip).start(Animation::kLOOP, 0);

    for (const float frame : {5, 10}) {
        object.update(frame);
        EXPECT_EQ(camera.vEye, _sVector3d(10 - frame, 0, 0));
        EXPECT_EQ(camera.vDirection, _sVector3d::unitNX);
        // At frame 10 the eye lies on the target and there is no direction to derive, so the view
        // of frame 5 stays, with the target still 5 ahead.
        EXPECT_TRUE(test::near(camera.mtxView.transformPoint({0, 0, 0}), {0, 0, -5}));
    }
    // The clip gives only the field of view; aspect, near and far keep the stage's values.
    EXPECT_EQ((Floats{camera.fFov, camera.fAspect, camera.fNear, camera.fFar}),
              (Floats{0.5f, 2, 3, 4}));
}

TEST_F(Playback, AStillCameraIsPlacedOnlyByAReset) {
    ClipBuilder clip("still", 30);
    clip.camera().position = {1, 2, 3};
    bind(clip).start(Animation::kLOOP, 0);
    EXPECT_EQ(camera.vEye, _sVector3d(1, 2, 3));
    camera.vEye = {};
    object.update();
    // A camera whose position has no keys is not written by an update, so a change made from
    // outside stays.
    EXPECT_EQ(camera.vEye, _sVector3d::zero);
}

TEST_F(Playback, SurvivesWhatAFileMayLack) {
    view.attachCamera(nullptr);
    AnimDatabase& database = *databases.emplace_back(test::everyKindOfRecord());
    database._pSceneProperty = nullptr;
    // The null entries must be passed over when binding: the camera count below stays at 1.
    database._cameraPropertyVector.push_back(nullptr);
    database._sceneNodePropertyVector.push_back(nullptr);
    database._customParameterSetVector.push_back(nullptr);

    // Its model record is bound to arm_R, which has no model.
    const Animation* animation = object.getAnimation(object.addResource(&database, 0, true, false));
    object.startAnimation(Animation::kLOOP, 0);
    object.update();
    EXPECT_EQ(animation->_animatorNumber, 3u);
    EXPECT_EQ(animation->_cameraAnimatorNumber, 1u);
    EXPECT_TRUE(animation->_bOverRange);
    EXPECT_EQ(object.name2id(""), 1u);
}

} // namespace
} // namespace oxa
