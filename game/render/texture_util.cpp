/*
 * Turns the engine's small filter and wrap codes into OpenGL constants and sets them directly, and
 * creates textures to be rendered into. The sampler setters act on whatever texture is bound to
 * the target on the active unit, so HVZsetTexture has to come first. applySampler keeps that
 * order, and HVZcreateRenderTexture finishes with it.
 */
#include "game/render/texture_util.h"

#include "engine/database/texture.h"
#include "engine/render/gl/extensions.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/scene/scene.h"
#include "engine/runtime/debug.h"

#include <iterator>

namespace {

using namespace _sSerial;

// Indexed by filter code. Codes 1 and 2 both come out as linear here, where mip levels play no
// part.
constexpr GLint kFilters[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR};
// Zero marks a code without a wrap mode, which works because neither GL_REPEAT nor GL_CLAMP is
// zero.
constexpr GLint kWrapModes[] = {GL_REPEAT, 0, GL_CLAMP, 0};

GLint wrapModeOf(uint8_t code) {
    return code < std::size(kWrapModes) ? kWrapModes[code] : 0;
}

void applySampler(const _sTexture& texture) {
    const uint32_t target = texture.glTextureTarget;
    HVZsetTexture(0, target, texture.glTextureId);
    HVZsetTextureMagFilter(target, texture.magFilter);
    HVZsetTextureMinMipFilter(target, texture.minFilter, texture.mipFilter);
    HVZsetTextureWrapModeUV(target, texture.wrapU, texture.wrapV);
    HVZsetTextureAnisoNum(target, texture.anisoNumber);
    HVZsetTextureLODBias(target, _sScene::fTextureLODBiasBase + texture.lodBias);
}

} // namespace

void HVZsetTexture(uint32_t stage, uint32_t target, uint32_t name) {
    if (zn::g_glh_helper.has_multi_texture) {
        // Without multitexturing `stage` is ignored. With it, the chosen unit stays active after
        // the return, and later calls rely on that.
        glActiveTexture(GL_TEXTURE0 + stage);
    }
    if (name != 0) {
        glEnable(target);
        glBindTexture(target, name);
    } else {
        // The target is only switched off; the texture bound before stays bound.
        glDisable(target);
    }
}

void HVZsetTextureMagFilter(uint32_t target, uint8_t filter) {
    if (filter < std::size(kFilters)) {
        glTexParameteri(target, GL_TEXTURE_MAG_FILTER, kFilters[filter]);
    }
}

bool HVZsetTextureMinMipFilter(uint32_t target, uint8_t filter, uint8_t mip) {
    if (filter >= std::size(kFilters)) {
        return false;
    }
    // `filter` decides the sampling inside one level and `mip` the step between levels, so linear
    // with a nearest mip gives GL_LINEAR_MIPMAP_NEAREST.
    const bool nearest = filter == _sTexture::kFilterNearest;
    switch (mip) {
    case _sTexture::kFilterNearest:
        glTexParameteri(target, GL_TEXTURE_MIN_FILTER,
                        nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST);
        return true;
    case _sTexture::kFilterLinear:
        glTexParameteri(target, GL_TEXTURE_MIN_FILTER,
                        nearest ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
        return true;
    case _sTexture::kMipFilterNone:
        glTexParameteri(target, GL_TEXTURE_MIN_FILTER, kFilters[filter]);
        return false;
    default:
        return false;
    }
}

void HVZsetTextureWrapModeUV(uint32_t target, uint8_t u, uint8_t v) {
    // Both codes are checked before either is set, so the two axes never end up half changed.
    if (wrapModeOf(u) != 0 && wrapModeOf(v) != 0) {
        glTexParameteri(target, GL_TEXTURE_WRAP_S, wrapModeOf(u));
        glTexParameteri(target, GL_TEXTURE_WRAP_T, wrapModeOf(v));
    }
}

void HVZsetTextureAnisoNum(uint32_t target, uint32_t n) {
    // Without the extension OpenGL does not know this parameter and would raise an error.
    if (zn::g_glh_helper.has_texture_filter_anisotropic) {
        glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, float(n));
    }
}

void HVZsetTextureLODBias(uint32_t target, float bias) {
    glTexParameterf(target, GL_TEXTURE_LOD_BIAS, bias);
}

void HVZcreateRenderTexture(_sTexture* texture, uint16_t width, uint16_t height,
                            int32_t internalFormat, int32_t format, int32_t type,
                            uint8_t textureFormat) {
    uint8_t flags = kTEXTURE_FLAG_OWN | kTEXTURE_FLAG_RENDER;
    if (format == GL_DEPTH_COMPONENT || format == GL_DEPTH_STENCIL) {
        flags |= kTEXTURE_FLAG_DEPTH | kTEXTURE_FLAG_COMPARE;
        if (!zn::g_glh_helper.has_depth_texture) {
            _sDebug::putConsole("Doesn't have GL_ARB_DEPTH_TEXTURE");
        }
    }
    if (internalFormat == GL_DEPTH24_STENCIL8 && !zn::g_glh_helper.has_packed_depth_stencil) {
        // All three formats change together, because a packed depth and stencil format does not
        // match a plain depth texture. The stencil bits are lost, while the flags chosen above
        // stay.
        internalFormat = GL_DEPTH_COMPONENT24;
        format = GL_DEPTH_COMPONENT;
        type = GL_UNSIGNED_INT;
    }
    glGenTextures(1, &texture->glTextureId);
    glBindTexture(GL_TEXTURE_2D, texture->glTextureId);
    // The null pointer reserves storage without filling it, so the contents are undefined until
    // something is drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, type, nullptr);
    texture->glTextureTarget = GL_TEXTURE_2D;
    texture->initializeRenderTexture(width, height, textureFormat, flags);
    // Reads the target and sampler fields from `texture`, so those must be filled in first. It
    // leaves the texture bound and enabled on unit 0.
    applySampler(*texture);
}
