#pragma once

#include "engine/math/scalar.h"

/// The three units of angle. Trigonometry takes radians, data holds degrees, and headings are
/// "angles": integers of 65536 units per turn, of which any value is valid.
namespace _sMath {

inline constexpr int32_t kFullTurn = 0x10000;
inline constexpr int32_t kHalfTurn = 0x8000;
inline constexpr int32_t kQuarterTurn = 0x4000;

inline constexpr float kRadiansPerAngle = 9.58738019e-5f;
inline constexpr float kAnglesPerRadian = 10430.378f;
inline constexpr float kAnglesPerDegree = 182.04445f;
inline constexpr float kDegreesPerAngle = 360.0f / kFullTurn;
inline constexpr float kRadiansPerDegree = 0.0174532924f;
inline constexpr float kDegreesPerRadian = 57.2957802f;

constexpr float degreesToRadians(float degrees) {
    return degrees * kRadiansPerDegree;
}
constexpr float radiansToDegrees(float radians) {
    return radians * kDegreesPerRadian;
}

// None of these wraps; those that give an angle truncate toward zero.
constexpr float angleToRadians(int32_t angle) {
    return static_cast<float>(angle) * kRadiansPerAngle;
}
constexpr float angleToDegrees(int32_t angle) {
    return static_cast<float>(angle) * kDegreesPerAngle;
}
constexpr int32_t radiansToAngle(float radians) {
    return toInt(radians * kAnglesPerRadian);
}
constexpr int32_t degreesToAngle(float degrees) {
    return toInt(degrees * kAnglesPerDegree);
}

/// The same direction in [-32768, 32767].
constexpr int32_t wrapAngle(int32_t angle) {
    return static_cast<int16_t>(angle);
}

/// The shortest turn that leads from one angle to another, in [-32768, 32767].
constexpr int32_t turnBetween(int32_t from, int32_t to) {
    return static_cast<int16_t>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from));
}

/// The same direction in [-pi, pi].
inline float wrapRadians(float radians) {
    return std::remainder(radians, PI2);
}

inline float sinAngle(int32_t angle) {
    return std::sin(angleToRadians(angle));
}
inline float cosAngle(int32_t angle) {
    return std::cos(angleToRadians(angle));
}
inline int32_t atan2Angle(float y, float x) {
    return radiansToAngle(atan2(y, x));
}

} // namespace _sMath
