#pragma once

#include "foundation/serial/object_database.h"
#include "foundation/serial/object_file.h"
#include "foundation/stream/primitive_operator.h"

#include <memory_resource>
#include <unordered_map>

namespace peltrano {

class FieldObject;

/// Turns one graph of objects into the bytes of an object file.
class ObjectFileWriter {
public:
    ObjectFileWriter(ByteOrder order, std::span<const Symbol> exports,
                     std::span<const Symbol> imports);

    /// Empty, with a diagnosis, when a reader could not take the graph.
    std::vector<uint8_t> write(Object& root, const char* name);

private:
    bool collect(Object& root);
    bool collectTargets(size_t number, const ClassObject& level);
    /// The stored reference to `object`, numbering it if it is new; nothing when there is no room.
    std::optional<int16_t> idOf(Object* object);
    /// The number of the class in the class table plus 1, entering it if it is new.
    int16_t tagOf(const ClassObject& classObject);

    void writeTables(const char* name);
    void writeLibraries();
    void writeClass(const ClassObject& classObject);
    void writeSymbols();
    void writeObject(const Object& object);
    void writeFields(const Object& object, const ClassObject& level);
    void writeReferences(const Object& object, const ReferenceFieldAbstract& field);
    std::vector<uint8_t> withHeader() const;

    std::span<const Symbol> exports_;
    std::span<const Symbol> imports_;
    std::vector<Object*> objects_;
    std::vector<const ClassObject*> classes_;
    std::pmr::monotonic_buffer_resource idMemory_;
    std::pmr::unordered_map<const Object*, int16_t> ids_{&idMemory_};
    object_file::OwnershipGraph ownership_;
    PrimitiveOperator out_;
};

} // namespace peltrano
