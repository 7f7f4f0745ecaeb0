/*
 * Builds an effect's camera from its resource and passes later changes on to the engine camera
 * behind it. The resource's camera id leads to a scene manager: the default one lends its attached
 * camera, another gets a camera owned here, and without one the pointer stays null and the setters
 * do nothing. A setter writes its vector first and then has the view rebuilt. Giving the camera up
 * frees an owned engine camera at once, while the object itself goes the way of all containers.
 */
#include "effect/kernel/tk_camera.h"

#include "effect/kernel/fandrell_camera_resource.h"
#include "effect/kernel/tk_env.h"
#include "engine/math/angle.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/scene_manager.h"

#include <algorithm>

namespace {

/// The engine cameras that effects make.
class TkDummyCamera : public _sCamera {};

} // namespace

TkCamera::TkCamera() = default;

TkCamera::TkCamera(peltrano::Ref<Resource> resource) : _pResource(std::move(resource)) {
    const std::optional<uint32_t> id = TkEnv::sceneManagerIdOfCamera(_pResource->_cameraID);
    _sSceneManager* view = id ? _sSceneManager::get(*id) : nullptr;
    if (!view) {
        return;
    }
    if (*id == TkEnv::_defaultID) {
        _pCamera = view->getAttachedCamera();
        return;
    }
    ownCamera_ = std::make_unique<TkDummyCamera>();
    _pCamera = ownCamera_.get();
    setUpView();
    const TkEnv* env = TkEnv::get(*id);
    setUpProjection(*view, env && env->autoPerPixel);
}

TkCamera::~TkCamera() = default;

void TkCamera::setUpView() {
    _pCamera->vEye = _pResource->_position;
    _pCamera->vTarget = _pResource->_target;
    // When eye and target coincide there is no direction to look in, so the target moves by one
    // unit vector before the direction is taken.
    if (distanceSquared(_pCamera->vEye, _pCamera->vTarget) == 0) {
        _pCamera->vTarget += _sVector3d::unitNZ;
    }
    _pCamera->vDirection = (_pCamera->vTarget - _pCamera->vEye).normalized(_sVector3d::unitNZ);
    _pCamera->vUp = _pResource->_upVector;
    _pCamera->setLookAt();
}

/// With `perPixel`, one unit spans one pixel of the viewport, whatever its size.
void TkCamera::setUpProjection(_sSceneManager& view, bool perPixel) {
    const Resource& resource = *_pResource;
    uint32_t x, y, columns, rows;
    view.getViewport(&x, &y, &columns, &rows);
    const auto width = static_cast<float>(std::max(columns, 1u));
    const auto height = static_cast<float>(std::max(rows, 1u));
    if (!resource._bPerspective) {
        // The volume is as large as the viewport: 1280 by 720 reaches 640 to each side and 360 up
        // and down. The scale for the resource's own screen size is switched off when a unit must
        // stay a pixel.
        _pCamera->setOrtho(-height / 2, height / 2, -width / 2, width / 2, resource._fNear,
                           resource._fFar);
        view.setOrthoScaleWindowSize(resource._width, resource._height);
        view.enableOrthoScale(!perPixel);
        return;
    }
    const bool resized = columns != resource._width || rows != resource._height;
    // Seen from the eye along Z, the plane z = 0 then shows as many units as the viewport has
    // rows: 720 rows from z = 360 give twice 45 degrees. A viewport of the resource's own size
    // keeps the resource's angle, and so does an eye at z = 0, which would divide by zero.
    const float fov = perPixel && resized && resource._position.z != 0
                          ? 2 * _sMath::atan(height * 0.5f / resource._position.z)
                          : _sMath::degreesToRadians(resource._fFovY);
    _pCamera->setPerspective(fov, width / height, resource._fNear, resource._fFar);
}

bool TkCamera::Destroy() {
    TkEnv::forgetCamera(this);
    if (ownCamera_) {
        // Both optionals hold a value here: an owned camera exists only if the constructor found
        // an id for its resource, and the resource is released further down. Another camera may
        // have been attached since, hence the comparison before detaching.
        _sSceneManager* view = _sSceneManager::get(*TkEnv::sceneManagerIdOfCamera(*cameraId()));
        if (view && view->getAttachedCamera() == ownCamera_.get()) {
            view->attachCamera(nullptr);
        }
    }
    ownCamera_.reset();
    _pCamera = nullptr;
    _pResource.reset();
    return TkContainer::Destroy();
}

const _sVector3d* TkCamera::GetPosition() const {
    return _pCamera ? &_pCamera->vEye : &_sVector3d::zero;
}

const _sVector3d* TkCamera::GetTarget() const {
    return _pCamera ? &_pCamera->vTarget : &_sVector3d::zero;
}

void TkCamera::GetUpVector(KfVector* out) const {
    *out = {_pCamera ? _pCamera->vUp : _sVector3d::zero, 0};
}

WdMatrix TkCamera::viewMatrix() const {
    return _pCamera ? WdMatrix(_pCamera->mtxView) : WdMatrix::unit;
}

std::optional<uint8_t> TkCamera::cameraId() const {
    return _pResource ? std::optional(_pResource->_cameraID) : std::nullopt;
}

void TkCamera::SetPosition(const KfVector* position) {
    if (_pCamera) {
        _pCamera->vEye = position->xyz();
        lookAtTarget();
    }
}

void TkCamera::SetTarget(const KfVector* target) {
    if (_pCamera) {
        _pCamera->vTarget = target->xyz();
        lookAtTarget();
    }
}

void TkCamera::lookAtTarget() {
    _sVector3d& target = _pCamera->vTarget;
    // Moving the eye onto the target also ends up here, so `SetPosition` can change the target
    // too. The limit applies to the squared distance.
    if (distanceSquared(target, _pCamera->vEye) < _sMath::EPSILON) {
        // It is the point that is normalised, not its offset from the eye.
        target = (target + _sVector3d::unitNZ).normalized(_sVector3d::unitNZ);
    }
    _pCamera->setLookAt();
}

void TkCamera::SetRoll(int32_t angle) {
    if (_pCamera) {
        const float radians = _sMath::angleToRadians(angle);
        // The roll is absolute, counted from +Y and not from the present up vector. Looking along
        // -Z, 16384 units turn up to +X.
        _pCamera->vUp = _sMatrix34::rotationAxis(_pCamera->vDirection, radians).axisY();
        _pCamera->setLookAt();
    }
}
