#pragma once

#include "engine/math/vector3.h"

namespace _sSerial {

/// A rotation, with the scalar part last. Starts as `unit`, which turns nothing.
struct _sQuaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr _sQuaternion() = default;
    constexpr _sQuaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// A right-handed turn about a unit axis.
    static _sQuaternion fromAxisAngle(const _sVector3d& axis, float radians);
    /// The rotation of a matrix that has no scale.
    static _sQuaternion fromMatrix(const _sMatrix34& matrix);
    /// The shortest turn from one unit vector to another; some half turn when they are opposite.
    static _sQuaternion fromArc(const _sVector3d& from, const _sVector3d& to);

    constexpr _sQuaternion operator-() const { return {-x, -y, -z, -w}; }
    constexpr _sQuaternion operator+(const _sQuaternion& q) const {
        return {x + q.x, y + q.y, z + q.z, w + q.w};
    }
    constexpr _sQuaternion operator-(const _sQuaternion& q) const {
        return {x - q.x, y - q.y, z - q.z, w - q.w};
    }
    constexpr _sQuaternion operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr _sQuaternion operator/(float s) const { return {x / s, y / s, z / s, w / s}; }

    /// Turns by `q` first and then by this, as the product of their matrices does.
    constexpr _sQuaternion operator*(const _sQuaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }

    bool operator==(const _sQuaternion&) const = default;

    /// The opposite turn.
    constexpr _sQuaternion conjugate() const { return {-x, -y, -z, w}; }

    constexpr float lengthSquared() const { return x * x + y * y + z * z + w * w; }
    float length() const { return std::sqrt(lengthSquared()); }

    /// At length 1, or `unit` when the squared length is at most `fEpsilon`.
    _sQuaternion normalized() const;

    constexpr _sVector3d rotate(const _sVector3d& v) const {
        const _sVector3d axis(x, y, z);
        const _sVector3d twice = cross(axis, v) * 2;
        return v + twice * w + cross(axis, twice);
    }

    static const _sQuaternion unit;
    /// Rotations whose dot product is this close to 1 are interpolated linearly.
    static constexpr float fEpsilon = _sMath::EPSILON;
};

static_assert(sizeof(_sQuaternion) == 16);

inline constexpr _sQuaternion _sQuaternion::unit{0, 0, 0, 1};

constexpr _sQuaternion operator*(float s, const _sQuaternion& q) {
    return q * s;
}

constexpr float dot(const _sQuaternion& a, const _sQuaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// Spherical interpolation along the shorter arc: `from` at t = 0, `to` or its negative at t = 1.
_sQuaternion slerp(const _sQuaternion& from, const _sQuaternion& to, float t);

} // namespace _sSerial
