/*
 * Holds a colour in four bytes and converts it to and from a packed word and a vector of levels.
 * Memory order is blue first, while constructor arguments and vectors put red first, so the two
 * must not be mixed up.
 */
#pragma once

#include "engine/math/vector4.h"

namespace _sSerial {

/// A colour of four bytes, which read as the little-endian word 0xAARRGGBB. Starts as `zero`.
struct _sColor8 {
    // The order of declaration is the order in memory. FixFont reads GL_BGRA texels straight into
    // arrays of this type, so moving a member would swap channels there.
    uint8_t b = 0, g = 0, r = 0, a = 0;

    constexpr _sColor8() = default;
    constexpr _sColor8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : b(b), g(g), r(r), a(a) {}
    // For example, 0x80FF4000 gives alpha 128, red 255, green 64 and blue 0.
    constexpr explicit _sColor8(uint32_t argb)
        : b(static_cast<uint8_t>(argb)), g(static_cast<uint8_t>(argb >> 8)),
          r(static_cast<uint8_t>(argb >> 16)), a(static_cast<uint8_t>(argb >> 24)) {}

    /// From (red, green, blue, alpha), each limited to [0, 1], times 255 and truncated.
    static constexpr _sColor8 fromVector(const _sVector4d& rgba) {
        return {toChannel(rgba.x), toChannel(rgba.y), toChannel(rgba.z), toChannel(rgba.w)};
    }

    static constexpr uint8_t toChannel(float level) {
        // Truncation means that 0.5, which is 127.5, becomes 127, and that 0.999 becomes 254.
        return static_cast<uint8_t>(_sMath::toInt(_sMath::clamp01(level) * 255));
    }

    static constexpr float toLevel(uint8_t channel) { return static_cast<float>(channel) / 255; }

    constexpr uint32_t argb() const {
        // Widened first, because a byte would be promoted to int, and 255 shifted by 24 does not
        // fit in one.
        return uint32_t{a} << 24 | uint32_t{r} << 16 | uint32_t{g} << 8 | uint32_t{b};
    }

    /// (red, green, blue, alpha), each in [0, 1].
    constexpr _sVector4d toVector() const {
        return {toLevel(r), toLevel(g), toLevel(b), toLevel(a)};
    }

    constexpr _sColor8 withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }

    bool operator==(const _sColor8&) const = default;

    // Only declared here, since the type is incomplete inside its own definition; the values
    // follow below.
    static const _sColor8 zero, one, half;
    static const _sColor8 black, white, red, green, blue, yellow, skyblue, cyan, purple, magenta;
};

static_assert(sizeof(_sColor8) == 4);

// Alpha is 0 here, so this differs from `black`, which is opaque.
inline constexpr _sColor8 _sColor8::zero{0x00000000u};
inline constexpr _sColor8 _sColor8::one{0xFFFFFFFFu};
inline constexpr _sColor8 _sColor8::half{0x80808080u};
inline constexpr _sColor8 _sColor8::black{0xFF000000u};
inline constexpr _sColor8 _sColor8::white{0xFFFFFFFFu};
inline constexpr _sColor8 _sColor8::red{0xFFFF0000u};
inline constexpr _sColor8 _sColor8::green{0xFF00FF00u};
inline constexpr _sColor8 _sColor8::blue{0xFF0000FFu};
inline constexpr _sColor8 _sColor8::yellow{0xFFFFFF00u};
inline constexpr _sColor8 _sColor8::skyblue{0xFF00FFFFu};
inline constexpr _sColor8 _sColor8::cyan{0xFF00FFFFu};
inline constexpr _sColor8 _sColor8::purple{0xFFFF00FFu};
inline constexpr _sColor8 _sColor8::magenta{0xFFFF00FFu};

} // namespace _sSerial
