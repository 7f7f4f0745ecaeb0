#pragma once

#include "content/kit/require.h"
#include "engine/math/color.h"
#include "engine/math/matrix34.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

// The modelling kit's words. Models are 10 units to the metre, stand on y = 0 and face +z, so
// their left side is +x. The kit takes its angles in degrees.

namespace kit {

using Vec2 = _sSerial::_sVector2d;
using Vec3 = _sSerial::_sVector3d;
using Matrix = _sSerial::_sMatrix34;
using Color = _sSerial::_sColor8;

constexpr float radians(float degrees) {
    return degrees * (_sMath::PI / 180);
}

/// `degrees` is (pitch, yaw, roll): right-handed turns about x, y and z, roll first and yaw last.
/// For something that faces +z, they dip its nose, turn it to its left and lift its left side.
inline Matrix rotation(const Vec3& degrees) {
    return Matrix::rotationYXZ(degrees * radians(1));
}

/// The same point on the other side of the body.
constexpr Vec3 mirrorX(const Vec3& v) {
    return {-v.x, v.y, v.z};
}

/// The point of a level circle round the origin: on +z at 0 turns, on +x at a quarter.
inline Vec3 onCircle(float turns, float radius = 1) {
    return {radius * std::sin(turns * _sMath::PI2), 0, radius * std::cos(turns * _sMath::PI2)};
}

/// `index` / `count` as a fraction.
constexpr float share(int index, int count) {
    return count == 0 ? 0 : float(index) / float(count);
}

/// 0 up to `from`, 1 from `to` on, and an S-curve between.
constexpr float ease(float value, float from = 0, float to = 1) {
    const float t = _sMath::clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// Rises from 0 at `from` to 1 at `peak` and is 0 again at `to`.
constexpr float pulse(float value, float from, float peak, float to) {
    return ease(value, from, peak) - ease(value, peak, to);
}

/// A sine with a period of 1.
inline float swing(float turns) {
    return std::sin(turns * _sMath::PI2);
}

} // namespace kit
