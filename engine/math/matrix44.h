#pragma once

#include "engine/math/matrix34.h"

namespace _sSerial {

/// A projective transform, with the conventions of `_sMatrix34`. Starts as `unit`.
struct _sMatrix44 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}; ///< [row][column]

    constexpr _sMatrix44() = default;
    constexpr _sMatrix44(const _sVector4d& row0, const _sVector4d& row1, const _sVector4d& row2,
                         const _sVector4d& row3)
        : m{{row0.x, row0.y, row0.z, row0.w},
            {row1.x, row1.y, row1.z, row1.w},
            {row2.x, row2.y, row2.z, row2.w},
            {row3.x, row3.y, row3.z, row3.w}} {}
    constexpr explicit _sMatrix44(const _sMatrix34& affine)
        : _sMatrix44(affine.row(0), affine.row(1), affine.row(2), _sVector4d::unitPW) {}

    constexpr float& operator()(int row, int column) { return m[row][column]; }
    constexpr float operator()(int row, int column) const { return m[row][column]; }
    /// The sixteen elements, row by row.
    float* data() { return m[0]; }
    const float* data() const { return m[0]; }

    constexpr _sVector4d row(int r) const { return {m[r][0], m[r][1], m[r][2], m[r][3]}; }
    constexpr _sVector4d column(int c) const { return {m[0][c], m[1][c], m[2][c], m[3][c]}; }
    constexpr _sVector3d translation() const { return column(3).xyz(); }
    /// The first three rows.
    constexpr _sMatrix34 affine() const { return {row(0), row(1), row(2)}; }
    constexpr _sMatrix44 transposed() const { return {column(0), column(1), column(2), column(3)}; }

    constexpr _sVector4d operator*(const _sVector4d& v) const {
        return column(0) * v.x + column(1) * v.y + column(2) * v.z + column(3) * v.w;
    }
    /// Transforms a point and divides it by its w, which is not checked.
    constexpr _sVector3d project(const _sVector3d& point) const {
        const _sVector4d clip = *this * _sVector4d(point, 1);
        return clip.xyz() / clip.w;
    }
    /// The row vector `r` times this matrix.
    constexpr _sVector4d premultiply(const _sVector4d& r) const {
        return row(0) * r.x + row(1) * r.y + row(2) * r.z + row(3) * r.w;
    }

    constexpr _sMatrix44 operator*(const _sMatrix44& b) const {
        return {b.premultiply(row(0)), b.premultiply(row(1)), b.premultiply(row(2)),
                b.premultiply(row(3))};
    }
    constexpr _sMatrix44 operator*(const _sMatrix34& b) const {
        return {b.premultiply(row(0)), b.premultiply(row(1)), b.premultiply(row(2)),
                b.premultiply(row(3))};
    }

    /// this = a * b; either operand may be this.
    constexpr _sMatrix44& setMul(const _sMatrix44& a, const _sMatrix44& b) { return *this = a * b; }
    constexpr _sMatrix44& setMul(const _sMatrix44& a, const _sMatrix34& b) { return *this = a * b; }
    constexpr _sMatrix44& setMul(const _sMatrix34& a, const _sMatrix34& b) {
        return *this = _sMatrix44(a * b);
    }

    /// The inverse, however small the determinant; `unit` when it is exactly 0.
    _sMatrix44 getInverse44() const;
    /// Writes the inverse; or writes `unit` and fails when the determinant is within EPSILON of 0.
    /// `out` may be this.
    bool getInverse44(_sMatrix44& out) const;
    /// this = what `source.getInverse44(out)` writes.
    _sMatrix44& setInverse44(const _sMatrix44& source);

    bool operator==(const _sMatrix44&) const = default;

    static const _sMatrix44 zero, unit;
};

static_assert(sizeof(_sMatrix44) == 64);

inline constexpr _sMatrix44 _sMatrix44::zero{_sVector4d::zero, _sVector4d::zero, _sVector4d::zero,
                                             _sVector4d::zero};
inline constexpr _sMatrix44 _sMatrix44::unit{};

} // namespace _sSerial

/// LU decomposition in place, with scaled partial pivoting. Rows stay where they are: position p of
/// the factors lies in row `index[p]`, for p from 0 to 3.
/// @return The determinant; 0 for a singular matrix or one in which no pivot can be found.
float _sLUDecomp(_sMatrix44& a, signed char* index);
