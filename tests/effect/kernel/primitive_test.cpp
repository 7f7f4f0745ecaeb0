/*
 * Draws through the primitive functions and inspects the packets that reach the view's queue. The
 * tests read back the vertices of the newest packet, and also count packets and free vertices to
 * see what was refused. They share the current matrix, attribute and camera with the code under
 * test, through the environment that the stage sets up.
 */
#include "effect/kernel/tk_matrix.h"
#include "engine/render/scene/packet.h"
#include "tests/effect/kernel/effect_stage.h"
#include "tests/support/near.h"

namespace {

using test::near;

class Primitives : public test::EffectStage {
protected:
    // Needs at least one queued packet, since the index is the count less one.
    const scenePacket::Primitive& last() {
        return view.getPacket(view.getPacketCount() - 1)->primitive;
    }

    /// Of the primitive queued last.
    std::vector<_sVector3d> positions() {
        // Mirrors the queued vertex: a position, then 12 bytes of colour and texture coordinates.
        // The size must match the packet's stride, or the positions after the first come out
        // wrong.
        struct Vertex {
            _sVector3d position;
            float colorAndUv[3];
        };
        std::vector<_sVector3d> result;
        for (const Vertex& v :
             std::span(static_cast<const Vertex*>(last().vertices), last().count)) {
            result.push_back(v.position);
        }
        return result;
    }
};

TEST_F(Primitives, StripsAreJoinedByRepeatedVertices) {
    TkTextureVertex vertices[9];
    for (int i = 0; i < 9; ++i) {
        vertices[i].position.x = static_cast<float>(i);
    }
    g_pEnv->attribute.blendType = kTkBlendMultiply2;
    TkPolygon2DDrawList(vertices, 9, 3);
    std::string order;
    for (const _sVector3d& position : positions()) {
        order += std::to_string(int(position.x));
    }
    // Each join repeats the last vertex of one strip and the first of the next, so two joins turn
    // 9 vertices into 13.
    EXPECT_EQ(order, "0122334556678");
    EXPECT_EQ(last().attribute->ulBlendMode, _sAttribute::kBLEND_MULTIPLY);
    EXPECT_EQ(g_pEnv->GetRestVertexCount(), 10240 - 13);
    // A strip length of 0, or one that does not divide the vertex count, is refused.
    EXPECT_FALSE(TkPrimitiveSetTextureVertex(vertices, 9, 0));
    EXPECT_FALSE(TkPrimitiveSetTextureVertex(vertices, 9, 4));
}

TEST_F(Primitives, StoredVerticesMoveTwiceAndParticlesComeOutReversed) {
    TkMatrixTranslateX(10);
    TkPrimitiveSetType(kTkPrimitiveLines, true);
    TkPrimitiveBeginTextureVertex(2);
    for (int i = 0; i < 9000; ++i) {
        TkPrimitiveStoreTextureVertex(1, 0, 0, 0, 0, _sColor8::white, TkMatrixGetCurrent());
    }
    TkPrimitiveEndTextureVertex();
    // The matrix is applied on storing and again on ending: 1 + 10 + 10 = 21. Of the 9000 vertices
    // offered, 8533 are kept.
    EXPECT_EQ(positions(), std::vector<_sVector3d>(8533, {21, 0, 0}));

    // From +X the camera's right is -Z.
    view.camera.vEye = {10, 0, 0};
    view.camera.setLookAt();
    TkPrimitiveSetType(kTkPrimitiveParticles, true);
    TkPrimitiveBeginParticleVertex();
    TkPrimitiveStoreParticleVertex(0, 0, 0, 2, 4, 0, 0, 1, 1, _sColor8::white, 16384, 0);
    TkPrimitiveStoreParticleVertex(1, 0, 0, 2, 4, 0, 0, 1, 1, _sColor8::white, 0, 0);
    TkPrimitiveEndParticleVertex();
    const std::vector<_sVector3d> corners = positions();
    ASSERT_EQ(corners.size(), 12u);
    // The particle stored second comes first, six corners each. It stands at x = 1 + 10, with half
    // its width, 1, along Z and half its height, 2, along Y.
    EXPECT_TRUE(near(corners[0], {11, 2, -1}));
    EXPECT_TRUE(near(corners[1], {11, 2, 1}));
    EXPECT_TRUE(near(corners[4], {11, -2, -1}));
    // The first particle is rolled by a quarter turn, so its width now lies along Y and its height
    // along Z.
    EXPECT_TRUE(near(corners[6], {10, 1, 2}));
}

TEST_F(Primitives, ParticlesWaitForACamera) {
    // The camera is put back below, since the second half needs it.
    TkCamera* const camera = std::exchange(g_pEnv->camera, nullptr);
    const TkParticleVertex particle;
    const uint32_t queued = view.getPacketCount();
    EXPECT_FALSE(TkPrimitiveSetParticleVertex(&particle, 1));
    EXPECT_EQ(view.getPacketCount(), queued);
    g_pEnv->camera = camera;
    EXPECT_TRUE(TkPrimitiveSetParticleVertex(&particle, 1));
}

TEST_F(Primitives, ThePoolRunsDryUntilItsViewIsDrawn) {
    const TkTextureVertex triangle[3];
    g_pEnv->AddCallback();
    TkPrimitiveSetType(kTkPrimitiveTriangles, true);
    int accepted = 0;
    for (int i = 0; i < 1030; ++i) {
        accepted += TkPrimitiveSetTextureVertex(triangle, 3, 3);
    }
    // Vertices are not what runs short here: 1023 triangles take 3069 of the 10240.
    EXPECT_EQ(accepted, 1023);
    EXPECT_EQ(view.getPacketCount(), 1 + 1024u);
    draw();
    EXPECT_EQ(g_pEnv->GetRestVertexCount(), 10240);
    EXPECT_TRUE(TkPrimitiveSetTextureVertex(triangle, 3, 3));
}

TEST_F(Primitives, OverfullStacksStayBalanced) {
    for (int depth = 1; depth <= 300; ++depth) {
        TkMatrixPush();
        TkMatrixTranslateX(1);
        g_pEnv->pushAttribute();
        g_pEnv->attribute.moduleValue = depth;
    }
    // 298 pops after 300 pushes must lead back to depth 2. That works only if pushes beyond the
    // capacity are counted too, although their values are lost.
    for (int depth = 300; depth > 2; --depth) {
        TkMatrixPop();
        g_pEnv->popAttribute();
    }
    EXPECT_EQ(TkMatrixGetCurrent()->translation().x, 2);
    EXPECT_EQ(g_pEnv->attribute.moduleValue, 2);
    // Two of these five pops have a match; the others must leave the empty stacks as they are.
    for (int i = 0; i < 5; ++i) {
        TkMatrixPop();
        g_pEnv->popAttribute();
    }
    EXPECT_EQ(*TkMatrixGetCurrent(), WdMatrix::unit);
    EXPECT_EQ(g_pEnv->attributeDepth(), 0u);
}

} // namespace
