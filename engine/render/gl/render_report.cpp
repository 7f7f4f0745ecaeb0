/*
 * Writes the current OpenGL state to the debug console, one line per setting.
 * putCurrentRenderState lists the settings, and each small helper queries one kind of value and
 * prints it through the format it is given. The values come from OpenGL and not from the
 * renderer's cached copies, so the output can reveal where the two disagree. A context has to be
 * current.
 */
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/runtime/debug.h"

namespace {

struct EnumerantName {
    int32_t value;
    const char* name;
};

// One list serves compare functions, blend factors, logic operations and stencil operations,
// because their OpenGL values do not clash. Names used by several groups, such as GL_ZERO and
// GL_INVERT, need one entry.
constexpr EnumerantName kEnumerantNames[] = {
    {GL_ZERO, "GL_ZERO"},
    {GL_ONE, "GL_ONE"},
    {GL_NEVER, "GL_NEVER"},
    {GL_LESS, "GL_LESS"},
    {GL_EQUAL, "GL_EQUAL"},
    {GL_LEQUAL, "GL_LEQUAL"},
    {GL_GREATER, "GL_GREATER"},
    {GL_NOTEQUAL, "GL_NOTEQUAL"},
    {GL_GEQUAL, "GL_GEQUAL"},
    {GL_ALWAYS, "GL_ALWAYS"},
    {GL_SRC_ALPHA, "GL_SRC_ALPHA"},
    {GL_ONE_MINUS_SRC_ALPHA, "GL_ONE_MINUS_SRC_ALPHA"},
    {GL_DST_ALPHA, "GL_DST_ALPHA"},
    {GL_ONE_MINUS_DST_ALPHA, "GL_ONE_MINUS_DST_ALPHA"},
    {GL_DST_COLOR, "GL_DST_COLOR"},
    {GL_ONE_MINUS_DST_COLOR, "GL_ONE_MINUS_DST_COLOR"},
    {GL_SRC_ALPHA_SATURATE, "GL_SRC_ALPHA_SATURATE"},
    {GL_CLEAR, "GL_CLEAR"},
    {GL_AND, "GL_AND"},
    {GL_AND_REVERSE, "GL_AND_REVERSE"},
    {GL_COPY, "GL_COPY"},
    {GL_AND_INVERTED, "GL_AND_INVERTED"},
    {GL_NOOP, "GL_NOOP"},
    {GL_XOR, "GL_XOR"},
    {GL_OR, "GL_OR"},
    {GL_NOR, "GL_NOR"},
    {GL_EQUIV, "GL_EQUIV"},
    {GL_INVERT, "GL_INVERT"},
    {GL_OR_REVERSE, "GL_OR_REVERSE"},
    {GL_COPY_INVERTED, "GL_COPY_INVERTED"},
    {GL_OR_INVERTED, "GL_OR_INVERTED"},
    {GL_NAND, "GL_NAND"},
    {GL_SET, "GL_SET"},
    {GL_KEEP, "GL_KEEP"},
    {GL_REPLACE, "GL_REPLACE"},
    {GL_INCR, "GL_INCR"},
    {GL_DECR, "GL_DECR"},
};

const char* truth(GLboolean value) {
    return value ? "TRUE" : "FALSE";
}

// The format must have a single %s. In each helper the number and type of the arguments are fixed,
// so the format has to be written to fit the helper.
void putSwitch(const char* format, GLenum name) {
    _sDebug::putConsole(format, truth(glIsEnabled(name)));
}

void putEnumerant(const char* format, GLenum name) {
    _sDebug::putConsole(format, _sRender::getGLEnumToString(getGlInteger(name)));
}

void putInteger(const char* format, GLenum name) {
    _sDebug::putConsole(format, getGlInteger(name));
}

void putBox(const char* format, GLenum name) {
    // A scissor box comes back as x, y, width and height; the query writes all four, so the array
    // must not be shorter.
    GLint box[4] = {};
    glGetIntegerv(name, box);
    _sDebug::putConsole(format, box[0], box[1], box[2], box[3]);
}

void putColorMask(const char* format, GLenum name) {
    GLboolean mask[4] = {};
    // The four flags arrive in the order red, green, blue, alpha.
    glGetBooleanv(name, mask);
    _sDebug::putConsole(format, truth(mask[0]), truth(mask[1]), truth(mask[2]), truth(mask[3]));
}

void putDepthMask(const char* format, GLenum name) {
    // Depth has a single write flag, which is repeated to fill the four fields of the format.
    const char* const mask = truth(getGlInteger(name) != 0);
    _sDebug::putConsole(format, mask, mask, mask, mask);
}

void putFloat(const char* format, GLenum name) {
    // A query that OpenGL rejects writes nothing, and then this 0 is what gets printed.
    GLfloat value = 0;
    glGetFloatv(name, &value);
    _sDebug::putConsole(format, value);
}

void putColor(const char* format, GLenum name) {
    GLfloat color[4] = {};
    glGetFloatv(name, color);
    _sDebug::putConsole(format, color[0], color[1], color[2], color[3]);
}

} // namespace

// Searches the table from the top and returns the first match. The result is a string literal, so
// it stays valid and must not be freed.
const char* _sRender::getGLEnumToString(int32_t value) {
    for (const EnumerantName& entry : kEnumerantNames) {
        // GL_NONE has the value 0 as well, so it comes out as GL_ZERO.
        if (entry.value == value) {
            return entry.name;
        }
    }
    // Reached for values without an entry, such as GL_INCR_WRAP. Callers thus never get null and
    // can pass the result straight to %s.
    return "UNKNOWN";
}

// The queries can make the driver wait for pending work, so this is costly to call in every frame.
void _sRender::putCurrentRenderState() {
    putSwitch("GL_SCISSOR_TEST = %s", GL_SCISSOR_TEST);
    putBox("GL_SCISSOR_BOX = %d, %d, %d, %d", GL_SCISSOR_BOX);
    putSwitch("GL_ALPHA_TEST = %s", GL_ALPHA_TEST);
    putEnumerant("GL_ALPHA_TEST_FUNC = %s", GL_ALPHA_TEST_FUNC);
    // OpenGL scales this fraction when it is read as an integer: a reference of 1.0 prints as
    // 2147483647.
    putInteger("GL_ALPHA_TEST_REF = %d", GL_ALPHA_TEST_REF);
    putSwitch("GL_STENCIL_TEST = %s", GL_STENCIL_TEST);
    putEnumerant("GL_STENCIL_FUNC = %s", GL_STENCIL_FUNC);
    putInteger("GL_STENCIL_VALUE_MASK = %d", GL_STENCIL_VALUE_MASK);
    putInteger("GL_STENCIL_REF = %d", GL_STENCIL_REF);
    putEnumerant("GL_STENCIL_FAIL = %s", GL_STENCIL_FAIL);
    putEnumerant("GL_STENCIL_PASS_DEPTH_FAIL = %s", GL_STENCIL_PASS_DEPTH_FAIL);
    putEnumerant("GL_STENCIL_PASS_DEPTH_PASS = %s", GL_STENCIL_PASS_DEPTH_PASS);
    putSwitch("GL_DEPTH_TEST = %s", GL_DEPTH_TEST);
    putEnumerant("GL_DEPTH_FUNC = %s", GL_DEPTH_FUNC);
    putSwitch("GL_BLEND = %s", GL_BLEND);
    putEnumerant("GL_BLEND_SRC = %s", GL_BLEND_SRC);
    putEnumerant("GL_BLEND_DST = %s", GL_BLEND_DST);
    putSwitch("GL_DITHER = %s", GL_DITHER);
    putSwitch("GL_INDEX_LOGIC_OP = %s", GL_INDEX_LOGIC_OP);
    putSwitch("GL_COLOR_LOGIC_OP = %s", GL_COLOR_LOGIC_OP);
    putEnumerant("GL_LOGIC_OP_MODE = %s", GL_LOGIC_OP_MODE);
    // Printed as a plain decimal number: GL_BACK appears as 1029.
    putInteger("GL_DRAW_BUFFER = %d", GL_DRAW_BUFFER);
    putInteger("GL_INDEX_WRITEMASK = %d", GL_INDEX_WRITEMASK);
    putColorMask("GL_COLOR_WRITEMASK = %s, %s, %s, %s", GL_COLOR_WRITEMASK);
    putDepthMask("GL_DEPTH_WRITEMASK = %s, %s, %s, %s", GL_DEPTH_WRITEMASK);
    putInteger("GL_STENCIL_WRITEMASK = %d", GL_STENCIL_WRITEMASK);
    putColor("GL_COLOR_CLEAR_VALUE = %f, %f, %f, %f", GL_COLOR_CLEAR_VALUE);
    putFloat("GL_INDEX_CLEAR_VALUE = %f", GL_INDEX_CLEAR_VALUE);
    // Scaled like the alpha reference, so the usual clear depth of 1.0 also prints as 2147483647.
    putInteger("GL_DEPTH_CLEAR_VALUE = %d", GL_DEPTH_CLEAR_VALUE);
    putInteger("GL_STENCIL_CLEAR_VALUE = %d", GL_STENCIL_CLEAR_VALUE);
    putColor("GL_ACCUM_CLEAR_VALUE = %f, %f, %f, %f", GL_ACCUM_CLEAR_VALUE);
    _sDebug::putConsole("%s", "");
}
