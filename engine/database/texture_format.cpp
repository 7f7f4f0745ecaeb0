/*
 * Turns a texture record's format number into an OpenGL internal format through one table, indexed
 * by the number itself.
 */
#include "engine/database/texture_format.h"

#include "engine/runtime/opengl.h"

#include <iterator>

namespace _sSerial {
namespace {

constexpr GLenum kInternalFormats[] = {
    GL_RGB5,
    GL_RGBA8,
    GL_RGBA4,
    GL_RGB5_A1,
    GL_LUMINANCE8_ALPHA8,
    GL_INTENSITY8,
    GL_COMPRESSED_RGB_S3TC_DXT1_EXT,
    GL_COMPRESSED_RGB_S3TC_DXT1_EXT, // DXT2
    GL_COMPRESSED_RGBA_S3TC_DXT3_EXT,
    GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, // DXT4
    GL_COMPRESSED_RGBA_S3TC_DXT5_EXT,
    GL_COMPRESSED_RGB_S3TC_DXT1_EXT, // CMPR
    GL_ALPHA8,
    GL_COLOR_INDEX8_EXT,
    GL_DEPTH_COMPONENT16,
    GL_DEPTH_COMPONENT32,
    GL_RGB8,
    GL_COLOR_INDEX4_EXT,
    GL_FLOAT_R16_NV,
    GL_FLOAT_RG16_NV,
    GL_RGBA16F_ARB,
    GL_FLOAT_R32_NV,
    GL_FLOAT_RG32_NV,
    GL_RGBA32F_ARB,
    GL_DEPTH_COMPONENT24,
    GL_DEPTH24_STENCIL8_EXT,
    GL_RGB8, // the end marker
};
// The table must also follow the order of the enum: this check catches an entry missing on one
// side, but not two entries swapped.
static_assert(std::size(kInternalFormats) == kTEXTURE_FORMAT_MAX + 1);

} // namespace

uint32_t toGlInternalFormat(uint32_t format) {
    // The end marker has an entry of its own, so 26 gives GL_RGB8 and 27 gives 0.
    return format < std::size(kInternalFormats) ? kInternalFormats[format] : 0;
}

} // namespace _sSerial
