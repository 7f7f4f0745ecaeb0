#pragma once

#include "effect/kernel/wd_spline.h"
#include "effect/modules/records/common.h"

class TkCamera;

// The kernel's matrix operations, in the terms in which the modules think.

namespace fdm {

inline Vec3 transformPoint(const WdMatrix& matrix, const Vec3& point) {
    return matrix.affine().transformPoint(point);
}
inline Vec3 transformDirection(const WdMatrix& matrix, const Vec3& direction) {
    return matrix.affine().transformDirection(direction);
}
inline void translate(WdMatrix* matrix, const Vec3& v) {
    WdMatrixTranslateXYZ(matrix, v.x, v.y, v.z);
}
void setTranslation(WdMatrix* matrix, const Vec3& position);
/// Applies the placement in the matrix's own frame.
void place(WdMatrix* matrix, const Placement& placement);
/// As `WdMatrixInvert` has it.
WdMatrix inverse(const WdMatrix& matrix);
/// As `WdVectorUnit` has it: no length gives +X, where `normalized` gives +Y.
Vec3 unit(const Vec3& v);

WdRotation toRotation(const Vec3& degrees);
/// The sum of two angles, which may wrap.
constexpr int32_t addAngles(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

/// From the eye to the target; not normalised.
Vec3 viewDirection(const TkCamera& camera);
/// The same at length 1, in the space of `matrix`.
Vec3 viewDirectionIn(const WdMatrix& matrix, const TkCamera& camera);
/// `point` moved that far toward the camera's eye.
Vec3 _ApproachToPoint(const Vec3& point, const TkCamera& camera, float distance);

WdInterpolationKBSpline::Key splineKey(float time, const Vec3& position,
                                       const SplineShape& shape = {});

} // namespace fdm
