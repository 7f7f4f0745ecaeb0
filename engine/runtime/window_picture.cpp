/*
 * Keeps the game's picture in an off-screen framebuffer of fixed size and scales it onto the
 * window when it is shown. `create` chooses between this and direct drawing, where the picture
 * goes straight to the window unscaled; `fit` describes the placement for whichever was chosen.
 * `show` copies the surface, if there is one, and then swaps the window's buffers. The GL calls
 * need a current context.
 */
#include "engine/runtime/window_picture.h"

#include "engine/runtime/opengl.h"
#include "engine/runtime/system.h"
#include "engine/runtime/window.h"

#include <initializer_list>

namespace {

/// State that the last copy changes and puts back.
class CopyState {
public:
    CopyState() : scissor_(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frameBuffer_);
        glGetBooleanv(GL_COLOR_WRITEMASK, mask_);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor_);
        // The scissor box would clip both the clear and the blit, and the colour mask would limit
        // the clear.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    CopyState(const CopyState&) = delete;
    CopyState& operator=(const CopyState&) = delete;
    ~CopyState() {
        glClearColor(clearColor_[0], clearColor_[1], clearColor_[2], clearColor_[3]);
        glColorMask(mask_[0], mask_[1], mask_[2], mask_[3]);
        if (scissor_) {
            glEnable(GL_SCISSOR_TEST);
        }
        // Binds both the read and the draw target, which the copy had pointed at different
        // framebuffers.
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(frameBuffer_));
    }

private:
    GLint frameBuffer_ = 0;
    bool scissor_;
    GLboolean mask_[4] = {};
    GLfloat clearColor_[4] = {};
};

} // namespace

bool WindowPicture::create(bool frameBufferObjects) {
    // Without framebuffer objects `createSurface` is not even tried; if it fails, drawing is
    // direct as well.
    direct_ = !frameBufferObjects || !createSurface();
    return !direct_;
}

// On success the new framebuffer stays bound; on failure `destroy` has released all three objects
// and bound the window's own framebuffer.
bool WindowPicture::createSurface() {
    const GLsizei width = GLsizei(_sSystem::ulWindowSizeX);
    const GLsizei height = GLsizei(_sSystem::ulWindowSizeY);
    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);

    glGenFramebuffers(1, &object_);
    glBindFramebuffer(GL_FRAMEBUFFER, object_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        destroy();
        return false;
    }
    return true;
}

void WindowPicture::destroy() {
    if (object_ != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &object_);
    }
    for (GLuint* buffer : {&colorBuffer_, &depthBuffer_}) {
        if (*buffer != 0) {
            glDeleteRenderbuffers(1, buffer);
        }
    }
    // Zero marks an object as absent, so a second call deletes nothing and `frameBufferObject`
    // reports 0.
    object_ = colorBuffer_ = depthBuffer_ = 0;
}

// Framebuffer objects are not shared between contexts, so the name is given out only while the
// window's context is current.
uint32_t WindowPicture::frameBufferObject() const {
    return object_ != 0 && glXGetCurrentContext() == g_hGLContext ? object_ : 0;
}

PictureFit WindowPicture::fit() const {
    if (direct_) {
        // Drawn on the window directly, the picture keeps its size and, as OpenGL counts rows
        // from the bottom, lies in the window's bottom left corner.
        return {.pictureWidth = _sSystem::ulWindowSizeX,
                .pictureHeight = _sSystem::ulWindowSizeY,
                .left = 0,
                .top = int32_t(windowHeight_) - int32_t(_sSystem::ulWindowSizeY),
                .width = int32_t(_sSystem::ulWindowSizeX),
                .height = int32_t(_sSystem::ulWindowSizeY)};
    }
    return fitPicture(_sSystem::ulWindowSizeX, _sSystem::ulWindowSizeY, windowWidth_,
                      windowHeight_);
}

void WindowPicture::show() const {
    // In direct mode there is nothing to copy. Otherwise the copy must come before the swap, as it
    // draws into the buffer that the swap presents.
    if (frameBufferObject() != 0) {
        copyOntoWindow();
    }
    glXSwapBuffers(g_pDisplay, g_hWin);
}

void WindowPicture::copyOntoWindow() const {
    const CopyState kept;
    const PictureFit shown = fit();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, object_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    // Blackens the borders that the scaled picture leaves uncovered.
    glClear(GL_COLOR_BUFFER_BIT);
    // OpenGL counts rows from the bottom.
    const GLint bottom = GLint(windowHeight_) - shown.top - shown.height;
    // With a window 601 high, `top` 100 and `height` 400, the picture's lower edge is at row 101.
    glBlitFramebuffer(0, 0, GLint(shown.pictureWidth), GLint(shown.pictureHeight), shown.left,
                      bottom, shown.left + shown.width, bottom + shown.height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

WindowPicture& windowPicture() {
    static WindowPicture picture;
    return picture;
}
