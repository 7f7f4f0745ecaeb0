/*
 * Sets up and tears down the post effects and drives them frame by frame. `execute` only hangs the
 * passes on their views and then advances the sun, the waves and the spot light; the passes run
 * later, when the views are drawn, and read the manager's values at that time. `initialize` must
 * come first, because `execute` uses the light scattering that it creates.
 */
#include "game/render/post_effects.h"

#include "engine/render/scene/scene_manager.h"
#include "game/core/debug_context.h"
#include "game/core/game_state.h"
#include "game/render/light_params.h"
#include "game/render/post_passes.h"
#include "game/render/scene_views.h"
#include "game/render/shader_handles.h"

namespace {

constexpr uint32_t kFirst = _sSceneManager::kCALLBACK_BEFORE_OPAQUE;
constexpr uint32_t kLast = _sSceneManager::kCALLBACK_OVERLAY_2;
/// The engine has no name for this type, and runs it before the packets too.
constexpr uint32_t kUnnamed = 7;

void addPass(ViewSlot slot, uint32_t type, void (*pass)(void*)) {
    g_pSceneManager->getView(slot)->addCallBack(type, pass, nullptr);
}

} // namespace

bool isPictureFrozen() {
    return isGamePaused() || g_ctxDebug.isPaused();
}

int32_t acpShader::initialize() {
    frameClear = true;
    loadGameShaders();
    createTargets();
    restartPasses();
    initConstantTableParam();
    lightScattering = std::make_unique<hvzLightScattering>();
    return setLightParams(KTP_ST1_OPENING_A, true);
}

void acpShader::terminate() {
    terminateConstantTableParam();
    lightScattering.reset();
    destroyTargets();
    clearShaderHandles();
}

void acpShader::execute() {
    addPasses();
    lightScattering->execute();
    advanceWaves();
    advanceSpotTransition();
}

void acpShader::addPasses() {
    addPass(kViewShadow, kFirst, procGenShadowMapStart);
    addPass(kViewShadow, kUnnamed, procGenShadowMapEnd);
    addPass(kViewFrameAdd, kLast, procDrawFF);
    addPass(kViewMain, kFirst, procSetViewport);
    addPass(kViewPrePass, kFirst, procSetViewport);
    addPass(kView2D, kFirst, procSetViewportSprite);
    if (g_ctxDebug.glare) {
        addPass(kViewGlareKeep, kLast, procDrawGlare0);
        addPass(kViewBlurVertical, kLast, procDrawGBV);
        addPass(kViewBlurHorizontal, kLast, procDrawGBH);
        addPass(kViewGlareBright, kLast, procDrawGlare);
    }
    // While `lumToggle` is set, the tone passes draw into image A and read image B, otherwise the
    // reverse, so neither is read and written at once.
    selectLuminance();
    addPass(kViewTone, kLast, procDrawToneAll);
    g_pSceneManager->getView(kViewTone)->attachFrameBuffer(lumToggle ? lumFrameBufferA.get()
                                                                     : lumFrameBufferB.get());
}

void acpShader::advanceWaves() {
    if (!isPictureFrozen()) {
        for (int i = 0; i < 4; ++i) {
            // The remainder keeps the sign, so a negative speed stays between -1 and 0. With a
            // speed of 0.001, a phase of 0.9995 goes on to 0.0005.
            wavePhase[i] = std::fmod(wavePhase[i] + waveSpeed[i], 1.0f);
        }
    }
    wavePhaseAccum += waveSpeed;
}

void acpShader::startSpotTransition(float target, int32_t frames) {
    spotLenTarget = target;
    spotLenFrames = frames;
    spotLenStep = frames != 0 ? (target - spotLenSub) / float(frames) : 0;
}

void acpShader::advanceSpotTransition() {
    if (spotLenFrames > 0) {
        // The last frame takes the target itself, so rounding errors of the steps do not remain.
        // From 100 to 70 in 30 frames the step is -1: 29 steps reach 71, and the thirtieth call
        // sets 70.
        spotLenSub = --spotLenFrames > 0 ? spotLenSub + spotLenStep : spotLenTarget;
    }
}

void acpShader::setFrameClear(bool clear) {
    frameClear = clear;
    if (g_pSceneManager) {
        g_pSceneManager->getViewportClearModeInfo(kViewPrePass)->colorClear = clear;
        g_pSceneManager->applyClearMode(kViewPrePass);
    }
    GlareInitFlag = false;
}
