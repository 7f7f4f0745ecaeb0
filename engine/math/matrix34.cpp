/*
 * Builds rotations and frames and takes affine transforms apart or inverts them. Columns are the
 * axes of the frame, so the builders either write the rows out or pass finished axes to fromAxes.
 * Degenerate axes and a zero determinant have fixed fallbacks instead of dividing by zero.
 */
#include "engine/math/matrix34.h"

#include "engine/math/quaternion.h"

namespace _sSerial {

// A quarter turn takes +y to +z; likewise rotationY takes +z to +x and rotationZ takes +x to +y.
_sMatrix34 _sMatrix34::rotationX(float radians) {
    const float s = std::sin(radians);
    const float c = std::cos(radians);
    return {{1, 0, 0, 0}, {0, c, -s, 0}, {0, s, c, 0}};
}

_sMatrix34 _sMatrix34::rotationY(float radians) {
    const float s = std::sin(radians);
    const float c = std::cos(radians);
    return {{c, 0, s, 0}, {0, 1, 0, 0}, {-s, 0, c, 0}};
}

_sMatrix34 _sMatrix34::rotationZ(float radians) {
    const float s = std::sin(radians);
    const float c = std::cos(radians);
    return {{c, -s, 0, 0}, {s, c, 0, 0}, {0, 0, 1, 0}};
}

_sMatrix34 _sMatrix34::rotationYXZ(const _sVector3d& radians) {
    return rotationY(radians.y) * rotationX(radians.x) * rotationZ(radians.z);
}

_sMatrix34 _sMatrix34::rotationZYX(const _sVector3d& radians) {
    return rotationZ(radians.z) * rotationY(radians.y) * rotationX(radians.x);
}

// Sums three parts: the cosine on the diagonal, (1 - cosine) times the products of the axis
// components, and the sine terms that swap sign across the diagonal.
_sMatrix34 _sMatrix34::rotationAxis(const _sVector3d& axis, float radians) {
    const float c = std::cos(radians);
    const _sVector3d s = axis * std::sin(radians);
    const _sVector3d t = axis * (1 - c);
    return {{t.x * axis.x + c, t.x * axis.y - s.z, t.x * axis.z + s.y, 0},
            {t.y * axis.x + s.z, t.y * axis.y + c, t.y * axis.z - s.x, 0},
            {t.z * axis.x - s.y, t.z * axis.y + s.x, t.z * axis.z + c, 0}};
}

// Every term is a product of two components, so q and -q give the same matrix.
_sMatrix34 _sMatrix34::fromQuaternion(const _sQuaternion& q) {
    const auto [x, y, z, w] = q;
    return {{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y), 0},
            {2 * (x * y + w * z), 1 - 2 * (z * z + x * x), 2 * (y * z - w * x), 0},
            {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y), 0}};
}

_sMatrix34 _sMatrix34::compose(const _sVector3d& translation, const _sQuaternion& rotation,
                               const _sVector3d& scale) {
    return fromQuaternion(rotation).scaled(scale).withTranslation(translation);
}

// `z` and `x` are perpendicular unit vectors, so their cross product needs no normalising. A zero
// `forward` falls back to +z, and an `up` parallel to it to some perpendicular.
_sMatrix34 _sMatrix34::facing(const _sVector3d& forward, const _sVector3d& up) {
    const _sVector3d z = forward.normalized(_sVector3d::unitPZ);
    const _sVector3d x = cross(up, z).normalized(z.anyPerpendicular());
    return fromAxes(x, cross(z, x), z);
}

_sMatrix34 _sMatrix34::lookAt(const _sVector3d& eye, const _sVector3d& target,
                              const _sVector3d& up) {
    // Since the eye looks down -z, the z axis runs from target to eye. The frame has no scale,
    // which inverseRigid requires. An eye at (0, 0, 5) sees the origin at (0, 0, -5).
    return facing(eye - target, up).withTranslation(eye).inverseRigid();
}

// Lengths are never negative, so mirroring does not show here.
_sVector3d _sMatrix34::scale() const {
    return {axisX().length(), axisY().length(), axisZ().length()};
}

_sMatrix34 _sMatrix34::withoutScale() const {
    return fromAxes(axisX().normalized(_sVector3d::unitPX), axisY().normalized(_sVector3d::unitPY),
                    axisZ().normalized(_sVector3d::unitPZ), translation());
}

_sMatrix34 _sMatrix34::inverse() const {
    const float det = determinant();
    if (det == 0) {
        return unit;
    }
    // Each row is perpendicular to the two other axes and gives 1 with its own. Scale 2 with
    // position (6, 0, 0) yields 0.5 and -3 in the first row, taking 8 back to 1.
    const _sVector3d row0 = cross(axisY(), axisZ()) / det;
    const _sVector3d row1 = cross(axisZ(), axisX()) / det;
    const _sVector3d row2 = cross(axisX(), axisY()) / det;
    const _sVector3d t = translation();
    return {{row0, -dot(row0, t)}, {row1, -dot(row1, t)}, {row2, -dot(row2, t)}};
}

} // namespace _sSerial
