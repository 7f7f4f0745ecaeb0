/*
 * Manages the lifetime of an image's OpenGL texture, which is built whole from the DDS bytes in
 * `file` or created empty from a header, to be filled by the stream later. Both ways delete the
 * old texture first. The texture can also be deleted while the bytes are kept, and `initialize`
 * then builds it again from them.
 */
#include "engine/database/texture_image.h"

#include "engine/records/library.h"
#include "engine/runtime/debug.h"
#include "engine/runtime/opengl.h"
#include "foundation/object/reflect.h"

namespace _sSerial {

PELTRANO_DEFINE_CLASS(_sSerial::_sTextureImage, Lib_sSerial) {
    PELTRANO_FIELD(file);
    PELTRANO_OPTIONAL_FIELD(maxMipmapLevel);
    PELTRANO_OPTIONAL_FIELD(fileName);
    PELTRANO_OPTIONAL_FIELD(separateImageSize);
    PELTRANO_OPTIONAL_FIELD(separateImageOffset);
}

bool _sTextureImage::initialize() {
    if (initialized) {
        return true;
    }
    if (file.bytes().empty()) {
        _sDebug::putConsole("[_sTextureImage] err: can not find texture image.");
        return false;
    }
    if (!createFromMemory(file.getBuffer(), file.getFileSize())) {
        _sDebug::putConsole("[_sTextureImage] can not create texture from memory.");
        return false;
    }
    // Set on success alone, so a failed call can be repeated once usable bytes are there.
    initialized = true;
    return true;
}

void _sTextureImage::terminate(bool freeFile) {
    deleteTexture();
    if (freeFile) {
        deleteTextureFile();
    }
    initialized = false;
}

bool _sTextureImage::createFromMemory(const void* data, uint32_t size) {
    deleteTexture();
    const dds::Bytes bytes(static_cast<const uint8_t*>(data), size);
    const bool created = dds::createTextureFromMem(bytes, 0, 0, textureTarget, textureId);
    // The target is an output of the call above, so this has to come after it.
    cubemap = textureTarget == GL_TEXTURE_CUBE_MAP;
    return created;
}

bool _sTextureImage::createEmptyImage(const void* header) {
    deleteTexture();
    const dds::Bytes bytes(static_cast<const uint8_t*>(header), dds::kHeaderSize);
    const bool created = dds::createEmptyTextureFromMem(bytes, textureTarget, textureId, layout);
    cubemap = textureTarget == GL_TEXTURE_CUBE_MAP;
    return created;
}

void _sTextureImage::deleteTexture() {
    if (textureId != 0) {
        glDeleteTextures(1, &textureId);
        textureId = 0;
        // With the old values kept, the `isReset` queries would call a repeated value unchanged
        // and the new texture would never receive it.
        applied = {}; // the next texture has none of these settings
    }
}

} // namespace _sSerial
