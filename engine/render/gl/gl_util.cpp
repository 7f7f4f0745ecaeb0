/*
 * Compiles ARB assembly programs and GLSL shader objects and prints text lists on the console. The
 * create functions fix the program or shader kind and pass on to one of two generate functions,
 * one for each language; the FromFile variants read the file first and then take the same path.
 * Both generate functions reuse the object named by the caller if it fits and otherwise make a new
 * one, and store the name only on success. Linking is a separate step for GLSL programs.
 */
#include "engine/render/gl/gl_util.h"

#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/split.h"
#include "engine/render/gl/whole_file.h"
#include "engine/runtime/debug.h"

zn::glh_util* sGetGLU() {
    static zn::glh_util util;
    return &util;
}

namespace zn {
namespace {

GLint objectParameter(GLhandleARB object, GLenum name) {
    GLint value = 0;
    glGetObjectParameterivARB(object, name, &value);
    return value;
}

// The reported length counts the terminating null, and is 0 when there is no log. The log is
// printed after successful builds too, since it may hold warnings.
void putInfoLog(GLhandleARB object) {
    std::string log(objectParameter(object, GL_OBJECT_INFO_LOG_LENGTH_ARB), '\0');
    if (!log.empty()) {
        glGetInfoLogARB(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
        sGetGLU()->putConsoleSeparate(log.c_str(), '\n');
    }
}

// The test for 0 comes first, and the subtype is asked only of a shader object, as a program
// object has none.
bool isShaderOfType(GLhandleARB object, GLenum type) {
    return object != 0 && objectParameter(object, GL_OBJECT_TYPE_ARB) == GL_SHADER_OBJECT_ARB &&
           objectParameter(object, GL_OBJECT_SUBTYPE_ARB) == static_cast<GLint>(type);
}

int32_t lengthOf(const std::string& text) {
    return static_cast<int32_t>(text.size());
}

} // namespace

void glh_util::putConsoleSeparate(const char* text, char separator) const {
    forEachPiece(text, separator, [](std::string_view piece) {
        // The piece is a view without a terminating null, so it is copied for %s.
        _sDebug::putConsole("  %s", std::string(piece).c_str());
    });
}

bool glh_util::generateShader_LowLevel(uint32_t target, int32_t length, const char* text,
                                       uint32_t* program) const {
    if (!text || !program) {
        return false;
    }
    if (target != GL_VERTEX_PROGRAM_ARB && target != GL_FRAGMENT_PROGRAM_ARB) {
        _sDebug::putConsole("generateShader_LowLevel: target must be GL_VERTEX_PROGRAM_ARB or "
                            "GL_FRAGMENT_PROGRAM_ARB");
        return false;
    }
    GLuint id = *program;
    // A name of 0, or one that OpenGL does not know as a program, is replaced by a fresh one.
    const bool isNew = id == 0 || !glIsProgramARB(id);
    if (isNew) {
        glGenProgramsARB(1, &id);
    }
    // Loading works on the bound program. The earlier binding of `target` is not restored.
    glBindProgramARB(target, id);
    glProgramStringARB(target, GL_PROGRAM_FORMAT_ASCII_ARB, length, text);
    // The position is -1 when the text was accepted.
    const GLint errorPosition = getGlInteger(GL_PROGRAM_ERROR_POSITION_ARB);
    if (errorPosition == -1 && id != 0) {
        *program = id;
        return true;
    }
    _sDebug::putConsole("Error : line=%d", errorPosition);
    // Only a program made here is deleted; one passed in belongs to the caller.
    if (isNew) {
        glDeleteProgramsARB(1, &id);
    }
    return false;
}

bool glh_util::createVertexShader_LowLevel(int32_t length, const char* text,
                                           uint32_t* program) const {
    return generateShader_LowLevel(GL_VERTEX_PROGRAM_ARB, length, text, program);
}

bool glh_util::createPixelShader_LowLevel(int32_t length, const char* text,
                                          uint32_t* program) const {
    return generateShader_LowLevel(GL_FRAGMENT_PROGRAM_ARB, length, text, program);
}

bool glh_util::generateShaderFromFile_LowLevel(uint32_t target, const char* path,
                                               uint32_t* program) const {
    const auto text = readWholeFile(path);
    // Without file text the call ends here and `*program` is not touched.
    return text && generateShader_LowLevel(target, lengthOf(*text), text->c_str(), program);
}

bool glh_util::createVertexShaderFromFile_LowLevel(const char* path, uint32_t* program) const {
    return generateShaderFromFile_LowLevel(GL_VERTEX_PROGRAM_ARB, path, program);
}

bool glh_util::createPixelShaderFromFile_LowLevel(const char* path, uint32_t* program) const {
    return generateShaderFromFile_LowLevel(GL_FRAGMENT_PROGRAM_ARB, path, program);
}

bool glh_util::generateShader_HighLevel(uint32_t type, int32_t length, const char* text,
                                        uint32_t* object) const {
    if (!text || !object) {
        return false;
    }
    if (type != GL_VERTEX_SHADER_ARB && type != GL_FRAGMENT_SHADER_ARB) {
        _sDebug::putConsole(
            "generateShaderObject: target must be GL_VERTEX_SHADER_ARB or GL_FRAGMENT_SHADER_ARB");
        return false;
    }
    const bool isNew = !isShaderOfType(*object, type);
    const GLhandleARB shader = isNew ? glCreateShaderObjectARB(type) : *object;
    // On a reused object this replaces the source even if compiling then fails; only the handle in
    // `*object` is kept.
    glShaderSourceARB(shader, 1, &text, &length);
    glCompileShaderARB(shader);
    putInfoLog(shader);
    if (shader != 0 && objectParameter(shader, GL_OBJECT_COMPILE_STATUS_ARB)) {
        *object = shader;
        return true;
    }
    if (isNew) {
        glDeleteObjectARB(shader);
    }
    return false;
}

bool glh_util::createVertexShader_HighLevel(int32_t length, const char* text,
                                            uint32_t* object) const {
    return generateShader_HighLevel(GL_VERTEX_SHADER_ARB, length, text, object);
}

bool glh_util::createPixelShader_HighLevel(int32_t length, const char* text,
                                           uint32_t* object) const {
    return generateShader_HighLevel(GL_FRAGMENT_SHADER_ARB, length, text, object);
}

bool glh_util::generateShaderFromFile_HighLevel(uint32_t type, const char* path,
                                                uint32_t* object) const {
    const auto text = readWholeFile(path);
    return text && generateShader_HighLevel(type, lengthOf(*text), text->c_str(), object);
}

bool glh_util::createVertexShaderFromFile_HighLevel(const char* path, uint32_t* object) const {
    return generateShaderFromFile_HighLevel(GL_VERTEX_SHADER_ARB, path, object);
}

bool glh_util::createPixelShaderFromFile_HighLevel(const char* path, uint32_t* object) const {
    return generateShaderFromFile_HighLevel(GL_FRAGMENT_SHADER_ARB, path, object);
}

bool glh_util::linkShader_HighLevel(uint32_t program) const {
    // A failed query leaves the parameter at 0, so a handle that names no object is refused just
    // as a shader object is.
    if (objectParameter(program, GL_OBJECT_TYPE_ARB) != GL_PROGRAM_OBJECT_ARB) {
        return false;
    }
    glLinkProgramARB(program);
    // The log is read before the status, so the linker's messages appear ahead of the failure
    // line.
    putInfoLog(program);
    if (!objectParameter(program, GL_OBJECT_LINK_STATUS_ARB)) {
        _sDebug::putConsole("Program Object Link failed");
        return false;
    }
    return true;
}

} // namespace zn
