/*
 * Checks the test kit itself, whose scenes and images other tests build on: skeleton links, bind
 * pose, packed skin weights and mip reduction.
 */
#include "engine/vertex/vertex_formats.h"
#include "tests/engine/database/database_fixture.h"

namespace {

using namespace _sSerial;

TEST(SceneBuilder, SkinnedModelRestsInItsBindPose) {
    kit::SceneBuilder scene("arm");
    kit::Mesh mesh = kit::Mesh::quad(6, 8);
    mesh.vertices[0].influences = {{{0, 0.1f}, {2, 3}, {1, 1}}};
    _sShapeHeader* skin = scene.addModel("skin", mesh, scene.addState("s", {.bonesPerVertex = 2}));
    const _sMatrix34 step = _sMatrix34::fromTranslation({0, 2, 0});
    const _sSkeleton& skeleton = *scene.addSkeleton(
        "arm", {{"root", 0, {}, skin}, {"elbow", 0, step}, {"hand", 1, step}, {"bag", 0, step}});

    EXPECT_EQ(skin->flag, _sShapeHeader::kFlagVertexBlend);
    // The quad is centred on the origin, so its corners lie at (3, 4) and the radius is 5.
    EXPECT_EQ(skin->BSphere, _sVector4d(0, 0, 0, 5));
    EXPECT_EQ(skeleton.blendBoneNumber, 4u);
    EXPECT_EQ(skeleton.bone[0]->parentIndex, _sBone::kNone);
    EXPECT_EQ(skeleton.bone[0]->child->sibling, skeleton.bone[3].get());
    EXPECT_EQ(step * step * skeleton.bone[2]->mtxDefault, _sMatrix34::unit);

    const auto* array = peltrano::dynamicCast<_sVertexArrayPNW2>(
        scene.database().getGeometry(0)->vertexArray.get());
    ASSERT_NE(array, nullptr);
    // Only the two heaviest influences are kept. Weights 3 and 1 become 191 (0xBF) and 64 (0x40),
    // which add up to 255.
    EXPECT_EQ(array->vertices()[0].weight0, 0x40'BF'01'02u) << "bones 2 and 1, at 3 to 1";
    EXPECT_EQ(array->vertices()[1].weight0, 0x00'FF'00'00u);
}

TEST(Image, MipLevelsIgnoreTheColourOfHoles) {
    kit::Image image(3, 2, _sColor8::zero);
    image.at(0, 0) = image.at(1, 1) = _sColor8::green;
    const kit::Image half = image.halved();
    ASSERT_EQ(half.pixels.size(), 1u);
    // Two of the four averaged texels are empty. They halve the alpha to 128, while the green,
    // weighted by alpha, stays at 254.
    EXPECT_EQ(half.at(0, 0), _sColor8(0, 254, 0, 128));
}

} // namespace
