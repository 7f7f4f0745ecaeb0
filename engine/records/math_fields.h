/*
 * Declares a writer and a reader for each math type, then announces the types to the object system
 * as values. A source file whose field list names math types includes this header, as those of the
 * bone and the material do, and so does one that streams them directly, as the variant does. A new
 * type needs both parts: the pair of operators and a line in the list at the end.
 */
#pragma once

// Makes the math types storable. Each is stored component by component in memory order, except that
// a colour is stored as red, green, blue, alpha.

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "foundation/object/value_type.h"

namespace _sSerial {

// The operators of the bare structures also serve the vectors that derive from them.
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator&, const _sVectorStruct2d&);
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator&, _sVectorStruct2d&);
// A `_sVector3d` binds to this as a reference to its base, so no overload of its own is needed.
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator&, const _sVectorStruct3d&);
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator&, _sVectorStruct3d&);
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator&, const _sVectorStruct4d&);
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator&, _sVectorStruct4d&);
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator&, const _sShortVectorStruct2d&);
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator&, _sShortVectorStruct2d&);
// Four numbers are stored here, the same amount as for the four-component short vector.
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator&, const _sShortVectorStruct3d&);
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator&, _sShortVectorStruct3d&);
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator&, const _sShortVectorStruct4d&);
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator&, _sShortVectorStruct4d&);
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator&, const _sQuaternion&);
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator&, _sQuaternion&);
// A matrix is stored row by row, with four floats to a row.
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator&, const _sMatrix34&);
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator&, _sMatrix34&);
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator&, const _sMatrix44&);
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator&, _sMatrix44&);
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator&, const _sColor8&);
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator&, _sColor8&);

// The derived vectors need lines of their own: they share the operators of their bases, but each
// is a distinct type to the object system.
PELTRANO_PLAIN_VALUE(_sSerial::_sVector2d);
PELTRANO_PLAIN_VALUE(_sSerial::_sVector3d);
PELTRANO_PLAIN_VALUE(_sSerial::_sVector4d);
PELTRANO_PLAIN_VALUE(_sSerial::_sVectorStruct2d);
PELTRANO_PLAIN_VALUE(_sSerial::_sVectorStruct3d);
PELTRANO_PLAIN_VALUE(_sSerial::_sVectorStruct4d);
PELTRANO_PLAIN_VALUE(_sSerial::_sShortVectorStruct2d);
PELTRANO_PLAIN_VALUE(_sSerial::_sShortVectorStruct3d);
PELTRANO_PLAIN_VALUE(_sSerial::_sShortVectorStruct4d);
PELTRANO_PLAIN_VALUE(_sSerial::_sQuaternion);
PELTRANO_PLAIN_VALUE(_sSerial::_sMatrix34);
PELTRANO_PLAIN_VALUE(_sSerial::_sMatrix44);
// The colour states its size, one for each of the four channels that its operators store, because
// its stored order is set by name and not by memory.
PELTRANO_VALUE(_sSerial::_sColor8, 4);

} // namespace _sSerial
