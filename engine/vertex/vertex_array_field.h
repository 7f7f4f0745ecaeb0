#pragma once

#include "engine/vertex/vertex.h"
#include "foundation/object/field_object.h"

#include <cstring>

namespace _sSerial {

/// The one stored member of every vertex format, "array": a count and that many vertices.
/// The record knows its own layout, so this one class serves all formats.
class VertexArrayField final : public peltrano::ArrayFieldAbstract {
public:
    /// `fieldType` is the class of `peltrano::ArrayField` for the format's vertex.
    VertexArrayField(const peltrano::ClassObject* fieldType, peltrano::ValueType vertexType);

    /// Duplicates the vertices, as the deep copy does. Without room the destination is left empty.
    void shallowCopy(peltrano::Object* destination, const peltrano::Object* source) const override;

    /// Fails for a negative count, which no reader would accept.
    bool dump(const peltrano::Object* record, peltrano::PrimitiveOperator& out) const override;
    /// Fails, before it allocates, for a count that is negative or more than the data hold.
    bool restore(peltrano::Object* record, peltrano::PrimitiveOperator& in) const override;

    /// The record's vertex count, and `setVertexNumber` on it.
    int32_t getArraySize(const peltrano::Object* record) const;
    bool setArraySize(peltrano::Object* record, int32_t count) const;

    /// The place of a vertex; null when the record has none of that index.
    const void* getByIndex(const peltrano::Object* record, int32_t index) const;
    void* getByIndex(peltrano::Object* record, int32_t index) const;
    /// Copies a vertex into place; false when the record has none of that index or is of
    /// another format.
    template <uint32_t Layout>
    bool setByIndex(peltrano::Object* record, int32_t index, const Vertex<Layout>& vertex) const {
        void* place = isOfLayout(record, Layout) ? getByIndex(record, index) : nullptr;
        if (place) {
            std::memcpy(place, &vertex, sizeof vertex);
        }
        return place != nullptr;
    }

    /// Transfer one vertex; false when the record has none of that index.
    bool dumpByIndex(const peltrano::Object* record, int32_t index,
                     peltrano::PrimitiveOperator& out) const;
    bool restoreByIndex(peltrano::Object* record, int32_t index,
                        peltrano::PrimitiveOperator& in) const;

private:
    static bool isOfLayout(const peltrano::Object* record, uint32_t layout);
};

} // namespace _sSerial
