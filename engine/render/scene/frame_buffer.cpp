// Render targets in general and as frame-buffer objects. Pixel buffers are in pixel_buffer.cpp.
#include "engine/render/scene/frame_buffer.h"

#include "engine/database/texture.h"
#include "engine/render/gl/extensions.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/render/scene/context.h"
#include "engine/runtime/debug.h"

#include <vector>

using _sSerial::_sTexture;

namespace {

/// A rectangle to copy, with both y values counted from the bottom.
struct CopyArea {
    GLint textureX, textureY;
    // Relative to the surface being read, whose height may differ from the texture's, so the two y
    // values are flipped separately.
    GLint surfaceX, surfaceY;
    GLsizei width, height;
};

/// False when there is nothing to attach.
bool attach(GLenum attachment, const _sTexture* texture) {
    if (!texture || texture->glTextureId == 0) {
        return false;
    }
    glBindTexture(texture->glTextureTarget, texture->glTextureId);
    // Only level 0 is attached. A filter without mipmaps keeps the texture complete when it has no
    // further levels.
    glTexParameteri(texture->glTextureTarget, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(texture->glTextureTarget, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, attachment, texture->glTextureTarget,
                              texture->glTextureId, 0);
    return true;
}

void copyThroughMemory(const _sTexture& texture, const CopyArea& area) {
    // Depth has to be read as depth, so either the flag or a depth format selects it.
    const bool depth = (texture.textureFlags & _sSerial::kTEXTURE_FLAG_DEPTH) ||
                       texture.format == _sScene::kTEXTURE_FORMAT_D16 ||
                       texture.format == _sScene::kTEXTURE_FORMAT_D32;
    const GLenum format = depth ? GL_DEPTH_COMPONENT : GL_RGBA;
    const GLenum type = depth ? GL_UNSIGNED_INT : GL_UNSIGNED_BYTE;
    // Both formats take four bytes a pixel, so one `uint32_t` each is enough and rows need no
    // padding at OpenGL's default alignment. A 3 by 2 area takes 6 elements, or 24 bytes.
    std::vector<uint32_t> pixels(static_cast<size_t>(area.width) * area.height);
    glReadPixels(area.surfaceX, area.surfaceY, area.width, area.height, format, type,
                 pixels.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.textureX, area.textureY, area.width, area.height, format,
                    type, pixels.data());
}

void copyFromCurrentSurface(const _sTexture& texture, const CopyArea& area) {
    // Both ways of copying write to the texture bound here and read from the surface that is
    // current, which the caller must have arranged.
    glBindTexture(GL_TEXTURE_2D, texture.glTextureId);
    if (zn::g_glh_helper.has_copy_texture) {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, area.textureX, area.textureY, area.surfaceX,
                            area.surfaceY, area.width, area.height);
    } else {
        copyThroughMemory(texture, area);
    }
}

} // namespace

bool checkFrameBufferStatus() {
    const GLenum status = glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT);
    if (status == GL_FRAMEBUFFER_UNSUPPORTED_EXT) {
        _sDebug::putConsole("%s(%d) GL_FRAMEBUFFER_UNSUPPORTED_EXT", __FILE__, __LINE__);
    }
    // Every status other than complete counts as failure, though only the unsupported one is
    // logged.
    return status == GL_FRAMEBUFFER_COMPLETE_EXT;
}

bool _sSceneFrameBuffer::initialize(Param* param) {
    if (!param) {
        return false;
    }
    // `useFrameBufferObject` is a request on the way in and the outcome on the way out.
    // Multisampling, the global switch or a missing packed depth-stencil extension turns the
    // request down.
    bool direct = param->useFrameBufferObject && zn::g_glh_helper.has_packed_depth_stencil;
    if (direct && (!_sScene::_bIsUseFBO || param->samples != 0)) {
        _sDebug::putConsole("!!! ignore DirectTextureRendering !!!!");
        direct = false;
    }
    param->useFrameBufferObject = direct && createFrameBuffer(param);
    // A frame-buffer object that was refused or could not be completed falls back to a pixel
    // buffer; only when that fails too does the call fail, leaving `param_` as it was.
    if (!param->useFrameBufferObject && !createPBuffer(param)) {
        return false;
    }
    param_ = *param;
    return true;
}

void _sSceneFrameBuffer::terminate() {
    // Done before anything is destroyed, so that the renderer does not keep drawing to, or
    // pointing at, a surface that is gone.
    if (_sRender::bk_pFrameBuffer == this) {
        _sRender::setRenderTarget(nullptr, true, true);
    }
    destroyFrameBuffer();
    destroyPBuffer();
}

bool _sSceneFrameBuffer::createFrameBuffer(Param* param) {
    if (!param || !zn::g_glh_helper.has_framebuffer_object) {
        return false;
    }
    destroyFrameBuffer();
    glGenFramebuffersEXT(1, &object_);
    if (object_ == 0) {
        return false;
    }
    // The attachments and the draw and read buffer settings below belong to the bound object, so
    // binding comes first.
    _sRender::bindFrameBufferObject(object_);
    if (!attach(GL_COLOR_ATTACHMENT0_EXT, param->colorTexture)) {
        // Older drivers call an object incomplete while it names a colour buffer that it lacks.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    // The result is not checked: a target may lack a depth texture, and the status check below
    // decides whether the object is usable.
    attach(GL_DEPTH_ATTACHMENT_EXT, param->depthTexture);
    if (param->stencilBits != 0 && zn::g_glh_helper.has_packed_depth_stencil) {
        // The stencil bits lie in the same packed texture as the depth.
        attach(GL_STENCIL_ATTACHMENT_EXT, param->depthTexture);
    }
    // The status is that of the bound object, so it is read before the unbinding, which happens
    // whether or not the object is complete.
    const bool complete = checkFrameBufferStatus();
    _sRender::bindFrameBufferObject(0);
    return complete;
}

void _sSceneFrameBuffer::destroyFrameBuffer() {
    if (object_ == 0) {
        return;
    }
    _sRender::bindFrameBufferObject(object_);
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
    _sRender::bindFrameBufferObject(0);
    glDeleteFramebuffersEXT(1, &object_);
    // Makes a second call return at once, so `createFrameBuffer` and `terminate` can call this
    // freely.
    object_ = 0;
}

void _sSceneFrameBuffer::copyFrameToTexture(_sTexture* texture, uint32_t dstX, uint32_t dstY,
                                            uint32_t srcX, uint32_t srcY, uint32_t width,
                                            uint32_t height, bool renderTexturesOnly) {
    if (!texture ||
        (renderTexturesOnly && !(texture->textureFlags & _sSerial::kTEXTURE_FLAG_OWN))) {
        return;
    }
    // Drawing through a frame-buffer object already went into its own textures, so copying one to
    // the same position would change nothing.
    const bool drawnInPlace = usesFrameBufferObject() && dstX == srcX && dstY == srcY &&
                              (texture == param_.colorTexture || texture == param_.depthTexture);
    if (drawnInPlace) {
        return;
    }

    // Callers count y from the top and OpenGL from the bottom. In a texture 256 high, 64 rows at
    // `dstY` 16 start at 256 - 16 - 64 = 176.
    const CopyArea area{.textureX = static_cast<GLint>(dstX),
                        .textureY = static_cast<GLint>(texture->height - dstY - height),
                        .surfaceX = static_cast<GLint>(srcX),
                        .surfaceY = static_cast<GLint>(param_.height - srcY - height),
                        .width = static_cast<GLsizei>(width),
                        .height = static_cast<GLsizei>(height)};
    if (pbuffer_ && !pbuffer_->isCurrent()) {
        // The texture is bound inside the pixel buffer's context, so that context must share its
        // textures. The previous context returns at the end of this block; if the switch fails,
        // nothing is copied.
        const ScopedContext visit(*pbuffer_);
        if (visit.entered()) {
            copyFromCurrentSurface(*texture, area);
        }
        return;
    }
    // Also for a surface whose context is current: a frame-buffer object may be hiding it.
    _sSceneFrameBuffer* const previous = _sRender::bk_pFrameBuffer;
    const bool reinitialise = !pbuffer_;
    _sRender::setRenderTarget(this, true, reinitialise);
    copyFromCurrentSurface(*texture, area);
    // Goes back to the target noted above, null included, and only after the copy, which reads
    // from the current one.
    _sRender::setRenderTarget(previous, true, reinitialise);
}
