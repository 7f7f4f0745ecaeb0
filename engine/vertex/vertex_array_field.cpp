/*
 * Copies, writes and reads a record's vertices as a count followed by the vertices themselves. In
 * native byte order they move as one block; otherwise they go one at a time through the by-index
 * methods, which take the layout from the record and leave the numbers to `writeVertex` and
 * `readVertex`. Access to a single vertex goes through the bounds check in `getByIndex`.
 */
#include "engine/vertex/vertex_array_field.h"

#include "engine/vertex/vertex_array.h"
#include "engine/vertex/vertex_stream.h"
#include "foundation/platform.h"
#include "foundation/stream/primitive_operator.h"

using peltrano::ByteOrder;
using peltrano::Object;
using peltrano::PrimitiveOperator;

namespace _sSerial {
namespace {

// The cast is unchecked, so the record must derive from `_sVertexArray`.
_sVertexArray& asArray(Object* record) {
    return static_cast<_sVertexArray&>(*record);
}
const _sVertexArray& asArray(const Object* record) {
    return static_cast<const _sVertexArray&>(*record);
}

// False for any index when the count is zero or negative, so the null buffer of such an array is
// never offset.
bool holds(const _sVertexArray& array, int32_t index) {
    return index >= 0 && index < array.getVertexNumber();
}

// With a position and a normal the stride is 24, so index 2 lies at byte 48.
size_t offsetOf(const _sVertexArray& array, int32_t index) {
    return static_cast<size_t>(index) * array.getStride();
}

} // namespace

VertexArrayField::VertexArrayField(const peltrano::ClassObject* fieldType,
                                   peltrano::ValueType vertexType)
    : ArrayFieldAbstract("array", peltrano::Requirement::Optional, fieldType, vertexType) {}

void VertexArrayField::shallowCopy(Object* destination, const Object* source) const {
    // Resizing drops the destination's vertices first, so copying a record onto itself would lose
    // them.
    if (destination == source) {
        return;
    }
    _sVertexArray& to = asArray(destination);
    const _sVertexArray& from = asArray(source);
    to.setVertexNumber(static_cast<uint32_t>(from.getVertexNumber()));
    // The size is the destination's: it is 0 after a failed allocation or for a negative count,
    // and then no vertices are copied.
    kiv::Platform::fastMemCopy(to.getBuffer(), from.getBuffer(), to.getBufferSize());
}

bool VertexArrayField::dump(const Object* record, PrimitiveOperator& out) const {
    const _sVertexArray& array = asArray(record);
    const int32_t count = array.getVertexNumber();
    if (count < 0) {
        return false;
    }
    out.writeCount(static_cast<size_t>(count));
    // In native order the stored bytes equal those in memory, so no number needs to be handled on
    // its own.
    if (out.getByteOrder() == ByteOrder::Native) {
        out.writeBytes(array.getBuffer(), array.getBufferSize());
        return out.ok();
    }
    for (int32_t index = 0; index < count; ++index) {
        if (!dumpByIndex(record, index, out)) {
            return false;
        }
    }
    return out.ok();
}

bool VertexArrayField::restore(Object* record, PrimitiveOperator& in) const {
    _sVertexArray& array = asArray(record);
    if (!array.setVertexNumber(static_cast<uint32_t>(in.readCount(array.getStride())))) {
        return false;
    }
    if (in.getByteOrder() == ByteOrder::Native) {
        const auto bytes = in.readBytes(array.getBufferSize());
        // The length is that of the bytes the stream handed over, not that of the buffer.
        kiv::Platform::fastMemCopy(array.getBuffer(), bytes.data(), bytes.size());
        return in.ok();
    }
    // When this stops early the array keeps its full count, and the vertices after the failing one
    // are still uninitialised.
    for (int32_t index = 0; index < array.getVertexNumber(); ++index) {
        if (!restoreByIndex(record, index, in)) {
            return false;
        }
    }
    return in.ok();
}

int32_t VertexArrayField::getArraySize(const Object* record) const {
    return asArray(record).getVertexNumber();
}

bool VertexArrayField::setArraySize(Object* record, int32_t count) const {
    return asArray(record).setVertexNumber(static_cast<uint32_t>(count));
}

const void* VertexArrayField::getByIndex(const Object* record, int32_t index) const {
    const _sVertexArray& array = asArray(record);
    return holds(array, index)
               ? static_cast<const uint8_t*>(array.getBuffer()) + offsetOf(array, index)
               : nullptr;
}

void* VertexArrayField::getByIndex(Object* record, int32_t index) const {
    // Casting the const away is legitimate because the record came in as non-const.
    return const_cast<void*>(getByIndex(static_cast<const Object*>(record), index));
}

// `setByIndex` relies on this: equal layouts mean equal strides, so its copy fills exactly one
// vertex.
bool VertexArrayField::isOfLayout(const Object* record, uint32_t layout) {
    return asArray(record).getLayout() == layout;
}

bool VertexArrayField::dumpByIndex(const Object* record, int32_t index,
                                   PrimitiveOperator& out) const {
    const void* vertex = getByIndex(record, index);
    if (!vertex) {
        return false;
    }
    writeVertex(out, asArray(record).getLayout(), vertex);
    return out.ok();
}

bool VertexArrayField::restoreByIndex(Object* record, int32_t index, PrimitiveOperator& in) const {
    void* vertex = getByIndex(record, index);
    if (!vertex) {
        return false;
    }
    readVertex(in, asArray(record).getLayout(), vertex);
    return in.ok();
}

} // namespace _sSerial
