/*
 * Chooses where drawing goes and which part of it is touched: render target, viewport, scissor,
 * colour mask, clearing and fog. Many settings are also kept in bk_ fields, so that they can be
 * compared, read back or restored without asking OpenGL. setRenderTarget picks between a
 * frame-buffer object and the surface of a pixel buffer, while clear uses the cached viewport,
 * scissor switch and depth-write flag to confine itself and to put things back.
 */
#include "engine/database/texture.h"
#include "engine/render/gl/render.h"
#include "engine/render/gl/state_cache.h"
#include "engine/render/scene/frame_buffer.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/scene/viewport.h"
#include "engine/runtime/system.h"
#include "engine/runtime/window_picture.h"

namespace {

/// The frame-buffer object that is bound.
uint32_t bk_fb = 0;

// A null texture leaves the attachment point as it was. Otherwise mipmap level 0 is attached.
void attach(GLenum attachment, const _sSerial::_sTexture* texture) {
    if (texture) {
        glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, attachment, texture->glTextureTarget,
                                  texture->glTextureId, 0);
    }
}

// glClear ignores the viewport, so clear asks here whether it needs the scissor to stay inside it.
// Having no target counts as not covered.
bool viewportCoversTarget() {
    const _sSceneFrameBuffer* const target = _sRender::getCurrentFrameBuffer();
    const uint32_t top =
        _sSystem::ulWindowSizeY - _sRender::bk_viewportY - _sRender::bk_viewportHeight;
    return target && _sRender::bk_viewportX == 0 && top == 0 &&
           _sRender::bk_viewportWidth == target->getWidth() &&
           _sRender::bk_viewportHeight == target->getHeight();
}

} // namespace

// Asking for the target that is already set changes nothing. A null target stands for the primary
// frame buffer, which getCurrentFrameBuffer then supplies.
void _sRender::setRenderTarget(_sSceneFrameBuffer* target, bool, bool reinitialise) {
    if (!updateCached(bk_pFrameBuffer, target)) {
        return;
    }
    if (target && target->usesFrameBufferObject()) {
        // Attachments go to whichever object is bound, so the binding has to come first.
        bindFrameBufferObject(target->getFrameBufferObject());
        attach(GL_COLOR_ATTACHMENT0_EXT, target->getParam().colorTexture);
        attach(GL_DEPTH_ATTACHMENT_EXT, target->getParam().depthTexture);
        return;
    }
    const _sSceneFrameBuffer* const surface = getCurrentFrameBuffer();
    if (!surface || !surface->getPBuffer()) {
        return;
    }
    bindFrameBufferObject(0);
    // Another surface may bring a context with settings of its own, hence the full reset on
    // request. It is skipped if the surface could not be made current.
    if (surface->getPBuffer()->makeCurrent() && reinitialise) {
        initializeRenderStatus();
        // initializeRenderStatus has just set this to null, so the target is stored a second time.
        bk_pFrameBuffer = target;
    }
}

_sSceneFrameBuffer* _sRender::getCurrentFrameBuffer() {
    return bk_pFrameBuffer ? bk_pFrameBuffer : _sScene::_pPrimaryFrameBuffer;
}

void _sRender::bindFrameBufferObject(uint32_t name) {
    // The window's surface is the picture that the last copy of a frame scales onto the window.
    const uint32_t bound = name != 0 ? name : windowPicture().frameBufferObject();
    // The resolved name is compared, not the 0 passed in, so bk_fb matches what OpenGL has bound.
    if (updateCached(bk_fb, bound)) {
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, bound);
    }
}

// Sent on every call without a comparison; the stored copies serve getViewport and clear.
void _sRender::setViewport(uint32_t x, uint32_t y, uint32_t width, uint32_t height) {
    bk_viewportX = static_cast<int32_t>(x);
    bk_viewportY = static_cast<int32_t>(y);
    bk_viewportWidth = width;
    bk_viewportHeight = height;
    glViewport(bk_viewportX, bk_viewportY, static_cast<GLsizei>(width),
               static_cast<GLsizei>(height));
}

void _sRender::setViewport(const _sViewport* viewport) {
    // OpenGL counts y from the lower edge, hence yFromBottom.
    setViewport(viewport->x, viewport->yFromBottom(), viewport->width, viewport->height);
}

void _sRender::getViewport(_sViewport* viewport) {
    getViewport(&viewport->x, &viewport->y, &viewport->width, &viewport->height);
}

void _sRender::getViewport(uint32_t* x, uint32_t* y, uint32_t* width, uint32_t* height) {
    *x = static_cast<uint32_t>(bk_viewportX);
    *y = static_cast<uint32_t>(bk_viewportY);
    *width = bk_viewportWidth;
    *height = bk_viewportHeight;
}

void _sRender::setEnableScissorTest(bool enable) {
    setCachedCapability(bk_isEnableScissorTest, GL_SCISSOR_TEST, enable);
}

// The box takes effect only while the scissor test is on. No copy of it is kept.
void _sRender::setScissor(uint32_t x, uint32_t y, uint32_t width, uint32_t height) {
    glScissor(static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(width),
              static_cast<GLsizei>(height));
}

void _sRender::setColorMask(bool red, bool green, bool blue, bool alpha) {
    bk_isWriteR = red;
    bk_isWriteG = green;
    bk_isWriteB = blue;
    bk_isWriteA = alpha;
    glColorMask(red, green, blue, alpha);
}

void _sRender::getColorMask(bool* red, bool* green, bool* blue, bool* alpha) {
    *red = bk_isWriteR;
    *green = bk_isWriteG;
    *blue = bk_isWriteB;
    *alpha = bk_isWriteA;
}

void _sRender::setEnableMultiSample(bool enable) {
    setCachedCapability(bk_isEnableMultiSample, GL_MULTISAMPLE, enable);
}

// Clears the chosen buffers inside the viewport or, if the scissor test is already on, inside the
// caller's scissor box.
void _sRender::clear(bool color, bool depth, bool stencil, _sColor8 clearColor, float depthValue,
                     uint32_t stencilValue) {
    if (!color && !depth && !stencil) {
        return;
    }
    const bool wasScissored = bk_isEnableScissorTest;
    const bool wasWritingDepth = bk_isWriteDepth;
    if (!wasScissored && !viewportCoversTarget()) {
        setScissor(bk_viewportX, bk_viewportY, bk_viewportWidth, bk_viewportHeight);
        setEnableScissorTest(true);
    }

    GLbitfield buffers = 0;
    if (color) {
        const _sVector4d levels = clearColor.toVector();
        glClearColor(levels.x, levels.y, levels.z, levels.w);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // glClear obeys the depth mask, so with depth writing off the depth buffer would keep its
        // contents.
        setEnableWriteDepth(true);
        glClearDepth(depthValue);
        buffers |= GL_DEPTH_BUFFER_BIT;
    }
    if (stencil) {
        glClearStencil(static_cast<GLint>(stencilValue));
        buffers |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(buffers);

    // Both switches return to the values saved at the start, whichever of them were changed above.
    setEnableWriteDepth(wasWritingDepth);
    setEnableScissorTest(wasScissored);
}

void _sRender::setEnableFog(bool enable) {
    const _sSceneManager* const view = _sSceneManager::getCurrent();
    if (!enable || !view) {
        setFogSwitch(false);
        return;
    }
    _sScene::FOG_KIND kind{};
    float density = 0;
    float start = 0;
    float end = 0;
    _sColor8 color;
    view->getFog(&kind, &density, &start, &end, &color);
    // The range check has to come before fog_list is indexed with this kind further down.
    if (kind == _sScene::kFOG_KIND_NONE || !isInTable(fog_list, kind)) {
        return;
    }
    const _sVector4d levels = color.toVector();
    // glFogfv reads four floats in a row; the array provides that without relying on the layout of
    // _sVector4d.
    const GLfloat channels[] = {levels.x, levels.y, levels.z, levels.w};
    setFogSwitch(true);
    glFogi(GL_FOG_MODE, static_cast<GLint>(fog_list[kind]));
    glFogf(GL_FOG_DENSITY, density);
    glFogf(GL_FOG_START, start);
    glFogf(GL_FOG_END, end);
    glFogfv(GL_FOG_COLOR, channels);
}

// Changes the switch alone; the mode, colour and distances sent earlier stay in OpenGL.
void _sRender::setFogSwitch(bool enable) {
    setCachedCapability(bk_isFog, GL_FOG, enable);
}
