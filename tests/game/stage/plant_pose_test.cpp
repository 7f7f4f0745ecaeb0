/*
 * Builds small clips and bone chains in code, packs the clips into a temporary archive and checks
 * how a plant's pose turns them into a matrix palette. Each test gets a fresh archive and bank
 * from the fixture, binds a record that names its loop, shot and crush clips to a chain, then
 * picks a clip before it asks for the matrices. The clips differ in how many bones they move, and
 * the tests rest on that difference.
 */
#include "content/kit/clip_builder.h"
#include "engine/records/bone.h"
#include "engine/records/skeleton.h"
#include "game/stage/bank_manager.h"
#include "game/stage/placed/arrange_code.h"
#include "game/stage/placed/plant.h"
#include "game/stage/placed/plant_pose.h"
#include "tests/support/archive.h"
#include "tests/support/near.h"
#include "tests/support/running_engine.h"
#include "tests/support/temporary_directory.h"

#include <gmock/gmock.h>

namespace {

using _sSerial::_sSkeleton;

/// Bends the first `bones` of the chain "b0", "b1", ... about z, the further the later.
std::vector<uint8_t> bendingClip(const std::string& name, int frames, int bones) {
    kit::ClipBuilder clip(name, frames);
    for (int bone = 0; bone < bones; ++bone) {
        // With `frames` at 1, both keys fall on frame 0.
        clip.bone("b" + std::to_string(bone))
            .rotation.key(0, _sQuaternion::unit)
            .key(frames - 1, _sQuaternion::fromAxisAngle({0, 0, 1}, 0.5f));
    }
    return clip.bytes();
}

/// A chain of blend bones, each one unit above the one before.
peltrano::Ref<_sSkeleton> chain(int bones) {
    auto skeleton = peltrano::create<_sSkeleton>();
    skeleton->createBone(bones);
    skeleton->blendBoneNumber = bones;
    for (int bone = 0; bone < bones; ++bone) {
        skeleton->bone[bone]->blendIndex = bone;
        // The matrix undoes the bone's place: bone 2 stands at y = 2, so its matrix moves by -2.
        skeleton->bone[bone]->mtxDefault = _sMatrix34::fromTranslation({0, -float(bone), 0});
    }
    return skeleton;
}

class PlantPoseTest : public testing::Test {
protected:
    PlantPoseTest() {
        content::Output clips;
        clips.add(content::Bank::None, "three.oxa", bendingClip("three", 20, 3));
        clips.add(content::Bank::None, "one.oxa", bendingClip("one", 20, 1));
        clips.add(content::Bank::None, "seven.oxa", bendingClip("seven", 20, 7));
        clips.add(content::Bank::None, "still.oxa", bendingClip("still", 1, 1));
        const std::string archive = directory / "clips.xaf";
        // The bank is opened after the archive is written; if the writing fails, `&&` skips the
        // opening and the expectation fails.
        EXPECT_TRUE(test::writeArchive(archive, "clips", clips) &&
                    banks.openFileXaf(kBankTest, archive.c_str()));
    }

    static SArrangeObject plant(const char* loop, const char* shot, const char* crush) {
        // No test puts this model into the archive, so a record made here can supply clips but no
        // model.
        return {.modelFile = "absent.zfo",
                .skeletonName = "b",
                .animationFiles = {loop, shot, crush},
                .screenRadius = 10,
                .bodyRadius = 10,
                .collisionFile = nullptr};
    }

    test::RunningEngine engine;
    test::TemporaryDirectory directory;
    hvzBankManager banks;
};

TEST_F(PlantPoseTest, BonesThatAClipDoesNotMoveKeepTheUnitMatrix) {
    const SArrangeObject record = plant("three.oxa", "one.oxa", "three.oxa");
    std::optional<PlantPose> pose = PlantPose::bind(record, *chain(3));
    ASSERT_TRUE(pose);
    const _sMatrix34 placement = _sMatrix34::fromTranslation({5, 0, 0});
    pose->setDefault(-1, placement);
    pose->updateMatrix(placement);
    // Shows that the loop did move bone 2; without this, the unit matrix expected after the switch
    // would prove nothing.
    EXPECT_NE(pose->palette[2], _sMatrix34::unit);

    pose->setAnimID(kPlantShot, false, placement);
    pose->updateMatrix(placement);
    // Bone 0 sits at the origin and the clip just turns it, so the placement's 5 along x is all
    // that is left.
    EXPECT_TRUE(test::near(pose->palette[0].translation(), {5, 0, 0}));
    EXPECT_EQ(pose->palette[1], _sMatrix34::unit);
    EXPECT_EQ(pose->palette[2], _sMatrix34::unit);
    pose->setDefault(kPlantShot, placement);
    EXPECT_EQ(pose->palette[2], _sMatrix34::unit);
}

TEST_F(PlantPoseTest, TakesTheFirstOfTooManyBones) {
    const SArrangeObject record = plant("seven.oxa", "seven.oxa", "seven.oxa");
    std::optional<PlantPose> pose = PlantPose::bind(record, *chain(12));
    ASSERT_TRUE(pose);
    EXPECT_EQ(pose->paletteCount, PlantPose::kMaxBones);
    pose->updateMatrix(_sMatrix34::unit);
    // The chain has 12 bones and the clip moves seven, yet this entry must stay unit.
    EXPECT_EQ(pose->palette[PlantPose::kMaxAnimatedBones], _sMatrix34::unit);
}

TEST_F(PlantPoseTest, AClipOfOneFrameStandsStill) {
    const SArrangeObject record = plant("still.oxa", "still.oxa", "still.oxa");
    std::optional<PlantPose> pose = PlantPose::bind(record, *chain(1));
    ASSERT_TRUE(pose);
    pose->updateFrame();
    pose->setAnimID(kPlantLoop, false, _sMatrix34::unit);
    pose->updateFrame();
    EXPECT_EQ(pose->getFrame(), 0);
}

TEST_F(PlantPoseTest, NoPlantGrowsWithoutItsFiles) {
    EXPECT_FALSE(PlantPose::bind(plant("three.oxa", "absent.oxa", "one.oxa"), *chain(3)));
    // These three clips are all in the archive, so here the refusal does not come from a lacking
    // clip.
    const SArrangeObject record = plant("three.oxa", "one.oxa", "one.oxa");
    EXPECT_EQ(TAOGrass::create(kPlaceFern, g_ElemDummy, record, _sMatrix34::unit), nullptr);
}

} // namespace
