#pragma once

#include "engine/render/scene/frame_buffer.h"

/// Makes index 0xFFFF end a strip in the current OpenGL context, if the application asks for that
/// and the context can do it.
void enablePrimitiveRestartIfWanted();

/// Makes a surface's context current for a while, behind the back of the render-state cache.
class ScopedContext {
public:
    explicit ScopedContext(const _sSceneFrameBuffer::PBuffer& surface);
    ScopedContext(const ScopedContext&) = delete;
    ScopedContext& operator=(const ScopedContext&) = delete;
    ~ScopedContext() { previous_.makeCurrent(); }

    bool entered() const { return entered_; }

private:
    _sSceneFrameBuffer::PBuffer previous_;
    bool entered_;
};
