#pragma once

#include "engine/database/dds_header.h"

namespace dds {

/// How the pixels of an image are stored and what OpenGL is told about them.
struct Format {
    enum class Kind { Masked, Compressed, Float };

    Kind kind = Kind::Masked;
    uint32_t internalFormat = 0;
    uint32_t pixelFormat = 0; ///< Unused for compressed data.
    uint32_t pixelType = 0;   ///< Unused for compressed data.
    /// Bytes that 4 x 4 pixels take in the data.
    uint32_t blockSize = 0;
    /// Bytes that OpenGL reads for 4 x 4 pixels. It differs from `blockSize` when a header's masks
    /// disagree with its bit count.
    uint32_t uploadBlockSize = 0;

    bool isCompressed() const { return kind == Kind::Compressed; }
    uint64_t storedSize(Extent level) const { return level.byteSize(blockSize, isCompressed()); }
    uint64_t uploadSize(Extent level) const {
        return level.byteSize(uploadBlockSize, isCompressed());
    }
};

/// The format of a whole image; nothing, after a console message, when it is not supported.
std::optional<Format> selectFormat(const Header& header);

/// The same for a streamed image, whose masks are tried before its float codes.
std::optional<Format> selectStreamFormat(const Header& header);

} // namespace dds
