#pragma once

#include "content/kit/image.h"
#include "engine/database/dds_header.h"

#include <array>

namespace kit {

enum class DdsFormat {
    Rgba8,
    Alpha8,          ///< Sampled as (0, 0, 0, alpha).
    LuminanceAlpha8, ///< Red is taken as the luminance.
};

struct DdsOptions {
    DdsFormat format = DdsFormat::Rgba8;
    bool mipmaps = true; ///< Every level down to one pixel, or level 0 alone.
};

/// The DDS data of a whole image, as a texture image or a texture file holds them.
std::vector<uint8_t> encodeDds(const Image& image, DdsOptions options = {});

/// The same for a cube map of square faces in the order +X, -X, +Y, -Y, +Z, -Z.
std::vector<uint8_t> encodeCubeDds(const std::array<Image, dds::kCubeFaceCount>& faces,
                                   DdsOptions options = {});

/// The 128 bytes of any header, sound or not, for callers that append the levels themselves.
std::vector<uint8_t> encodeDdsHeader(const dds::Header& header);

} // namespace kit
