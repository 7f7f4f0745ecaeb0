#pragma once

#include "engine/math/matrix.h"
#include "engine/math/vector.h"

#include <cstdint>

/// A view, a projection and a frustum. The owner writes `vEye`, `vTarget`, `vUp` and `vDirection`,
/// then calls `setLookAt`, one of the projection setters and `updateViewFrustum`.
class _sCamera {
public:
    enum PROJ_KIND : uint32_t { kPROJ_KIND_PERSPECTIVE, kPROJ_KIND_ORTHO };

    static constexpr int kPlaneCount = 6;

    _sCamera() = default;
    _sCamera(const _sCamera&) = default;
    _sCamera& operator=(const _sCamera&) = default;
    virtual ~_sCamera() = default;

    /// Builds `mtxView`, looking along -z. The eye must not lie on the target, nor `vUp` along the
    /// line between them.
    void setLookAt();

    /// `fov` is the vertical angle in radians, `aspect` width over height.
    void setPerspective(float fov, float aspect, float nearZ, float farZ);
    /// The offsets shift the window by that many half sizes. The picture is upside down.
    void setPerspectiveOffsetCenter(float fov, float aspect, float nearZ, float farZ, float offsetX,
                                    float offsetY);
    /// A perspective through the given window on the near plane.
    void setFrustum(float top, float bottom, float left, float right, float nearZ, float farZ);
    void setOrtho(float bottom, float top, float left, float right, float nearZ, float farZ);

    /// Computes `vPlane` from the view, `fFov`, `fAspect`, `fNear` and `fFar`, whatever the
    /// projection matrix says.
    void updateViewFrustum();
    /// False when the world-space sphere (centre, radius in w) lies wholly outside one plane.
    bool isVisible(const _sSerial::_sVector4d* sphere) const;

    /// World to camera.
    _sSerial::_sMatrix34 mtxView = _sSerial::_sMatrix34::unit;
    _sSerial::_sMatrix44 mtxProj = _sSerial::_sMatrix44::unit;
    PROJ_KIND eProjKind = kPROJ_KIND_PERSPECTIVE;
    _sSerial::_sVector3d vEye = _sSerial::_sVector3d::zero;
    _sSerial::_sVector3d vTarget = _sSerial::_sVector3d::zero;
    /// Zero stands for +Y.
    _sSerial::_sVector3d vUp = _sSerial::_sVector3d::zero;
    /// Unit vector from eye to target, kept up by the owner. Lighting reads it.
    _sSerial::_sVector3d vDirection = _sSerial::_sVector3d::unitNZ;
    float fNear = 0.0f;
    float fFar = 0.0f;
    float fOffsetX = 0.0f;
    float fOffsetY = 0.0f;
    /// Near, far, left, right, bottom and top in world space, normals pointing inwards.
    _sSerial::_sVector4d vPlane[kPlaneCount] = {};
    float fFov = -1.0f;
    float fAspect = -1.0f;
};
