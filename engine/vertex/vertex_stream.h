#pragma once

// Makes vertices storable. The stored form is the form in memory, with each number on its own in
// the file's byte order. Colour and skin words count as one 32-bit number each.

#include "engine/vertex/vertex.h"
#include "foundation/object/value_type.h"

namespace _sSerial {

void writeVertex(peltrano::PrimitiveOperator& out, uint32_t layout, const void* vertex);
void readVertex(peltrano::PrimitiveOperator& in, uint32_t layout, void* vertex);

template <uint32_t Layout>
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator& out,
                                        const Vertex<Layout>& vertex) {
    writeVertex(out, Layout, &vertex);
    return out;
}

template <uint32_t Layout>
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator& in, Vertex<Layout>& vertex) {
    readVertex(in, Layout, &vertex);
    return in;
}

#define HVZ_STORE_VERTEX(F) PELTRANO_PLAIN_VALUE(_sSerial::_sVertex##F);
HVZ_VERTEX_FORMATS(HVZ_STORE_VERTEX)
#undef HVZ_STORE_VERTEX

} // namespace _sSerial
