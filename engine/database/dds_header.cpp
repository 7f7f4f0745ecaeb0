/*
 * Decodes a DDS header into plain fields and does the size arithmetic for its mip levels.
 * `Header::read` tests length and magic before it decodes, because the byte reader indexes without
 * a check. Odd counts and sides are kept as read and evened out only by `levelCount` and `extent`.
 */
#include "engine/database/dds_header.h"

#include <algorithm>

namespace dds {
namespace {

// Little-endian on any host and at any alignment; the caller makes sure that four bytes exist from
// `offset` on.
uint32_t wordAt(Bytes data, HeaderOffset offset) {
    return uint32_t(data[offset]) | uint32_t(data[offset + 1]) << 8 |
           uint32_t(data[offset + 2]) << 16 | uint32_t(data[offset + 3]) << 24;
}

uint32_t halve(uint32_t side, uint32_t times) {
    // A shift by 32 or more is undefined, and level numbers can come from the file.
    return times < 32 ? std::max(side >> times, 1u) : 1;
}

uint64_t blocksAlong(uint64_t side) {
    // Rounds up: 5 pixels take (5 + 3) / 4 = 2 blocks.
    return (side + kBlockSide - 1) / kBlockSide;
}

} // namespace

Extent Extent::atLevel(uint32_t level) const {
    return {halve(width, level), halve(height, level)};
}

uint64_t Extent::byteSize(uint32_t blockSize, bool compressed) const {
    if (compressed) {
        return blocksAlong(width) * blocksAlong(height) * blockSize;
    }
    // A `blockSize` of 64 means 64 / 16 = 4 bytes a pixel.
    return uint64_t(width) * height * (blockSize / kBlockPixels);
}

bool hasMagic(Bytes data) {
    return data.size() >= sizeof kMagic && wordAt(data, kOffsetMagic) == kMagic;
}

std::optional<Header> Header::read(Bytes data) {
    if (data.size() < kHeaderSize || !hasMagic(data)) {
        return std::nullopt;
    }
    return Header{
        .flags = wordAt(data, kOffsetFlags),
        .height = int32_t(wordAt(data, kOffsetHeight)),
        .width = int32_t(wordAt(data, kOffsetWidth)),
        .mipmapCount = wordAt(data, kOffsetMipmapCount),
        .pixelFlags = wordAt(data, kOffsetPixelFlags),
        .code = wordAt(data, kOffsetFourCC),
        .bitCount = wordAt(data, kOffsetBitCount),
        .masks = {.alpha = wordAt(data, kOffsetAlphaMask),
                  .red = wordAt(data, kOffsetRedMask),
                  .green = wordAt(data, kOffsetGreenMask),
                  .blue = wordAt(data, kOffsetBlueMask)},
        .caps2 = wordAt(data, kOffsetCaps2),
    };
}

uint32_t Header::levelCount() const {
    return (flags & kFlagMipmapCount) ? mipmapCount : std::max(mipmapCount, 1u);
}

Extent Header::extent() const {
    return {uint32_t(std::max(width, 1)), uint32_t(std::max(height, 1))};
}

} // namespace dds
