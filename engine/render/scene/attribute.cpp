/*
 * Turns the attributes of an immediate primitive into calls on `_sRender`. `exec` applies them all
 * and binds `ulShader` as it stands, so `updateShader` has to have chosen it for the vertex layout
 * beforehand. Nothing is restored afterwards: the state stays until something else sets it.
 */
#include "engine/render/scene/attribute.h"

#include "engine/render/gl/render.h"
#include "engine/render/scene/render_model.h"
#include "engine/render/shader/shader_desc.h"
#include "engine/render/shader/shader_manager.h"

#include <iterator>

namespace {

constexpr int32_t kDepthBiasPerGroup = 128;

struct Blend {
    _sScene::BLEND_MODE mode;
    _sScene::BLEND_FACTOR source;
    _sScene::BLEND_FACTOR destination;
};

/// By `_sAttribute::BlendMode`.
constexpr Blend _blendmode_tbl[] = {
    {_sScene::kBLEND_MODE_ADD, _sScene::kBLEND_FACTOR_SRCALPHA, _sScene::kBLEND_FACTOR_INVSRCALPHA},
    {_sScene::kBLEND_MODE_ADD, _sScene::kBLEND_FACTOR_SRCALPHA, _sScene::kBLEND_FACTOR_ONE},
    {_sScene::kBLEND_MODE_ADD, _sScene::kBLEND_FACTOR_ZERO, _sScene::kBLEND_FACTOR_SRCCOLOR},
    {_sScene::kBLEND_MODE_ADD, _sScene::kBLEND_FACTOR_INVDESTCOLOR, _sScene::kBLEND_FACTOR_ZERO},
    {_sScene::kBLEND_MODE_ADD, _sScene::kBLEND_FACTOR_INVDESTCOLOR,
     _sScene::kBLEND_FACTOR_INVSRCALPHA},
};

// Position is always included, and the second colour and UV sets 1 to 3 are ignored. `kVERTEX_PCT`
// (0x29) asks for position, colour and one UV set. The result is null while there is no shader
// manager.
_sShader* shaderFor(uint32_t vertexFlag) {
    if (!_sScene::pShaderManager) {
        return nullptr;
    }
    uint32_t desc = shader_desc::kPosition;
    desc |= vertexFlag & _sAttribute::kVERTEX_NORMAL ? shader_desc::kNormal : 0;
    desc |= vertexFlag & _sAttribute::kVERTEX_COLOR ? shader_desc::kColor : 0;
    desc |= vertexFlag & _sAttribute::kVERTEX_UV0 ? shader_desc::kOneUvSet : 0;
    return _sScene::pShaderManager->getShaderByDesc(desc);
}

} // namespace

void _sAttribute::updateShader(uint32_t vertexFlag) {
    ulShader = shaderFor(vertexFlag);
}

void _sAttribute::loadShader(uint32_t vertexFlag) const {
    _sRender::loadShader(shaderFor(vertexFlag), 0);
}

void _sAttribute::loadTransformMatrix() const {
    switch (ulTransformKind) {
    case kTRANSFORM_CAMERA:
        _sRender::setProjectCameraMatrix();
        break;
    case kTRANSFORM_SCREEN:
        _sRender::set2DScreenMatrix();
        break;
    case kTRANSFORM_UNPROJECT_Z_WORLD:
        _sRender::setUnprojectZWorldMatrix();
        break;
    case kTRANSFORM_UNPROJECT_Z_VIEW:
        _sRender::setUnprojectZViewMatrix();
        break;
    // An unknown kind keeps the matrices of the previous drawing.
    default:
        break;
    }
}

void _sAttribute::loadAlphaBlend() const {
    _sRender::setEnableAlphaBlend(bAlphaBlend);
    _sRender::setEnablePunchThrough(bPunchThrough, ulThresholdNumber);
    // Blended primitives are still tested against the depth buffer but do not write to it, so they
    // cannot hide what is drawn behind them later.
    _sRender::setDepthMode(_sScene::kDEPTHBUFFER_KIND_W, _sScene::kCMP_KIND_LESSEQUAL,
                           !bAlphaBlend);
}

void _sAttribute::loadBlendMode() const {
    if (ulBlendMode < std::size(_blendmode_tbl)) {
        // Mode 1, for example, gives source times its alpha plus destination.
        const Blend& blend = _blendmode_tbl[ulBlendMode];
        _sRender::setBlendMode(blend.mode, blend.source, blend.destination);
    }
}

void _sAttribute::loadState() const {
    // Group 2 with a bias of -5 gives 128 * 2 - 5 = 251.
    _sRender::setDepthBias(scDepthBias + kDepthBiasPerGroup * usSortGroup, 0.0f);
    _sRender::setCullMode(ulCullMode);
    // The UV animation is static state of `_sRenderModel`, so one set for an earlier model would
    // otherwise move this primitive's texture.
    _sRenderModel::setUVAnim(_sVector2d::one, _sVector2d::zero, 0);
}

void _sAttribute::exec() const {
    _sRender::loadTexture(0, pTexture);
    // Units from 1 up may still hold textures of an earlier drawing.
    _sRender::disableTextures(1);
    _sRender::setEnableFog(false);
    loadTransformMatrix();
    loadAlphaBlend();
    loadBlendMode();
    loadState();
    _sRender::loadShader(ulShader, 0);
}
