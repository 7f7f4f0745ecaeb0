#pragma once

#include "engine/runtime/opengl.h"

#include <cstdint>

namespace fuzz {

/// Tells whether textures or buffer objects made since the last look still exist in the current
/// context. It relies on the implementation handing out names in increasing order, as Mesa does.
class GlObjectWatch {
public:
    GlObjectWatch() { lookAgain(); }

    /// Whether any made since the last call, or since construction, are left; then starts anew.
    bool lookAgain() {
        GLuint texture = 0;
        GLuint buffer = 0;
        glGenTextures(1, &texture);
        glGenBuffersARB(1, &buffer);
        bool left = false;
        for (GLuint name = nextTexture_; name < texture; ++name) {
            left = left || glIsTexture(name);
        }
        for (GLuint name = nextBuffer_; name < buffer; ++name) {
            left = left || glIsBufferARB(name);
        }
        glDeleteTextures(1, &texture);
        glDeleteBuffersARB(1, &buffer);
        nextTexture_ = texture + 1;
        nextBuffer_ = buffer + 1;
        return left;
    }

private:
    GLuint nextTexture_ = 1;
    GLuint nextBuffer_ = 1;
};

} // namespace fuzz
