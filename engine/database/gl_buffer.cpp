/*
 * Creates and deletes OpenGL buffer objects; a name of 0 stands for none, so deleting a cleared
 * name again does nothing.
 */
#include "engine/database/gl_buffer.h"

#include "engine/runtime/opengl.h"

namespace _sSerial {

uint32_t createGlBuffer(uint32_t target, const void* data, size_t size, uint32_t usage) {
    GLuint name = 0;
    glGenBuffersARB(1, &name);
    glBindBufferARB(target, name);
    glBufferDataARB(target, GLsizeiptr(size), data, usage);
    glBindBufferARB(target, 0);
    return name;
}

void deleteGlBuffer(uint32_t& name) {
    if (name != 0) {
        glDeleteBuffersARB(1, &name);
        name = 0;
    }
}

} // namespace _sSerial
