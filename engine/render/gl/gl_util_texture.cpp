/*
 * Creates OpenGL textures from image bytes by handing them to the dds functions. The path that
 * starts from a file ends in the one that starts from memory, so both build a texture the same
 * way. The empty-texture path also copies the layout found in the data out to the caller.
 */
#include "engine/database/dds_texture.h"
#include "engine/render/gl/gl_util.h"
#include "engine/render/gl/whole_file.h"

#include <algorithm>

namespace zn {
namespace {

constexpr size_t kRawFileHeaderSize = 50;

dds::Bytes bytesAt(const void* data, size_t size) {
    return {static_cast<const uint8_t*>(data), size};
}

} // namespace

void glh_util::createTextureFromMem(const void* data, size_t size, int32_t width, int32_t height,
                                    uint32_t& target, uint32_t& texture) const {
    dds::createTextureFromMem(bytesAt(data, size), width, height, target, texture);
}

void glh_util::createTextureFromFile(const char* path, int32_t width, int32_t height,
                                     uint32_t& target, uint32_t& texture) const {
    // When the file cannot be read, target and texture keep the values the caller gave them.
    const auto file = readWholeFile(path);
    if (!file) {
        return;
    }
    // Data with the DDS signature is passed whole, and other data loses its first 50 bytes. The
    // minimum keeps the subtraction below from wrapping: a 30-byte file gives start 30 and size 0.
    const size_t start = file->starts_with("DDS ") ? 0 : std::min(kRawFileHeaderSize, file->size());
    createTextureFromMem(file->data() + start, file->size() - start, width, height, target,
                         texture);
}

void glh_util::createEmptyTextureFromMem(const void* dds, size_t size, uint32_t& target,
                                         uint32_t& texture, uint32_t& blockBytes,
                                         uint32_t& levelCount, uint32_t& width, uint32_t& height,
                                         bool& compressed, uint32_t& format, int32_t& type) const {
    dds::StreamLayout layout;
    if (!dds::createEmptyTextureFromMem(bytesAt(dds, size), target, texture, layout)) {
        return;
    }
    blockBytes = layout.blockSize;
    levelCount = layout.levelCount;
    width = layout.width;
    height = layout.height;
    compressed = layout.compressed;
    format = layout.glFormat;
    // For a compressed texture type is left untouched, so callers must test compressed before
    // reading it.
    if (!compressed) {
        type = layout.glType;
    }
}

} // namespace zn
