/*
 * Streams a parameter as its name followed by its value.
 */
#include "engine/records/parameter.h"

#include "foundation/stream/primitive_operator.h"

namespace _sSerial {

peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator& out, const _sParameter& p) {
    return out << p.name_ << p.value_;
}

// Takes the same order as the writer; `userId_` keeps whatever it held before.
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator& in, _sParameter& p) {
    return in >> p.name_ >> p.value_;
}

} // namespace _sSerial
