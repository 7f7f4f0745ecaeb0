/*
 * Checks the render state that _sRender sets, the copy it remembers in its bk_ fields and the
 * matrices it prepares, mostly by asking OpenGL what is really in force. A seeded random walk
 * covers sequences of setters, and the other tests load chosen records with overrides from a model
 * or a view. The view is found through the global _sScene::pCurrentSceneManager, which tests point
 * at a local object and set back to null before that object goes. State carries over from one call
 * to the next, so the order of steps inside a test matters.
 */
#include "engine/render/gl/gl_api.h"
#include "engine/render/scene/scene_manager.h"
#include "tests/engine/render/gl/direct_draw.h"
#include "tests/support/near.h"

#include <random>

namespace {

using RenderState = DirectDrawTest;
using _sSerial::_sState;

// Starting from 0 gives a defined result even if GL rejects the name and writes nothing.
float getFloat(GLenum name) {
    GLfloat value = 0;
    glGetFloatv(name, &value);
    return value;
}

// Draws all its random values before choosing a setter, so each step consumes the same number of
// them whichever setter runs. One byte serves as threshold, as mask and as the source of small
// extra choices.
void callRandomSetter(std::mt19937& random) {
    // The ranges run one past each enumeration, as values from a file may.
    const auto below = [&](uint32_t end) { return static_cast<uint32_t>(random() % end); };
    const bool on = below(2);
    const _sScene::BLEND_MODE modes[] = {_sScene::BLEND_MODE{below(6)},
                                         _sScene::BLEND_MODE{below(2)}};
    const _sScene::BLEND_FACTOR src{below(14)};
    const _sScene::BLEND_FACTOR dst{below(10)};
    const _sScene::CMP_KIND compare{below(13)};
    const _sScene::STENCIL_OP_MODE operation{below(9)};
    const uint32_t byte = below(256);
    switch (below(17)) {
    case 0:
        return _sRender::setEnableAlphaBlend(on);
    case 1:
        return _sRender::setBlendMode(modes[0], src, dst);
    case 2:
        return _sRender::setEnableBlendModeSeparate(on);
    case 3:
        return _sRender::setBlendModeSeparate(modes[0], src, dst, modes[1], dst, dst);
    case 4:
        return _sRender::setEnablePunchThrough(on, byte);
    case 5:
        return _sRender::setDepthMode(_sScene::DEPTHBUFFER_KIND{byte % 3}, compare, on);
    case 6:
        return _sRender::setEnableWriteDepth(on);
    case 7:
        return _sRender::setCullMode(byte % 4);
    case 8:
        return _sRender::setEnableStencil(on);
    case 9:
        return _sRender::setStencilFail(operation);
    case 10:
        return _sRender::setStencilZFail(operation);
    case 11:
        return _sRender::setStencilPass(operation);
    case 12:
        return _sRender::setStencilFunc(compare);
    case 13:
        return _sRender::setStencilMask(byte);
    case 14:
        return _sRender::setColorMask(on, !on, byte & 1, byte & 2);
    case 15:
        // Clearing belongs in the mix because it has to write through a disabled depth mask and
        // then restore it. If it didn't, the cache and OpenGL would part ways here.
        return _sRender::clear(on, byte & 1, byte & 2, _sColor8::red, 1, 0);
    default:
        return _sRender::initializeRenderStatus();
    }
}

TEST_F(RenderState, CacheAgreesWithOpenGlAfterAnySequenceOfSetters) {
    using R = _sRender;
    // A fixed seed repeats the same sequence on every run, so a reported step can be reached
    // again.
    std::mt19937 random(1);
    for (int step = 0; step < 3000; ++step) {
        callRandomSetter(random);
        // The bk_ fields hold engine indexes, which the lookup tables turn into GL values. The
        // alpha function and the scissor test are constants here: no setter may change the first
        // or leave the second switched on.
        const std::pair<GLenum, uint32_t> cached[] = {
            {GL_BLEND, R::bk_isAlphaBlend},
            {GL_BLEND_EQUATION_RGB, R::bope_list[R::bk_BlendMode]},
            {GL_BLEND_EQUATION_ALPHA, R::bope_list[R::bk_BlendModeAlpha]},
            {GL_BLEND_SRC_RGB, R::bfct_list[R::bk_BlendSrc]},
            {GL_BLEND_DST_RGB, R::bfct_list[R::bk_BlendDst]},
            {GL_BLEND_SRC_ALPHA, R::bfct_list[R::bk_BlendSrcAlpha]},
            {GL_BLEND_DST_ALPHA, R::bfct_list[R::bk_BlendDstAlpha]},
            {GL_ALPHA_TEST, R::bk_isPunchThrough},
            {GL_ALPHA_TEST_FUNC, GL_GREATER},
            {GL_DEPTH_TEST, R::bk_isEnableDepthTest},
            {GL_DEPTH_FUNC, R::zcmp_list[R::bk_DepthCompareKind]},
            {GL_DEPTH_WRITEMASK, R::bk_isWriteDepth},
            {GL_CULL_FACE, R::bk_CullMode != _sScene::kCULL_MODE_NONE},
            {GL_SCISSOR_TEST, false},
            {GL_STENCIL_TEST, R::bk_isEnableStencil},
            {GL_STENCIL_FAIL, R::stencil_op_table[R::bk_stencil_op_fail]},
            {GL_STENCIL_PASS_DEPTH_FAIL, R::stencil_op_table[R::bk_stencil_op_zfail]},
            {GL_STENCIL_PASS_DEPTH_PASS, R::stencil_op_table[R::bk_stencil_op_pass]},
            {GL_STENCIL_FUNC, R::zcmp_list[R::bk_stencil_func]},
        };
        for (const auto& [name, value] : cached) {
            // Stops at the first mismatch, since the steps after it would only repeat the same
            // disagreement.
            ASSERT_EQ(uint32_t(getGlInteger(name)), value) << "state " << name << ", step " << step;
        }
        // Only the low eight bits are compared, which is the range the setter is given.
        ASSERT_EQ(uint8_t(getGlInteger(GL_STENCIL_VALUE_MASK)), uint8_t(R::bk_stencil_mask));
        // GL holds the reference as a fraction of 1, so a threshold of 40 is about 0.157 there.
        // The tolerance is just over half a step, enough for rounding but too little to accept a
        // neighbouring threshold.
        ASSERT_NEAR(getFloat(GL_ALPHA_TEST_REF) * 255, R::bk_ulThresholdNumber, 0.51f);
        std::array<GLboolean, 4> mask{};
        glGetBooleanv(GL_COLOR_WRITEMASK, mask.data());
        ASSERT_EQ(mask, (std::array<GLboolean, 4>{R::bk_isWriteR, R::bk_isWriteG, R::bk_isWriteB,
                                                  R::bk_isWriteA}));
    }
    R::putCurrentRenderState();
}

TEST_F(RenderState, ClearKeepsToTheViewportAndWritesDepthEvenWhenMasked) {
    clearWindow();
    // The position keeps its default, which places these 16 by 8 pixels in the top left corner of
    // the window.
    const _sViewport topLeft{.width = 16, .height = 8};
    _sRender::setViewport(&topLeft);
    // Depth writes are off before the clear, so the depth of 0.25 read below proves that the clear
    // got past the mask.
    _sRender::setEnableWriteDepth(false);
    _sRender::clear(true, true, false, _sColor8::green, 0.25f, 0);

    const auto shot = test::Screenshot::ofWindow();
    EXPECT_EQ(shot.count(_sColor8::green), 16 * 8);
    EXPECT_TRUE(test::sameColor(shot.at(15, 7), _sColor8::green));
    float depth = 0;
    // GL counts rows from the bottom, so kSize - 1 is the top row, inside the cleared area.
    glReadPixels(0, kSize - 1, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_NEAR(depth, 0.25f, 1e-4f);
    // The clear must hand the mask back as it found it.
    EXPECT_FALSE(getGlInteger(GL_DEPTH_WRITEMASK));
}

TEST_F(RenderState, FillTypeAndOverridesDecideBlendingAlphaTestAndDepth) {
    struct Outcome {
        bool blend, alphaTest, depthTest, depthWrite;
        uint32_t threshold;
        bool operator==(const Outcome&) const = default;
    };
    // The rows share one renderer and depend on their order. The threshold of 40 is set by the
    // punch-through row and stays through the next two, until the forced value 9 replaces it. The
    // first row shows that a forced punch-through doesn't touch opaque records, and the last that
    // fill type 200 blends and tests depth as a translucent one does.
    const struct {
        uint8_t fillType;
        bool forcedAlpha, forcedPunchThrough;
        Outcome expected;
    } cases[] = {
        {_sState::kOpaque, false, true, {false, false, true, true, 0}},
        {_sState::kPunchThrough, false, false, {false, true, true, true, 40}},
        // Forced alpha leaves the alpha test and depth writes as the case before set them.
        {_sState::kOpaque, true, false, {true, true, false, true, 40}},
        {_sState::kTranslucent, false, false, {true, false, true, false, 40}},
        {200, false, true, {true, true, true, false, 9}},
    };
    _sState* state = builder.addState("state");
    state->alphaRef = 40;
    // The fill types turn the depth test on regardless. This 0 shows up only in the row with
    // forced alpha.
    state->depthTest = 0;
    _sSceneManager view;
    view.setForcedPunchThroughThresholdNumber(9);
    // The forced punch-through flag and its threshold are taken from the current view, not from
    // the model.
    _sScene::pCurrentSceneManager = &view;
    for (const auto& c : cases) {
        state->fillType = c.fillType;
        model.enableForcedAlpha(c.forcedAlpha);
        view.setEnableForcedPunchThrough(c.forcedPunchThrough);
        _sRender::loadState(state, &model);
        EXPECT_EQ((Outcome{_sRender::bk_isAlphaBlend, _sRender::bk_isPunchThrough,
                           _sRender::bk_isEnableDepthTest, _sRender::bk_isWriteDepth,
                           _sRender::bk_ulThresholdNumber}),
                  c.expected)
            << "case " << &c - cases;
    }
    _sScene::pCurrentSceneManager = nullptr;
}

TEST_F(RenderState, StateGivesBiasCullingAndBlendModeUnlessTheModelForcesItsOwn) {
    _sState* state = builder.addState("state");
    state->depthBias = -1;
    state->depthBiasRate = 1.5f;
    state->depthBiasSlope = 0.5f;
    // A cull mode outside the enumeration is accepted and ends up culling front faces.
    state->cullMode = 77;
    state->blendDst = _sScene::kBLEND_FACTOR_DESTCOLOR;
    _sRender::loadState(state, &model);
    EXPECT_TRUE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
    EXPECT_EQ(getFloat(GL_POLYGON_OFFSET_UNITS), 2);
    // The slope reaches GL with its sign reversed: 0.5 becomes -0.5.
    EXPECT_EQ(getFloat(GL_POLYGON_OFFSET_FACTOR), -0.5f);
    EXPECT_EQ(getGlInteger(GL_CULL_FACE_MODE), GL_FRONT);
    EXPECT_EQ(getGlInteger(GL_BLEND_DST_RGB), GL_DST_COLOR);

    model.enableForcedBlendMode(true);
    model.setBlendFactorDst(_sScene::kBLEND_FACTOR_ONE);
    _sRender::loadState(builder.addState("plain"), &model);
    // A record without a bias has to switch the offset off, or the one loaded before would leak
    // into this draw.
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
    // The factor forced by the model wins over the one in the record.
    EXPECT_EQ(getGlInteger(GL_BLEND_DST_RGB), GL_ONE);
}

TEST_F(RenderState, FogComesFromTheCurrentView) {
    _sSceneManager foggy;
    _sSceneManager clear;
    foggy.setFog(_sScene::kFOG_KIND_EXP2, 0.5f, 2, 30, _sColor8::red);
    // The foggy view has to come first. The second view never had its fog set, yet fog is still
    // enabled and GL still reports the mode and end distance from the first.
    for (_sSceneManager* view : {&foggy, &clear}) {
        _sScene::pCurrentSceneManager = view;
        _sRender::setEnableFog(true);
        EXPECT_TRUE(glIsEnabled(GL_FOG));
        EXPECT_EQ(getGlInteger(GL_FOG_MODE), GL_EXP2);
        EXPECT_EQ(getFloat(GL_FOG_END), 30);
    }
    _sScene::pCurrentSceneManager = nullptr;
    _sRender::setEnableFog(true);
    // Without a current view the request to enable fog turns it off.
    EXPECT_FALSE(glIsEnabled(GL_FOG));
}

TEST_F(RenderState, PixelMatricesMapCornersAndDepthRanges) {
    // Reads the shader constants anew on each call, because every matrix helper below replaces
    // them. The point passes through world, view and projection and is then divided by w.
    const auto toClip = [](const _sVector3d& point) {
        const _sShaderConstant& c = _sRender::getShaderConstant();
        return (c.projectionMatrix * c.viewMatrix * c.worldMatrix).project(point);
    };
    _sRender::set2DScreenMatrix();
    // With no view the whole window is the screen. Its y axis points down, so the top right corner
    // (kSize, 0) maps to (1, 1), and depth 1 maps to 1.
    EXPECT_TRUE(test::near(toClip({kSize, 0, 1}), {1, 1, 1}));

    _sCamera camera;
    // Moves the world 5 units away from the camera, so a point's depth in view space is its world
    // z minus 5. The visible range runs from -2 to -10.
    camera.mtxView = _sMatrix34::fromTranslation({0, 0, -5});
    camera.setPerspective(1, 1, 2, 10);
    _sSceneManager view;
    view.initialize(0);
    view.attachCamera(&camera);
    view.setViewport(0, 0, 32, 16);
    view.beginPacketList();
    _sScene::pCurrentSceneManager = &view;
    _sRender::set2DScreenMatrix();
    // The view's 32 by 16 viewport now sets the scale, so (32, 16) is the bottom right corner.
    // Depth 0 maps to -1.
    EXPECT_TRUE(test::near(toClip({32, 16, 0}), {1, -1, -1}));
    _sRender::setUnprojectZWorldMatrix();
    // x and y are window pixels again, not viewport ones, while z is in world space: -5 - 5 = -10
    // is the far plane, hence 1.
    EXPECT_TRUE(test::near(toClip({0, kSize, -5}), {-1, -1, 1}));
    _sRender::setUnprojectZViewMatrix();
    EXPECT_TRUE(test::near(toClip({0, 0, -10}), {-1, 1, -1}));
    _sRender::setProjectCameraMatrix();
    // World z of 3 becomes 3 - 5 = -2, the near plane, hence -1.
    EXPECT_TRUE(test::near(toClip({0, 0, 3}), {0, 0, -1}));
    // Reset before the view is terminated, so the global never refers to a view that has been shut
    // down.
    _sScene::pCurrentSceneManager = nullptr;
    view.terminate();
}

TEST(RenderConversions, CoverTheirOddCases) {
    // Sizes round up to a power of two and stay between 2 and 8192: 3 gives 4, 4097 gives 8192,
    // and 100000 is held at the upper limit.
    for (const auto& [size, expected] :
         {std::pair{0u, 2u}, {3u, 4u}, {4096u, 4096u}, {4097u, 8192u}, {100000u, 8192u}}) {
        EXPECT_EQ(_sRender::getDepthTexSize(size), expected);
    }
    // Seven vertices make 7 points, 7 / 2 = 3 separate lines, 7 - 1 = 6 joined ones, 7 / 3 = 2
    // separate triangles and 7 - 2 = 5 in a strip or fan. Spare vertices are ignored. The loop
    // ends where isPrimitiveType does, so a newly accepted type needs an entry here.
    const uint32_t primitivesOfSeven[] = {7, 3, 6, 2, 5, 5, 0, 0, 0};
    for (uint32_t type = 0; _sRender::isPrimitiveType(type); ++type) {
        EXPECT_EQ(_sRender::getPrimCount(7, _sRender::getNativePrimitiveType(type)),
                  primitivesOfSeven[type]);
    }
    EXPECT_STREQ(_sRender::getGLEnumToString(GL_LEQUAL), "GL_LEQUAL");
    // Enums that the function has no name for give a fixed text and not a null pointer.
    EXPECT_STREQ(_sRender::getGLEnumToString(GL_SRC_COLOR), "UNKNOWN");
}

} // namespace
