/*
 * Angle, projection and rotation helpers on which the body's steering is built. Angles come
 * without a sign, so callers take the sense of a turn from the order of a cross product.
 */
#include "game/object/physics/vector_util.h"

#include "engine/math/quaternion.h"
#include "game/core/math_util.h"

#include <algorithm>

bool checkVec3dValueIsNan(const _sVector3d* v) {
    return FloatValueIsNaN(v->x) || FloatValueIsNaN(v->y) || FloatValueIsNaN(v->z);
}

float getfRotIn(const _sVector3d& a, const _sVector3d& b) {
    const float lengthA = getVecLength(a);
    const float lengthB = getVecLength(b);
    if (!(lengthA > _sMath::EPSILON && lengthB > _sMath::EPSILON))
        return 0;
    // Rounding can push the quotient just past 1, where the arc cosine has no value.
    return std::clamp(dot(a, b) / (lengthA * lengthB), -1.0f, 1.0f);
}

float getRot(const _sVector3d& a, const _sVector3d& b) {
    return _sMath::acos(getfRotIn(a.normalized(), b.normalized()));
}

bool getQuaternionRot(const _sVector3d& a, const _sVector3d& b, _sVector3d* axis, float* angle) {
    *angle = getRot(a, b);
    *axis = cross(b.normalized(), a.normalized());
    return true;
}

_sVector3d getCrossDirToPoint(const _sVector3d& origin, const _sVector3d& dir,
                              const _sVector3d& point) {
    if (dir.lengthSquared() == 0)
        return origin;
    // Dividing by the squared length lets `dir` have any length but 0: from the origin along (0,
    // 0, 2), the point (3, 0, 4) gives (0, 0, 4).
    return origin + dir * (dot(point - origin, dir) / dir.lengthSquared());
}

_sMatrix34 rotationInFrame(const _sMatrix34& frame, const _sVector3d& worldAxis, float radians) {
    // Axes often arrive as cross products, whose length is a sine, so they are normalized here.
    const _sVector3d axis = frame.inverseUnmirrored().transformDirection(worldAxis).normalized();
    return _sMatrix34::fromQuaternion(_sQuaternion::fromAxisAngle(axis, radians));
}
