/*
 * Builds a camera's view and projection matrices and the six world-space planes that spheres are
 * culled against. `updateViewFrustum` combines the stored angle, aspect and depth range with
 * `mtxView` and `vEye`, so it has to run again after any of them changes; `isVisible` reads
 * nothing but the resulting planes.
 */
#include "engine/render/scene/camera.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The distance at which the half height of the view is 1: an angle of 90 degrees gives 1, and
// narrower angles give more.
float focalLength(float fov) {
    return 1.0f / _sMath::tan(fov * 0.5f);
}

} // namespace

void _sCamera::setLookAt() {
    mtxView = _sMatrix34::lookAt(vEye, vTarget, vUp == _sVector3d::zero ? _sVector3d::unitPY : vUp);
}

void _sCamera::setPerspective(float fov, float aspect, float nearZ, float farZ) {
    fNear = nearZ;
    fFar = farZ;
    fFov = fov;
    fAspect = aspect;
    eProjKind = kPROJ_KIND_PERSPECTIVE;

    const float focal = focalLength(fov);
    const float depth = nearZ - farZ;
    // Depth maps to -1 at the near plane and 1 at the far one. With near 1 and far 3 the third row
    // ends in -2, -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    mtxProj = {{focal / aspect, 0, 0, 0},
               {0, focal, 0, 0},
               {0, 0, (farZ + nearZ) / depth, 2 * farZ * nearZ / depth},
               {0, 0, -1, 0}};
}

void _sCamera::setPerspectiveOffsetCenter(float fov, float aspect, float nearZ, float farZ,
                                          float offsetX, float offsetY) {
    fFov = fov;
    fAspect = aspect;
    fOffsetX = offsetX;
    fOffsetY = offsetY;

    const float focal = focalLength(fov);
    const float halfWidth = nearZ * aspect / focal;
    const float halfHeight = nearZ / focal;
    // An `offsetX` of 0.5 makes the window run from -0.5 to 1.5 half widths. Top is passed below
    // bottom, which makes the height negative and turns the picture over.
    setFrustum(-(1 - offsetY) * halfHeight, (1 + offsetY) * halfHeight, -(1 - offsetX) * halfWidth,
               (1 + offsetX) * halfWidth, nearZ, farZ);
}

void _sCamera::setFrustum(float top, float bottom, float left, float right, float nearZ,
                          float farZ) {
    fNear = nearZ;
    fFar = farZ;
    eProjKind = kPROJ_KIND_PERSPECTIVE;

    const float width = right - left;
    const float height = top - bottom;
    const float depth = farZ - nearZ;
    mtxProj = {{2 * nearZ / width, 0, (right + left) / width, 0},
               {0, 2 * nearZ / height, (top + bottom) / height, 0},
               {0, 0, -(farZ + nearZ) / depth, -2 * farZ * nearZ / depth},
               {0, 0, -1, 0}};
}

void _sCamera::setOrtho(float bottom, float top, float left, float right, float nearZ, float farZ) {
    fNear = nearZ;
    fFar = farZ;
    eProjKind = kPROJ_KIND_ORTHO;

    const float width = right - left;
    const float height = top - bottom;
    const float depth = farZ - nearZ;
    mtxProj = {{2 / width, 0, 0, -(right + left) / width},
               {0, 2 / height, 0, -(top + bottom) / height},
               {0, 0, -2 / depth, -(farZ + nearZ) / depth},
               {0, 0, 0, 1}};
}

void _sCamera::updateViewFrustum() {
    const float focal = focalLength(fFov);
    // Dividing by these lengths makes the side normals unit vectors, so plane distances can be
    // compared with a radius. At 90 degrees and aspect 1 the left normal is about (0.71, 0,
    // -0.71).
    const float side = std::sqrt(focal * focal + fAspect * fAspect);
    const float edge = std::sqrt(1 + focal * focal);
    const _sVector4d inCameraSpace[kPlaneCount] = {
        {0, 0, -1, -fNear},
        {0, 0, 1, fFar},
        {focal / side, 0, -fAspect / side, 0},
        {-focal / side, 0, -fAspect / side, 0},
        {0, focal / edge, -1 / edge, 0},
        {0, -focal / edge, -1 / edge, 0},
    };

    const _sMatrix34 toWorld = mtxView.inverseUnmirrored();
    for (int i = 0; i < kPlaneCount; ++i) {
        const _sVector3d normal = toWorld.transformDirection(inCameraSpace[i].xyz());
        // Moving the origin from the eye to the world's origin changes only w. The eye itself then
        // still lies at `-fNear` from the near plane, just as in camera space.
        vPlane[i] = {normal, inCameraSpace[i].w - dot(normal, vEye)};
    }
}

bool _sCamera::isVisible(const _sVector4d* sphere) const {
    return std::none_of(std::begin(vPlane), std::end(vPlane), [sphere](const _sVector4d& plane) {
        // A sphere that just touches a plane from outside counts as outside. One beyond a corner,
        // but not wholly behind any single plane, is still reported visible.
        return -sphere->w >= dot(plane.xyz(), sphere->xyz()) + plane.w;
    });
}
