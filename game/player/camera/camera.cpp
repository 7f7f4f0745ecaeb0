/*
 * Sets up the lens from a reference picture, stores views, and converts between world points and
 * pixels. `look` changes only the view and its frustum; the derived matrices stay old until
 * `updateMatrices` runs, whereas the two projections read the view and projection matrices
 * directly.
 */
#include "game/player/camera/camera.h"

#include "engine/render/scene/scene_manager.h"
#include "engine/runtime/system.h"
#include "game/core/math_util.h"
#include "game/core/views.h"

#include <algorithm>

namespace {

// The picture is composed for 45 degrees at 1360 x 768.
constexpr double kDesignHalfFov = 0.39269909262657166;
constexpr double kDesignAspect = 1.7708333730697632;
constexpr float kNear = 0.1f;
constexpr float kFar = 6000;
constexpr float kPathFar = 4000;
constexpr float kDepthRange = 16777215;

// Falls back on the window while there is no 2D view.
_sVector2d screenSize() {
    if (const _sSceneManager* view = viewOfSlot(kView2D)) {
        const _sViewport& viewport = view->getViewport();
        return {float(viewport.width), float(viewport.height)};
    }
    return windowSize();
}

} // namespace

_sVector2d windowSize() {
    return {float(_sSystem::ulWindowSizeX), float(_sSystem::ulWindowSizeY)};
}

float windowAspect() {
    return windowSize().x / windowSize().y;
}

void setPathLens(_sCamera& camera) {
    camera.setPerspective(_sMath::PI * 45 / 180, windowAspect(), kNear, kPathFar);
}

void acpCamera::initParam() {
    aspect_ = windowAspect();
    halfFovX_ = float(_sMath::atan(_sMath::tan(kDesignHalfFov) * kDesignAspect));
    fov_ = float(2 * _sMath::atan(_sMath::tan(double(halfFovX_)) / double(aspect_)));
    near_ = kNear;
    far_ = kFar;
    world_ = _sMatrix34::unit;
    applyLens();

    vEye = _sVector3d::zero;
    vTarget = vDirection = _sVector3d::unitNZ;
    vUp = _sVector3d::unitPY;
    mtxView = _sMatrix34::unit;
    mtxProj = _sMatrix44::unit;
    eProjKind = kPROJ_KIND_PERSPECTIVE;
    std::ranges::fill(vPlane, _sVector4d::zero);
}

void acpCamera::getProject(_sVector3d& out, const _sVector3d& point,
                           const _sMatrix34& world) const {
    const _sVector4d clip = mtxProj * (mtxView * world) * _sVector4d(point, 1);
    // Keeps the division defined for a point in the plane of the eye.
    const float w = std::fabs(clip.w) > _sMath::EPSILON ? clip.w : _sMath::EPSILON;
    const _sVector2d half = screenSize() / 2;
    // Pixel rows run downwards, hence the minus: at a width of 1360, an x of 0.5 lands on 1020.
    out = {half.x * (clip.x / w) + half.x, half.y * (-clip.y / w) + half.y, w / kDepthRange};
}

void acpCamera::getUnProject(_sVector3d& out, const _sVector3d& screen, const _sMatrix34&) const {
    const _sVector2d size = screenSize();
    _sMatrix44 toWorld;
    toWorld.setInverse44(mtxProj * mtxView);
    const _sVector3d nearby =
        toWorld.project({2 * screen.x / size.x - 1, 1 - 2 * screen.y / size.y, 0});
    // Here z is a share of the distance along the ray, not the depth that `getProject` writes, so
    // its output cannot be fed back unchanged.
    out = nearby + (nearby - vEye).normalized() * (fFar - fNear) * screen.z;
}

// The angles are read from `world_` and the inverse from `viewProjection_`, so both must be
// renewed first.
void acpCamera::updateMatrices() {
    world_ = mtxView.inverseUnmirrored();
    viewProjection_ = mtxProj * mtxView;
    inverseViewProjection_ = calcInverse44(viewProjection_);
    acpGetRotYXZ(&world_, rotationAngles_);
}

void acpCamera::resetMatrices() {
    world_ = _sMatrix34::unit;
    viewProjection_ = inverseViewProjection_ = _sMatrix44::unit;
}

void acpCamera::look(const _sVector3d& eye, const _sVector3d& target, const _sVector3d& up) {
    vEye = eye;
    vTarget = target;
    vUp = up;
    vDirection = (target - eye).normalized();
    setLookAt();
    updateViewFrustum();
}

// The up vector is a direction and must not pick up the translation.
void acpCamera::carryView(const _sMatrix34& by) {
    look(by.transformPoint(vEye), by.transformPoint(vTarget), by.transformDirection(vUp));
    updateMatrices();
}

// Relies on `initParam` for the lens values and `vUp`.
void acpCameraNorm::init() {
    applyLens();
    look(_sVector3d::zero, kAhead, vUp);
}
