/*
 * Wraps the kernel's matrix and vector calls in functions that take and return plain values, and
 * adds the camera directions and spline keys that modules build from them.
 */
#include "effect/modules/geometry.h"

#include "effect/kernel/tk_camera.h"
#include "engine/math/angle.h"

namespace fdm {

void setTranslation(WdMatrix* matrix, const Vec3& position) {
    const KfVector translation(position, 0);
    WdMatrixSetTranslate(matrix, &translation);
}

// The order matters: the translation goes in before the rotation and the scale, so neither of them
// turns or stretches it.
void place(WdMatrix* matrix, const Placement& placement) {
    const WdRotation rotation = toRotation(placement.degrees);
    translate(matrix, placement.translation);
    WdMatrixRotate(matrix, &rotation);
    WdMatrixScaleXYZ(matrix, placement.scale.x, placement.scale.y, placement.scale.z);
}

WdMatrix inverse(const WdMatrix& matrix) {
    WdMatrix result;
    WdMatrixInvert(&result, &matrix);
    return result;
}

Vec3 unit(const Vec3& v) {
    KfVector result(v, 0);
    WdVectorUnit(&result);
    return result.xyz();
}

WdRotation toRotation(const Vec3& degrees) {
    return {_sMath::degreesToAngle(degrees.x), _sMath::degreesToAngle(degrees.y),
            _sMath::degreesToAngle(degrees.z)};
}

Vec3 viewDirection(const TkCamera& camera) {
    return *camera.GetTarget() - *camera.GetPosition();
}

// Normalised last, since the inverse of a scaled matrix changes a direction's length.
Vec3 viewDirectionIn(const WdMatrix& matrix, const TkCamera& camera) {
    return transformDirection(inverse(matrix), viewDirection(camera)).normalized();
}

// The distance is not limited. With the point at the origin and the eye at (0, 0, 10), 3 gives (0,
// 0, 3), and 12 ends up beyond the eye.
Vec3 _ApproachToPoint(const Vec3& point, const TkCamera& camera, float distance) {
    return point + (*camera.GetPosition() - point).normalized() * distance;
}

WdInterpolationKBSpline::Key splineKey(float time, const Vec3& position, const SplineShape& shape) {
    WdInterpolationKBSpline::Key key;
    WdInterpolationKBSpline::SetKey(key, time, position.x, position.y, position.z, shape.tension,
                                    shape.continuity, shape.bias, shape.easeIn, shape.easeOut);
    return key;
}

} // namespace fdm
