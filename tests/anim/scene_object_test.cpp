/*
 * Checks how a scene object binds clips to its skeletons, plays and blends them, and is cloned on
 * a worker thread. The Stage fixture provides an object of two figures, and its clips move bones
 * along x by a start value plus the frame, so a node's x tells which clip reached it, at which
 * frame and with what weight. Blend entries are added before each update, which poses the nodes
 * first and steps the animations afterwards. Ids count from 1, and 0 means failure.
 */
#include "anim/background_clone.h"
#include "anim/environment.h"
#include "tests/anim/stage.h"

namespace oxa {
namespace {

using kit::ClipBuilder;
using Floats = std::vector<float>;

class Object : public test::Stage {};
class Blending : public test::Stage {};

TEST_F(Object, BindsUnderFreeIdsOnly) {
    AnimDatabase* clip = keep(slide(0));
    // Each row is an id asked for and the id given, and the order matters. Once 3 is taken, a
    // second 3 fails; 0 takes the lowest free id, so it yields 1, 2 and then 4, and fails when all
    // four slots are full.
    const uint32_t cases[][2] = {{3, 3}, {0, 1}, {3, 0}, {kSlots + 1, 0}, {0, 2}, {0, 4}, {0, 0}};
    EXPECT_EQ(object.addResource(nullptr, 0, true, false), 0u);
    for (const auto [asked, given] : cases)
        EXPECT_EQ(object.addResource(clip, asked, true, false), given);

    // The same clip sits in every slot, and its name leads to 3, the id that was bound first.
    EXPECT_EQ(object.name2id("slide"), 3u);
    object.destroyAnimation(kSlots + 1);
    object.destroyAnimation(1);
    EXPECT_EQ(object.getAnimation(1), nullptr);
    // Destroying one animation drops the name, although three others of that clip are still bound.
    EXPECT_EQ(object.name2id("slide"), 0u);
}

TEST_F(Object, StepsItsAnimationsEvenWithoutTrees) {
    // The scene has skeletons 0 and 1, so index 1 gives one tree and index 2 gives none.
    EXPECT_EQ(SceneObject(&view, &scene.database(), true, 1, 1, 1, 1).getTreeCount(), 1u);
    EXPECT_EQ(SceneObject(&view, &scene.database(), true, 2, 1, 1, 1).getTreeCount(), 0u);

    SceneObject bare(nullptr, nullptr, true, SceneObject::kAllSkeletons, 1, 1, 1);
    ASSERT_EQ(bare.addResource(keep(slide(0)), 0, true, false), 1u);
    bare.startAnimation(Animation::kLOOP, 0);
    bare.update();
    bare.addScene();
    EXPECT_EQ(bare.getAnimation(1)->_currentFrame, 1);

    // A copy for an object without trees drives no node.
    Animation& animation = bind(slide(0));
    ASSERT_EQ(animation._animatorNumber, 1u);
    const auto copy = animation.clone(&bare);
    EXPECT_EQ(copy->_animatorNumber, 0u);
    EXPECT_TRUE(copy->getPrimitiveAnimators().empty());
}

TEST_F(Object, ADestroyedAnimationIsNeitherPlayedNorBlended) {
    bind(slide(100, {"arm_L"})).start(Animation::kLOOP, 5);
    object.addAnimBlend(&bind(slide(200)), 1);
    // Starts this clip at frame 1, which makes its root 301.
    object.addAnimBlend(&bind(slide(300)), 0.5f, 1, 0);
    object.destroyAnimation(1);
    object.destroyAnimation(2);
    object.update();
    // The entry of animation 2 is gone, so this one comes first and counts in full in spite of its
    // rate of 0.5.
    EXPECT_EQ(xs(object)[kRoot], 301);
    // Animation 1 was started at frame 5 and would have moved arm_L to 105 or beyond.
    EXPECT_EQ(xs(object)[kArmL], 100);

    object.startAnimation(Animation::kLOOP, 9);
    // The setting is still open when its animation is destroyed. Neither start at frame 9 may
    // reach the root, which would then read 309.
    object.startAnimBlendSettingPerBone(object.getAnimation(3), 9, 0);
    object.destroyAllAnimation();
    object.endAnimBlendSettingPerBone();
    object.update();
    EXPECT_EQ(xs(object)[kRoot], 300);
}

TEST_F(Object, ABackgroundCloneOutlivesItsSource) {
    ClipBuilder clip = slide(10);
    // Equal names are counted across both trees, so index 3 is the second hair of the second
    // figure, the last value in the list below.
    clip.bone("hair", 3).translation = {7, 0, 0};
    clip.material("skin").alpha.key(0, 0).key(10, 1).linear();
    bind(clip).start(Animation::kLOOP, 4);
    object.addAnimBlend(&bind(slide(20, {"arm_L"})), 1, 2, 0);
    bind(slide(30, {"arm_R"}).objectForm());

    SceneObject copy;
    SceneObject::BackgroundCloneUtil job(&object, &copy);
    // Without a pool the job is not started, and the same object can be used again later.
    EXPECT_FALSE(job.executeClone());
    EXPECT_FALSE(job.isFinished());
    const test::WorkerPool pool;
    ASSERT_TRUE(job.executeClone());
    pool.finish();
    ASSERT_TRUE(job.isFinished());
    EXPECT_EQ(copy.name2id("slide"), 3u);
    // Object-form records have no primitive animators, and the clone keeps it so.
    EXPECT_EQ(copy.getAnimation(3)->_animatorNumber, 0u);

    object.update();
    copy.update();
    EXPECT_EQ(xs(copy), xs(object));
    object.destroy();
    // Resets the nodes, so the arm poses set by binding and blending disappear and only the
    // looping animation 1 writes again.
    copy.setDefaultData();
    copy.update();
    // The clip began at frame 4, which the first update showed. The second shows frame 5: 10 + 5 =
    // 15 for the root and an alpha of 0.5, or 127 of 255.
    EXPECT_EQ(xs(copy), (Floats{15, 0, 0, 0, 0, 0, 0, 0, 0, 7}));
    EXPECT_EQ(copy.getTree()->modelNodeMap.at(kRoot)->getModel()->getAlphaByHandler(0), 127);
}

TEST_F(Blending, EachEntryIsMixedIntoTheResultSoFar) {
    for (const bool objectForm : {false, true}) {
        // Empties the slots so that the second pass gets ids 1 to 3 again.
        object.destroyAllAnimation();
        object.setDefaultData();
        ClipBuilder clips[] = {slide(1000, {"root", "arm_L"}), slide(100),
                               slide(10, {"root", "arm_R"})};
        for (ClipBuilder& clip : clips)
            bind(objectForm ? clip.objectForm() : clip);
        // Only the third clip has arm_R. The matrix is reset here and must still read 0
        // afterwards.
        node(kArmR).mtxL = _sMatrix34::unit;
        for (const uint32_t id : {1, 2, 3})
            object.addAnimBlend(object.getAnimation(id), 0.5f);
        object.update();
        // The first entry is taken whole: 1000, then (1000 + 100) / 2 = 550, then (550 + 10) / 2 =
        // 280. arm_L occurs only in the first clip and so keeps 1000.
        EXPECT_EQ(xs(object)[kRoot], 1000 / 4 + 100 / 4 + 10 / 2);
        EXPECT_EQ(xs(object)[kArmL], 1000);
        EXPECT_EQ(xs(object)[kArmR], 0);
    }
}

TEST_F(Blending, RatesPerBoneTurnEachBoneThatFar) {
    ClipBuilder base("base", 1), turned("turned", 1);
    for (const char* bone : {"arm_L", "arm_R"}) {
        base.bone(bone).rotation = _sQuaternion::fromAxisAngle(_sVector3d::unitPZ, 2.5f);
        turned.bone(bone).rotation = _sQuaternion::fromAxisAngle(_sVector3d::unitPZ, 4.5f);
        turned.bone(bone).scale = {2, 2, 2};
    }
    object.addAnimBlend(&bind(base), 0);
    object.startAnimBlendSettingPerBone(&bind(turned), 0, 0);
    // Must precede the call for the single bone, whose rate it would otherwise overwrite.
    object.setBlendRateAllBone(0.3f, 0);
    object.setBlendRatePerBone(kArmR, 1, 0);
    object.endAnimBlendSettingPerBone();
    object.updateLocalMatrixOnly();

    const auto pose = [](float angle, float size) {
        return _sMatrix34::rotationZ(angle) * _sMatrix34::fromScale(size);
    };
    // At rate 0.3 the angle is 2.5 + 0.3 * 2 = 3.1 and the size 1 + 0.3 * 1 = 1.3. At rate 1 the
    // second clip replaces the first.
    EXPECT_TRUE(test::near(node(kArmL).mtxL, pose(3.1f, 1.3f), 1e-3f));
    EXPECT_TRUE(test::near(node(kArmR).mtxL, pose(4.5f, 2), 1e-3f));
}

TEST_F(Blending, StagedAnimationsAdvanceOnceAFrameInBothOrders) {
    Animation& from = bind(slide(0));
    Animation& to = bind(slide(100));
    for (const bool inSteps : {false, true}) {
        from.start(Animation::kLOOP, 0);
        // Stopped at frame 10, yet being staged is enough to make it advance.
        to.stop(10);
        for (int frame = 0; frame < 3; ++frame) {
            // Entries last for one update, so they are added anew each frame.
            object.addAnimBlend(&from, 1);
            object.addAnimBlend(&to, 0.5f);
            if (inSteps) {
                // The two calls together do the work of update: the first poses the nodes, the
                // second steps the animations.
                object.updateLocalMatrixOnly();
                object.updateAnimationState();
            } else {
                object.update();
            }
            // In round 0 the clips stand at 0 and 100 + 10, and half the way between them is 55.
            // The step to frames 1 and 11 comes after the pose.
            EXPECT_EQ(xs(object)[kRoot], 55 + frame);
            EXPECT_EQ(from._currentFrame, 1 + frame);
            EXPECT_EQ(to._currentFrame, 11 + frame);
        }
        object.setDefaultData();
        object.update();
        EXPECT_EQ(xs(object)[kRoot], 0);
        // Nothing was staged for the last update, so this animation did not step, although it was
        // started as a loop.
        EXPECT_EQ(from._currentFrame, 3);
    }
}

TEST_F(Blending, WhenAskedTheArcNearerThePreviousPoseIsTaken) {
    ClipBuilder base("base", 1), turned("turned", 1);
    turned.bone("arm_L").rotation = _sQuaternion::fromAxisAngle(_sVector3d::unitPY, 3);
    // Creates a record without rotation, so the blend starts from the unit rotation.
    base.bone("arm_L");
    Animation& from = bind(base);
    Animation& to = bind(turned);
    const auto halfway = [&](float epsilon) {
        Environment::_invSlerpEpsilon = epsilon;
        // The node's matrix serves as the previous pose. Each run overwrites it, so it is set
        // again every time.
        node(kArmL).mtxL = _sMatrix34::rotationY(-2);
        object.addAnimBlend(&from, 0);
        object.addAnimBlend(&to, 0.5f);
        object.updateLocalMatrixOnly();
        Environment::_invSlerpEpsilon = 0;
        return node(kArmL).mtxL;
    };
    EXPECT_TRUE(test::near(halfway(0), _sMatrix34::rotationY(1.5f), 1e-3f));
    // Half of the long arc, 1.5 - pi or about -1.64, is nearer to the previous -2 than the short
    // way's 1.5.
    EXPECT_TRUE(test::near(halfway(0.5f), _sMatrix34::rotationY(1.5f - _sMath::PI), 1e-3f));
}

TEST_F(Blending, CallsBeyondTheTableAreIgnored) {
    Animation& base = bind(slide(0));
    Animation& other = bind(slide(100));
    // The object was built with 2 for this argument's range, so 0 and 1 are valid and 2 is not.
    object.addAnimBlend(&other, 1, 0, 2);
    // No setting per bone is open yet, so this call and the next have nothing to act on.
    object.setBlendRateAllBone(1, 0);
    object.endAnimBlendSettingPerBone();
    EXPECT_EQ(other._state, Animation::kStopped);

    object.addAnimBlend(&base, 1);
    object.startAnimBlendSettingPerBone(&other, 0, 0);
    // Rates are not limited to 1: 0 + 2 * (100 - 0) gives the 200 expected at the end.
    object.setBlendRatePerBone(kRoot, 2, 0);
    object.setBlendRatePerBone(kHairR + 1, 1, 1);
    // If it were applied to the open setting, the root's rate would fall to 1 and its x to 100.
    object.setBlendRateAllBone(1, 2);
    object.endAnimBlendSettingPerBone();
    // Fills the third and last entry without changing the pose. The next call finds the table
    // full; if it counted, the root would go back to 0.
    object.addAnimBlend(&base, 0);
    object.addAnimBlend(&base, 1);
    object.updateLocalMatrixOnly();
    EXPECT_EQ(xs(object)[kRoot], 200);
}

} // namespace
} // namespace oxa
