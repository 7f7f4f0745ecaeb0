// The window's graphics: start-up, shut-down and the end of a frame.
#include "engine/render/gl/extensions.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/render/scene/context.h"
#include "engine/render/scene/frame_buffer.h"
#include "engine/render/scene/frame_pacer.h"
#include "engine/render/scene/scene.h"
#include "engine/render/shader/shader_manager.h"
#include "engine/runtime/debug.h"
#include "engine/runtime/system.h"
#include "engine/runtime/window.h"
#include "engine/runtime/window_picture.h"
#include "platform/clock/clock.h"

#include <algorithm>
#include <cstdlib>

// Opens the window's surface, prepares OpenGL and the shaders, and ends each frame by waiting and
// showing the picture. `initializeGraph` comes first: it finds the extensions that the other steps
// test, and sets the graphics-ready flag without which `waitFrame` returns at once. One shared
// `pacer` times the frames, and the display is followed on top of that, either through the swap
// interval or through a wait for vertical blank. This flag chooses between the two, so they are
// never both used in one frame.
bool zn::g_bUseUserVideoSyncControl = false;

namespace {

constexpr uint8_t kWindowDepthBits = 24;
constexpr uint8_t kWindowStencilBits = 8;
constexpr uint32_t kFilterFastest = 0;
constexpr uint32_t kFilterNicest = 1;

FramePacer pacer;
/// The swap interval in force; 0 until one is set.
uint32_t nOldRate = 0;

bool createWindowSurface() {
    g_hGLContext = nullptr;
    _sSceneFrameBuffer::Param param{.width = _sSystem::ulWindowSizeX,
                                    .height = _sSystem::ulWindowSizeY,
                                    .samples = static_cast<int32_t>(_sScene::ulFSAASample),
                                    .colorFormat = _sScene::kTEXTURE_FORMAT_RGBA8,
                                    .depthBits = kWindowDepthBits,
                                    .stencilBits = kWindowStencilBits};
    // Owned here until `initialize` succeeds, so a failure frees it. After that
    // `_pPrimaryFrameBuffer` owns it, and `terminateGraph` deletes it.
    auto surface = std::make_unique<_sSceneFrameBuffer>();
    if (!surface->initialize(&param)) {
        return false;
    }
    _sScene::_pPrimaryFrameBuffer = surface.release();
    return true;
}

void clearWindow() {
    GLbitfield buffers = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    glClearDepth(1.0);
    if (!_sSystem::hasFlag(_sSystem::kFlagNoStencilDefaults)) {
        glClearStencil(0);
        buffers |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(buffers);
}

bool canRunShaders() {
    const zn::glh_helper& gl = zn::g_glh_helper;
    return gl.has_shader_objects && gl.has_vertex_shader && gl.has_fragment_shader;
}

void updateSwapInterval() {
    // An interval of 0 becomes 1, because `glXSwapIntervalSGI` rejects 0. It also keeps the rate
    // different from the 0 that `nOldRate` starts with, so the first update is not mistaken for a
    // repeat.
    const uint32_t rate = std::max(_sSystem::ulIntervalCount, 1u);
    if (!zn::g_bUseUserVideoSyncControl && zn::g_glh_helper_glx.has_swap_control &&
        rate != nOldRate) {
        zn::g_glh_helper_glx.glXSwapIntervalSGI(static_cast<int>(rate));
        nOldRate = rate;
    }
}

void waitForVerticalBlank() {
    // A virtual clock skips the wait, since the display's blanks come in real time.
    if (zn::g_bUseUserVideoSyncControl && zn::g_glh_helper_glx.has_video_sync &&
        _sSystem::ulIntervalCount != 0 && platform::clock().isRealTime()) {
        unsigned int blanks = 0;
        // Sleeps until the blank counter is a multiple of the interval: with an interval of 2, a
        // call at count 7 wakes at 8.
        zn::g_glh_helper_glx.glXWaitVideoSyncSGI(static_cast<int>(_sSystem::ulIntervalCount), 0,
                                                 &blanks);
    }
}

/// False when the frame is badly late.
bool sleepUntilFrameIsDue() {
    // Frames without a timer count as in time, so `isFrameLate` answers false for them. The pacer
    // is restarted on each, ready for timing to be switched on again.
    if (_sSystem::ulIntervalCount == 0 ||
        _sSystem::hasFlag(_sSystem::kFlagNoFrameTimer | _sSystem::kFlagNoTimerSleep)) {
        pacer.restart();
        return true;
    }
    return pacer.waitUntilDue(_sSystem::ulCount, _sSystem::ulIntervalCount);
}

} // namespace

void _sScene::initializeGraph(_sSceneInitParam*) {
    if (!sWinProc_MakeWindow(ulFSAASample) || !createWindowSurface()) {
        _sSystem::setFlag(_sSystem::kFlagsStartFailed, true);
        return;
    }
    // Needs the context that the window brought, and must precede everything below that reads the
    // helper: the window picture, `canRunShaders` and the multisample hint.
    zn::g_glh_helper.init_extensions();
    windowPicture().create(zn::g_glh_helper.has_framebuffer_object);
    _sRender::bindFrameBufferObject(0);
    _sRender::initializeRenderStatus();
    clearWindow();
    clearWindow();
    if (!canRunShaders()) {
        _sSystem::setFlag(_sSystem::kFlagsStartFailed, true);
        return;
    }

    if (ulFSAASample != 0) {
        setFSAASampleQuality(ulFSAASampleQuality);
    }
    // Where the driver has been told how to synchronise, the buffer swap does the waiting.
    if (!std::getenv("__GL_SYNC_TO_VBLANK")) {
        zn::g_bUseUserVideoSyncControl = true;
    }
    // A new context has not been given the old interval. 0 matches no rate, so the next update
    // that uses the swap interval sends it again.
    nOldRate = 0;
    updateSwapInterval();
    enablePrimitiveRestartIfWanted();
    pacer.restart();
    frameLate_ = false;
    _sSystem::setFlag(_sSystem::kFlagGraphicsReady, true);
}

void _sScene::terminateGraph() {
    const auto* window = _pPrimaryFrameBuffer ? _pPrimaryFrameBuffer->getPBuffer() : nullptr;
    // Deleting OpenGL objects needs their context to be current. If that cannot be had, as after a
    // failed start, only the record is reset below.
    if (window != nullptr && window->makeCurrent()) {
        windowPicture().destroy();
    }
    windowPicture() = {}; // Whatever was left goes with the context.
    delete _pPrimaryFrameBuffer;
    _pPrimaryFrameBuffer = nullptr;
    _sDebug::putConsole("destroied PrimraryFrameBuffer");
    if (_sSystem::hasFlag(_sSystem::kFlagFullScreen)) {
        sWinProc_ChangeNormalScreen();
    }
    zn::g_glh_helper.term_extensions();
    _sSystem::setFlag(_sSystem::kFlagGraphicsReady, false);
}

bool _sScene::initializeShader() {
    // Counts as success, but leaves `pShaderManager` null.
    if (!zn::g_glh_helper.has_shader_objects) {
        return true;
    }
    pShaderManager = new _sShaderManager;
    // A manager that fails stays in `pShaderManager` until `terminateShader` frees it.
    if (!pShaderManager->initialize()) {
        _sDebug::putConsole("_sScene::initializeShader() shader initialize failed.");
        return false;
    }
    return true;
}

void _sScene::terminateShader() {
    if (pShaderManager) {
        pShaderManager->terminate();
        delete pShaderManager;
        pShaderManager = nullptr;
    }
}

void _sScene::setFSAASampleQuality(uint32_t quality) {
    // Kept even when the hint cannot be given, so a quality chosen before start-up is applied by
    // `initializeGraph` once the extensions are known.
    ulFSAASampleQuality = quality;
    if (!zn::g_glh_helper.has_NV_multisample_filter_hint) {
        return;
    }
    GLenum hint = GL_DONT_CARE;
    if (quality == kFilterFastest) {
        hint = GL_FASTEST;
    } else if (quality == kFilterNicest) {
        hint = GL_NICEST;
    } else {
        _sDebug::putConsole("%s(%d) default GL_DONT_CARE selected", __FILE__, __LINE__);
    }
    glHint(GL_MULTISAMPLE_FILTER_HINT_NV, hint);
}

void _sScene::waitFrame() {
    if (!_sSystem::hasFlag(_sSystem::kFlagGraphicsReady)) {
        return;
    }
    ++_sSystem::ulCount;
    // Taken before the sleep, so it covers the game's own work, while `ulPrevGPUTime` below covers
    // the whole frame. If the last wait ended at 1000, this call comes at 9000 and the wait ends
    // at 17000, they are 8000 and 16000 microseconds.
    _sSystem::ulPrevCPUTime = _sSystem::getTimeHighPrec() - _sSystem::ulWaitFrameEndTime;

    // The timer sets the pace; vertical blank only keeps the picture whole, and is given up on a
    // display that is too slow for the game.
    const bool inTime = sleepUntilFrameIsDue();
    frameLate_ = !inTime;
    if (drawEnabled_) {
        updateSwapInterval();
        if (inTime) {
            waitForVerticalBlank();
        }
        windowPicture().show();
    }

    const uint32_t end = _sSystem::getTimeHighPrec();
    _sSystem::ulPrevGPUTime = end - _sSystem::ulWaitFrameEndTime;
    _sSystem::ulWaitFrameEndTime = end;
}
