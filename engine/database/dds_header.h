#pragma once

#include <cstdint>
#include <optional>
#include <span>

/// The subset of the DirectDraw Surface format that texture images carry.
namespace dds {

using Bytes = std::span<const uint8_t>;

/// The magic and the header together; pixel data start here.
constexpr uint32_t kHeaderSize = 128;
constexpr uint32_t kCubeFaceCount = 6;
/// Compressed data are stored in square blocks of this many pixels a side.
constexpr uint32_t kBlockSide = 4;
constexpr uint32_t kBlockPixels = kBlockSide * kBlockSide;

constexpr uint32_t fourCC(const char (&code)[5]) {
    return uint32_t(uint8_t(code[0])) | uint32_t(uint8_t(code[1])) << 8 |
           uint32_t(uint8_t(code[2])) << 16 | uint32_t(uint8_t(code[3])) << 24;
}

constexpr uint32_t kMagic = fourCC("DDS ");
constexpr uint32_t kFlagMipmapCount = 0x20000;
constexpr uint32_t kPixelFlagsFourCC = 4;
constexpr uint32_t kCaps2Cubemap = 0x200;
/// The float formats are told by the first byte of their code alone.
constexpr uint8_t kCodeHalfFloat = 113;
constexpr uint8_t kCodeFloat = 116;

/// Byte offsets of the header words that are read, from the start of the magic.
enum HeaderOffset : uint32_t {
    kOffsetMagic = 0,
    kOffsetFlags = 8,
    kOffsetHeight = 12,
    kOffsetWidth = 16,
    kOffsetMipmapCount = 28,
    kOffsetPixelFlags = 80,
    kOffsetFourCC = 84,
    kOffsetBitCount = 88,
    kOffsetRedMask = 92,
    kOffsetGreenMask = 96,
    kOffsetBlueMask = 100,
    kOffsetAlphaMask = 104,
    kOffsetCaps2 = 112,
};

struct Masks {
    uint32_t alpha = 0;
    uint32_t red = 0;
    uint32_t green = 0;
    uint32_t blue = 0;

    bool operator==(const Masks&) const = default;
};

/// The size of one mip level in pixels.
struct Extent {
    uint32_t width = 0;
    uint32_t height = 0;

    /// This size halved `level` times, never below one pixel.
    Extent atLevel(uint32_t level) const;
    bool holdsWholeBlock() const { return width >= kBlockSide && height >= kBlockSide; }
    /// Bytes of a level of this size, where `blockSize` is the bytes of 4 x 4 pixels.
    uint64_t byteSize(uint32_t blockSize, bool compressed) const;
};

struct Header {
    uint32_t flags = 0;
    int32_t height = 0;
    int32_t width = 0;
    uint32_t mipmapCount = 0;
    uint32_t pixelFlags = 0;
    uint32_t code = 0;
    uint32_t bitCount = 0;
    Masks masks;
    uint32_t caps2 = 0;

    /// Nothing when the data lack the magic or end inside the header. No word is checked.
    static std::optional<Header> read(Bytes data);

    bool isCoded() const { return pixelFlags == kPixelFlagsFourCC; }
    bool isCubemap() const { return (caps2 & kCaps2Cubemap) != 0; }
    uint32_t faceCount() const { return isCubemap() ? kCubeFaceCount : 1; }
    /// Zero only when the header marks its count as valid and gives zero.
    uint32_t levelCount() const;
    /// The size of level 0; a side of zero or less counts as one pixel.
    Extent extent() const;
};

bool hasMagic(Bytes data);

} // namespace dds
