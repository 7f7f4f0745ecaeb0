#pragma once

#include <cstdint>

namespace _sSerial {

/// The values of a texture record's `format`.
enum TEXTURE_FORMAT : uint32_t {
    kTEXTURE_FORMAT_RGB565,
    kTEXTURE_FORMAT_RGBA8,
    kTEXTURE_FORMAT_RGBA4,
    kTEXTURE_FORMAT_RGB5A1,
    kTEXTURE_FORMAT_IA8,
    kTEXTURE_FORMAT_I8,
    kTEXTURE_FORMAT_DXT1,
    kTEXTURE_FORMAT_DXT2,
    kTEXTURE_FORMAT_DXT3,
    kTEXTURE_FORMAT_DXT4,
    kTEXTURE_FORMAT_DXT5,
    kTEXTURE_FORMAT_CMPR,
    kTEXTURE_FORMAT_A8,
    kTEXTURE_FORMAT_C8,
    kTEXTURE_FORMAT_D16,
    kTEXTURE_FORMAT_D32,
    kTEXTURE_FORMAT_RGBX8,
    kTEXTURE_FORMAT_C4,
    kTEXTURE_FORMAT_R16F,
    kTEXTURE_FORMAT_G16R16F,
    kTEXTURE_FORMAT_A16B16G16R16F,
    kTEXTURE_FORMAT_R32F,
    kTEXTURE_FORMAT_G32R32F,
    kTEXTURE_FORMAT_A32B32G32R32F,
    kTEXTURE_FORMAT_D24X8,
    kTEXTURE_FORMAT_D24S8,
    kTEXTURE_FORMAT_MAX,
};

/// The OpenGL internal format of a texture format; 0 for a value beyond the end marker.
uint32_t toGlInternalFormat(uint32_t format);

} // namespace _sSerial
