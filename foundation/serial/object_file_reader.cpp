/*
 * Turns the bytes of an object file into linked objects in database_. processHeader must come
 * first: it opens the body and reads the tables that give the record layouts, the symbols and the
 * object count. processObjects then creates the objects record by record, noting references by
 * number instead of setting them. Once all objects exist and their ownership is sorted, it sets
 * the links and calls postDeserialize. References to other files are left in the database's
 * unresolved_ list.
 */
#include "foundation/serial/object_file_reader.h"

#include "foundation/object/field_object.h"
#include "foundation/object/library.h"
#include "foundation/object/object_system.h"
#include "foundation/object/system.h"
#include "foundation/platform.h"

#include <algorithm>

namespace peltrano {

using namespace object_file;
using kiv::Platform::refuse;

namespace {

// 2 bytes of class number and 4 in front of the contents: the 6 bytes that even an empty record
// takes.
constexpr size_t kRecordHeaderSize = sizeof(int16_t) + sizeof(uint32_t);

} // namespace

bool ObjectFileReader::processHeader(std::span<const uint8_t> file) {
    if (!openBody(file)) {
        return false;
    }
    database_.name_ = in_.readName();
    readMetaInformation();
    if (!readLibraries()) {
        return false;
    }
    if (!classes_.read(in_)) {
        // Passed on to the stream, so that the loops of readSymbols stop and the check at the end
        // reports it.
        in_.fail();
    }
    readSymbols();
    objectCount_ = in_.readCount(kRecordHeaderSize);
    // Export numbers can be checked only now, as the object count follows the symbols in the file.
    // An id of 0 was stored as -10001 and fails here.
    const auto isInFile = [this](const auto& entry) {
        return entry.second >= 0 && static_cast<size_t>(entry.second) < objectCount_;
    };
    return (in_.ok() && objectCount_ <= kMaxObjects &&
            std::all_of(database_.exports_.begin(), database_.exports_.end(), isInFile)) ||
           refuse("object file has damaged tables.\n");
}

bool ObjectFileReader::openBody(std::span<const uint8_t> file) {
    const std::optional<ByteOrder> order = detectByteOrder(file);
    if (!order) {
        return refuse("not an object file.\n");
    }
    uint32_t magic, version, size, crc;
    PrimitiveOperator header(file, *order);
    // The four fields fill the 16 header bytes, so a file of 100 bytes allows a size of up to 84.
    if (!(header >> magic >> version >> size >> crc).ok() || size > header.remaining()) {
        return refuse("object file is cut short.\n");
    }
    if (version != kVersion) {
        return refuse("object file has the unknown version %#x.\n", version);
    }
    const auto body = file.subspan(kHeaderSize, size);
    if (System::isEnabled(System::kVerifyCrc) && checksum(body) != crc) {
        return refuse("object file has a wrong checksum.\n");
    }
    in_ = PrimitiveOperator(body, *order);
    return true;
}

void ObjectFileReader::readMetaInformation() {
    for (size_t left = in_.readCount(1); left > 0 && in_.ok(); --left) {
        // Read in a statement of its own because an assignment evaluates its right side first,
        // which would take the value for the key.
        const char* key = in_.readName();
        database_.metaInformation_[key] = in_.readName();
    }
}

bool ObjectFileReader::readLibraries() {
    const bool verify = System::isEnabled(System::kVerifyClass);
    for (size_t left = in_.readCount(1); left > 0 && in_.ok(); --left) {
        const char* name = in_.readName();
        const auto version = in_.read<int32_t>();
        // Name and version are read even when unused, to bring the stream to the next entry.
        if (!verify) {
            continue;
        }
        const LibraryBase* library = Object::getObjectSystem()->getLibraryByName(name);
        if (!library) {
            return refuse("library not found <%s> \n", name);
        }
        if (!library->testVersion(version)) {
            return refuse("library <%s> rejects version %d \n", name, version);
        }
        database_.libraryVersions_[library] = version;
    }
    return true;
}

void ObjectFileReader::readSymbols() {
    for (size_t left = in_.readCount(1); left > 0 && in_.ok(); --left) {
        const char* symbol = in_.readName();
        // Id 10001 becomes object 0. A symbol listed twice keeps its first object.
        database_.exports_.try_emplace(symbol, in_.read<int16_t>() - kFirstObjectId);
    }
    const size_t importCount = in_.readCount(1);
    // Import ids are ~index in an int16_t, so the last index that fits is 32767, written as
    // -32768.
    if (importCount > kMaxImports) {
        in_.fail();
    }
    while (database_.importSymbols_.size() < importCount && in_.ok()) {
        database_.importSymbols_.emplace_back(in_.readName());
    }
}

bool ObjectFileReader::processObjects() {
    database_.objects_.reserve(objectCount_);
    while (database_.objects_.size() < objectCount_) {
        if (!readObject()) {
            return false;
        }
    }
    if (in_.remaining() > 0) {
        return refuse("object file has bytes after its last record.\n");
    }
    // Sorted before setLinks, since strong references set in a circle would keep their objects
    // alive for good.
    const auto order = ownership_.sortOwnersFirst(objectCount_);
    // The owners-first order is walked backwards, so each object is finished after the ones it
    // owns.
    return order && setLinks() &&
           std::all_of(order->rbegin(), order->rend(), [this](uint16_t number) {
               return finishObject(*database_.objects_[number]);
           });
}

bool ObjectFileReader::readObject() {
    const RecordLayout* layout = classes_.layoutOf(in_.read<int16_t>());
    if (!layout) {
        return false;
    }
    const char* className = layout->classObject->getClassName();
    PrimitiveOperator record = in_.readBlock();
    // Added before its fields are read, because restore and restoreReferences take the last object
    // as the owner.
    database_.objects_.push_back(layout->classObject->_create());
    for (const StoredField& field : layout->fields) {
        if (!processField(field, record)) {
            return refuse("in class [%s] : field [%s] : failed restoring from text\n", className,
                          field.name);
        }
    }
    return (record.ok() && record.remaining() == 0) ||
           refuse("in class [%s] : record has the wrong length.\n", className);
}

bool ObjectFileReader::processField(const StoredField& stored, PrimitiveOperator& record) {
    if (stored.storageSize == 0) {
        // The length prefix lets a field without a FieldObject be passed over; a known one must
        // use up its block exactly.
        PrimitiveOperator block = record.readBlock();
        return stored.field ? restore(*stored.field, block) && block.remaining() == 0 : block.ok();
    }
    // Not confined to the storage size: some values declare one and yet vary in length.
    if (stored.field) {
        return restore(*stored.field, record);
    }
    record.readBytes(stored.storageSize);
    return record.ok();
}

bool ObjectFileReader::restore(const FieldObject& field, PrimitiveOperator& in) {
    if (const ReferenceFieldAbstract* references = field.asReferences()) {
        return restoreReferences(*references, in);
    }
    return field.asValues()->restore(database_.objects_.back().get(), in) && in.ok();
}

bool ObjectFileReader::restoreReferences(const ReferenceFieldAbstract& field,
                                         PrimitiveOperator& in) {
    Object* owner = database_.objects_.back().get();
    const auto ownerNumber = static_cast<uint16_t>(database_.objects_.size() - 1);
    const size_t count = field.isArray() ? in.readCount(sizeof(int16_t)) : 1;
    // The array gets its full size now, so that setLinks later finds a slot for each index.
    field.setArraySize(owner, count);
    for (uint32_t index = 0; index < count; ++index) {
        const auto id = in.read<int16_t>();
        if (id < 0) {
            // Import symbols count down from -1.
            const int importIndex = ~id;
            const auto symbol = static_cast<size_t>(importIndex);
            if (symbol >= database_.importSymbols_.size()) {
                return false;
            }
            database_.unresolved_.push_back({owner, &field, index, symbol});
        } else if (id != kNullId) {
            // Ids 1 to 10000 wrap around: 1 - 10001 is -10000, or 55536 as a uint16_t. That is
            // above the largest object count, 22767, so the check below refuses them.
            const auto target = static_cast<uint16_t>(id - kFirstObjectId);
            if (target >= objectCount_) {
                return false;
            }
            // The target may lie in a later record, so the link waits for setLinks.
            links_.push_back({&field, index, ownerNumber, target});
            if (field.isStrongLink()) {
                // Records are read in order, which gives the ascending owners that addOwnership
                // requires.
                ownership_.addOwnership(ownerNumber, target);
            }
        }
    }
    return in.ok();
}

bool ObjectFileReader::setLinks() {
    for (const Link& link : links_) {
        Object* target = database_.objects_[link.target].get();
        if (!link.field->isTypeSafe(target)) {
            return refuse("field [%s] refers to an object of class [%s].\n",
                          link.field->getFieldName(), target->getClass()->getClassName());
        }
        link.field->setByIndex(database_.objects_[link.owner].get(), link.index, target);
    }
    return true;
}

bool ObjectFileReader::finishObject(Object& object) {
    const ClassObject& classObject = *object.getClass();
    // Without class verification the map is empty, and each object is given version 0.
    const int version = database_.libraryVersions_.empty()
                            ? 0
                            : database_.getLocalLibraryVersion(classObject.getLibrary());
    return object.postDeserialize(version) ||
           refuse("postDeserialize rejected by %s.\n", classObject.getClassName());
}

} // namespace peltrano
