#pragma once

#include "engine/math/color.h"
#include "engine/render/scene/scene.h"

#include <cstdint>

class _sShader;

/// The drawing state of one immediate primitive.
struct _sAttribute {
    /// What the positions of the vertices mean.
    enum TransformKind : uint32_t {
        /// World space, seen through the view's camera.
        kTRANSFORM_CAMERA,
        /// Pixels from the viewport's top-left corner, z from 0 to 1.
        kTRANSFORM_SCREEN,
        /// Window pixels with a world-space z.
        kTRANSFORM_UNPROJECT_Z_WORLD,
        /// Window pixels with a view-space z.
        kTRANSFORM_UNPROJECT_Z_VIEW,
    };

    /// Any other value leaves the blend state as the previous drawing left it.
    enum BlendMode : uint32_t {
        kBLEND_ALPHA,
        kBLEND_ADDITIVE,
        kBLEND_MULTIPLY,
        kBLEND_INVERT,
        kBLEND_INVERT_ALPHA,
    };

    /// Bits of a vertex layout. The elements lie in this order.
    enum VertexFlag : uint32_t {
        kVERTEX_POSITION = 0x1,
        kVERTEX_NORMAL = 0x2,
        /// Four bytes: red, green, blue, alpha.
        kVERTEX_COLOR = 0x8,
        kVERTEX_COLOR2 = 0x10,
        kVERTEX_UV0 = 0x20,
        kVERTEX_UV1 = 0x40,
        kVERTEX_UV2 = 0x80,
        kVERTEX_UV3 = 0x100,
        // The only layouts that draw anything.
        kVERTEX_P = kVERTEX_POSITION,
        kVERTEX_PC = kVERTEX_POSITION | kVERTEX_COLOR,
        kVERTEX_PT = kVERTEX_POSITION | kVERTEX_UV0,
        kVERTEX_PCT = kVERTEX_POSITION | kVERTEX_COLOR | kVERTEX_UV0,
    };

    void initialize() { *this = {}; }
    /// Chooses `ulShader` for a vertex layout.
    void updateShader(uint32_t vertexFlag);
    /// Binds the shader for a vertex layout, leaving `ulShader` alone.
    void loadShader(uint32_t vertexFlag) const;
    void loadTransformMatrix() const;
    /// Blending, the alpha test and the depth mode.
    void loadAlphaBlend() const;
    void loadBlendMode() const;
    /// Depth bias, culling and an untransformed first UV set.
    void loadState() const;
    /// Applies everything but the colour.
    void exec() const;

    _sSerial::_sTexture* pTexture = nullptr;
    uint32_t ulTransformKind = kTRANSFORM_CAMERA;
    /// Also turns depth writes off.
    bool bAlphaBlend = false;
    bool bPunchThrough = false;
    uint32_t ulBlendMode = kBLEND_ALPHA;
    uint32_t ulCullMode = _sScene::kCULL_MODE_NONE;
    _sSerial::_sColor8 colColor = _sSerial::_sColor8::white;
    uint32_t ulVertexFlag = 0;
    _sShader* ulShader = nullptr;
    /// Punch-through keeps the fragments whose alpha (0 to 255) is above this.
    uint32_t ulThresholdNumber = 0;
    /// Higher groups are drawn later, and each brings 128 steps of depth bias.
    uint16_t usSortGroup = 0;
    int8_t scDepthBias = 0;
    uint32_t ulReserved = 0;
};
