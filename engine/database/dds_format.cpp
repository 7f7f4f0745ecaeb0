/*
 * Turns the pixel description in a DDS header into the OpenGL formats and block sizes for loading
 * the image. A header code leads to a float or an S3TC format, and colour masks are looked up in a
 * table. selectFormat lets the code decide first, while selectStreamFormat gives matching masks
 * precedence over a float code. The find functions stay silent when nothing fits, so that their
 * callers can try another way; selectCompressed and the refuse functions report a failure on the
 * console.
 */
#include "engine/database/dds_format.h"

#include "engine/runtime/debug.h"
#include "engine/runtime/opengl.h"

namespace dds {
namespace {

// The masks stand in the order alpha, red, green, blue, as the rows for GL_ALPHA and 5-6-5 show.
// pixelSize is the number of bytes that OpenGL reads for one pixel of this format and type,
// whatever the header's bit count says.
struct MaskRow {
    Masks masks;
    GLenum internalFormat;
    GLenum pixelFormat;
    GLenum pixelType;
    uint32_t pixelSize;
};

// clang-format off
/// Searched in order; the first row with the masks of a header gives its layout.
constexpr MaskRow smpsDDSPixelToGLTypeTable[] = {
    {{0, 0xE0, 0x1C, 0x03},                    GL_RGB,   GL_RGB,   GL_UNSIGNED_BYTE_3_3_2,         1},
    {{0xFF, 0, 0, 0},                          GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE,               1},
    {{0, 0xF800, 0x07E0, 0x001F},              GL_RGB,   GL_RGB,   GL_UNSIGNED_SHORT_5_6_5,        2},
    {{0, 0x7C00, 0x03E0, 0x001F},              GL_RGB,   GL_BGRA,  GL_UNSIGNED_SHORT_1_5_5_5_REV,  2},
    {{0x8000, 0x7C00, 0x03E0, 0x001F},         GL_RGBA,  GL_BGRA,  GL_UNSIGNED_SHORT_1_5_5_5_REV,  2},
    {{0xF000, 0x0F00, 0x00F0, 0x000F},         GL_RGBA,  GL_BGRA,  GL_UNSIGNED_SHORT_4_4_4_4_REV,  2},
    {{0, 0x0F00, 0x00F0, 0x000F},              GL_RGB,   GL_BGRA,  GL_UNSIGNED_SHORT_4_4_4_4_REV,  2},
    {{0xFF000000, 0xFF0000, 0xFF00, 0xFF},     GL_RGBA,  GL_BGRA,  GL_UNSIGNED_INT_8_8_8_8_REV,    4},
    {{0, 0xFF0000, 0xFF00, 0xFF},              GL_RGB,   GL_BGRA,  GL_UNSIGNED_INT_8_8_8_8_REV,    4},
    {{0xC0000000, 0x3FF00000, 0xFFC00, 0x3FF}, GL_RGBA,  GL_BGRA,  GL_UNSIGNED_INT_2_10_10_10_REV, 4},
    {{0, 0xFF, 0, 0},            GL_LUMINANCE8,          GL_LUMINANCE,       GL_UNSIGNED_BYTE,     1},
    {{0xFF00, 0xFF, 0, 0},       GL_LUMINANCE8_ALPHA8,   GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,     2},
    {{0, 0xFFFF, 0xFFFF0000, 0}, GL_LUMINANCE16_ALPHA16, GL_LUMINANCE_ALPHA, GL_UNSIGNED_SHORT,    4},
};
// clang-format on

/// In a DXT1 header this bit count says that the image is opaque; it is refused for masked data.
constexpr uint32_t kRgb8BitCount = 24;

constexpr Format compressed(GLenum internalFormat, uint32_t blockSize) {
    return {Format::Kind::Compressed, internalFormat, 0, 0, blockSize, blockSize};
}

// The size is given per pixel here, but per block in compressed. Four half floats take 8 bytes, so
// a block of 16 pixels takes 128.
constexpr Format floating(GLenum internalFormat, GLenum type, uint32_t pixelSize) {
    const uint32_t blockSize = pixelSize * kBlockPixels;
    return {Format::Kind::Float, internalFormat, GL_RGBA, type, blockSize, blockSize};
}

std::optional<Format> refuseFormat() {
    _sDebug::putConsole("[loadDDStexture] err: can not load this format.");
    return std::nullopt;
}

std::optional<Format> refuseRgb8() {
    _sDebug::putConsole("[loadDDStexture] err: can not load pixel size = 3(RGB8).");
    return std::nullopt;
}

std::optional<Format> selectCompressed(const Header& header) {
    switch (header.code) {
    case fourCC("DXT1"):
        return compressed(header.bitCount == kRgb8BitCount ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT
                                                           : GL_COMPRESSED_RGBA_S3TC_DXT1_EXT,
                          8);
    case fourCC("DXT3"):
        return compressed(GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 16);
    case fourCC("DXT5"):
        return compressed(GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 16);
    case fourCC("DXT2"):
    case fourCC("DXT4"):
        _sDebug::putConsole("[loadDDStexture] err: can not load DXT2,4.");
        return std::nullopt;
    default:
        _sDebug::putConsole("[loadDDStexture] err: can not load FORCC '%d'.", int32_t(header.code));
        return std::nullopt;
    }
}

std::optional<Format> findFloat(const Header& header) {
    // Only the lowest byte of the code is compared; the others do not matter.
    switch (uint8_t(header.code)) {
    case kCodeHalfFloat:
        return floating(GL_RGBA16F_ARB, GL_HALF_FLOAT_ARB, 8);
    case kCodeFloat:
        return floating(GL_RGBA32F_ARB, GL_FLOAT, 16);
    default:
        return std::nullopt;
    }
}

std::optional<Format> findMasked(const Header& header) {
    for (const MaskRow& row : smpsDDSPixelToGLTypeTable) {
        if (row.masks == header.masks) {
            // blockSize follows the header and uploadBlockSize the row. A bit count of 16 gives 16
            // / 8 * 16 = 32 bytes per block.
            return Format{.kind = Format::Kind::Masked,
                          .internalFormat = row.internalFormat,
                          .pixelFormat = row.pixelFormat,
                          .pixelType = row.pixelType,
                          .blockSize = header.bitCount / 8 * kBlockPixels,
                          .uploadBlockSize = row.pixelSize * kBlockPixels};
        }
    }
    return std::nullopt;
}

// 24 is missing here, since both callers refuse it earlier with a message of its own.
bool isMaskedBitCount(uint32_t bitCount) {
    return bitCount == 8 || bitCount == 16 || bitCount == 32;
}

} // namespace

std::optional<Format> selectFormat(const Header& header) {
    if (header.isCoded()) {
        const std::optional<Format> format = findFloat(header);
        // findFloat comes first because selectCompressed would refuse a float code with a message.
        return format ? format : selectCompressed(header);
    }
    if (header.bitCount == kRgb8BitCount) {
        return refuseRgb8();
    }
    const std::optional<Format> format = findMasked(header);
    return format && isMaskedBitCount(header.bitCount) ? format : refuseFormat();
}

std::optional<Format> selectStreamFormat(const Header& header) {
    const std::optional<Format> floatFormat = findFloat(header);
    if (header.isCoded() && !floatFormat) {
        return selectCompressed(header);
    }
    if (header.bitCount == kRgb8BitCount) {
        return refuseRgb8();
    }
    // A bit count of 0 is let through, so that a float header without one can still reach the last
    // line.
    if (header.bitCount != 0 && !isMaskedBitCount(header.bitCount)) {
        return refuseFormat();
    }
    // 5-6-5 masks with a bit count of 8 give 32 bytes to upload against 16 stored and are refused;
    // with 32 bits it is 32 against 64, and they pass. Matching masks with a bit count of 0 are
    // refused too, as blockSize is then 0.
    if (const std::optional<Format> format = findMasked(header)) {
        // Masks wider than the bit count would make every copy read past its piece.
        return format->uploadBlockSize <= format->blockSize ? format : refuseFormat();
    }
    return floatFormat ? floatFormat : refuseFormat();
}

} // namespace dds
