/*
 * Makes GLX surfaces current and turns on primitive restart. `ScopedContext` notes the current
 * drawable and context before entering a surface, and its destructor returns to them through the
 * same `makeCurrent`, which skips the GLX call if they are current already.
 */
#include "engine/render/scene/context.h"

#include "engine/render/gl/extensions.h"
#include "engine/render/gl/gl_api.h"
#include "engine/runtime/system.h"
#include "engine/runtime/window.h"

void enablePrimitiveRestartIfWanted() {
    constexpr GLuint kRestartIndex = 0xFFFF;
    if (_sSystem::hasFlag(_sSystem::kFlagIndexRestart) &&
        zn::g_glh_helper.has_NV_primitive_restart) {
        glEnableClientState(GL_PRIMITIVE_RESTART_NV);
        glPrimitiveRestartIndexNV(kRestartIndex);
    }
}

bool _sSceneFrameBuffer::PBuffer::isCurrent() const {
    return glXGetCurrentContext() == context && glXGetCurrentDrawable() == drawable;
}

bool _sSceneFrameBuffer::PBuffer::makeCurrent() const {
    // A surface that names no display, such as the one `ScopedContext` records, uses the global
    // one.
    return isCurrent() || glXMakeCurrent(display ? display : g_pDisplay, drawable, context);
}

ScopedContext::ScopedContext(const _sSceneFrameBuffer::PBuffer& surface)
    : previous_{.drawable = glXGetCurrentDrawable(), .context = glXGetCurrentContext()},
      entered_(surface.makeCurrent()) {}
