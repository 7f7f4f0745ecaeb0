#include "game/enemy/enemy_view.h"

#include "engine/render/scene/scene_manager.h"
#include "game/core/math_util.h"
#include "game/player/camera/camera_manager.h"

#include <algorithm>

namespace {

/// Stands in while there is no camera manager.
const acpCamera& cameraAtOrigin() {
    // Built once, on the first call, so the reference handed out stays valid.
    static const acpCameraNorm camera = [] {
        acpCameraNorm made;
        made.initParam();
        made.init();
        made.updateMatrices();
        return made;
    }();
    return camera;
}

const acpCamera& cameraOf(int32_t slot) {
    if (!cameraManager())
        return cameraAtOrigin();
    // A slot outside 0 to kCameraCount - 1, kEnemyCamera among them, means the enemies' current
    // camera. That pointer can be dereferenced because a missing manager has been dealt with
    // above.
    const bool isSlot = slot >= 0 && slot < kCameraCount;
    return isSlot ? cameraManager()->get(CameraSlot(slot)) : *gEnemyManager_getCam();
}

/// The pixels that one unit covers, across and upward, at a depth of one.
_sVector2d focalLength(const acpCamera& camera) {
    // With a window 640 pixels wide and a projection factor of 1.5 this gives 320 * 1.5 = 480.
    const _sVector2d half = windowSize() / 2;
    return {half.x * camera.mtxProj.m[0][0], half.y * camera.mtxProj.m[1][1]};
}

// Keeps the sign of a usable depth; one at or near zero becomes a small positive number, so that
// dividing by it stays finite.
float awayFromZero(float depth) {
    return std::fabs(depth) > _sMath::EPSILON ? depth : _sMath::EPSILON;
}

// The borders themselves count as outside. A negative margin extends the area beyond the window.
bool liesInside(const _sVector3d& screen, float marginX, float marginY) {
    const _sVector2d size = windowSize();
    return marginX < screen.x && screen.x < size.x - marginX && marginY < screen.y &&
           screen.y < size.y - marginY;
}

_sVector3d through(const _sMatrix34* matrix, const _sVector3d& point) {
    return matrix ? matrix->transformPoint(point) : point;
}

} // namespace

acpCamera* gEnemyManager_getCam() {
    const acpCameraManager* cameras = cameraManager();
    return cameras ? &cameras->sceneryCamera(cameras->frameStartSlot) : nullptr;
}

const _sVector3d& gEnemyManager_getCamPos() {
    return cameraOf(kEnemyCamera).vEye;
}

const _sMatrix34& gEnemyManager_getViewMatrix() {
    return cameraOf(kEnemyCamera).mtxView;
}

const _sMatrix34& gEnemyManager_getViewMatrixInv() {
    return cameraOf(kEnemyCamera).getWorldMatrix();
}

_sSceneManager* EnemyView::getSceneManager() {
    return mainView();
}

_sSceneManager* EnemyView::getSceneManagerForShadow() {
    return shadowView();
}

void EnemyView::addModel(_sModel* model) {
    if (_sSceneManager* view = mainView())
        view->addModel(model);
}

_sVector3d EnemyView::project(const _sVector3d& position, int32_t slot) {
    const acpCamera& camera = cameraOf(slot);
    const _sVector3d seen = camera.mtxView.transformPoint(position);
    // The camera looks along negative z, so the depth is -z, and negative behind the camera.
    // Screen y grows downward, hence the minus below. With focal length 480, middle 320, x = 2 and
    // depth 10 the pixel is 320 + 96 = 416.
    const float depth = awayFromZero(-seen.z);
    const _sVector2d focal = focalLength(camera);
    const _sVector2d middle = windowSize() / 2;
    return {middle.x + focal.x * seen.x / depth, middle.y - focal.y * seen.y / depth, depth};
}

_sVector3d EnemyView::unproject(const _sVector3d& screen, int32_t slot) {
    const acpCamera& camera = cameraOf(slot);
    const _sVector2d focal = focalLength(camera);
    const _sVector2d middle = windowSize() / 2;
    // The point at depth one on the pixel's line of sight, scaled by the depth afterwards: (416 -
    // 320) / 480 = 0.2, times 10 gives x = 2 again.
    const _sVector3d ray((screen.x - middle.x) / focal.x, (middle.y - screen.y) / focal.y, -1);
    return camera.mtxView.inverseUnmirrored().transformPoint(ray * screen.z);
}

float EnemyView::projectLength(float length, float depth, int32_t camera) {
    return focalLength(cameraOf(camera)).y * length / awayFromZero(depth);
}

float EnemyView::getDepthRange(int32_t camera) {
    return cameraOf(camera).fFar - cameraOf(camera).fNear;
}

void EnemyView::getProject(_sVector3d* out, const _sVector3d* position, int32_t camera,
                           const _sMatrix34* matrix) {
    *out = project(through(matrix, *position), camera);
}

// The near distance is not added: with a depth range of 1000, a z of 0.01 lies 10 units in front
// of the camera.
void EnemyView::getUnProject(_sVector3d* out, const _sVector3d* screen, const _sMatrix34* matrix) {
    *out = through(matrix, unproject({screen->x, screen->y, screen->z * getDepthRange()}));
}

void EnemyView::getUnProjectXYZ(_sVector3d* out, const _sVector3d* screen, int32_t camera,
                                const _sMatrix34* matrix) {
    *out = through(matrix, unproject(*screen, camera));
}

bool EnemyView::isInScreen(const _sVector3d& position, float radius, int32_t slot) {
    const acpCamera& camera = cameraOf(slot);
    // An eye inside the sphere, or closer to its centre than the near distance, counts as seeing
    // it whatever the direction.
    if (distance(position, camera.vEye) < std::max(radius, camera.fNear))
        return true;
    const _sVector3d screen = project(position, slot);
    if (screen.z < -radius)
        return false;
    // The sphere's radius in pixels becomes a negative margin: radius 5 at depth 50 with focal
    // length 480 widens the window by 48 pixels. The absolute depth keeps that sign when the
    // centre is slightly behind the camera.
    const float margin = -projectLength(radius, std::fabs(screen.z), slot);
    return liesInside(screen, margin, margin);
}

bool EnemyView::isInScreen(const _sVector3d& position, int32_t marginX, int32_t marginY,
                           int32_t camera, float depthMargin) {
    const _sVector3d screen = project(position, camera);
    return screen.z + depthMargin >= 0 && liesInside(screen, float(marginX), float(marginY));
}

int32_t EnemyView::getAngleDiff(const _sMatrix34& matrix, const _sVector3d& point) {
    // In the matrix's own space its z axis is angle zero and its x axis a quarter turn, 16384.
    const _sVector3d local = matrix.withoutScale().inverseRotate(point - matrix.translation());
    return _sMath::wrapAngle(_sMath::atan2Angle(local.x, local.z));
}

void EnemyView::getRotYXZ(const _sMatrix34* matrix, _sVector3d& angles) {
    const _sMatrix34 rotation = matrix->withoutScale();
    acpGetRotYXZ(&rotation, angles);
    angles.x = _sMath::wrapRadians(angles.x);
}

void EnemyView::getBezierPos(_sVector3d* out, const _sVector3d& a, const _sVector3d& b, float t,
                             const _sVector3d& handleA, const _sVector3d& handleB) {
    // At t = 0 only a counts, at t = 1 only b; at 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
    const float s = 1 - t;
    *out = a * (s * s * s) + (a + handleA) * (3 * s * s * t) + (b + handleB) * (3 * s * t * t) +
           b * (t * t * t);
}
