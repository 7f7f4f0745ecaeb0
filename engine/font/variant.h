#pragma once

#include <cstdint>

namespace _sFontDef {

enum VariantTypeID : int32_t {
    kTYPE_SIGNED_INTEGER,
    kTYPE_UNSIGNED_INTEGER,
    kTYPE_FLOAT,
    kTYPE_STRING,
    kTYPE_MAX,
};

/// A value for a text box's `$[index]` escape. It does not own its text.
struct Variant {
    union Value {
        const char* string = nullptr; ///< In the encoding that is current when it is drawn.
        int32_t signedInteger;
        uint32_t unsignedInteger;
        float real;
    };

    constexpr Variant() : Variant(int32_t{0}) {}
    constexpr Variant(int32_t number) : value{.signedInteger = number} {}
    constexpr Variant(uint32_t number)
        : type(kTYPE_UNSIGNED_INTEGER), value{.unsignedInteger = number} {}
    constexpr Variant(float number) : type(kTYPE_FLOAT), value{.real = number} {}
    constexpr Variant(const char* text) : type(kTYPE_STRING), value{.string = text} {}

    VariantTypeID type = kTYPE_SIGNED_INTEGER; ///< Which member of `value` holds.
    Value value;
};

} // namespace _sFontDef

using TextValue = _sFontDef::Variant;
