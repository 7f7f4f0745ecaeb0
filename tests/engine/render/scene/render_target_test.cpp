/*
 * Renders one view into a target and shows the target's colour texture in the window through a
 * second view. The same picture is expected whether the target is a frame buffer object or a pixel
 * buffer, so the tests differ mainly in how they force one or the other. Further tests cover
 * depth-only views, copies out of the window and textures made from image data.
 */
#include "engine/render/gl/extensions.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/scene/frame_buffer.h"
#include "tests/engine/render/scene/drawing.h"

using _sSerial::_sTexture;
using test::sameColor;

namespace {

class RenderTarget : public test::DrawingTest {
protected:
    static constexpr uint16_t kSide = 32;

    // The target goes before the two textures it draws into. The ban on frame buffer objects is
    // static and would otherwise carry over to the next test.
    ~RenderTarget() override {
        target.terminate();
        _sScene::destroyRenderTexture(&color);
        _sScene::destroyRenderTexture(&depth);
        _sScene::setIsUseFBO(true);
    }

    /// Has `offscreen` draw into the target and its two textures.
    void attachTarget(uint8_t colorFormat, uint8_t depthFormat, uint8_t stencilBits) {
        _sScene::createRenderTexture(&color, kSide, kSide, colorFormat);
        _sScene::createRenderTexture(&depth, kSide, kSide, depthFormat);
        param = {kSide, kSide, 0, colorFormat, 24, stencilBits, true, &color, &depth};
        // A failure here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(target.initialize(&param));
        offscreen.setViewport(0, 0, kSide, kSide);
        offscreen.attachFrameBuffer(&target);
        offscreen.attachColorBuffer(&color);
        offscreen.attachDepthBuffer(&depth, false);
        offscreen.setBackgroundColor(_sColor8::blue);
    }

    /// Draws a red square in the target's upper left quarter, hiding a green one, and shows the
    /// target over the whole window. Twice, as the second frame starts from the first one's state.
    void expectPictureToReachTheWindow() {
        auto& front = square(10, {-5, 5, 0}, {.lit = false, .color = _sColor8::red});
        auto& behind = square(4, {-5, 5, -1}, {.lit = false, .color = _sColor8::green});
        // The higher sort group draws the green square after the red one, so that only the depth
        // test can hide it.
        behind.setSortGroup(1);
        _sPrimitive::pTextureCurrent = &color;
        for (int frame = 0; frame < 2; ++frame) {
            // draw() begins the next packet list of the window's view only, so this view has to be
            // started by hand.
            offscreen.restart();
            offscreen.addModel(&front);
            offscreen.addModel(&behind);
            // Goes to the window's view with the target's texture. The first frame must already
            // show the picture, so the offscreen view has to be drawn before this rectangle.
            rectangle(0, 0, kSize, kSize, _sColor8::white);
            const test::Screenshot shot = draw();
            EXPECT_TRUE(sameColor(shot.at(20, 20), _sColor8::red));
            EXPECT_TRUE(sameColor(shot.at(60, 20), _sColor8::blue));
            EXPECT_TRUE(sameColor(shot.at(20, 60), _sColor8::blue));
        }

        float depths[kSide][kSide];
        glBindTexture(GL_TEXTURE_2D, depth.glTextureId);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depths);
        // OpenGL stores the bottom row first, so the last row is the top of the picture. At
        // distance 10 between planes at 1 and 100 the depth is 100 / 99 * (1 - 1 / 10) = 10 / 11;
        // the lower left keeps the cleared 1.
        EXPECT_NEAR(depths[kSide - 1][0], 10 / 11.0f, 1e-3f);
        EXPECT_EQ(depths[0][0], 1);
    }

    _sTexture color;
    _sTexture depth;
    _sSceneFrameBuffer::Param param;
    _sSceneFrameBuffer target;
    test::View offscreen{2};
};

TEST_F(RenderTarget, FrameBufferObject) {
    attachTarget(_sScene::kTEXTURE_FORMAT_RGBA8, _sScene::kTEXTURE_FORMAT_D24S8, 8);
    EXPECT_TRUE(target.usesFrameBufferObject());
    expectPictureToReachTheWindow();
}

TEST_F(RenderTarget, FloatingPointFrameBufferObject) {
    attachTarget(_sScene::kTEXTURE_FORMAT_A16B16G16R16F, _sScene::kTEXTURE_FORMAT_D24X8, 0);
    EXPECT_TRUE(target.usesFrameBufferObject());
    expectPictureToReachTheWindow();
}

TEST_F(RenderTarget, PixelBufferWhenObjectsAreForbidden) {
    _sScene::setIsUseFBO(false);
    attachTarget(_sScene::kTEXTURE_FORMAT_RGBA8, _sScene::kTEXTURE_FORMAT_D24X8, 0);
    // The parameters asked for an object; initialize writes back what it settled for.
    EXPECT_FALSE(param.useFrameBufferObject);
    expectPictureToReachTheWindow();

    // Without this ability the pixels have to reach the texture in another way.
    zn::g_glh_helper.has_copy_texture = false;
    offscreen.setBackgroundColor(_sColor8::yellow);
    offscreen.restart();
    draw();
    EXPECT_EQ(test::Screenshot::ofTexture(color.glTextureId).count(_sColor8::yellow),
              kSide * kSide);
}

// The game's console is silent: what the player sees of this is standard error and the status.
TEST_F(RenderTarget, APixelBufferThatNoDisplayHasEndsTheGameSayingWhatWasAsked) {
    // Runs the test program anew for each case instead of only forking, so the child builds its
    // own window and context.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // No driver has buffers this deep.
    const struct {
        uint8_t colorFormat, depthBits, stencilBits;
        const char* told;
    } cases[] = {
        {_sScene::kTEXTURE_FORMAT_RGBA8, 255, 0, " colour of 8-8-8-8 bits [^\n]* 255 depth and 0 "},
        {_sScene::kTEXTURE_FORMAT_A16B16G16R16F, 24, 255,
         " floating-point colour of 16-16-16-16 bits [^\n]* 24 depth and 255 stencil "},
    };
    for (const auto& [colorFormat, depthBits, stencilBits, told] : cases) {
        // Asking for no object goes straight to the pixel buffer, with no textures to attach.
        param = {kSide, kSide, 0, colorFormat, depthBits, stencilBits, false, nullptr, nullptr};
        // The pattern spans the whole output, and its parts do not match a line break, so the
        // message must be a single line.
        EXPECT_EXIT(target.initialize(&param), testing::ExitedWithCode(255),
                    std::string("^hvzgame: [^\n]* pixel buffer [^\n]*") + told +
                        "[^\n]*the picture cannot be drawn\n$");
    }
}

TEST_F(RenderTarget, AnIncompleteObjectFallsBackAndBothAreFreed) {
    // Stencil bits cannot come from a texture that has none.
    attachTarget(_sScene::kTEXTURE_FORMAT_RGBA8, _sScene::kTEXTURE_FORMAT_D24X8, 8);
    // A pixel buffer shows that the fallback was taken. The rejected object is kept beside it
    // until terminate, which has to free both.
    ASSERT_NE(target.getPBuffer(), nullptr);
    expectPictureToReachTheWindow();

    const GLuint object = target.getFrameBufferObject();
    EXPECT_TRUE(glIsFramebufferEXT(object));
    target.terminate();
    EXPECT_FALSE(glIsFramebufferEXT(object));
    EXPECT_EQ(target.getPBuffer(), nullptr);
}

TEST_F(RenderTarget, ADepthOnlyViewLeavesTheColoursAlone) {
    attachTarget(_sScene::kTEXTURE_FORMAT_RGBA8, _sScene::kTEXTURE_FORMAT_D24X8, 0);
    // Passing true makes the view write depth only. The same model is also queued in the window's
    // view, which proves that it is visible and red, while the texture keeps nothing but the blue
    // background.
    offscreen.attachDepthBuffer(&depth, true);
    auto& model = square(10, {}, {.lit = false, .color = _sColor8::red});
    offscreen.addModel(&model);
    EXPECT_TRUE(sameColor(draw(model).centre(), _sColor8::red));
    EXPECT_EQ(test::Screenshot::ofTexture(color.glTextureId).count(_sColor8::blue), kSide * kSide);
}

TEST_F(RenderTarget, PartOfTheWindowIsCopiedIntoAWritableTexture) {
    offscreen.initializePacketList();
    rectangle(10, 20, 14, 22, _sColor8::red);
    draw();

    _sTexture texture;
    _sScene::createTexture(&texture, 8, 8, _sScene::kTEXTURE_FORMAT_RGBA8);
    // With true as the last argument none of the red arrives, and all 64 texels are black.
    _sScene::_pPrimaryFrameBuffer->copyFrameToTexture(&texture, 0, 0, 10, 20, 4, 2, true);
    EXPECT_EQ(test::Screenshot::ofTexture(texture.glTextureId).count(_sColor8::black), 64);
    // Copies the 4 by 2 red pixels to (1, 2), which makes 8 red texels. Source and destination
    // both count from the upper left.
    _sScene::_pPrimaryFrameBuffer->copyFrameToTexture(&texture, 1, 2, 10, 20, 4, 2, false);
    const auto copy = test::Screenshot::ofTexture(texture.glTextureId);
    EXPECT_EQ(copy.count(_sColor8::red), 8);
    EXPECT_TRUE(sameColor(copy.at(1, 2), _sColor8::red));
    _sScene::destroyTexture(&texture);
}

TEST_F(RenderTarget, TexturesComeFromImageDataOrNotAtAll) {
    const auto bytes = kit::encodeDds(kit::Image(4, 4, _sColor8::green));
    _sTexture* texture = nullptr;
    _sSerial::_sTextureImage* image = nullptr;
    EXPECT_FALSE(_sScene::createTextureFromFile("absent.dds", &texture, &image));
    // A DDS header takes 128 bytes, so 130 leave at most two for the pixels. Neither failure may
    // touch the pointers.
    EXPECT_FALSE(_sScene::createTextureFromMemory(bytes.data(), 130, &texture, &image));
    EXPECT_EQ(texture, nullptr);

    ASSERT_TRUE(
        _sScene::createTextureFromMemory(bytes.data(), uint32_t(bytes.size()), &texture, &image));
    _sPrimitive::pTextureCurrent = texture;
    rectangle(0, 0, kSize, kSize, _sColor8::white);
    EXPECT_TRUE(sameColor(draw().centre(), _sColor8::green));
    // The caller holds the texture and its image separately and has to let go of both.
    texture->unlink();
    image->unlink();
}

} // namespace
