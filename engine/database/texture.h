#pragma once

#include "engine/database/texture_format.h"
#include "engine/math/vector2.h"
#include "engine/records/resource.h"

namespace _sSerial {

class _sTextureImage;
struct _sRect;

/// Bits of a texture's `textureFlags`.
enum TEXTURE_FLAG : uint8_t {
    kTEXTURE_FLAG_CUBEMAP = 0x01,
    kTEXTURE_FLAG_OWN = 0x04, ///< `terminate` deletes the OpenGL texture even with an image linked.
    kTEXTURE_FLAG_DEPTH = 0x08,
    kTEXTURE_FLAG_COMPARE = 0x10, ///< Together with the depth bit: sampling compares depths.
    kTEXTURE_FLAG_RENDER = 0x20,  ///< A live render texture.
};

/// One texture stage of a material: an image, how it is sampled, and its coordinate transform.
/// A texture from a file borrows its image's OpenGL texture; one without an image owns its own.
/// Destroying the record makes no OpenGL call, so owners call `terminate` first.
class _sTexture : public _sResource {
    PELTRANO_CLASS(_sTexture, _sResource);

public:
    // Codes of the sampler fields. A file may hold others, which the renderer ignores.
    static constexpr uint8_t kWrapRepeat = 0;
    static constexpr uint8_t kWrapMirror = 1;
    static constexpr uint8_t kWrapClamp = 2;
    static constexpr uint8_t kWrapBorder = 3;
    static constexpr uint8_t kFilterNearest = 0;
    static constexpr uint8_t kFilterLinear = 1;
    static constexpr uint8_t kMipFilterNone = 3;

    uint16_t width = 0; ///< Texels.
    uint16_t height = 0;
    /// A TEXTURE_FORMAT. It only describes a texture that has an image.
    uint8_t format = kTEXTURE_FORMAT_RGB565;
    uint8_t wrapU = kWrapRepeat;
    uint8_t wrapV = kWrapRepeat;
    uint8_t minFilter = kFilterLinear;
    uint8_t magFilter = kFilterLinear;
    uint8_t mipFilter = kFilterLinear;
    uint8_t anisoNumber = 1;
    float lodBias = 0.0f;
    _sVector2d uvScale{1.0f, 1.0f};
    _sVector2d uvOffset;
    uint8_t uvSetIndex = 0;
    /// The image's file name, by which an image of another database is found and shared.
    peltrano::String fileName;
    _sTextureImage* textureImage = nullptr;

    // Stored and copied for content tools; the engine does not read them.
    uint8_t alphaRef = 0;
    uint8_t alphaMode = 0;
    uint8_t useMipmap = 0;
    uint8_t maxMipmapLevel = 0;
    uint8_t preserveFormat = 0;
    uint8_t textureType = 1;
    uint8_t textureID = 0;
    peltrano::String plugName;
    peltrano::String normalMapCompressMode;
    peltrano::Vector<peltrano::String> mipmapFileName;

    // Not stored.
    uint8_t textureFlags = 0;
    uint32_t glTextureId = 0;
    uint32_t glTextureTarget = 0;
    void* lockBuffer = nullptr; ///< Belongs to whoever set it.
    /// Has the next bind apply the whole sampler state, and is cleared by that bind.
    mutable bool samplerDirty = true;

    /// Takes the OpenGL texture of the image; while the image has none, or is still streaming, a
    /// later call does. False only when no image is linked.
    bool initialize();
    /// Deletes the OpenGL texture if the record owns it.
    void terminate();
    /// Gives a fresh record the size and sampler settings of a render texture. The caller sets
    /// `glTextureId` and `glTextureTarget`.
    void initializeRenderTexture(uint16_t newWidth, uint16_t newHeight, uint8_t newFormat,
                                 uint8_t flags);
    void refresh() {}

    void setLockBuffer(void* buffer) { lockBuffer = buffer; }
    void* getLockBuffer() const { return lockBuffer; }
    /// The whole level is locked, whatever is asked for.
    void* lockImage(const _sRect* /*area*/, uint32_t /*flags*/) const { return lockBuffer; }
    /// Uploads `width` x `height` texels of the lock buffer as `level`. A 5-6-5 buffer is left with
    /// red and blue exchanged. Does nothing without a buffer or for an unknown format.
    void unlockImage(uint32_t level) const;
};

} // namespace _sSerial
