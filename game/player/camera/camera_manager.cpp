#include "game/player/camera/camera_manager.h"

#include "engine/render/scene/scene_manager.h"
#include "game/core/debug_context.h"
#include "game/player/camera/event_camera.h"
#include "game/player/camera/shadow_camera.h"
#include "game/player/camera/spline_camera.h"
#include "game/player/rotation.h"
#include "game/player/vehicle.h"
#include "game/render/light_manager.h"

namespace {

/// For development: stays where the players' eyes were when it was started.
class acpCameraDebug : public acpCameraNorm {
public:
    void init() override {
        const _sVector3d eye = g_pVehicle ? g_pVehicle->getEyePos() : _sVector3d::zero;
        const acpAngle angles = g_pVehicle ? g_pVehicle->getAng() : acpAngle::zero;
        applyLens();
        look(eye, eye + rotationOf({angles.x, angles.y, 0}).transformDirection(kAhead), vUp);
    }
};

void attachToView(ViewSlot slot, acpCamera& camera) {
    if (_sSceneManager* view = viewOfSlot(slot)) {
        view->attachCamera(&camera);
    }
}

} // namespace

acpCameraManager::acpCameraManager()
    : cameras_{std::make_unique<acpCameraDebug>(),     std::make_unique<acpCameraNorm>(),
               std::make_unique<acpCameraGame>(),      std::make_unique<acpCameraSpline>(),
               std::make_unique<acpCameraGameEvent>(), std::make_unique<acpCameraScene>(),
               std::make_unique<acpCameraShadow>()} {}

acpCameraManager::~acpCameraManager() = default;

void acpCameraManager::init() {
    previousSlot = currentSlot = frameStartSlot = kCameraNormal;
    for (const auto& camera : cameras_) {
        camera->initParam();
        camera->setEnabled(false);
        camera->init();
        camera->resetMatrices();
    }
}

void acpCameraManager::attach() {
    for (ViewSlot slot :
         {kViewFrameAdd, kViewGlareBright, kViewBlurVertical, kViewBlurHorizontal}) {
        attachToView(slot, get(kCameraNormal));
    }
    attachToView(kViewPrePass, current());
    attachToView(kViewMain, current());
    attachToView(kViewShadow, get(kCameraShadow));
}

void acpCameraManager::exec() {
    for (const auto& camera : cameras_) {
        if (camera->isEnabled()) {
            camera->exec();
            camera->updateMatrices();
        }
    }
    if (g_ctxDebug.debugCamera && currentSlot != kCameraDebug) {
        change(kCameraDebug);
    } else if (!g_ctxDebug.debugCamera && currentSlot == kCameraDebug) {
        select(previousSlot);
    }
}

void acpCameraManager::carry(const _sMatrix34& by) {
    game().carry(by);
    moveShadow();
    recopyIntoViews();
}

// The frame attaches the cameras, moves them, paints the lights and lets the views take their
// cameras before the loops run, so that a camera or a light set changed by a loop would reach the
// picture only in the next frame, and the first picture of the new screen would be seen through
// the last screen's camera in its light. The camera's first place is the one its `init` gave it.
void acpCameraManager::showFromThisFrame() {
    current().updateMatrices();
    attach();
    if (acpLightManager* lights = lightManager()) {
        lights->exec();
    }
    moveShadow();
    recopyIntoViews();
}

void acpCameraManager::moveShadow() {
    if (acpCamera& shadow = get(kCameraShadow); shadow.isEnabled()) {
        shadow.exec();
        shadow.updateMatrices();
    }
}

void acpCameraManager::recopyIntoViews() {
    for (ViewSlot slot : {kViewPrePass, kViewMain, kViewShadow}) {
        if (_sSceneManager* view = viewOfSlot(slot)) {
            view->copyCamera();
        }
    }
}

void acpCameraManager::select(CameraSlot slot) {
    previousSlot = currentSlot;
    currentSlot = slot;
}

void acpCameraManager::change(CameraSlot slot) {
    select(slot);
    current().setEnabled(true);
    current().init();
}

acpCameraSpline& acpCameraManager::spline() const {
    return static_cast<acpCameraSpline&>(get(kCameraSpline));
}

bool isScenesPicture() {
    const _sSceneManager* view = mainView();
    return cameraManager() && view &&
           view->getAttachedCamera() == &cameraManager()->get(kCameraScene);
}

void dbgCamStartMode(void*) {
    if (acpCamera* camera = currentCamera()) {
        camera->init();
        camera->setEnabled(true);
    }
}

void dbgCamStopMode(void*) {
    if (acpCamera* camera = currentCamera()) {
        camera->setEnabled(false);
    }
}
