/*
 * Turns images into the bytes of a DDS file: one header, then the pixels of each face with its
 * smaller levels. Both public encoders lead to encodeFaces, which picks the format's row in
 * kLayouts, has encodeDdsHeader write the header and then appends level after level to the same
 * vector. The row supplies both the masks in the header and the function that packs the pixels, so
 * the two have to agree.
 */
#include "content/kit/dds.h"

#include <algorithm>
#include <bit>

namespace kit {
namespace {

// Words that the engine ignores but that let image viewers open the data.
constexpr uint32_t kOffsetHeaderSize = 4;
constexpr uint32_t kOffsetPixelFormatSize = 76;
constexpr uint32_t kOffsetCaps = 108;
constexpr uint32_t kPixelFormatSize = 32;
constexpr uint32_t kCapsTexture = 0x1000;
constexpr uint32_t kRequiredFlags = 0x1007;
constexpr uint32_t kAllCubeFaces = 0xFC00;

constexpr size_t kLevelAlignment = 4;

struct Layout {
    uint32_t pixelFlags;
    uint32_t bitCount;
    dds::Masks masks;
    // Returns the pixel in the low bitCount bits, with the channels where the masks say. For
    // LuminanceAlpha8, alpha 0x80 and red 0x40 give 0x8040.
    uint32_t (*pack)(_sColor8);
};

/// In the order of DdsFormat.
constexpr Layout kLayouts[] = {
    {0x41, 32, {0xFF000000, 0xFF0000, 0xFF00, 0xFF}, [](_sColor8 c) { return c.argb(); }},
    {0x2, 8, {0xFF, 0, 0, 0}, [](_sColor8 c) { return uint32_t(c.a); }},
    {0x20001, 16, {0xFF00, 0xFF, 0, 0}, [](_sColor8 c) { return uint32_t(c.a << 8 | c.r); }},
};

// Rows follow each other without a gap; only the end of the level is padded. The padding is worked
// out from the whole size so far, which is right because the 128 header bytes are a multiple of 4:
// after a single Alpha8 pixel, 129 bytes become 132.
void appendLevel(std::vector<uint8_t>& data, const Image& level, const Layout& layout) {
    for (const _sColor8 pixel : level.pixels) {
        const uint32_t word = layout.pack(pixel);
        // Lowest byte first, so 0x8040 is stored as 40 80.
        for (uint32_t shift = 0; shift < layout.bitCount; shift += 8) {
            data.push_back(uint8_t(word >> shift));
        }
    }
    // The engine expects whole images to pad each level, which standard DDS does not.
    data.resize((data.size() + kLevelAlignment - 1) / kLevelAlignment * kLevelAlignment);
}

std::vector<uint8_t> encodeFaces(std::span<const Image> faces, DdsOptions options) {
    const Layout& layout = kLayouts[size_t(options.format)];
    // There must be at least one face, and all must have this one's size, since the header has
    // room for only one.
    const Image& first = faces.front();
    const uint32_t longestSide = uint32_t(std::max(first.width, first.height));
    // A longest side of 256 gives 9 levels, from 256 down to 1.
    const uint32_t levelCount = options.mipmaps ? uint32_t(std::bit_width(longestSide)) : 1;
    std::vector<uint8_t> data = encodeDdsHeader({
        .flags = kRequiredFlags | dds::kFlagMipmapCount,
        .height = first.height,
        .width = first.width,
        .mipmapCount = levelCount,
        .pixelFlags = layout.pixelFlags,
        .bitCount = layout.bitCount,
        .masks = layout.masks,
        .caps2 = faces.size() > 1 ? dds::kCaps2Cubemap | kAllCubeFaces : 0,
    });
    // A copy, because each step replaces it with its half. A face's levels all come before the
    // next face.
    for (Image level : faces) {
        appendLevel(data, level, layout);
        for (uint32_t i = 1; i < levelCount; ++i) {
            level = level.halved();
            appendLevel(data, level, layout);
        }
    }
    return data;
}

} // namespace

std::vector<uint8_t> encodeDds(const Image& image, DdsOptions options) {
    return encodeFaces({&image, 1}, options);
}

std::vector<uint8_t> encodeCubeDds(const std::array<Image, dds::kCubeFaceCount>& faces,
                                   DdsOptions options) {
    return encodeFaces(faces, options);
}

std::vector<uint8_t> encodeDdsHeader(const dds::Header& header) {
    // Starts as zeros, so words that are not put below read as 0.
    std::vector<uint8_t> bytes(dds::kHeaderSize);
    const auto put = [&](uint32_t offset, uint32_t word) {
        for (uint32_t i = 0; i < sizeof word; ++i) {
            // Little-endian on any machine: a height of 256 becomes 00 01 00 00.
            bytes[offset + i] = uint8_t(word >> 8 * i);
        }
    };
    put(dds::kOffsetMagic, dds::kMagic);
    // The header's own size leaves out the magic word before it: 128 - 4 = 124.
    put(kOffsetHeaderSize, dds::kHeaderSize - sizeof dds::kMagic);
    put(dds::kOffsetFlags, header.flags);
    put(dds::kOffsetHeight, uint32_t(header.height));
    put(dds::kOffsetWidth, uint32_t(header.width));
    put(dds::kOffsetMipmapCount, header.mipmapCount);
    put(kOffsetPixelFormatSize, kPixelFormatSize);
    put(dds::kOffsetPixelFlags, header.pixelFlags);
    put(dds::kOffsetFourCC, header.code);
    put(dds::kOffsetBitCount, header.bitCount);
    put(dds::kOffsetRedMask, header.masks.red);
    put(dds::kOffsetGreenMask, header.masks.green);
    put(dds::kOffsetBlueMask, header.masks.blue);
    put(dds::kOffsetAlphaMask, header.masks.alpha);
    put(kOffsetCaps, kCapsTexture);
    put(dds::kOffsetCaps2, header.caps2);
    return bytes;
}

} // namespace kit
