/*
 * Starts the engine with a window of the requested size and turns a drawn scene into a screenshot.
 * The fixture checks the start before a test and the OpenGL error state after it.
 */
#include "tests/support/graphics.h"

#include "engine/render/gl/gl_api.h"
#include "engine/render/scene/scene.h"

namespace test {
namespace {

GameHooks hooksForWindow(int width, int height) {
    // Hooks are plain functions, so the size reaches this one through statics.
    static uint32_t wantedWidth;
    static uint32_t wantedHeight;
    // Assigned on each call, so the hook uses the size requested last.
    wantedWidth = width;
    wantedHeight = height;
    return {.userInitialize = [] {
        _sSystem::ulWindowSizeX = wantedWidth;
        _sSystem::ulWindowSizeY = wantedHeight;
        return _sSystem::initialize();
    }};
}

} // namespace

Graphics::Graphics(int width, int height) : RunningEngine(hooksForWindow(width, height)) {}

Screenshot Graphics::draw() {
    _sScene::execute();
    return Screenshot::ofWindow();
}

void GraphicsTest::SetUp() {
    ASSERT_TRUE(graphics.started) << "The test needs an X display with OpenGL, such as Xvfb.";
}

void GraphicsTest::TearDown() {
    // Without a started engine there may be no context to ask.
    if (graphics.started) {
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
}

} // namespace test
