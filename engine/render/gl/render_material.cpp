/*
 * Turns a material state into render settings, textures and shaders. loadState applies culling,
 * blending, alpha and depth handling, textures and depth bias in turn; the model can override the
 * blend mode and the alpha handling, and the current scene can force punch-through. The loadShader
 * overloads hand over to the shader manager, with either a shader or a vertex description to find
 * one by.
 */
#include "engine/records/state.h"
#include "engine/render/gl/render.h"
#include "engine/render/scene/model.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/shader/shader_manager.h"

#include <algorithm>

namespace {

using _sSerial::_sState;

void loadBlendMode(const _sState& state, const _sModel& model) {
    if (model.isEnableForcedBlendMode()) {
        _sRender::setBlendMode(model.getBlendMode(), model.getBlendFactorSrc(),
                               model.getBlendFactorDst());
    } else {
        _sRender::setBlendMode(_sScene::BLEND_MODE{state.blendMode},
                               _sScene::BLEND_FACTOR{state.blendSrc},
                               _sScene::BLEND_FACTOR{state.blendDst});
    }
}

// This turns the depth test on whatever the state's `depthTest` says, which therefore counts only
// for models with forced alpha.
void loadFillType(const _sState& state) {
    const bool isOpaque = state.fillType == _sState::kOpaque;
    const bool isPunchThrough = state.fillType == _sState::kPunchThrough;
    const bool isSolid = isOpaque || isPunchThrough;
    // An opaque state passes threshold 0 and turns blending off; punch-through passes alphaRef and
    // also turns it off. Every other fill type blends and passes false as the last argument of
    // setDepthMode.
    _sRender::setEnablePunchThrough(isPunchThrough, isOpaque ? 0 : state.alphaRef);
    _sRender::setEnableAlphaBlend(!isSolid);
    _sRender::setDepthMode(_sScene::kDEPTHBUFFER_KIND_Z, _sScene::kCMP_KIND_LESSEQUAL, isSolid);
}

// Acts only while blending is on, so it has to run after forced alpha or the fill type has settled
// that.
void loadForcedPunchThrough() {
    const _sSceneManager* const view = _sSceneManager::getCurrent();
    if (view && view->getEnableForcedPunchThrough() && _sRender::bk_isAlphaBlend) {
        _sRender::setEnablePunchThrough(true, view->getForcedPunchThroughThresholdNumber());
    }
}

} // namespace

// Neither pointer may be null, as both are dereferenced at once.
void _sRender::loadState(const _sState* state, const _sModel* model) {
    setCullMode(state->cullMode);
    loadBlendMode(*state, *model);
    // Forced alpha blends whatever the fill type says; fillType and alphaRef are not read on this
    // path.
    if (model->isEnableForcedAlpha()) {
        setEnableDepthTest(state->depthTest != 0);
        setEnableAlphaBlend(true);
    } else {
        loadFillType(*state);
    }
    loadForcedPunchThrough();
    executeTexture(state);
    setDepthBias(_sMath::toInt(state->depthBias * state->depthBiasRate), state->depthBiasSlope);
}

void _sRender::executeTexture(const _sState* state) {
    // Textures beyond the number of units are ignored. With 3 textures, units 0 to 2 are loaded
    // and disableTextures receives 3.
    const auto count =
        static_cast<uint32_t>(std::min<size_t>(state->texture.size(), kTextureUnits));
    for (uint32_t unit = 0; unit < count; ++unit) {
        loadTexture(unit, state->texture[unit]);
    }
    disableTextures(count);
}

void _sRender::loadShader(const _sShader* shader, uint32_t) {
    _sScene::pShaderManager->loadShader(shader);
}

void _sRender::loadShader(uint32_t vertexDescription, uint32_t) {
    _sScene::pShaderManager->loadShader(
        _sScene::pShaderManager->getShaderByDesc(vertexDescription));
}
