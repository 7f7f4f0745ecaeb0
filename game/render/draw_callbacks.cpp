/*
 * Draws single shapes in place of the engine, as callbacks that read the current state, model and
 * view from the renderer. The names combine a few steps: casting into a shadow map, receiving
 * shadows, and sending the scene's constants. Combined callbacks look at the view being drawn to
 * choose between casting and normal drawing. Normal drawing sets up the material, sends the
 * constants its shader's group has room for, and then draws.
 */
#include "game/render/draw_callbacks.h"

#include "engine/database/texture.h"
#include "engine/records/state.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/render/scene/model.h"
#include "engine/render/scene/render_model.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/shader/shader_constant.h"
#include "game/core/views.h"
#include "game/render/constant_setters.h"
#include "game/render/post_effects.h"
#include "game/render/shader_handles.h"

namespace {

using _sSerial::_sState;

constexpr uint32_t kShadowMapUnit = 7;
/// The parallel projection's depths spread much wider than the trapezoidal one's.
constexpr float kOrthoBiasScale = 10;

const _sState& state() {
    return *_sRender::getCurrentState();
}

const _sModel& model() {
    return *_sRender::getCurrentModel();
}

bool isDrawing(ViewSlot slot) {
    return _sSceneManager::getCurrent() == viewOfSlot(slot);
}

bool isTranslucent() {
    return state().fillType == _sState::kTranslucent;
}

void drawShape() {
    _sRender::loadDisplayList(_sRender::getCurrentDisplayList(), nullptr);
}

void loadFirstTexture() {
    if (!state().texture.empty()) {
        _sRender::loadTexture(0, state().texture[0]);
    }
}

void setDepthBias(int32_t extraBias, float extraSlope) {
    // The state's own bias is scaled and made whole before the extra is added, so the extra counts
    // in full whatever the state's rate is.
    _sRender::setDepthBias(_sMath::toInt(state().depthBias * state().depthBiasRate) + extraBias,
                           state().depthBiasSlope + extraSlope);
}

const _sShader* casterShader(bool textured) {
    if (!model().isVertexBlendModel()) {
        return textured ? g_pShaderSCT : g_pShaderSC;
    }
    // Blended models with any influence count other than 2 use the variant for four.
    if (state().maxInfluence == 2) {
        return textured ? g_pShaderSCTW2 : g_pShaderSCW2;
    }
    return textured ? g_pShaderSCTW4 : g_pShaderSCW4;
}

/// Sets the shape up as the engine would, and answers its shader's constants.
ConstantGroup loadMaterial() {
    const int32_t shapeIndex = _sRender::getCurrentStateIndex();
    _sRender::loadState(&state(), &model());
    _sRenderModel::setUVAnim(&state(), &model(), shapeIndex);
    _sRenderModel::setMaterial(&state(), &model(), shapeIndex);
    _sRenderModel::execShader(&state());
    // The constants can be written only now that the material's shader has been set up. A shader
    // that is not listed gives an empty group, and writes to that do nothing.
    return g_pShader->getShaderConstantParamTop(state().pAttachedShader);
}

ConstantGroup loadReceiver() {
    const ConstantGroup group = loadMaterial();
    _sRender::loadTexture(kShadowMapUnit, g_pShader->shadowDepthMap.get());
    // What lies outside the map is lit.
    constexpr GLfloat kFarthest[] = {1, 1, 1, 1};
    // OpenGL applies this to the texture bound to the active unit, so it must directly follow the
    // loading of the shadow map.
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, kFarthest);
    setShadowMatrixConstant(group);
    return group;
}

void setSceneConstants(const ConstantGroup& group) {
    // An empty group saves the work of computing the values. A shadow group passes the test but
    // ends before these positions. A spot group must not come here, as its positions 2 and 3 would
    // take the world matrix.
    if (!group.empty()) {
        setWorldMatrixConstant(group);
        setLSPixelConstant(group);
        setWaterWaveConstant(group);
        setSpotParamConstant(group);
        setWaterLevelConstant(group);
    }
}

/// For a model that is queued both in the pre-pass and in the main view.
bool belongsToOtherView() {
    // Solid shapes are skipped in the main view and translucent ones in the pre-pass, so each is
    // drawn in just one of the two.
    return isDrawing(isTranslucent() ? kViewPrePass : kViewMain);
}

void castOr(ViewSlot shadowSlot, void (*draw)(void*)) {
    (isDrawing(shadowSlot) ? procCallBackSC : draw)(nullptr);
}

void drawSky(const _sShader* shader) {
    if (isDrawing(kViewShadow)) {
        return;
    }
    // The sky does not go through `loadMaterial`, so the render state it depends on is set here
    // step by step and not left over from the shape before.
    _sRender::setCullMode(state().cullMode);
    _sRender::setEnableWriteDepth(true);
    _sRender::setEnableDepthTest(true);
    _sRender::setBlendMode(_sScene::BLEND_MODE{state().blendMode},
                           _sScene::BLEND_FACTOR{state().blendSrc},
                           _sScene::BLEND_FACTOR{state().blendDst});
    _sRender::setEnablePunchThrough(false, 0);
    _sRender::setEnableAlphaBlend(false);
    loadFirstTexture();
    setDepthBias(0, 0);
    // Constants go to the bound program, so nothing is written or drawn if binding fails.
    if (!bindShader(shader)) {
        return;
    }
    const ConstantGroup group = g_pShader->getShaderConstantParamTop(shader);
    setWorldMatrixConstant(group);
    setLSPixelConstant(group);
    group.set(acpShader::kSky, g_pShader->wavePhaseAccum);
    drawShape();
}

} // namespace

void procCallBackSC(void*) {
    // Casting writes depth only. The mask is set before the early return and is still off when
    // this callback ends, so it also holds for shapes that are skipped here.
    _sRender::setColorMask(false, false, false, false);
    const bool drawnByUs =
        model().isEnableUserDraw() || (state().ulStateFlags & _sState::kUserDraw);
    if (!drawnByUs || isTranslucent()) {
        return;
    }
    _sRender::setCullMode(state().cullMode);
    _sRender::setDepthMode(_sScene::kDEPTHBUFFER_KIND_Z, _sScene::kCMP_KIND_LESSEQUAL, true);

    // Only punch-through shapes need their texture, whose alpha cuts holes into the shadow. Solid
    // ones use the plain caster shader.
    const bool textured = state().fillType == _sState::kPunchThrough;
    _sRender::setEnablePunchThrough(textured, textured ? state().alphaRef : 0);
    _sRender::setEnableAlphaBlend(false);
    if (textured) {
        loadFirstTexture();
    }

    // The scale is applied before the conversion to a whole number, so fractions count: a bias of
    // 2.5 becomes 25 under the parallel projection. The slope bias is not scaled.
    const float biasScale = g_pShader->shadowPerspective ? 1 : kOrthoBiasScale;
    setDepthBias(_sMath::toInt(biasScale * g_pShader->shadowDepthBias), g_pShader->shadowSlopeBias);

    // A model with forced alpha multiplies the opacity of its state by its own value; other models
    // leave it unchanged.
    const float fade = model().isEnableForcedAlpha() ? model().getTransparency() : 1;
    _sRender::getShaderConstant().opacity = _sColor8::toLevel(state().opacity) * fade;
    if (bindShader(casterShader(textured))) {
        drawShape();
    }
}

void procCallBackSR(void*) {
    loadReceiver();
    drawShape();
}

void procCallBackSR_NS(void*) {
    if (!belongsToOtherView()) {
        procCallBackSR(nullptr);
    }
}

void procCallBackND(void*) {
    loadMaterial();
    drawShape();
}

void procCallBackND_Const(void*) {
    if (const ConstantGroup group = loadMaterial(); !group.empty()) {
        // This writes positions 0 to 3 in the spot numbering, so a listed shader drawn this way
        // must have a spot group.
        setSpotParamConstant2(group);
    }
    drawShape();
}

void procCallBackSRLSG(void*) {
    setSceneConstants(loadReceiver());
    drawShape();
}

void procCallBackSRLSG_NS(void*) {
    if (!belongsToOtherView()) {
        procCallBackSRLSG(nullptr);
    }
}

void procCallBackNDLSG(void*) {
    setSceneConstants(loadMaterial());
    drawShape();
}

void procCallBackSCSR(void*) {
    castOr(kViewShadow, procCallBackSR);
}

void procCallBackSCND(void*) {
    // Outside the shadow view this takes the variant that sends the spot constants, not the plain
    // `procCallBackND`.
    castOr(kViewShadow, procCallBackND_Const);
}

void procCallBackSCSR_NS(void*) {
    // The variants for models queued twice cast in the second shadow view, and elsewhere skip the
    // view that is not theirs.
    castOr(kViewShadowSecond, procCallBackSR_NS);
}

void procCallBackSCSRLSG(void*) {
    castOr(kViewShadow, procCallBackSRLSG);
}

void procCallBackSCNDLSG(void*) {
    castOr(kViewShadow, procCallBackNDLSG);
}

void procCallBackSCSRLSG_NS(void*) {
    castOr(kViewShadowSecond, procCallBackSRLSG_NS);
}

void procCallBackSkyDome(void*) {
    drawSky(g_pShaderSkyDome);
}

void procCallBackSkyDomeN(void*) {
    drawSky(g_pShaderSkyDomeN);
}
