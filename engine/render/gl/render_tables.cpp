/*
 * Translates the engine's enumerations into OpenGL values by table look-up and works out a few
 * counts and sizes. An engine value is itself the index, so the order of the entries matters:
 * moving one changes what the enumeration means. isPrimitiveType is the range check for
 * getNativePrimitiveType, which has none of its own.
 */
#include "engine/database/texture_format.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"

#include <algorithm>
#include <bit>

namespace {

// Index 4 gives GL_TRIANGLE_STRIP, for instance. A type added at the end is accepted by
// isPrimitiveType at once, as the limit is taken from the table's size.
constexpr GLenum g_PrimitiveTypeList[] = {GL_POINTS,    GL_LINES,          GL_LINE_STRIP,
                                          GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN,
                                          GL_QUADS,     GL_LINE_LOOP,      GL_QUAD_STRIP};

constexpr uint32_t kMinDepthTexSize = 2;
constexpr uint32_t kMaxDepthTexSize = 8192;

} // namespace

const uint32_t _sRender::bope_list[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT,
                                        GL_MIN, GL_MAX};

const uint32_t _sRender::bfct_list[] = {GL_ZERO,
                                        GL_ONE,
                                        GL_SRC_COLOR,
                                        GL_ONE_MINUS_SRC_COLOR,
                                        GL_SRC_ALPHA,
                                        GL_ONE_MINUS_SRC_ALPHA,
                                        GL_DST_COLOR,
                                        GL_ONE_MINUS_DST_COLOR,
                                        GL_DST_ALPHA,
                                        GL_ONE_MINUS_DST_ALPHA,
                                        GL_SRC_ALPHA_SATURATE,
                                        GL_CONSTANT_COLOR,
                                        GL_ONE_MINUS_CONSTANT_COLOR};

// Entries 8 to 11 repeat entries 4 to 7, so index 8 gives GL_LESS just as index 4 does.
const uint32_t _sRender::zcmp_list[] = {GL_NEVER, GL_ALWAYS, GL_EQUAL,   GL_NOTEQUAL,
                                        GL_LESS,  GL_LEQUAL, GL_GREATER, GL_GEQUAL,
                                        GL_LESS,  GL_LEQUAL, GL_GREATER, GL_GEQUAL};

// Entry 0 is not an OpenGL fog mode and must not be sent as one.
const uint32_t _sRender::fog_list[] = {0, GL_LINEAR, GL_EXP, GL_EXP2};

const uint32_t _sRender::stencil_op_table[] = {GL_KEEP,      GL_ZERO,   GL_REPLACE, GL_INCR_WRAP,
                                               GL_DECR_WRAP, GL_INVERT, GL_INCR,    GL_DECR};

// Indices 1 and 2 both give GL_LINEAR.
const uint32_t _sRender::filter_table[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR};

// A 0 stands where the table has no OpenGL mode to offer. The variants below add mirrored repeat
// in second place or border clamping in fourth, and use GL_CLAMP_TO_EDGE instead of GL_CLAMP.
const _sRender::WrapTable _sRender::wrap_tableNormal = {GL_REPEAT, 0, GL_CLAMP, 0};
const _sRender::WrapTable _sRender::wrap_tableWithBorder = {GL_REPEAT, 0, GL_CLAMP_TO_EDGE,
                                                            GL_CLAMP_TO_BORDER};
const _sRender::WrapTable _sRender::wrap_tableWithMirror = {GL_REPEAT, GL_MIRRORED_REPEAT,
                                                            GL_CLAMP_TO_EDGE, 0};
const _sRender::WrapTable _sRender::wrap_tableWithMirrorAndBorder = {
    GL_REPEAT, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_BORDER};
// Starts at the plain table; pointing it at another changes the modes for everyone who reads
// through it.
const _sRender::WrapTable* _sRender::wrap_table = &wrap_tableNormal;

bool _sRender::isPrimitiveType(uint32_t type) {
    return type < std::size(g_PrimitiveTypeList);
}

// The type has to pass isPrimitiveType first, or the read goes past the table.
uint32_t _sRender::getNativePrimitiveType(uint32_t type) {
    return g_PrimitiveTypeList[type];
}

// Takes the OpenGL primitive, not the engine's index. Seven vertices make 3 lines, 6 segments of a
// line strip, 2 triangles, or 5 triangles of a strip or fan; vertices left over are not counted.
uint32_t _sRender::getPrimCount(uint32_t count, uint32_t glPrimitive) {
    switch (glPrimitive) {
    case GL_POINTS:
        return count;
    case GL_LINES:
        return count / 2;
    case GL_LINE_STRIP:
        return count - 1;
    case GL_TRIANGLES:
        return count / 3;
    case GL_TRIANGLE_STRIP:
    case GL_TRIANGLE_FAN:
        return count - 2;
    // Quads, quad strips and line loops end up here as well.
    default:
        return 0;
    }
}

uint32_t _sRender::convertFormat(_sScene::TEXTURE_FORMAT format) {
    return _sSerial::toGlInternalFormat(format);
}

// The NV float formats become the standard ones with the same channels and bits per channel; every
// other format passes through as convertFormat gives it.
uint32_t _sRender::getTextureStorageFormat(_sScene::TEXTURE_FORMAT format) {
    switch (const uint32_t internalFormat = convertFormat(format)) {
    case GL_FLOAT_R16_NV:
        return GL_R16F;
    case GL_FLOAT_RG16_NV:
        return GL_RG16F;
    case GL_FLOAT_R32_NV:
        return GL_R32F;
    case GL_FLOAT_RG32_NV:
        return GL_RG32F;
    default:
        return internalFormat;
    }
}

uint32_t _sRender::getDepthTexSize(uint32_t size) {
    // Clamping first keeps the rounding from going beyond 8192, itself a power of two: 0 gives 2,
    // 1000 gives 1024 and 9000 gives 8192.
    return std::bit_ceil(std::clamp(size, kMinDepthTexSize, kMaxDepthTexSize));
}
