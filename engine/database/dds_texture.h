#pragma once

#include "engine/database/dds_header.h"

/// OpenGL textures from DDS data. Everything here needs the context and so the main thread.
namespace dds {

/// What the OpenGL implementation offers. The renderer's extension probe fills it in.
struct GlSupport {
    bool multiTexture = true;
    bool textureLod = true;
    bool halfFloatPixel = true;
    bool textureFloat = true;
};
inline GlSupport glSupport;

/// What a caller needs to know to fill an empty texture level by level.
struct StreamLayout {
    uint32_t blockSize = 0; ///< Bytes of 4 x 4 pixels.
    uint32_t levelCount = 1;
    uint32_t width = 0;
    uint32_t height = 0;
    bool compressed = false;
    uint32_t glFormat = 0; ///< The internal format if compressed, else the pixel format.
    int32_t glType = 0;    ///< The pixel type of uncompressed data.
};

/// Creates a texture from a whole image and leaves it bound. Data without the DDS magic are
/// `width` x `height` pixels of the bytes alpha, red, green, blue.
///
/// An unsupported format is reported on the console and gives a texture without an image, which
/// counts as success. Answers false, with `texture` 0, when the upload would read past the data or
/// a side is longer than any texture's.
bool createTextureFromMem(Bytes data, int width, int height, uint32_t& target, uint32_t& texture);

/// Creates a texture with all its levels allocated from a DDS header and leaves it bound.
/// Answers false, with `texture` 0 and `layout` untouched, when the header is refused.
bool createEmptyTextureFromMem(Bytes header, uint32_t& target, uint32_t& texture,
                               StreamLayout& layout);

/// The target that takes the images of face `face` (0 to 5) of a texture bound to `target`.
uint32_t faceTarget(uint32_t target, uint32_t face);

} // namespace dds
