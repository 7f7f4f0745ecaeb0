#pragma once

#include "foundation/serial/object_database.h"
#include "foundation/serial/object_file.h"
#include "foundation/serial/stored_class.h"
#include "foundation/stream/primitive_operator.h"

namespace peltrano {

/// Fills a database from the bytes of one object file, trusting none of them. After a failure,
/// which is diagnosed, the database is good only for being dropped.
class ObjectFileReader {
public:
    explicit ObjectFileReader(ObjectDatabase& database) : database_(database) {}

    /// Reads everything before the object records. `file` must outlive the reader.
    bool processHeader(std::span<const uint8_t> file);
    bool processObjects();

private:
    /// A reference within the file. All are set at the end, once the graph is known to be sound.
    struct Link {
        const ReferenceFieldAbstract* field;
        uint32_t index;
        uint16_t owner;
        uint16_t target;
    };

    bool openBody(std::span<const uint8_t> file);
    void readMetaInformation();
    bool readLibraries();
    void readSymbols();

    bool readObject();
    bool processField(const StoredField& stored, PrimitiveOperator& record);
    bool restore(const FieldObject& field, PrimitiveOperator& in);
    bool restoreReferences(const ReferenceFieldAbstract& field, PrimitiveOperator& in);
    bool setLinks();
    bool finishObject(Object& object);

    ObjectDatabase& database_;
    PrimitiveOperator in_;
    StoredClassTable classes_;
    size_t objectCount_ = 0;
    std::vector<Link> links_;
    object_file::OwnershipGraph ownership_;
};

} // namespace peltrano
