/*
 * Zeroes and streams a variant, with all three values stored whatever its type.
 */
#include "engine/records/variant.h"

#include "engine/records/math_fields.h"
#include "foundation/stream/primitive_operator.h"

namespace _sSerial {

void _sVariant::clear() {
    float_ = 0;
    integer_ = 0;
    color_ = _sVector4d::zero;
}

peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator& out, const _sVariant& v) {
    return out << v.type_ << v.integer_ << v.float_ << v.color_;
}

// Must keep the writer's order. The size is fixed: 4 + 4 + 4 + 16 = 28 bytes.
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator& in, _sVariant& v) {
    return in >> v.type_ >> v.integer_ >> v.float_ >> v.color_;
}

} // namespace _sSerial
