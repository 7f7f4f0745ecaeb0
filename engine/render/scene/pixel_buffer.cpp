// Render targets that are GLX drawables: pixel buffers and the window.
#include "engine/render/scene/context.h"
#include "engine/render/scene/frame_buffer.h"
#include "engine/runtime/debug.h"
#include "engine/runtime/window.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

using Param = _sSceneFrameBuffer::Param;
using PBuffer = _sSceneFrameBuffer::PBuffer;

// A parent process sees this as status 255, since only the low eight bits of an exit status
// survive.
constexpr int kExitNoConfiguration = -1;

// Channel widths in bits for one texture format; 0 stands for a channel the format lacks.
// `floating` selects the GLX render type and also turns multisampling off in `createPBuffer`.
struct ColorBits {
    uint32_t format;
    int red, green, blue, alpha;
    bool floating;
};

/// The first row also serves the formats that have none.
constexpr ColorBits kColorBits[] = {
    {_sScene::kTEXTURE_FORMAT_RGBA8, 8, 8, 8, 8, false},
    {_sScene::kTEXTURE_FORMAT_RGB565, 5, 6, 5, 0, false},
    {_sScene::kTEXTURE_FORMAT_RGB5A1, 5, 5, 5, 1, false},
    {_sScene::kTEXTURE_FORMAT_RGBX8, 8, 8, 8, 0, false},
    {_sScene::kTEXTURE_FORMAT_R16F, 16, 0, 0, 0, true},
    {_sScene::kTEXTURE_FORMAT_G16R16F, 16, 16, 0, 0, true},
    {_sScene::kTEXTURE_FORMAT_A16B16G16R16F, 16, 16, 16, 16, true},
    {_sScene::kTEXTURE_FORMAT_R32F, 32, 0, 0, 0, true},
    {_sScene::kTEXTURE_FORMAT_G32R32F, 32, 32, 0, 0, true},
    {_sScene::kTEXTURE_FORMAT_A32B32G32R32F, 32, 32, 32, 32, true},
};

// An unknown format is reported but does not fail: the caller carries on with the first row,
// 8-8-8-8 fixed point.
const ColorBits& colorBitsOf(uint32_t format) {
    for (const ColorBits& bits : kColorBits) {
        if (bits.format == format) {
            return bits;
        }
    }
    _sDebug::putConsole("unknown TEXTURE_FORMAT='%X'", format);
    return kColorBits[0];
}

// GLX takes the requested sizes as minimums, so a request for 5-6-5 may well be answered with
// 8-8-8. This test accepts only equal sizes, and only true-colour or direct-colour visuals.
bool matchesExactly(GLXFBConfig config, const ColorBits& color, const Param& param) {
    const auto is = [config](int attribute, int wanted) {
        // A query that fails leaves 0 here, and so matches only where 0 is wanted.
        int value = 0;
        glXGetFBConfigAttrib(g_pDisplay, config, attribute, &value);
        return value == wanted;
    };
    return is(GLX_RED_SIZE, color.red) && is(GLX_GREEN_SIZE, color.green) &&
           is(GLX_BLUE_SIZE, color.blue) && is(GLX_ALPHA_SIZE, color.alpha) &&
           is(GLX_DEPTH_SIZE, param.depthBits) && is(GLX_STENCIL_SIZE, param.stencilBits) &&
           is(GLX_SAMPLES, param.samples) &&
           (is(GLX_X_VISUAL_TYPE, GLX_TRUE_COLOR) || is(GLX_X_VISUAL_TYPE, GLX_DIRECT_COLOR));
}

// Serves both outcomes of a poor match: the fatal one, when GLX offers nothing, and the tolerated
// one, when it offers no exact match.
void reportNoConfiguration(const ColorBits& color, const Param& param) {
    _sDebug::putConsole(
        "can't Find PBuffer pixelformat\n R=%d, G=%d, B=%d, A=%d, Depth=%d, Stencil=%d", color.red,
        color.green, color.blue, color.alpha, param.depthBits, param.stencilBits);
}

/// The console is silent in the game, so the player is told on standard error before it ends.
[[noreturn]] void refuseNoConfiguration(const ColorBits& color, const Param& param) {
    reportNoConfiguration(color, param);
    std::fprintf(stderr,
                 "hvzgame: the display has no pixel buffer with %scolour of %d-%d-%d-%d bits "
                 "(red, green, blue, alpha), %d depth and %d stencil bits; the picture cannot "
                 "be drawn\n",
                 color.floating ? "floating-point " : "", color.red, color.green, color.blue,
                 color.alpha, param.depthBits, param.stencilBits);
    // Ending the process here means that a missing pixel buffer configuration never reaches the
    // caller of `createPBuffer` as a false result.
    std::exit(kExitNoConfiguration);
}

// Asks GLX for candidates that meet the minimums, then takes the first exact match. Without one it
// settles for GLX's own first choice.
GLXFBConfig chooseConfiguration(const ColorBits& color, const Param& param) {
    // Double-buffered, because Mesa refuses to make a single-buffered pixel buffer current.
    // clang-format off
    const int wanted[] = {
        GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT,
        GLX_RENDER_TYPE, color.floating ? GLX_RGBA_FLOAT_BIT_ARB : GLX_RGBA_BIT,
        GLX_DOUBLEBUFFER, True,
        GLX_RED_SIZE, color.red,
        GLX_GREEN_SIZE, color.green,
        GLX_BLUE_SIZE, color.blue,
        GLX_ALPHA_SIZE, color.alpha,
        GLX_DEPTH_SIZE, param.depthBits,
        GLX_STENCIL_SIZE, param.stencilBits,
        GLX_SAMPLE_BUFFERS, param.samples != 0 ? 1 : 0,
        GLX_SAMPLES, param.samples,
        None};
    // clang-format on
    int count = 0;
    // `XFree` releases just the array. The configurations in it are handles that belong to the
    // display, so one can be returned after the array is gone.
    const std::unique_ptr<GLXFBConfig[], int (*)(void*)> configs(
        glXChooseFBConfig(g_pDisplay, DefaultScreen(g_pDisplay), wanted, &count), XFree);
    if (!configs || count == 0) {
        refuseNoConfiguration(color, param);
    }
    for (int i = 0; i < count; ++i) {
        if (matchesExactly(configs[i], color, param)) {
            _sDebug::putConsole("selected PBuffer pixelformat: %d", i);
            return configs[i];
        }
    }
    // The list is not empty here, so its first entry exists; it may have more bits than were asked
    // for.
    reportNoConfiguration(color, param);
    return configs[0];
}

// Needs the window's context in `g_hGLContext` and the size already stored in `surface`. On
// failure it leaves what it has made in `surface`, for `createPBuffer` to release through
// `destroyPBuffer`.
bool openPixelBuffer(PBuffer& surface, const ColorBits& color, const Param& param) {
    const GLXFBConfig config = chooseConfiguration(color, param);
    // Set before anything can fail: a stored display is how `destroyPBuffer` tells a pixel buffer
    // from the window.
    surface.display = g_pDisplay;

    _sDebug::putConsole(" call: glXCreateContextWithConfigSGIX");
    // Passing `g_hGLContext` as the share context lets textures and other shared objects made in
    // one context be used in the other.
    surface.context = glXCreateNewContext(g_pDisplay, config,
                                          color.floating ? GLX_RGBA_FLOAT_TYPE_ARB : GLX_RGBA_TYPE,
                                          g_hGLContext, True);
    if (!surface.context) {
        return false;
    }

    _sDebug::putConsole(" call: glXCreateGLXPbufferSGIX");
    // clang-format off
    const int attributes[] = {
        GLX_PBUFFER_WIDTH, static_cast<int>(surface.width),
        GLX_PBUFFER_HEIGHT, static_cast<int>(surface.height),
        GLX_PRESERVED_CONTENTS, True,
        GLX_LARGEST_PBUFFER, True,
        None};
    // clang-format on
    surface.drawable = glXCreatePbuffer(g_pDisplay, config, attributes);
    if (surface.drawable == None) {
        return false;
    }

    // Primitive restart is state of a single context, so it has to be enabled while this one is
    // current. A surface that cannot be entered counts as a failure.
    const ScopedContext visit(surface);
    if (visit.entered()) {
        enablePrimitiveRestartIfWanted();
    }
    return visit.entered();
}

// Makes the first context, with which later pixel buffers share their objects. `surface.display`
// is not set here, which marks the surface as the window's for `destroyPBuffer`.
bool openWindowContext(PBuffer& surface) {
    XVisualInfo* visual = fgChooseVisual(_sScene::ulFSAASample);
    if (!visual) {
        return false;
    }
    g_hGLContext = glXCreateContext(g_pDisplay, visual, nullptr, True);
    XFree(visual);
    surface.drawable = g_hWin;
    surface.context = g_hGLContext;
    return surface.context && surface.makeCurrent();
}

} // namespace

// The first successful call opens the window's context, and calls made while that context exists
// open pixel buffers. The window must therefore come first. `param` is also an output, because its
// sample count may be cleared.
bool _sSceneFrameBuffer::createPBuffer(Param* param) {
    if (!param) {
        return false;
    }
    // The old surface goes first. If it was the window's, `g_hGLContext` becomes null and the
    // choice below falls on the window again.
    if (pbuffer_) {
        destroyPBuffer();
    }
    pbuffer_.reset(new (std::nothrow) PBuffer{.width = param->width, .height = param->height});
    if (!pbuffer_) {
        _sDebug::putConsole("mem over flow");
        return false;
    }

    const ColorBits& color = colorBitsOf(param->colorFormat);
    if (color.floating) {
        // Must precede the opening, which reads the count: 4 samples asked for with a 16-bit
        // floating format become 0, and GLX is then asked for no sample buffers.
        param->samples = 0;
        _sDebug::putConsole("!!! ignore MultiSample !!!!");
    }
    if (!(g_hGLContext ? openPixelBuffer(*pbuffer_, color, *param)
                       : openWindowContext(*pbuffer_))) {
        // Copes with a half-opened surface: without a context there is nothing to destroy in GLX,
        // and without a drawable only the context goes.
        destroyPBuffer();
        return false;
    }
    _sDebug::putConsole("create PBuffer (%d x %d)", param->width, param->height);
    return true;
}

void _sSceneFrameBuffer::destroyPBuffer() {
    _sDebug::putConsole("_sSceneFrameBuffer::destroyPBuffer:");
    // Emptying the member first means that each return below leaves the frame buffer without a
    // surface, and the `PBuffer` object itself is freed on leaving.
    const std::unique_ptr<PBuffer> surface = std::move(pbuffer_);
    if (!surface || !surface->context) {
        return;
    }
    // GLX would keep a current context alive.
    if (surface->isCurrent()) {
        glXMakeCurrent(g_pDisplay, None, nullptr);
    }
    // The window's surface: its context is destroyed and the global cleared, while the drawable,
    // `g_hWin`, is left alone because it was not made here.
    if (!surface->display) {
        _sDebug::putConsole("before call glXDestroyContext");
        glXDestroyContext(g_pDisplay, surface->context);
        g_hGLContext = nullptr;
        return;
    }
    _sDebug::putConsole(" call glXDestroyContext");
    glXDestroyContext(surface->display, surface->context);
    if (surface->drawable != None) {
        _sDebug::putConsole(" call glXDestroyGLXPbufferSGIX");
        glXDestroyPbuffer(surface->display, surface->drawable);
    }
}
