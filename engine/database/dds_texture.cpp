/*
 * Turns DDS bytes, or bare pixels, into OpenGL textures. A whole image goes through a format
 * choice and a check that its levels lie within the data before it is uploaded; a streamed one
 * gets its levels allocated from the header alone, and the caller fills them by the returned
 * layout. Both paths share `generateTexture`, which leaves the texture bound, and `defineLevel`,
 * which acts on that binding. Data are refused before a texture is generated, so a refusal leaves
 * nothing to delete.
 */
#include "engine/database/dds_texture.h"

#include "engine/database/dds_format.h"
#include "engine/runtime/debug.h"
#include "engine/runtime/opengl.h"

#include <algorithm>
#include <vector>

namespace dds {
namespace {

/// Longer sides fit no OpenGL texture; the limit also keeps the size arithmetic from wrapping.
constexpr uint32_t kMaxSide = 32768;
/// From this level on every image is a single pixel.
constexpr uint32_t kMaxLevels = 16;
constexpr uint32_t kRawPixelSize = 4;
constexpr uint64_t kLevelAlignment = 4;

/// The faces of a cube map in the order of their data.
constexpr GLenum g_texCubeMapFaceID[kCubeFaceCount] = {
    GL_TEXTURE_CUBE_MAP_POSITIVE_X, GL_TEXTURE_CUBE_MAP_NEGATIVE_X, GL_TEXTURE_CUBE_MAP_POSITIVE_Y,
    GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, GL_TEXTURE_CUBE_MAP_POSITIVE_Z, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z,
};

bool fitsTexture(Extent extent) {
    return extent.width <= kMaxSide && extent.height <= kMaxSide;
}

GLenum targetOf(const std::optional<Header>& header) {
    return header && header->isCubemap() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
}

GLuint generateTexture(GLenum target) {
    GLuint texture = 0;
    // Rows follow each other without filler. With OpenGL's default of 4, a row of three 3-byte
    // pixels would be read as 12 bytes instead of 9. The setting belongs to the context and stays
    // in force.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &texture);
    glBindTexture(target, texture);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The default minifying filter needs mip levels, and a texture without them would be
    // incomplete.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (glSupport.textureLod) {
        glTexParameteri(target, GL_TEXTURE_BASE_LEVEL, 0);
    }
    return texture;
}

// Acts on the texture the caller has bound. For a cube map `target` is one face, not the map
// itself.
void defineLevel(GLenum target, uint32_t level, Extent extent, const Format& format,
                 const void* pixels) {
    if (format.isCompressed()) {
        glCompressedTexImage2DARB(target, GLint(level), format.internalFormat,
                                  GLsizei(extent.width), GLsizei(extent.height), 0,
                                  GLsizei(format.storedSize(extent)), pixels);
    } else {
        glTexImage2D(target, GLint(level), GLint(format.internalFormat), GLsizei(extent.width),
                     GLsizei(extent.height), 0, format.pixelFormat, format.pixelType, pixels);
    }
}

/// OpenGL refuses the maximum of -1 that a texture without levels would have, and keeps its own.
void setMaxLevel(GLenum target, uint32_t levelCount) {
    if (levelCount > 0) {
        // Levels count from 0, so 3 levels give a maximum of 2. A chain that stops above one pixel
        // would otherwise be incomplete under a mipmap filter.
        glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, GLint(levelCount) - 1);
    }
}

/// The levels ahead of the first one that is narrower or lower than a block.
uint32_t countBlockLevels(const Header& header) {
    uint32_t count = 0;
    // The shrinking sides end the loop even if the header claims a huge count. For 64 x 16 the
    // third level is 16 x 4 and the fourth 8 x 2, which gives 3.
    while (count < header.levelCount() && header.extent().atLevel(count).holdsWholeBlock()) {
        ++count;
    }
    return count;
}

/// Where the levels of a whole image lie in its data.
class WholeImage {
public:
    // Masked formats upload the full chain, the other kinds only the levels that hold a whole
    // block. The remaining levels still take up room in the data.
    WholeImage(const Header& header, const Format& format)
        : header_(header), format_(format),
          uploadedLevels_(format.kind == Format::Kind::Masked ? header.levelCount()
                                                              : countBlockLevels(header)) {}

    /// Levels that are never uploaded, and the filler of the last one, need not be there.
    bool liesWithin(Bytes data) const {
        // Nothing will be read, and `uploadedLevels_ - 1` below would wrap.
        if (uploadedLevels_ == 0) {
            return true;
        }
        if (!fitsTexture(header_.extent())) {
            return false;
        }
        const auto fits = [&](uint32_t level) {
            // The last face lies farthest back, so if its level fits, the same level of the
            // earlier faces does too.
            return offsetOf(header_.faceCount() - 1, level) +
                       format_.uploadSize(header_.extent().atLevel(level)) <=
                   data.size();
        };
        // With masks wider than the bit count an early level can reach farther than the last.
        for (uint32_t level = 0; level < std::min(uploadedLevels_, kMaxLevels); ++level) {
            if (!fits(level)) {
                return false;
            }
        }
        // Levels past the loop are single pixels of one size, so the last of them reaches
        // farthest.
        return fits(uploadedLevels_ - 1);
    }

    // Reads without a check, so `liesWithin` must have answered true for the same data.
    void upload(GLenum target, Bytes data) const {
        for (uint32_t face = 0; face < header_.faceCount(); ++face) {
            for (uint32_t level = 0; level < uploadedLevels_; ++level) {
                defineLevel(faceTarget(target, face), level, header_.extent().atLevel(level),
                            format_, data.data() + offsetOf(face, level));
            }
        }
        setMaxLevel(target, uploadedLevels_);
    }

private:
    uint64_t paddedSize(uint32_t level) const {
        const uint64_t size = format_.storedSize(header_.extent().atLevel(level));
        // Rounds up to a multiple of 4: a level of 9 bytes takes (9 + 3) / 4 * 4 = 12.
        return (size + kLevelAlignment - 1) / kLevelAlignment * kLevelAlignment;
    }

    uint64_t sizeOfLevels(uint32_t count) const {
        // The count comes from the header and may be huge, so the loop stops at 16 levels and the
        // rest are multiplied: 20 levels are 16 sums and 4 equal sizes.
        const uint32_t shrinking = std::min(count, kMaxLevels);
        uint64_t size = (count - shrinking) * paddedSize(kMaxLevels);
        for (uint32_t level = 0; level < shrinking; ++level) {
            size += paddedSize(level);
        }
        return size;
    }

    uint64_t offsetOf(uint32_t face, uint32_t level) const {
        // Each face stores its full chain, uploaded or not, before the next begins. With levels of
        // 32, 8, 8 and 8 bytes, level 1 of face 1 starts at 128 + 56 + 32 = 216.
        return kHeaderSize + face * sizeOfLevels(header_.levelCount()) + sizeOfLevels(level);
    }

    Header header_;
    Format format_;
    uint32_t uploadedLevels_;
};

/// Float data need the implementation's help; false when they cannot be uploaded at all.
bool adaptToSupport(Format& format) {
    if (format.kind != Format::Kind::Float) {
        return true;
    }
    if (format.pixelType == GL_HALF_FLOAT_ARB && !glSupport.halfFloatPixel) {
        _sDebug::putConsole("%s(%d) un-supported: please make converter HalfFloat2Float", __FILE__,
                            __LINE__);
        return false;
    }
    if (!glSupport.textureFloat) {
        _sDebug::putConsole("%s(%d) converte texture image. Float to Byte", __FILE__, __LINE__);
        format.internalFormat = GL_RGBA;
    }
    return true;
}

GLuint createFromRawPixels(Bytes argb, int width, int height) {
    const Extent extent{uint32_t(width), uint32_t(height)};
    const uint64_t size = uint64_t(extent.width) * extent.height * kRawPixelSize;
    // A negative side has become a number of at least 2^31 and fails the limit: -1 turns into
    // 4294967295.
    if (!fitsTexture(extent) || size > argb.size()) {
        return 0;
    }
    std::vector<uint8_t> rgba(argb.data(), argb.data() + size);
    for (auto pixel = rgba.begin(); pixel != rgba.end(); pixel += kRawPixelSize) {
        std::rotate(pixel, pixel + 1, pixel + kRawPixelSize);
    }
    const GLuint texture = generateTexture(GL_TEXTURE_2D);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
    return texture;
}

GLuint createFromImage(GLenum target, const Header& header, Bytes data) {
    std::optional<Format> format = selectFormat(header);
    if (!format || !adaptToSupport(*format)) {
        return generateTexture(target);
    }
    // Copies the format, so it has to come after `adaptToSupport` has changed it.
    const WholeImage image(header, *format);
    if (!image.liesWithin(data)) {
        return 0;
    }
    const GLuint texture = generateTexture(target);
    image.upload(target, data);
    return texture;
}

/// A stream counts the bytes of a level in a signed 32-bit number.
bool isStreamable(const Header& header, const Format& format) {
    // Level 0 is the largest, so its size speaks for the others. At 4 bytes a pixel 32768 x 32768
    // is 4294967296 bytes and is refused.
    return fitsTexture(header.extent()) && header.levelCount() <= kMaxLevels &&
           format.storedSize(header.extent()) <= INT32_MAX;
}

void allocateLevels(GLenum target, const Header& header, const Format& format) {
    const uint32_t levels = format.isCompressed() ? countBlockLevels(header) : header.levelCount();
    const std::vector<uint8_t> zeros(format.isCompressed() ? format.storedSize(header.extent())
                                                           : 0);
    for (uint32_t face = 0; face < header.faceCount(); ++face) {
        for (uint32_t level = 0; level < levels; ++level) {
            defineLevel(faceTarget(target, face), level, header.extent().atLevel(level), format,
                        zeros.empty() ? nullptr : zeros.data());
        }
    }
    setMaxLevel(target, levels);
}

} // namespace

bool createTextureFromMem(Bytes data, int width, int height, uint32_t& target, uint32_t& texture) {
    const std::optional<Header> header = Header::read(data);
    target = targetOf(header);
    // The header is missing both without the magic and when the data end too early. Only the first
    // case means raw pixels; the second fails.
    if (!hasMagic(data)) {
        texture = createFromRawPixels(data, width, height);
    } else {
        texture = header ? createFromImage(target, *header, data) : 0;
    }
    return texture != 0;
}

bool createEmptyTextureFromMem(Bytes bytes, uint32_t& target, uint32_t& texture,
                               StreamLayout& layout) {
    const std::optional<Header> header = Header::read(bytes);
    target = targetOf(header);
    texture = 0;
    const std::optional<Format> format = header ? selectStreamFormat(*header) : std::nullopt;
    if (!format || !isStreamable(*header, *format)) {
        return false;
    }
    texture = generateTexture(target);
    allocateLevels(target, *header, *format);
    // `levelCount` is the header's count, not the number allocated: a compressed 16 x 16 image
    // with 5 levels has 3 allocated.
    layout = {.blockSize = format->blockSize,
              .levelCount = header->levelCount(),
              .width = header->extent().width,
              .height = header->extent().height,
              .compressed = format->isCompressed(),
              .glFormat = format->isCompressed() ? format->internalFormat : format->pixelFormat,
              .glType = int32_t(format->pixelType)};
    return true;
}

uint32_t faceTarget(uint32_t target, uint32_t face) {
    return target == GL_TEXTURE_CUBE_MAP ? g_texCubeMapFaceID[face] : target;
}

} // namespace dds
