#pragma once

#include "engine/math/scalar.h"

#include <cstdint>
#include <type_traits>

namespace oxa {

/// The 16-bit code of 1.0; its negative is that of -1.0.
inline constexpr float kUnitCode = 32767.0f;

/// Truncates toward zero and keeps the low bits. NaN and what exceeds 32 bits give 0.
template <class Integer>
Integer wrapTo(float value) {
    constexpr float kLimit = 2147483648.0f;
    return std::fabs(value) < kLimit ? static_cast<Integer>(_sMath::toInt(value)) : Integer{0};
}

/// The value as a key or sample stores it: a `float` as it is, an `int16_t` as a code.
template <class Stored>
Stored encode(float value) {
    if constexpr (std::is_same_v<Stored, float>)
        return value;
    else
        return wrapTo<Stored>(value * kUnitCode);
}

/// The value that a stored key or sample stands for. `encode` gives every code back exactly.
constexpr float decode(int16_t code) {
    return static_cast<float>(code) / kUnitCode;
}

constexpr float decode(float value) {
    return value;
}

} // namespace oxa
