#pragma once

#include <cstdint>

namespace _sSerial {
class _sTexture;
}

// Texture settings straight in OpenGL's terms, past the renderer's cache. `target` is an OpenGL
// texture target; filter, mip and wrap codes are those of `_sTexture`, and unknown ones set
// nothing.

/// Binds the OpenGL texture `name` on a unit, or with 0 switches that unit off.
void HVZsetTexture(uint32_t stage, uint32_t target, uint32_t name);
void HVZsetTextureMagFilter(uint32_t target, uint8_t filter);
/// True when the filter that was set reads mip levels.
bool HVZsetTextureMinMipFilter(uint32_t target, uint8_t filter, uint8_t mip);
/// Knows only repeating and clamping, and sets nothing unless both codes are one of these.
void HVZsetTextureWrapModeUV(uint32_t target, uint8_t u, uint8_t v);
void HVZsetTextureAnisoNum(uint32_t target, uint32_t n);
void HVZsetTextureLODBias(uint32_t target, float bias);

/// `_sScene::createRenderTexture` with the three formats of glTexImage2D given by the caller.
void HVZcreateRenderTexture(_sSerial::_sTexture* texture, uint16_t width, uint16_t height,
                            int32_t internalFormat, int32_t format, int32_t type,
                            uint8_t textureFormat);
