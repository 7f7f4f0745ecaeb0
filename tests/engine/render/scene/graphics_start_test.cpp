// clang-format off
// Before Xlib, whose macros clash with its names.
#include <gtest/gtest.h>
// clang-format on

#include "engine/render/scene/frame_buffer.h"
#include "engine/render/scene/scene.h"
#include "engine/runtime/window.h"
#include "tests/support/running_engine.h"

namespace {

uint32_t flagsAfterStart = 0;
bool surfaceAfterStart = true;

/// Opens the window as usual, then asks for a window surface that no configuration offers, so
/// that no context comes about.
bool startWithoutAContext() {
    if (!sWinProc_MakeWindow(0)) {
        return false;
    }
    _sScene::ulFSAASample = 64;
    _sSceneInitParam parameters;
    _sScene::initializeGraph(&parameters);
    _sScene::ulFSAASample = 0;
    flagsAfterStart = _sSystem::ulFlags;
    surfaceAfterStart = _sScene::_pPrimaryFrameBuffer != nullptr || g_hGLContext != nullptr;
    return false;
}

TEST(GraphicsStart, WithoutAContextTheStartStopsAndGraphicsNeverBecomeReady) {
    const test::RunningEngine engine({.userInitialize = startWithoutAContext});
    EXPECT_FALSE(engine.started);
    EXPECT_EQ(flagsAfterStart & (_sSystem::kFlagsStartFailed | _sSystem::kFlagGraphicsReady),
              _sSystem::kFlagsStartFailed);
    EXPECT_FALSE(surfaceAfterStart);
}

} // namespace
