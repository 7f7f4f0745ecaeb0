#pragma once

// OpenGL for the renderer's source files. Headers that others include spell OpenGL names and
// enumerants as uint32_t.
#include "engine/runtime/opengl.h"

/// glEnable or glDisable.
inline void setGlCapability(GLenum capability, bool enable) {
    if (enable) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

/// A state value that is one integer.
inline GLint getGlInteger(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}
