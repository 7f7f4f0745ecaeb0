/*
 * Moves a vertex between memory and a stream one number at a time. Writing and reading share one
 * walk over the layout, so their order and widths cannot drift apart.
 */
#include "engine/vertex/vertex_stream.h"

#include "foundation/stream/primitive_operator.h"

#include <cstring>

namespace _sSerial {
namespace {

/// Calls `visit(number, offset)` for each number of a vertex, where `number` is an unsigned integer
/// of its width. Floats travel as their bits.
template <class Visitor>
void forEachNumber(uint32_t layout, Visitor visit) {
    using namespace VertexLayout;
    // Advances only over elements that are present. For PnC it visits 32-bit numbers at 0, 4 and
    // 8, 16-bit ones at 12, 14, 16 and 18, and the colour at 20.
    size_t offset = 0;
    for (const Element& element : kElements) {
        if (!has(layout, element.bits)) {
            continue;
        }
        const size_t end = offset + element.size;
        if (element.bits == kShortNormal || element.bits == kShortTangent) {
            for (; offset < end; offset += sizeof(uint16_t)) {
                visit(uint16_t{}, offset);
            }
        } else {
            for (; offset < end; offset += sizeof(uint32_t)) {
                visit(uint32_t{}, offset);
            }
        }
    }
}

} // namespace

void writeVertex(peltrano::PrimitiveOperator& out, uint32_t layout, const void* vertex) {
    forEachNumber(layout, [&](auto number, size_t offset) {
        // `number` arrives as zero and matters only for its type, which sets the width copied and
        // the stream operator chosen.
        std::memcpy(&number, static_cast<const uint8_t*>(vertex) + offset, sizeof number);
        out << number;
    });
}

void readVertex(peltrano::PrimitiveOperator& in, uint32_t layout, void* vertex) {
    forEachNumber(layout, [&](auto number, size_t offset) {
        in >> number;
        std::memcpy(static_cast<uint8_t*>(vertex) + offset, &number, sizeof number);
    });
}

} // namespace _sSerial
