/*
 * Finds the camera attached to the main view and lends it to the effects, both as the camera their
 * environment works with and for a distance test. Each function copes with a missing view,
 * environment or camera.
 */
#include "game/score/bridge/main_camera.h"

#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/scene_manager.h"
#include "game/core/application.h"
#include "game/score/effect_bridge.h"

_sCamera* mainViewCamera() {
    const _sSceneManager* view = mainView();
    return view ? view->getAttachedCamera() : nullptr;
}

void pointEffectsAtMainCamera() {
    const TkEnv* environment = TkEnv::get(kViewMain);
    // Without an environment camera there is nothing to redirect. With one, its _pCamera may be
    // set to null when the main view has none.
    if (environment && environment->camera) {
        environment->camera->_pCamera = mainViewCamera();
    }
}

bool gCheckDistEffect(const _sVector3d& point) {
    constexpr float g_fEffectCD = 50;
    const _sCamera* camera = g_pAcpMain ? mainViewCamera() : nullptr;
    // Answers true when the point is at least 50 units from the eye: 49 is too near, exactly 50
    // passes. With no camera every point passes.
    return camera == nullptr || distance(camera->vEye, point) >= g_fEffectCD;
}
