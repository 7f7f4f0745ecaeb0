#pragma once

// A type becomes a storable value through its two stream operators and one line, all in its own
// namespace:
//
//     peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator&, const Point&);
//     peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator&, Point&);
//     PELTRANO_PLAIN_VALUE(geo::Point);      // or: PELTRANO_VALUE(geo::Point, 12);
//
// A template writes the function that these macros define:
//
//     template <int N> constexpr peltrano::ValueType valueTypeOf(peltrano::TypeTag<Tuple<N>>) {...}

#include <cstdint>

/// A value with a stream form of its own. `storageSize` is the length of that form in bytes, or 0
/// when it varies.
#define PELTRANO_VALUE(QualifiedType, storageSize)                                                 \
    constexpr ::peltrano::ValueType valueTypeOf(::peltrano::TypeTag<QualifiedType>) {              \
        return {#QualifiedType, storageSize};                                                      \
    }                                                                                              \
    static_assert(true)

/// A value whose stream form, in the machine's byte order, is its bytes in memory, any pattern of
/// which is valid. Arrays of it are copied in one piece.
#define PELTRANO_PLAIN_VALUE(QualifiedType)                                                        \
    constexpr ::peltrano::ValueType valueTypeOf(::peltrano::TypeTag<QualifiedType>) {              \
        return {#QualifiedType, sizeof(QualifiedType), true};                                      \
    }                                                                                              \
    static_assert(true)

namespace peltrano {

class PrimitiveOperator;
class String;

/// What the object system knows about the type of a stored value.
struct ValueType {
    const char* name;     ///< With its namespace. For listings; files do not hold it.
    uint16_t storageSize; ///< Recorded in a file's class table; 0 gives each value a length prefix.
    bool isPlain = false;
};

template <class T>
struct TypeTag {};

constexpr ValueType valueTypeOf(TypeTag<int8_t>) {
    return {"s8", 1, true};
}
constexpr ValueType valueTypeOf(TypeTag<uint8_t>) {
    return {"u8", 1, true};
}
constexpr ValueType valueTypeOf(TypeTag<int16_t>) {
    return {"s16", 2, true};
}
constexpr ValueType valueTypeOf(TypeTag<uint16_t>) {
    return {"u16", 2, true};
}
constexpr ValueType valueTypeOf(TypeTag<int32_t>) {
    return {"s32", 4, true};
}
constexpr ValueType valueTypeOf(TypeTag<uint32_t>) {
    return {"u32", 4, true};
}
constexpr ValueType valueTypeOf(TypeTag<float>) {
    return {"f32", 4, true};
}
constexpr ValueType valueTypeOf(TypeTag<bool>) {
    return {"bool", 1};
}
constexpr ValueType valueTypeOf(TypeTag<String>) {
    return {"peltrano::String", 0};
}

} // namespace peltrano
