/*
 * Gives the float vector its arithmetic, lengths and geometric helpers. The compound operators go
 * through the binary ones, `length` and both distance functions rest on `lengthSquared`, and
 * `angleBetween` combines `normalized` with `dot`. Everything returns a new value except the
 * compound operators and the writable `operator[]`.
 */
#pragma once

#include "engine/math/fwd.h"
#include "engine/math/scalar.h"
#include "engine/math/vector_struct.h"

namespace _sSerial {

/// A point or a direction. The world is right-handed, with y up. Starts as zero.
struct _sVector3d : _sVectorStruct3d {
    // The empty braces zero the components; the bare base would leave them unset.
    constexpr _sVector3d() : _sVectorStruct3d{} {}
    constexpr _sVector3d(float x, float y, float z) : _sVectorStruct3d{x, y, z} {}
    // Implicit on purpose of use: a bare structure from a record can go straight into the
    // arithmetic.
    constexpr _sVector3d(const _sVectorStruct3d& components) : _sVectorStruct3d(components) {}

    // There is no range check: any index other than 0 or 1 gives z.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr _sVector3d operator-() const { return {-x, -y, -z}; }
    constexpr _sVector3d operator+(const _sVector3d& v) const {
        return {x + v.x, y + v.y, z + v.z};
    }
    constexpr _sVector3d operator-(const _sVector3d& v) const {
        return {x - v.x, y - v.y, z - v.z};
    }
    constexpr _sVector3d operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr _sVector3d operator/(float s) const { return {x / s, y / s, z / s}; }
    // The whole sum is built before it is assigned, so `v` may be this same vector.
    constexpr _sVector3d& operator+=(const _sVector3d& v) { return *this = *this + v; }
    constexpr _sVector3d& operator-=(const _sVector3d& v) { return *this = *this - v; }
    constexpr _sVector3d& operator*=(float s) { return *this = *this * s; }
    constexpr _sVector3d& operator/=(float s) { return *this = *this / s; }
    // Compares exactly, with no tolerance; a NaN component makes a vector unequal even to itself.
    bool operator==(const _sVector3d&) const = default;

    constexpr float lengthSquared() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(lengthSquared()); }

    /// The same direction at length 1, or `fallback` when the squared length is at most EPSILON.
    _sVector3d normalized(const _sVector3d& fallback = unitPY) const {
        const float squared = lengthSquared();
        // (3, 0, 4) has the square 25, so it is scaled by 0.2 to (0.6, 0, 0.8). A NaN square fails
        // the test and also gives `fallback`.
        return squared > _sMath::EPSILON ? *this * (1 / std::sqrt(squared)) : fallback;
    }

    /// The part that lies in the ground plane.
    constexpr _sVector3d horizontal() const { return {x, 0, z}; }

    /// The same direction, no longer than `limit`.
    _sVector3d limited(float limit) const {
        const float current = length();
        // With a limit of 2, (3, 0, 4) has length 5 and is scaled by 0.4 to (1.2, 0, 1.6). For a
        // limit of zero or more, a zero vector never reaches the division.
        return current > limit ? *this * (limit / current) : *this;
    }

    /// Some unit vector at right angles to this one.
    _sVector3d anyPerpendicular() const;

    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow the class.
    static const _sVector3d zero, one, half;
    static const _sVector3d unitPX, unitNX, unitPY, unitNY, unitPZ, unitNZ;
};

// Three packed floats: stored data and arrays rely on there being no padding or virtual table.
static_assert(sizeof(_sVector3d) == 12);

inline constexpr _sVector3d _sVector3d::zero{0, 0, 0};
inline constexpr _sVector3d _sVector3d::one{1, 1, 1};
inline constexpr _sVector3d _sVector3d::half{0.5f, 0.5f, 0.5f};
inline constexpr _sVector3d _sVector3d::unitPX{1, 0, 0};
inline constexpr _sVector3d _sVector3d::unitNX{-1, 0, 0};
inline constexpr _sVector3d _sVector3d::unitPY{0, 1, 0};
inline constexpr _sVector3d _sVector3d::unitNY{0, -1, 0};
inline constexpr _sVector3d _sVector3d::unitPZ{0, 0, 1};
inline constexpr _sVector3d _sVector3d::unitNZ{0, 0, -1};

constexpr _sVector3d operator*(float s, const _sVector3d& v) {
    return v * s;
}

constexpr float dot(const _sVector3d& a, const _sVector3d& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// Component by component.
constexpr _sVector3d multiply(const _sVector3d& a, const _sVector3d& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// The order matters: `unitPX` with `unitPY` gives `unitPZ`, and swapping them gives `unitNZ`.
constexpr _sVector3d cross(const _sVector3d& a, const _sVector3d& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Needs no square root, which is enough for comparing distances.
constexpr float distanceSquared(const _sVector3d& a, const _sVector3d& b) {
    return (a - b).lengthSquared();
}

inline float distance(const _sVector3d& a, const _sVector3d& b) {
    return (a - b).length();
}

// On a tie, or when either component is NaN, the one from `a` stays.
constexpr _sVector3d componentMin(const _sVector3d& a, const _sVector3d& b) {
    return {b.x < a.x ? b.x : a.x, b.y < a.y ? b.y : a.y, b.z < a.z ? b.z : a.z};
}

constexpr _sVector3d componentMax(const _sVector3d& a, const _sVector3d& b) {
    return {b.x > a.x ? b.x : a.x, b.y > a.y ? b.y : a.y, b.z > a.z ? b.z : a.z};
}

/// `v` mirrored in the plane whose unit normal is given.
constexpr _sVector3d reflect(const _sVector3d& v, const _sVector3d& normal) {
    // (1, -1, 0) on the normal (0, 1, 0) has the dot product -1, so twice the normal is added: (1,
    // 1, 0).
    return v - normal * (2 * dot(v, normal));
}

/// Radians in [0, pi]. A zero vector counts as pointing up.
inline float angleBetween(const _sVector3d& a, const _sVector3d& b) {
    // Rounding can carry the dot product of two unit vectors just past 1, where a plain arc cosine
    // gives NaN.
    return _sMath::acosClamped(dot(a.normalized(), b.normalized()));
}

} // namespace _sSerial
