/*
 * Builds clips with the builder and samples the resulting databases, to check how keys are joined,
 * what holds outside them and how a loop closes. Texture offsets serve as plain one-number curves;
 * the last test puts a bone's matrix together from its three sampled parts.
 */
#include "anim/anim_database.h"
#include "content/kit/clip_builder.h"
#include "tests/support/near.h"

namespace oxa {
namespace {

float offsetAt(const AnimDatabase& database, size_t texture, float frame) {
    _sVector2d offset;
    database._texturePrimitiveVector[texture].calcUVOffset(offset, frame);
    return offset.x;
}

TEST(ClipBuilder, JoinsKeysAsAskedAndHoldsTheEnds) {
    kit::ClipBuilder clip("clip", 40);
    for (const char* name : {"smooth", "linear", "step"})
        clip.texture(name).u.key(30, 4).key(2, 0).key(10, 4).key(20, 4);
    clip.texture("linear").u.linear();
    clip.texture("step").u.step();
    const auto database = clip.build();

    // A row is a frame and the smooth, linear and step values. Frame 4 is a quarter of the way
    // from key 2 to key 10: linear gives 4 * 0.25 = 1, and smooth with flat ends 4 * (3/16 - 2/64)
    // = 0.625. Frame 15 shows that smooth does not overshoot between equal keys.
    const float expected[][4] = {{0, 0, 0, 0}, {4, 0.625f, 1, 0}, {15, 4, 4, 4}, {39.5f, 4, 4, 4}};
    for (const auto& row : expected)
        for (size_t texture = 0; texture < 3; ++texture)
            EXPECT_FLOAT_EQ(offsetAt(*database, texture, row[0]), row[texture + 1]) << row[0];
}

TEST(ClipBuilder, ALoopRunsThroughItsSeam) {
    kit::ClipBuilder clip("clip", 40);
    clip.loop().texture("wave").u.key(0, 0).key(10, 1).key(30, -1);
    const auto database = clip.build();
    // The slope at frame 0 comes from the keys on both sides of the seam: from -1 at -10 to 1 at
    // 10, thus 0.1 a frame. A flat start would give only 0.028.
    EXPECT_NEAR(offsetAt(*database, 0, 1), 0.1f, 0.02f);
    EXPECT_NEAR(offsetAt(*database, 0, 39), -offsetAt(*database, 0, 1), 1e-4f);
}

TEST(ClipBuilder, RotationsStayRigidAndHiddenBonesHaveNoSize) {
    const _sMatrix34 rest = _sMatrix34::rotationX(1).scaled({1, 2, 3}).withTranslation({4, 5, 6});
    kit::ClipBuilder clip("clip", 20);
    auto& bone = clip.bone("bone").rest(rest);
    // The key takes the rotation that rest has just set, so frame 0 reproduces the rest pose.
    bone.rotation.key(0, bone.rotation.constant());
    // The negated quaternion is the same rotation. Unless the signs are matched first, the blend
    // goes the long way round and misses the angle 2 at frame 5.
    bone.rotation.key(10, -_sQuaternion::fromAxisAngle(_sVector3d::unitPX, 3));
    bone.visible.key(0, true).key(12, false).key(15, true);
    const auto database = clip.build();

    const auto localAt = [&](float frame) {
        _sVector3d translation, scale;
        _sQuaternion rotation;
        database->_sceneNodePrimitiveVector[0].calcTranslation(translation, frame, false);
        database->_sceneNodePrimitiveVector[0].calcQuaternion(rotation, frame, false);
        database->_sceneNodePrimitiveVector[0].calcScale(scale, frame);
        return _sMatrix34::compose(translation, rotation, scale);
    };
    EXPECT_TRUE(test::near(localAt(0), rest, 1e-3f));
    EXPECT_TRUE(
        test::near(localAt(5).rotationPart(), _sMatrix34::rotationX(2).scaled({1, 2, 3}), 1e-3f));
    // Visibility switches at its keys and does not blend: full size just before 12, none until 15.
    EXPECT_TRUE(test::near(localAt(11.5f).scale(), {1, 2, 3}, 1e-3f));
    EXPECT_EQ(localAt(14.5f).scale(), _sVector3d::zero);
    EXPECT_TRUE(test::near(localAt(19).scale(), {1, 2, 3}, 1e-3f));
}

} // namespace
} // namespace oxa
