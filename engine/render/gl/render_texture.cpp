/*
 * Binds textures to units and brings their OpenGL sampling parameters up to date. While drawing,
 * `loadTexture` binds first, because parameters go to whatever texture is bound on the active
 * unit, then sends the settings that the shared image reports as changed and copies the UV
 * transform into the shader constants. `applySampler` instead sends the wrap, filter, bias and
 * anisotropy settings without asking the image. Both bind through `bindTexture`, which records in
 * `bk_textureUnitMask` which units hold a texture, and `disableTextures` reads that mask to skip
 * units that are already off.
 */
#include "engine/database/texture.h"
#include "engine/database/texture_image.h"
#include "engine/render/gl/extensions.h"
#include "engine/render/gl/render.h"
#include "engine/render/gl/state_cache.h"
#include "engine/render/shader/shader_constant.h"

#include <algorithm>
#include <utility>

namespace {

using Texture = _sRender::Texture;

/// The level-of-detail limit of an image that sets none.
constexpr float kUnlimitedLod = 12;

/// By mip filter code, then by filter code. 0 leaves the filter as it is.
constexpr uint32_t kMinFilters[][3] = {
    {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST},
    {GL_NEAREST_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_LINEAR},
    {0, 0, 0},
    {GL_NEAREST, GL_LINEAR, GL_LINEAR},
};

/// The entry for a code from a file; 0 when there is none.
template <size_t N>
GLint enumerantOf(const uint32_t (&table)[N], uint32_t code) {
    return isInTable(table, code) ? static_cast<GLint>(table[code]) : 0;
}

void applyMagFilter(const Texture& texture) {
    // No filter enumerant is 0, so 0 can stand for "no entry" and the texture keeps the filter it
    // has.
    if (const GLint filter = enumerantOf(_sRender::filter_table, texture.magFilter)) {
        glTexParameteri(texture.glTextureTarget, GL_TEXTURE_MAG_FILTER, filter);
    }
}

void applyMinFilter(const Texture& texture) {
    // The row must be checked here, since `enumerantOf` only checks the column. With mip filter 1
    // and filter 0 the result is GL_NEAREST_MIPMAP_LINEAR; mip filter 2 finds a row of zeros and
    // changes nothing.
    if (texture.mipFilter >= std::size(kMinFilters)) {
        return;
    }
    if (const GLint filter = enumerantOf(kMinFilters[texture.mipFilter], texture.minFilter)) {
        glTexParameteri(texture.glTextureTarget, GL_TEXTURE_MIN_FILTER, filter);
    }
}

float lodBiasOf(const Texture& texture) {
    // Callers compare and send this sum, so a change of the global base is noticed as well as one
    // of the texture's own bias.
    return texture.lodBias + _sScene::fTextureLODBiasBase;
}

void applyLodBias(const Texture& texture) {
    glTexParameterf(texture.glTextureTarget, GL_TEXTURE_LOD_BIAS, lodBiasOf(texture));
}

void applyWrap(const Texture& texture) {
    const GLint wrapS = enumerantOf(*_sRender::wrap_table, texture.wrapU);
    const GLint wrapT = enumerantOf(*_sRender::wrap_table, texture.wrapV);
    // Both axes or neither: one unknown code leaves the wrapping of the other axis unchanged too.
    if (wrapS != 0 && wrapT != 0) {
        glTexParameteri(texture.glTextureTarget, GL_TEXTURE_WRAP_S, wrapS);
        glTexParameteri(texture.glTextureTarget, GL_TEXTURE_WRAP_T, wrapT);
    }
}

void applyAnisotropy(const Texture& texture) {
    if (zn::g_glh_helper.has_texture_filter_anisotropic) {
        // OpenGL rejects an anisotropy below 1, so a stored 0 is sent as 1, which means plain
        // filtering.
        glTexParameterf(texture.glTextureTarget, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                        std::max<float>(texture.anisoNumber, 1));
    }
}

void applyShadowCompare(const Texture& texture) {
    constexpr uint8_t kShadowFlags =
        _sSerial::kTEXTURE_FLAG_DEPTH | _sSerial::kTEXTURE_FLAG_COMPARE;
    // Both bits are required; a depth texture without the compare flag keeps returning its depth
    // values.
    if ((texture.textureFlags & kShadowFlags) == kShadowFlags) {
        glTexParameteri(texture.glTextureTarget, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_R_TO_TEXTURE);
        glTexParameteri(texture.glTextureTarget, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
}

void applyAllSettings(const Texture& texture) {
    applyWrap(texture);
    applyAnisotropy(texture);
    applyMagFilter(texture);
    applyMinFilter(texture);
    applyLodBias(texture);
}

/// Textures that share an image share its OpenGL texture, so the image remembers what is set.
void applyChangedSettings(const Texture& texture, _sSerial::_sTextureImage& image) {
    if (image.isResetMagFilter(texture.magFilter)) {
        applyMagFilter(texture);
    }
    if (image.isResetMinMipFilter(texture.minFilter, texture.mipFilter)) {
        applyMinFilter(texture);
    }
    if (image.isResetLODBias(lodBiasOf(texture))) {
        applyLodBias(texture);
    }
    // Asked before the `||` below, which would otherwise skip one of the two questions whenever
    // the other axis had changed.
    const bool wrapUChanged = image.isResetWrapU(texture.wrapU);
    if (image.isResetWrapV(texture.wrapV) || wrapUChanged) {
        applyWrap(texture);
    }
    if (image.isResetAnisoNumber(texture.anisoNumber)) {
        applyAnisotropy(texture);
    }
}

void updateSampler(const Texture& texture) {
    _sSerial::_sTextureImage* const image = texture.textureImage;
    // Runs on every load, dirty or not, because another texture sharing the image may have changed
    // the settings since.
    if (image) {
        applyChangedSettings(texture, *image);
    }
    // Clears the flag while reading it, so the settings below are sent once each time the texture
    // is marked dirty.
    if (!std::exchange(texture.samplerDirty, false)) {
        return;
    }
    if (image) {
        // Levels count from 0, so an image with 5 levels is limited to level 4. A count of 0
        // selects the limit of 12.
        const float levels = image->getMaxMipmapLevel();
        glTexParameterf(texture.glTextureTarget, GL_TEXTURE_MAX_LOD,
                        levels > 0 ? levels - 1 : kUnlimitedLod);
    } else {
        // Without an image there is no record to compare with, so everything is sent.
        applyAllSettings(texture);
    }
    applyShadowCompare(texture);
}

/// Makes `unit` active and answers its bit in the cache.
uint32_t selectUnit(uint32_t unit) {
    if (!zn::g_glh_helper.has_multi_texture) {
        // There is only one unit and no glActiveTexture to call, so every unit number maps to bit
        // 0.
        return 1;
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    return 1u << unit;
}

/// Texture units beyond the fixed pipeline's have no switch; programs can still sample them.
void switchTexturing(uint32_t unit, GLenum target, bool enable) {
    if (unit < static_cast<uint32_t>(zn::g_glh_helper.max_fixed_texture_units)) {
        setGlCapability(target, enable);
    }
}

/// False, with texturing off, for a texture that has no OpenGL texture yet.
bool bindTexture(uint32_t unit, const Texture* texture) {
    const uint32_t unitBit = selectUnit(unit);
    if (!texture || texture->glTextureId == 0) {
        switchTexturing(unit, GL_TEXTURE_2D, false);
        _sRender::bk_textureUnitMask &= ~unitBit;
        return false;
    }
    switchTexturing(unit, texture->glTextureTarget, true);
    glBindTexture(texture->glTextureTarget, texture->glTextureId);
    _sRender::bk_textureUnitMask |= unitBit;
    return true;
}

} // namespace

void _sRender::loadTexture(uint32_t unit, const Texture* texture) {
    // The unit indexes the constant arrays and shifts a mask bit below, so it has to be in range
    // first.
    if (unit >= kTextureUnits) {
        return;
    }
    if (bindTexture(unit, texture)) {
        updateSampler(*texture);
    }
    // The UV constants are written even if the texture has no OpenGL texture yet. A null texture
    // leaves the unit's earlier constants in place.
    if (texture) {
        _sShaderConstant& constants = getShaderConstant();
        constants.textureUVScale[unit] = {texture->uvScale.x, texture->uvScale.y, 0, 0};
        constants.textureUVOffset[unit] = {texture->uvOffset.x, texture->uvOffset.y, 0, 0};
        constants.uvSetIndex[unit] = texture->uvSetIndex;
    }
}

void _sRender::disableTextures(uint32_t firstUnit) {
    const uint32_t unitCount = zn::g_glh_helper.has_multi_texture ? kTextureUnits : 1;
    for (uint32_t unit = firstUnit; unit < unitCount; ++unit) {
        // With units 0 and 2 in use (mask 5) and `firstUnit` 1, only unit 2 is touched. Without
        // multitexturing, a `firstUnit` of 1 does nothing.
        if (bk_textureUnitMask & (1u << unit)) {
            bindTexture(unit, nullptr);
        }
    }
}

void _sRender::applySampler(const Texture& texture) {
    if (bindTexture(0, &texture)) {
        applyAllSettings(texture);
    }
}
