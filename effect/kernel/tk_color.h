#pragma once

#include "engine/math/color.h"

/// The effect library's colour, nominally 0 to 1 per channel. Starts as opaque white.
struct TkColorReal {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr TkColorReal fromVector(const _sVector4d& v) { return {v.x, v.y, v.z, v.w}; }
    constexpr _sVector4d toVector() const { return {r, g, b, a}; }

    constexpr TkColorReal operator+(const TkColorReal& c) const {
        return {r + c.r, g + c.g, b + c.b, a + c.a};
    }
    constexpr TkColorReal operator-(const TkColorReal& c) const {
        return {r - c.r, g - c.g, b - c.b, a - c.a};
    }
    constexpr TkColorReal operator*(const TkColorReal& c) const {
        return {r * c.r, g * c.g, b * c.b, a * c.a};
    }
    constexpr TkColorReal operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const TkColorReal&) const = default;

    /// Each channel limited to [low, high].
    constexpr TkColorReal limited(float low, float high) const {
        const auto limit = [=](float v) { return v > high ? high : (v < low ? low : v); };
        return {limit(r), limit(g), limit(b), limit(a)};
    }

    /// Each channel times 255, truncated and limited to a byte.
    constexpr _sColor8 toClampedBytes() const { return _sColor8::fromVector(toVector()); }

    /// Each channel times 255, truncated, of which the low byte is kept: 1.2 gives 50.
    constexpr _sColor8 toWrappedBytes() const {
        const auto wrap = [](float v) { return static_cast<uint8_t>(_sMath::toInt(v * 255)); };
        return {wrap(r), wrap(g), wrap(b), wrap(a)};
    }
};
