#pragma once

#include "engine/math/vector4.h"

namespace _sSerial {

/// An affine transform: a 4 x 4 matrix whose last row, (0, 0, 0, 1), is not stored.
///
/// It acts on column vectors, so the first three columns are the axes of the frame that it places,
/// the fourth is its position, and `a * b` applies b first. Rotations are right-handed and in
/// radians. Starts as `unit`.
struct _sMatrix34 {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}; ///< [row][column]

    constexpr _sMatrix34() = default;
    constexpr _sMatrix34(const _sVector4d& row0, const _sVector4d& row1, const _sVector4d& row2)
        : m{{row0.x, row0.y, row0.z, row0.w},
            {row1.x, row1.y, row1.z, row1.w},
            {row2.x, row2.y, row2.z, row2.w}} {}

    static constexpr _sMatrix34 fromAxes(const _sVector3d& x, const _sVector3d& y,
                                         const _sVector3d& z, const _sVector3d& position = {}) {
        return {
            {x.x, y.x, z.x, position.x}, {x.y, y.y, z.y, position.y}, {x.z, y.z, z.z, position.z}};
    }
    static constexpr _sMatrix34 fromTranslation(const _sVector3d& t) {
        return {{1, 0, 0, t.x}, {0, 1, 0, t.y}, {0, 0, 1, t.z}};
    }
    static constexpr _sMatrix34 fromScale(const _sVector3d& s) {
        return {{s.x, 0, 0, 0}, {0, s.y, 0, 0}, {0, 0, s.z, 0}};
    }
    static constexpr _sMatrix34 fromScale(float s) { return fromScale({s, s, s}); }

    static _sMatrix34 rotationX(float radians);
    static _sMatrix34 rotationY(float radians);
    static _sMatrix34 rotationZ(float radians);
    /// Ry(y) * Rx(x) * Rz(z): roll, then pitch, then yaw.
    static _sMatrix34 rotationYXZ(const _sVector3d& radians);
    /// Rz(z) * Ry(y) * Rx(x): about x first.
    static _sMatrix34 rotationZYX(const _sVector3d& radians);
    /// The axis must have length 1.
    static _sMatrix34 rotationAxis(const _sVector3d& axis, float radians);
    /// The quaternion is taken as it is, not normalised.
    static _sMatrix34 fromQuaternion(const _sQuaternion& q);
    /// Scales, then rotates, then translates.
    static _sMatrix34 compose(const _sVector3d& translation, const _sQuaternion& rotation,
                              const _sVector3d& scale);
    /// The rotation whose z axis points along `forward` and whose y axis is nearest to `up`.
    static _sMatrix34 facing(const _sVector3d& forward, const _sVector3d& up = _sVector3d::unitPY);
    /// The view matrix of an eye that looks down its negative z axis at `target`.
    static _sMatrix34 lookAt(const _sVector3d& eye, const _sVector3d& target, const _sVector3d& up);

    constexpr float& operator()(int row, int column) { return m[row][column]; }
    constexpr float operator()(int row, int column) const { return m[row][column]; }
    /// The twelve elements, row by row.
    float* data() { return m[0]; }
    const float* data() const { return m[0]; }

    constexpr _sVector4d row(int r) const { return {m[r][0], m[r][1], m[r][2], m[r][3]}; }
    constexpr _sVector3d column(int c) const { return {m[0][c], m[1][c], m[2][c]}; }
    constexpr void setColumn(int c, const _sVector3d& v) {
        m[0][c] = v.x;
        m[1][c] = v.y;
        m[2][c] = v.z;
    }

    constexpr _sVector3d axisX() const { return column(0); }
    constexpr _sVector3d axisY() const { return column(1); }
    constexpr _sVector3d axisZ() const { return column(2); }
    constexpr _sVector3d translation() const { return column(3); }
    constexpr void setTranslation(const _sVector3d& position) { setColumn(3, position); }

    /// The same axes at another position.
    constexpr _sMatrix34 withTranslation(const _sVector3d& position) const {
        return fromAxes(axisX(), axisY(), axisZ(), position);
    }
    /// The same axes, scale included, at the origin.
    constexpr _sMatrix34 rotationPart() const { return withTranslation({}); }
    /// Each axis stretched by its factor; the position stays.
    constexpr _sMatrix34 scaled(const _sVector3d& s) const {
        return fromAxes(axisX() * s.x, axisY() * s.y, axisZ() * s.z, translation());
    }
    /// The lengths of the three axes.
    _sVector3d scale() const;
    /// The mean of those lengths.
    float meanScale() const { return (axisX().length() + axisY().length() + axisZ().length()) / 3; }
    /// Each axis at length 1; the position stays.
    _sMatrix34 withoutScale() const;

    constexpr _sVector3d transformDirection(const _sVector3d& v) const {
        return {dot(row(0).xyz(), v), dot(row(1).xyz(), v), dot(row(2).xyz(), v)};
    }
    constexpr _sVector3d transformPoint(const _sVector3d& p) const {
        return transformDirection(p) + translation();
    }
    /// Undoes `transformDirection` of a matrix that has no scale.
    constexpr _sVector3d inverseRotate(const _sVector3d& v) const {
        return {dot(axisX(), v), dot(axisY(), v), dot(axisZ(), v)};
    }

    constexpr _sMatrix34 operator*(const _sMatrix34& b) const {
        return {b.premultiply(row(0)), b.premultiply(row(1)), b.premultiply(row(2))};
    }
    constexpr _sMatrix34& operator*=(const _sMatrix34& b) { return *this = *this * b; }
    /// this = a * b; either operand may be this.
    constexpr _sMatrix34& setMul(const _sMatrix34& a, const _sMatrix34& b) { return *this = a * b; }
    /// The row vector `r` times this matrix.
    constexpr _sVector4d premultiply(const _sVector4d& r) const {
        return row(0) * r.x + row(1) * r.y + row(2) * r.z + _sVector4d(0, 0, 0, r.w);
    }

    constexpr float determinant() const { return dot(axisX(), cross(axisY(), axisZ())); }
    /// The inverse of any affine transform; `unit` when the determinant is 0.
    _sMatrix34 inverse() const;
    /// The renderer's inverse: a transform that mirrors or (nearly) flattens counts as one that
    /// only translates.
    _sMatrix34 inverseUnmirrored() const {
        return determinant() > _sMath::EPSILON ? inverse() : fromTranslation(-translation());
    }
    /// The inverse of a transform that only rotates and translates, by transposition.
    constexpr _sMatrix34 inverseRigid() const {
        const _sVector3d back = -inverseRotate(translation());
        return {{axisX(), back.x}, {axisY(), back.y}, {axisZ(), back.z}};
    }

    bool operator==(const _sMatrix34&) const = default;

    static const _sMatrix34 zero, unit;
};

static_assert(sizeof(_sMatrix34) == 48);

inline constexpr _sMatrix34 _sMatrix34::zero{_sVector4d::zero, _sVector4d::zero, _sVector4d::zero};
inline constexpr _sMatrix34 _sMatrix34::unit{};

} // namespace _sSerial
