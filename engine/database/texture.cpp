/*
 * Connects a texture record to an OpenGL texture and uploads texels to it. `initialize` borrows
 * the name and target from the linked image, while a render texture gets its settings from
 * `initializeRenderTexture` and its name from the caller. `terminate` deletes the name only if the
 * record owns it. `unlockImage` sends the lock buffer to whatever `glTextureId` names, so that
 * must be set first. Deleting and uploading need a current OpenGL context.
 */
#include "engine/database/texture.h"

#include "engine/database/texture_image.h"
#include "engine/records/library.h"
#include "engine/records/math_fields.h"
#include "engine/runtime/debug.h"
#include "engine/runtime/opengl.h"
#include "foundation/object/reflect.h"

namespace _sSerial {
namespace {

struct TexelLayout {
    GLenum format;
    GLenum type;
};

TexelLayout lockLayoutOf(uint8_t format) {
    switch (format) {
    case kTEXTURE_FORMAT_RGB565:
        // This layout expects red in the low five bits, hence the exchange in `unlockImage` before
        // the upload.
        return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5_REV};
    case kTEXTURE_FORMAT_RGBA8:
    case kTEXTURE_FORMAT_RGBX8:
        return {GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV};
    case kTEXTURE_FORMAT_RGBA4:
        return {GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV};
    case kTEXTURE_FORMAT_RGB5A1:
        return {GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV};
    default:
        return {GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

void swapRedAndBlue565(std::span<uint16_t> texels) {
    constexpr uint16_t kGreenMask = 0x07E0;
    constexpr int kRedShift = 11;
    for (uint16_t& texel : texels) {
        // Green stays while the outer five bits trade places: 0xF800 becomes 0x001F. The cast
        // drops what the left shift pushes beyond 16 bits.
        texel = uint16_t(texel << kRedShift | (texel & kGreenMask) | texel >> kRedShift);
    }
}

} // namespace

PELTRANO_DEFINE_CLASS(_sSerial::_sTexture, Lib_sSerial) {
    PELTRANO_OPTIONAL_FIELD(alphaRef);
    PELTRANO_OPTIONAL_FIELD(height);
    PELTRANO_OPTIONAL_FIELD(width);
    PELTRANO_OPTIONAL_FIELD(format);
    PELTRANO_OPTIONAL_FIELD(alphaMode);
    PELTRANO_OPTIONAL_FIELD(wrapU);
    PELTRANO_OPTIONAL_FIELD(wrapV);
    PELTRANO_OPTIONAL_FIELD(minFilter);
    PELTRANO_OPTIONAL_FIELD(magFilter);
    PELTRANO_OPTIONAL_FIELD(mipFilter);
    PELTRANO_OPTIONAL_FIELD(useMipmap);
    PELTRANO_OPTIONAL_FIELD(maxMipmapLevel);
    PELTRANO_OPTIONAL_FIELD(anisoNumber);
    PELTRANO_OPTIONAL_FIELD(preserveFormat);
    PELTRANO_OPTIONAL_FIELD(lodBias);
    PELTRANO_OPTIONAL_FIELD(fileName);
    PELTRANO_OPTIONAL_FIELD(plugName);
    PELTRANO_OPTIONAL_FIELD(normalMapCompressMode);
    PELTRANO_OPTIONAL_FIELD(uvScale);
    PELTRANO_OPTIONAL_FIELD(uvOffset);
    PELTRANO_OPTIONAL_FIELD(uvSetIndex);
    PELTRANO_OPTIONAL_FIELD(textureType);
    PELTRANO_OPTIONAL_FIELD(textureID);
    PELTRANO_OPTIONAL_FIELD(textureImage);
    PELTRANO_OPTIONAL_FIELD(mipmapFileName);
}

bool _sTexture::initialize() {
    if (!textureImage) {
        return false;
    }
    const bool streaming =
        textureImage->isSeparateImage() && !textureImage->isSeparateImageLoadFinish();
    // Equal names mean the texture was already taken, or that both are 0 because the image has
    // none yet. Either way there is nothing to copy, and a later call can try again.
    if (streaming || textureImage->textureId == glTextureId) {
        return true;
    }
    if (anisoNumber == 0) {
        _sDebug::putConsole("illeagal anisoNumber '%d'. must be greater than 1", anisoNumber);
        anisoNumber = 1;
        samplerDirty = true;
    }
    if (textureImage->isCubemap()) {
        textureFlags |= kTEXTURE_FLAG_CUBEMAP;
        wrapU = wrapV = kWrapClamp;
    }
    glTextureId = textureImage->textureId;
    glTextureTarget = textureImage->textureTarget;
    return true;
}

void _sTexture::terminate() {
    // A name borrowed from an image is left alone, since other textures may use the same image.
    const bool owned = (textureFlags & kTEXTURE_FLAG_OWN) || !textureImage;
    if (owned && glTextureId != 0) {
        glDeleteTextures(1, &glTextureId);
        glTextureId = 0;
    }
    textureFlags &= uint8_t(~kTEXTURE_FLAG_RENDER);
}

void _sTexture::initializeRenderTexture(uint16_t newWidth, uint16_t newHeight, uint8_t newFormat,
                                        uint8_t flags) {
    width = newWidth;
    height = newHeight;
    format = newFormat;
    textureFlags = flags;
    wrapU = wrapV = kWrapClamp;
    minFilter = magFilter = kFilterLinear;
    // With a mipmap filter, OpenGL treats a texture that lacks its smaller levels as incomplete.
    mipFilter = kMipFilterNone;
    useMipmap = 0;
    anisoNumber = 1;
    lodBias = 0.0f;
    textureType = 0;
    textureID = 0;
}

void _sTexture::unlockImage(uint32_t level) const {
    const uint32_t internalFormat = toGlInternalFormat(format);
    if (!lockBuffer || internalFormat == 0) {
        return;
    }
    // Rows are packed without padding. A 16-bit row of 3 texels takes 6 bytes, where the default
    // alignment of 4 would step 8 and skew the image.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(glTextureTarget, glTextureId);
    if (format == kTEXTURE_FORMAT_RGB565) {
        // Works in the lock buffer itself, so unlocking twice without refilling it would exchange
        // the colours back.
        swapRedAndBlue565({static_cast<uint16_t*>(lockBuffer), size_t(width) * height});
    }
    const TexelLayout layout = lockLayoutOf(format);
    glTexImage2D(glTextureTarget, GLint(level), GLint(internalFormat), width, height, 0,
                 layout.format, layout.type, lockBuffer);
}

} // namespace _sSerial
