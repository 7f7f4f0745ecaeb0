/*
 * Gives the plain two-float `_sVectorStruct2d` its arithmetic, named constants and products. The
 * operators return new values, and the compound assignments are built on them, so a vector may
 * safely be its own operand. Lengths and distances go through `lengthSquared`.
 */
#pragma once

#include "engine/math/fwd.h"
#include "engine/math/scalar.h"
#include "engine/math/vector_struct.h"

namespace _sSerial {

/// A point on the screen or in a texture. Starts as zero.
struct _sVector2d : _sVectorStruct2d {
    constexpr _sVector2d() : _sVectorStruct2d{} {}
    constexpr _sVector2d(float x, float y) : _sVectorStruct2d{x, y} {}
    // Not explicit, so a plain struct converts wherever a vector is expected.
    constexpr _sVector2d(const _sVectorStruct2d& components) : _sVectorStruct2d(components) {}

    // The index is not checked: anything but 0 means y.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    constexpr _sVector2d operator-() const { return {-x, -y}; }
    constexpr _sVector2d operator+(const _sVector2d& v) const { return {x + v.x, y + v.y}; }
    constexpr _sVector2d operator-(const _sVector2d& v) const { return {x - v.x, y - v.y}; }
    constexpr _sVector2d operator*(float s) const { return {x * s, y * s}; }
    // Dividing by 0 gives infinities or NaN.
    constexpr _sVector2d operator/(float s) const { return {x / s, y / s}; }
    constexpr _sVector2d& operator+=(const _sVector2d& v) { return *this = *this + v; }
    constexpr _sVector2d& operator-=(const _sVector2d& v) { return *this = *this - v; }
    constexpr _sVector2d& operator*=(float s) { return *this = *this * s; }
    constexpr _sVector2d& operator/=(float s) { return *this = *this / s; }
    bool operator==(const _sVector2d&) const = default;

    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }

    /// The same direction at length 1, or `fallback` when the squared length is at most EPSILON.
    _sVector2d normalized(const _sVector2d& fallback = unitPY) const {
        // The limit applies to the square, so lengths up to about 0.000345 give `fallback`, which
        // is returned as it is, without being normalized. (3, 4) has the square 25 and becomes
        // (0.6, 0.8).
        const float squared = lengthSquared();
        return squared > _sMath::EPSILON ? *this * (1 / std::sqrt(squared)) : fallback;
    }

    // Only declared here, because the type is incomplete until its closing brace; the definitions
    // follow below.
    static const _sVector2d zero, one, half;
    static const _sVector2d unitPX, unitNX, unitPY, unitNY;
};

// Fails if a field or virtual function is added.
static_assert(sizeof(_sVector2d) == 8);

inline constexpr _sVector2d _sVector2d::zero{0, 0};
inline constexpr _sVector2d _sVector2d::one{1, 1};
inline constexpr _sVector2d _sVector2d::half{0.5f, 0.5f};
inline constexpr _sVector2d _sVector2d::unitPX{1, 0};
inline constexpr _sVector2d _sVector2d::unitNX{-1, 0};
inline constexpr _sVector2d _sVector2d::unitPY{0, 1};
inline constexpr _sVector2d _sVector2d::unitNY{0, -1};

constexpr _sVector2d operator*(float s, const _sVector2d& v) {
    return v * s;
}

// 0 for perpendicular vectors, negative when they point more than a quarter turn apart.
constexpr float dot(const _sVector2d& a, const _sVector2d& b) {
    return a.x * b.x + a.y * b.y;
}

/// Component by component.
constexpr _sVector2d multiply(const _sVector2d& a, const _sVector2d& b) {
    return {a.x * b.x, a.y * b.y};
}

/// Positive when b lies counter-clockwise of a.
constexpr float cross(const _sVector2d& a, const _sVector2d& b) {
    // The order matters: `unitPX` with `unitPY` gives 1, and swapped gives -1.
    return a.x * b.y - a.y * b.x;
}

// Enough for comparing distances, without a square root.
constexpr float distanceSquared(const _sVector2d& a, const _sVector2d& b) {
    return (a - b).lengthSquared();
}

inline float distance(const _sVector2d& a, const _sVector2d& b) {
    return (a - b).length();
}

} // namespace _sSerial
