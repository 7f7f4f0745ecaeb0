/*
 * Extends the vector arithmetic to four components, with w treated like the other three
 * throughout. The compound operators go through the binary ones, and `length` through
 * `lengthSquared`. A `_sVector3d` enters through the constructor that takes a separate w and comes
 * back out through `xyz`.
 */
#pragma once

#include "engine/math/fwd.h"
#include "engine/math/scalar.h"
#include "engine/math/vector3.h"
#include "engine/math/vector_struct.h"

namespace _sSerial {

/// A homogeneous point, a shader constant, or a colour as (red, green, blue, alpha). Starts as
/// zero.
struct _sVector4d : _sVectorStruct4d {
    constexpr _sVector4d() : _sVectorStruct4d{} {}
    constexpr _sVector4d(float x, float y, float z, float w) : _sVectorStruct4d{x, y, z, w} {}
    constexpr _sVector4d(const _sVectorStruct4d& components) : _sVectorStruct4d(components) {}
    // By the usual homogeneous convention, w is 1 for a point, which translation moves, and 0 for
    // a direction, which it doesn't.
    constexpr _sVector4d(const _sVector3d& v, float w) : _sVectorStruct4d{v.x, v.y, v.z, w} {}

    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
    constexpr _sVector3d xyz() const { return {x, y, z}; }

    // There is no range check: a negative index gives y, and one above 2 gives w.
    constexpr float& operator[](int i) { return i < 2 ? (i == 0 ? x : y) : (i == 2 ? z : w); }
    constexpr float operator[](int i) const { return i < 2 ? (i == 0 ? x : y) : (i == 2 ? z : w); }

    constexpr _sVector4d operator-() const { return {-x, -y, -z, -w}; }
    constexpr _sVector4d operator+(const _sVector4d& v) const {
        return {x + v.x, y + v.y, z + v.z, w + v.w};
    }
    constexpr _sVector4d operator-(const _sVector4d& v) const {
        return {x - v.x, y - v.y, z - v.z, w - v.w};
    }
    constexpr _sVector4d operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr _sVector4d operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr _sVector4d& operator+=(const _sVector4d& v) { return *this = *this + v; }
    constexpr _sVector4d& operator-=(const _sVector4d& v) { return *this = *this - v; }
    constexpr _sVector4d& operator*=(float s) { return *this = *this * s; }
    constexpr _sVector4d& operator/=(float s) { return *this = *this / s; }
    // Exact comparison of all four components, without a tolerance.
    bool operator==(const _sVector4d&) const = default;

    // Counts w as well, so the point (0, 3, 4, 1) gives 26, not 25.
    constexpr float lengthSquared() const { return x * x + y * y + z * z + w * w; }
    float length() const { return std::sqrt(lengthSquared()); }

    static const _sVector4d zero, one, half;
    static const _sVector4d unitPX, unitNX, unitPY, unitNY, unitPZ, unitNZ, unitPW, unitNW;
};

// Four packed floats, with no room for a further member or a virtual function.
static_assert(sizeof(_sVector4d) == 16);

// Defined after the class, once the type is complete; `inline` lets every source file that
// includes the header share one definition.
inline constexpr _sVector4d _sVector4d::zero{0, 0, 0, 0};
inline constexpr _sVector4d _sVector4d::one{1, 1, 1, 1};
inline constexpr _sVector4d _sVector4d::half{0.5f, 0.5f, 0.5f, 0.5f};
inline constexpr _sVector4d _sVector4d::unitPX{1, 0, 0, 0};
inline constexpr _sVector4d _sVector4d::unitNX{-1, 0, 0, 0};
inline constexpr _sVector4d _sVector4d::unitPY{0, 1, 0, 0};
inline constexpr _sVector4d _sVector4d::unitNY{0, -1, 0, 0};
inline constexpr _sVector4d _sVector4d::unitPZ{0, 0, 1, 0};
inline constexpr _sVector4d _sVector4d::unitNZ{0, 0, -1, 0};
inline constexpr _sVector4d _sVector4d::unitPW{0, 0, 0, 1};
inline constexpr _sVector4d _sVector4d::unitNW{0, 0, 0, -1};

constexpr _sVector4d operator*(float s, const _sVector4d& v) {
    return v * s;
}

// Includes the product of the w components; take `xyz` of both sides for the purely spatial
// result.
constexpr float dot(const _sVector4d& a, const _sVector4d& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// Component by component.
constexpr _sVector4d multiply(const _sVector4d& a, const _sVector4d& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}

} // namespace _sSerial
