/*
 * Writes and reads the math types as plain sequences of their components. Vectors, the quaternion
 * and the colour name each component in turn, while both matrix types share the two row helpers.
 * Each writer has a reader that takes the same components in the same order; change one without
 * the other and everything later in the stream shifts.
 */
#include "engine/records/math_fields.h"

#include "foundation/stream/primitive_operator.h"

using peltrano::PrimitiveOperator;

namespace _sSerial {
namespace {

// `Rows` is deduced from the array, so one helper serves both matrix types; only the four columns
// are fixed.
template <size_t Rows>
PrimitiveOperator& writeRows(PrimitiveOperator& out, const float (&rows)[Rows][4]) {
    for (const auto& row : rows) {
        // One row after another, column 0 to 3 within each, which is also the order in memory.
        out << row[0] << row[1] << row[2] << row[3];
    }
    // Handing the stream back lets a matrix stand in the middle of a chain of `<<`.
    return out;
}

// The mirror of `writeRows`; it overwrites every element in place.
template <size_t Rows>
PrimitiveOperator& readRows(PrimitiveOperator& in, float (&rows)[Rows][4]) {
    for (auto& row : rows) {
        in >> row[0] >> row[1] >> row[2] >> row[3];
    }
    return in;
}

} // namespace

PrimitiveOperator& operator<<(PrimitiveOperator& out, const _sVectorStruct2d& v) {
    return out << v.x << v.y;
}
PrimitiveOperator& operator>>(PrimitiveOperator& in, _sVectorStruct2d& v) {
    return in >> v.x >> v.y;
}

PrimitiveOperator& operator<<(PrimitiveOperator& out, const _sVectorStruct3d& v) {
    return out << v.x << v.y << v.z;
}
PrimitiveOperator& operator>>(PrimitiveOperator& in, _sVectorStruct3d& v) {
    return in >> v.x >> v.y >> v.z;
}

PrimitiveOperator& operator<<(PrimitiveOperator& out, const _sVectorStruct4d& v) {
    return out << v.x << v.y << v.z << v.w;
}
PrimitiveOperator& operator>>(PrimitiveOperator& in, _sVectorStruct4d& v) {
    return in >> v.x >> v.y >> v.z >> v.w;
}

PrimitiveOperator& operator<<(PrimitiveOperator& out, const _sShortVectorStruct2d& v) {
    return out << v.x << v.y;
}
PrimitiveOperator& operator>>(PrimitiveOperator& in, _sShortVectorStruct2d& v) {
    return in >> v.x >> v.y;
}

// The fourth number is written although it means nothing, so the record takes 8 bytes, not 6.
PrimitiveOperator& operator<<(PrimitiveOperator& out, const _sShortVectorStruct3d& v) {
    return out << v.x << v.y << v.z << v.w;
}
// Reads w too: skipping it would leave the stream two bytes short of the next value.
PrimitiveOperator& operator>>(PrimitiveOperator& in, _sShortVectorStruct3d& v) {
    return in >> v.x >> v.y >> v.z >> v.w;
}

PrimitiveOperator& operator<<(PrimitiveOperator& out, const _sShortVectorStruct4d& v) {
    return out << v.x << v.y << v.z << v.w;
}
PrimitiveOperator& operator>>(PrimitiveOperator& in, _sShortVectorStruct4d& v) {
    return in >> v.x >> v.y >> v.z >> v.w;
}

// The scalar part w comes last.
PrimitiveOperator& operator<<(PrimitiveOperator& out, const _sQuaternion& v) {
    return out << v.x << v.y << v.z << v.w;
}
PrimitiveOperator& operator>>(PrimitiveOperator& in, _sQuaternion& v) {
    return in >> v.x >> v.y >> v.z >> v.w;
}

PrimitiveOperator& operator<<(PrimitiveOperator& out, const _sMatrix34& v) {
    return writeRows(out, v.m);
}
PrimitiveOperator& operator>>(PrimitiveOperator& in, _sMatrix34& v) {
    return readRows(in, v.m);
}

PrimitiveOperator& operator<<(PrimitiveOperator& out, const _sMatrix44& v) {
    return writeRows(out, v.m);
}
PrimitiveOperator& operator>>(PrimitiveOperator& in, _sMatrix44& v) {
    return readRows(in, v.m);
}

// Goes by channel name, so the stored order doesn't depend on how the colour lies in memory.
PrimitiveOperator& operator<<(PrimitiveOperator& out, const _sColor8& v) {
    return out << v.r << v.g << v.b << v.a;
}
PrimitiveOperator& operator>>(PrimitiveOperator& in, _sColor8& v) {
    return in >> v.r >> v.g >> v.b >> v.a;
}

} // namespace _sSerial
