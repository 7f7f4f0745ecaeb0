// Textures that come from no scene database.
#include "engine/database/texture.h"
#include "engine/database/texture_image.h"
#include "engine/render/gl/extensions.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/render/scene/scene.h"
#include "engine/runtime/debug.h"

#include <cstdio>
#include <optional>

using _sSerial::_sTexture;
using _sSerial::_sTextureImage;

namespace {

// Matches the GL_RGBA and GL_UNSIGNED_BYTE upload in createTexture; a smaller value would let
// glTexImage2D read past the buffer.
constexpr size_t kLockBytesPerTexel = 4;
constexpr uint8_t kColorTargetFlags = _sSerial::kTEXTURE_FLAG_OWN | _sSerial::kTEXTURE_FLAG_RENDER;
constexpr uint8_t kDepthTargetFlags =
    kColorTargetFlags | _sSerial::kTEXTURE_FLAG_DEPTH | _sSerial::kTEXTURE_FLAG_COMPARE;

/// The three format arguments of glTexImage2D.
struct Storage {
    GLenum internalFormat;
    GLenum format;
    GLenum type;
};

// An empty result means that the format is not a depth format, and createRenderTexture uses it as
// exactly that test.
std::optional<Storage> depthStorage(uint8_t format) {
    switch (format) {
    case _sScene::kTEXTURE_FORMAT_D16:
        return Storage{GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    case _sScene::kTEXTURE_FORMAT_D32:
        return Storage{GL_DEPTH_COMPONENT32, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    case _sScene::kTEXTURE_FORMAT_D24S8:
        // Without packed depth and stencil the format falls through to plain 24-bit depth, and the
        // texture then has no stencil.
        if (zn::g_glh_helper.has_packed_depth_stencil) {
            return Storage{GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8};
        }
        [[fallthrough]];
    case _sScene::kTEXTURE_FORMAT_D24X8:
        return Storage{GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    default:
        return std::nullopt;
    }
}

Storage colorStorage(uint8_t format, GLenum type) {
    return {_sRender::getTextureStorageFormat(static_cast<_sScene::TEXTURE_FORMAT>(format)),
            GL_RGBA, type};
}

/// Leaves the new texture bound.
void allocate(_sTexture& texture, uint16_t width, uint16_t height, const Storage& storage,
              const void* texels) {
    // Rows are taken as tightly packed. This is context state and stays at 1 for later uploads.
    // Null texels reserve the storage and leave its contents undefined.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &texture.glTextureId);
    glBindTexture(GL_TEXTURE_2D, texture.glTextureId);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(storage.internalFormat), width, height, 0,
                 storage.format, storage.type, texels);
    texture.glTextureTarget = GL_TEXTURE_2D;
}

/// Uploads an image that has been read and hands both records to the caller.
bool finishTexture(peltrano::Ref<_sTextureImage> image, _sTexture** outTexture,
                   _sTextureImage** outImage) {
    // The outputs are written only after both records have initialised. On failure they keep their
    // old values, and the local references let go of what was created.
    if (!image->initialize()) {
        _sDebug::putConsole("[_sTextureImage] err: textureImage update failed");
        return false;
    }
    auto texture = peltrano::create<_sTexture>();
    texture->textureImage = image.get();
    if (!texture->initialize()) {
        _sDebug::putConsole("[_sTextureImage] err: texture update failed");
        return false;
    }
    *outTexture = texture.release();
    *outImage = image.release();
    return true;
}

} // namespace

void _sScene::createRenderTexture(_sTexture* texture, uint16_t width, uint16_t height,
                                  uint8_t format) {
    const std::optional<Storage> depth = depthStorage(format);
    if (depth && !zn::g_glh_helper.has_depth_texture) {
        _sDebug::putConsole("Doesn't have GL_ARB_DEPTH_TEXTURE");
    }
    // The type describes source texels, of which there are none here, so GL_UNSIGNED_INT only has
    // to be a valid match for the format.
    allocate(*texture, width, height, depth ? *depth : colorStorage(format, GL_UNSIGNED_INT),
             nullptr);
    texture->initializeRenderTexture(width, height, format,
                                     depth ? kDepthTargetFlags : kColorTargetFlags);
    _sRender::applySampler(*texture);
}

void _sScene::destroyRenderTexture(_sTexture* texture) {
    if (texture) {
        texture->terminate();
    }
}

void _sScene::createTexture(_sTexture* texture, uint16_t width, uint16_t height, uint8_t format) {
    if (format == kTEXTURE_FORMAT_D16 || format == kTEXTURE_FORMAT_D32) {
        // These two formats get the target only: no texture object, no lock buffer, and the size
        // and format fields stay as they were.
        texture->glTextureTarget = GL_TEXTURE_2D;
        return;
    }
    // The trailing parentheses clear the buffer, so the texture starts with zeros. The product is
    // computed in size_t from its first factor on; 256 by 128 takes 131072 bytes. The buffer stays
    // with the texture until destroyTexture frees it.
    texture->setLockBuffer(new uint8_t[kLockBytesPerTexel * width * height]());
    allocate(*texture, width, height, colorStorage(format, GL_UNSIGNED_BYTE),
             texture->getLockBuffer());

    texture->format = format;
    texture->width = width;
    texture->height = height;
    texture->wrapU = texture->wrapV = _sTexture::kWrapClamp;
    texture->minFilter = texture->magFilter = _sTexture::kFilterLinear;
    texture->mipFilter = _sTexture::kMipFilterNone;
    // The sampler fields above were assigned directly, so the flag is raised by hand before
    // applySampler runs.
    texture->samplerDirty = true;
    _sRender::applySampler(*texture);
    // Only level 0 was uploaded, and this tells GL that the mipmap chain ends there. It acts on
    // the bound texture and so relies on the binding that allocate left.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

void _sScene::destroyTexture(_sTexture* texture) {
    if (texture) {
        texture->terminate();
        // Must match the array new in createTexture. Clearing the pointer afterwards keeps a
        // second call from freeing the buffer twice. destroyRenderTexture has no such step because
        // createRenderTexture allocates no buffer.
        delete[] static_cast<uint8_t*>(texture->getLockBuffer());
        texture->setLockBuffer(nullptr);
    }
}

bool _sScene::createTextureFromFile(const char* path, _sTexture** texture, _sTextureImage** image) {
    auto read = peltrano::create<_sTextureImage>();
    // The path serves as both names; a texture read from memory is given none.
    read->name = read->fullName = path;
    read->setFileName(path);
    if (!read->readFile(path)) {
        std::printf("[_sScene] err: can not open texture file[%s]\n", path);
        return false;
    }
    return finishTexture(std::move(read), texture, image);
}

bool _sScene::createTextureFromMemory(const void* data, uint32_t size, _sTexture** texture,
                                      _sTextureImage** image) {
    auto read = peltrano::create<_sTextureImage>();
    if (!read->readFileFromMemory(data, size)) {
        std::puts("[_sScene] err: can not open texture file from memory");
        return false;
    }
    return finishTexture(std::move(read), texture, image);
}
