/*
 * Makes an OpenGL context current on a one-pixel off-screen buffer and takes it down again on
 * destruction. Handles stay null until their step succeeds, so the destructor releases just what
 * was created.
 */
#include "tests/support/gl_context.h"

#include <GL/glx.h>

namespace test {

namespace {

/// Never closed: that would unload the driver, whose tables then look like leaks.
Display* sharedDisplay() {
    static Display* const display = XOpenDisplay(nullptr);
    return display;
}

} // namespace

struct GlContext::Handles {
    Display* display = sharedDisplay();
    GLXPbuffer surface = 0;
    GLXContext context = nullptr;
};

GlContext::GlContext() : handles_(std::make_unique<Handles>()) {
    // These names refer to the members, so the assignments below are what the destructor later
    // sees.
    auto& [display, surface, context] = *handles_;
    constexpr int kConfig[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, None};
    constexpr int kSurface[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
    int count = 0;
    GLXFBConfig* configs =
        display ? glXChooseFBConfig(display, DefaultScreen(display), kConfig, &count) : nullptr;
    if (!configs) {
        return;
    }
    surface = glXCreatePbuffer(display, configs[0], kSurface);
    context = glXCreateNewContext(display, configs[0], GLX_RGBA_TYPE, nullptr, True);
    XFree(configs);
    ready_ = context && glXMakeContextCurrent(display, surface, surface, context);
}

GlContext::~GlContext() {
    const auto& [display, surface, context] = *handles_;
    if (context) {
        // A context that is still current would not be destroyed until it is released.
        glXMakeContextCurrent(display, None, None, nullptr);
        glXDestroyContext(display, context);
    }
    if (surface) {
        glXDestroyPbuffer(display, surface);
    }
}

} // namespace test
