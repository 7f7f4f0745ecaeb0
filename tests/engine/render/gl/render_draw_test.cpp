/*
 * Draws small scenes straight through _sRender and checks the pixels that reach the window. The
 * drawing tests fill the fixture's builder, load it, then draw either the loaded buffers or
 * vertices passed from memory. Several of them change the loaded records or the model between
 * loading and drawing, since the renderer reads them at draw time. The last test needs no window
 * and looks at the entries that a vertex declaration resolves to.
 */
#include "engine/render/gl/gl_api.h"
#include "tests/engine/render/gl/direct_draw.h"

namespace {

using test::sameColor;
using test::Screenshot;

constexpr auto kFan = _sScene::kPRIMITIVE_TYPE_TRIANGLE_FAN;

class RenderDraw : public DirectDrawTest {
protected:
    /// A white square, a quarter of the window wide.
    void loadSquare() {
        builder.addModel("square", kit::Mesh::quad(0.5f, 0.5f),
                         builder.addState("white", {.lit = false, .twoSided = true}));
        load();
    }
    // Clip space is 2 wide, so a side of 0.5 covers a quarter of the 64 pixels, which is 16.
    static constexpr int kSquarePixels = 16 * 16;

    // Columns 0 to 3 are left and 4 to 7 are right, so u = 0.25 and u = 0.75 fall well inside one
    // half. Without mipmaps no smaller level can mix the two colours.
    _sSerial::_sTexture* addHalves(const char* name, _sColor8 left, _sColor8 right) {
        return builder.addTexture(
            name, kit::Image::generate(8, 1, [&](int x, int) { return x < 4 ? left : right; }),
            {.mipmaps = false});
    }
};

TEST_F(RenderDraw, ImmediateAndBufferedVerticesGiveTheSamePicture) {
    kit::Mesh mesh = kit::Mesh::quad(1.5f, 1.5f, {255, 128, 64});
    // One corner differs, so the comparison also covers how colours are interpolated.
    mesh.vertices[2].color = {0, 255, 255};
    auto* texture = addHalves("halves", _sColor8::yellow, _sColor8::white);
    builder.addModel(
        "quad", mesh,
        builder.addState(
            "state",
            {.textures = {texture}, .lit = false, .vertexColors = true, .twoSided = true}));
    load();
    const Screenshot buffered = drawShape(0);
    // The yellow half removes blue from (255, 128, 64). The wide tolerance allows for the cyan
    // corner blending in.
    EXPECT_TRUE(sameColor(buffered.at(12, 40), {255, 128, 0}, 80));

    std::vector<kit::Vertex> corners;
    // The immediate call takes no indices, so the indexed quad is expanded to six vertices.
    for (const uint16_t index : mesh.indices) {
        corners.push_back(mesh.vertices[index]);
    }
    const auto bytes = kit::packVertices(corners, _sPolyVertexPCT::kElements);
    clearWindow();
    _sRender::drawVerticesUP(_sScene::kPRIMITIVE_TYPE_TRIANGLES, 6, bytes.data(),
                             _sPolyVertexPCT::kElements);
    EXPECT_EQ(Screenshot::ofWindow(), buffered);

    clearWindow();
    // Neither the element mask 0x3 nor primitive type 99 can be drawn, and both calls must leave
    // the window black.
    _sRender::drawVerticesUP(kFan, 4, bytes.data(), 0x3);
    _sRender::drawVerticesUP(_sScene::PRIMITIVE_TYPE{99}, 4, bytes.data(), 0x29);
    EXPECT_EQ(Screenshot::ofWindow().count(_sColor8::black), kSize * kSize);
}

TEST_F(RenderDraw, OnlyTheColouredTwoTextureRecordSwapsItsSets) {
    addHalves("first", _sColor8::yellow, _sColor8::purple);
    addHalves("second", _sColor8::white, _sColor8::cyan);
    load();
    _sSerial::_sTexture* const textures[] = {scene->texture[0].get(), scene->texture[1].get()};
    textures[0]->uvSetIndex = 1;
    _sPolyVertexPT2 plain[4];
    _sPolyVertexPCT2 coloured[4];
    // The quad fills the window and all its corners share the same coordinates, so each texture
    // gives one flat colour: set 0 picks the left half and set 1 the right.
    for (int i = 0; i < 4; ++i) {
        const _sVector3d p = kit::Mesh::quad(2, 2).vertices[i].position;
        plain[i] = {{p.x, p.y, 0}, {0.25f, 0}, {0.75f, 0}};
        coloured[i] = {{p.x, p.y, 0}, {128, 255, 255, 255}, {0.25f, 0}, {0.75f, 0}};
    }
    _sRender::setCullMode(_sScene::kCULL_MODE_NONE);
    clearWindow();
    _sRender::drawPrimitive(kFan, 4, plain, textures);
    // Texture 0 uses set 0 and texture 1 uses set 1: yellow times cyan is green. The index of 1 on
    // the first texture has no influence.
    EXPECT_TRUE(sameColor(Screenshot::ofWindow().centre(), _sColor8::green));
    _sRender::drawPrimitive(kFan, 4, coloured, textures);
    // The sets are now exchanged: purple times white times the vertex colour gives (128, 0, 255).
    EXPECT_TRUE(sameColor(Screenshot::ofWindow().centre(), {128, 0, 255}));
    EXPECT_EQ(textures[0]->uvSetIndex, 1);
}

TEST_F(RenderDraw, DrawsOncePerInstanceThatHasAMatrix) {
    loadSquare();
    model.setInstanceMaxNumber(2);
    model.getInstanceWorldMatrixList()[0] = _sMatrix34::fromTranslation({-0.5f, 0.5f, 0});
    model.getInstanceWorldMatrixList()[1] = _sMatrix34::fromTranslation({0.5f, 0, 0});
    // Only two matrices exist, so a request for 1000 instances has to draw two squares.
    model.setInstanceNumber(1000);
    _sRender::setCurrentModel(&model);
    const Screenshot shot = drawShape(0);
    // The current model is static state, while this model goes away with the fixture.
    _sRender::setCurrentModel(nullptr);
    EXPECT_EQ(shot.count(_sColor8::white), 2 * kSquarePixels);
    EXPECT_TRUE(sameColor(shot.at(16, 16), _sColor8::white));
    EXPECT_TRUE(sameColor(shot.at(48, 32), _sColor8::white));
}

TEST_F(RenderDraw, ArraysComeFromADeclarationOrACallbackAndAreSwitchedOffAgain) {
    loadSquare();
    const auto isPositionEnabled = [] {
        GLint enabled = 0;
        glGetVertexAttribivARB(0, GL_VERTEX_ATTRIB_ARRAY_ENABLED_ARB, &enabled);
        return enabled != 0;
    };
    // Only x and y are read from each 12-byte vertex. GL fills in 0 for the missing z.
    const ZNVERTEXDECL elements[] = {{0, ZNVERTEXDECL::kFloat2, 0, ZNVERTEXDECL::kUsagePosition},
                                     {ZNVERTEXDECL::kEnd}};
    const _sVertexDeclarationBase base("flat", elements, 12);
    const _sVertexDeclaration declaration(&base);
    _sSerial::_sGeometry& geometry = *shapeOf(0).displayList->geometry;
    // Without a vertex description, the arrays have to come from the declaration here and from the
    // callback further down.
    geometry.vertexDesc = 0;
    geometry.pVertexDeclaration = &declaration;
    EXPECT_EQ(drawShape(0).count(_sColor8::white), kSquarePixels);
    EXPECT_FALSE(isPositionEnabled());

    geometry.pVertexDeclaration = nullptr;
    _sRender::setSetVertexElementCallBack(
        [](void*) {
            // The null pointer is an offset into the bound buffer, so the renderer must bind the
            // vertex buffer before it runs this callback.
            glEnableVertexAttribArrayARB(0);
            glVertexAttribPointerARB(0, 3, GL_FLOAT, false, 0, nullptr);
        },
        nullptr);
    EXPECT_EQ(drawShape(0).count(_sColor8::white), kSquarePixels);
    _sRender::setSetVertexElementCallBack(nullptr, nullptr);
    // The callback enabled the array itself, yet the renderer has to switch it off after the draw.
    EXPECT_FALSE(isPositionEnabled());
}

TEST_F(RenderDraw, SkipsUnknownPrimitiveTypes) {
    loadSquare();
    shapeOf(0).displayList->primitiveList[0]->primitiveType = 1000;
    EXPECT_EQ(drawShape(0).count(_sColor8::white), 0);
}

TEST(VertexDeclaration, HandsOutInputsInOrderAndIgnoresTheSurplus) {
    using E = ZNVERTEXDECL;
    // Elements with the same usage take consecutive inputs: the second texture coordinate goes to
    // kTexCoord1, cut to two components, and the weights at 32 and 36 fill both weight inputs. The
    // third weight, usage 99 and type 99 are counted among the seven elements but fill no input.
    const E elements[] = {
        {0, E::kFloat2, 0, E::kUsageTexCoord},
        {8, E::kShort4Normalised, 0, E::kUsageTexCoord},
        {16, E::kFloat4, 0, 99},
        {32, E::kUByte4, 0, E::kUsageWeight},
        {36, E::kColor, 0, E::kUsageWeight},
        {40, E::kFloat1, 0, E::kUsageWeight},
        {44, 99, 0, E::kUsageNormal},
        {E::kEnd},
    };
    const _sVertexDeclarationBase base("odd", elements, 48);
    const _sVertexDeclaration declaration(&base);
    const auto& entries = declaration.getDeclArray();
    EXPECT_EQ(declaration.getElementNum(), 7u);
    EXPECT_EQ(entries[_sVertexAttribute::kTexCoord1].offset, 8u);
    EXPECT_EQ(entries[_sVertexAttribute::kTexCoord1].components, 2u);
    EXPECT_FALSE(entries[_sVertexAttribute::kWeight0].normalised);
    EXPECT_EQ(entries[_sVertexAttribute::kWeight1].offset, 36u);
    EXPECT_TRUE(entries[_sVertexAttribute::kNormal].isEmpty());
    // The array has one slot beyond the inputs, and surplus elements must not spill into it.
    EXPECT_TRUE(entries[_sVertexAttribute::kInputCount].isEmpty());
    // A declaration without a base is allowed and has a stride of 0.
    EXPECT_EQ(_sVertexDeclaration(nullptr).getStrideSize(), 0u);
}

} // namespace
