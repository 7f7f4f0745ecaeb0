/*
 * Builds unit quaternions from an axis and angle, a matrix or a pair of directions, and blends
 * between two of them. The methods choose their formula by the size of the value they would divide
 * by, so that no result rests on a nearly zero divisor.
 */
#include "engine/math/quaternion.h"

#include "engine/math/matrix34.h"

namespace _sSerial {

_sQuaternion _sQuaternion::fromAxisAngle(const _sVector3d& axis, float radians) {
    // Half the angle, because `rotate` applies the quaternion in a way that doubles it: a quarter
    // turn about z is (0, 0, 0.707, 0.707).
    const _sVector3d v = axis * std::sin(radians / 2);
    return {v.x, v.y, v.z, std::cos(radians / 2)};
}

_sQuaternion _sQuaternion::fromMatrix(const _sMatrix34& matrix) {
    const auto& m = matrix.m;
    // Each branch takes the root for a component that is known to be large.
    const float trace = m[0][0] + m[1][1] + m[2][2];
    // For a rotation the trace is 4w² - 1, so here w is at least 0.5 and s, which is 2w, at least
    // 1.
    if (trace >= 0) {
        const float s = std::sqrt(trace + 1);
        const float k = 0.5f / s;
        return {(m[2][1] - m[1][2]) * k, (m[0][2] - m[2][0]) * k, (m[1][0] - m[0][1]) * k, s / 2};
    }
    if (m[2][2] > m[0][0] && m[2][2] > m[1][1]) {
        const float s = std::sqrt(m[2][2] - m[0][0] - m[1][1] + 1);
        const float k = 0.5f / s;
        return {(m[2][0] + m[0][2]) * k, (m[1][2] + m[2][1]) * k, s / 2, (m[1][0] - m[0][1]) * k};
    }
    if (m[0][0] < m[1][1]) {
        const float s = std::sqrt(m[1][1] - m[0][0] - m[2][2] + 1);
        const float k = 0.5f / s;
        return {(m[0][1] + m[1][0]) * k, s / 2, (m[1][2] + m[2][1]) * k, (m[0][2] - m[2][0]) * k};
    }
    const float s = std::sqrt(m[0][0] - m[1][1] - m[2][2] + 1);
    const float k = 0.5f / s;
    return {s / 2, (m[0][1] + m[1][0]) * k, (m[2][0] + m[0][2]) * k, (m[2][1] - m[1][2]) * k};
}

_sQuaternion _sQuaternion::fromArc(const _sVector3d& from, const _sVector3d& to) {
    const _sVector3d axis = cross(from, to);
    // For unit vectors the squared length is 2 + 2 * dot, which vanishes when they are opposite.
    const _sQuaternion turn(axis.x, axis.y, axis.z, 1 + dot(from, to));
    if (turn.lengthSquared() > fEpsilon) {
        return turn.normalized();
    }
    return fromAxisAngle(from.anyPerpendicular(), _sMath::PI);
}

_sQuaternion _sQuaternion::normalized() const {
    const float squared = lengthSquared();
    return squared > fEpsilon ? *this * (1 / std::sqrt(squared)) : unit;
}

_sQuaternion slerp(const _sQuaternion& from, const _sQuaternion& to, float t) {
    const float signedCosine = dot(from, to);
    // A quaternion and its negative are the same rotation; flipping one takes the shorter arc.
    const _sQuaternion goal = signedCosine < 0 ? -to : to;
    const float cosine = std::abs(signedCosine);
    // Also catches a cosine rounded above 1, and keeps `sine` below from being 0.
    if (1 - cosine < _sQuaternion::fEpsilon) {
        return from * (1 - t) + goal * t;
    }
    const float arc = _sMath::acos(cosine);
    const float sine = std::sin(arc);
    return from * (std::sin((1 - t) * arc) / sine) + goal * (std::sin(t * arc) / sine);
}

} // namespace _sSerial
