#pragma once

#include "foundation/math/trigonometry.h"

#include <cmath>
#include <cstdint>
#include <limits>

/// Constants and operations on single floats.
namespace _sMath {

inline constexpr float PI = 3.14159274f;
inline constexpr float PI2 = 6.28318548f; ///< A full turn.
inline constexpr float EPSILON = 1.1920929e-7f;
inline constexpr float kHalfPi = PI / 2;

// The arc functions and the tangent, for floats and doubles, that answer the same bits in every
// build. The game never calls the C library's, which differ between the 64-bit and 32-bit builds.
using kiv::trig::acos;
using kiv::trig::asin;
using kiv::trig::atan;
using kiv::trig::atan2;
using kiv::trig::tan;

/// Truncates toward zero. Values beyond the range give its nearest end, and NaN gives 0.
/// Every conversion of a float to an integer goes through here: a plain cast is undefined for both.
constexpr int32_t toInt(double value) {
    constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
    if (value > kLowest && value < kHighest) {
        return static_cast<int32_t>(value);
    }
    if (value > 0) {
        return kHighest;
    }
    return value < 0 ? kLowest : 0;
}

constexpr float square(float value) {
    return value * value;
}

/// Limits a value to [0, 1]. NaN stays NaN.
constexpr float clamp01(float value) {
    if (value >= 1) {
        return 1;
    }
    return value < 0 ? 0 : value;
}

/// `from` at t = 0 and `to` at t = 1, for floats and vectors; t is not limited.
template <class T>
constexpr T lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Moves `value` toward `goal` by at most `step`, without passing it.
constexpr float approach(float value, float goal, float step) {
    if (value < goal) {
        return value + step < goal ? value + step : goal;
    }
    return value - step > goal ? value - step : goal;
}

/// Arc cosine that forgives a cosine which rounding has pushed beyond [-1, 1].
inline float acosClamped(float cosine) {
    return acos(cosine > 1 ? 1 : (cosine < -1 ? -1 : cosine));
}

/// Arc sine that forgives a sine which rounding has pushed beyond [-1, 1].
inline float asinClamped(float sine) {
    return asin(sine > 1 ? 1 : (sine < -1 ? -1 : sine));
}

} // namespace _sMath
