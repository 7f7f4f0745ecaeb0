/*
 * Numbers the objects that a root reaches, then writes them as tables, object records and a
 * header. `write` works in two passes: `collect` fills the object list, the ids, the classes and
 * the ownership graph, and the writing functions then look things up there without adding entries.
 * Both passes take the levels of a class base first. Trouble met in the second pass is left as a
 * failed state of the output, which `write` checks once at the end. Nothing is cleared between
 * calls, so one writer serves one `write`.
 */
#include "foundation/serial/object_file_writer.h"

#include "foundation/object/field_object.h"
#include "foundation/object/library.h"
#include "foundation/platform.h"

#include <algorithm>

namespace peltrano {

using namespace object_file;
using kiv::Platform::refuse;

ObjectFileWriter::ObjectFileWriter(ByteOrder order, std::span<const Symbol> exports,
                                   std::span<const Symbol> imports)
    : exports_(exports), imports_(imports), out_(order) {}

std::vector<uint8_t> ObjectFileWriter::write(Object& root, const char* name) {
    if (!collect(root) || !ownership_.sortOwnersFirst(objects_.size())) {
        return {};
    }
    writeTables(name);
    out_.writeCount(objects_.size());
    for (const Object* object : objects_) {
        writeObject(*object);
    }
    // The limit covers header and body together, and it keeps the body size in range for the
    // 32-bit cast in `withHeader`.
    if (!out_.ok() || out_.written().size() > INT32_MAX - kHeaderSize) {
        refuse("a value of <%s> does not fit in an object file.\n", name);
        return {};
    }
    return withHeader();
}

bool ObjectFileWriter::collect(Object& root) {
    if (imports_.size() > kMaxImports) {
        return refuse("too many imports for an object file.\n");
    }
    // The root must be numbered first, since `writeTables` takes the root class from the front of
    // the list. Exports follow, so they are written even if the root does not reach them.
    idOf(&root);
    for (const Symbol& symbol : exports_) {
        if (!idOf(symbol.object)) {
            return false;
        }
    }
    // Import 0 gets the id -1, import 1 gets -2, and so on. Having an id already keeps `idOf` from
    // entering the object in the list, so its own targets are not followed either. An object that
    // is also the root or an export keeps the id it has, and of two imports of one object the
    // first counts.
    for (size_t i = 0; i < imports_.size(); ++i) {
        ids_.try_emplace(imports_[i].object, static_cast<int16_t>(~i));
    }
    // `collectTargets` appends to the list while this loop runs, so it goes by index: new objects
    // are visited in their turn, and growth cannot invalidate an iterator.
    for (size_t number = 0; number < objects_.size(); ++number) {
        const ClassObject& classObject = *objects_[number]->getClass();
        if (!classObject.isConcrete()) {
            return refuse("class [%s] is abstract.\n", classObject.getClassName());
        }
        tagOf(classObject);
        // Must come before the references are read, because the object may still change them here.
        objects_[number]->preSerialize();
        if (!collectTargets(number, classObject)) {
            return false;
        }
    }
    return true;
}

bool ObjectFileWriter::collectTargets(size_t number, const ClassObject& level) {
    if (level.getBase() && !collectTargets(number, *level.getBase())) {
        return false;
    }
    const Object* owner = objects_[number];
    for (const auto& field : level.getFields()) {
        const ReferenceFieldAbstract* references = field->asReferences();
        const size_t count = references ? references->getArraySize(owner) : 0;
        for (size_t i = 0; i < count; ++i) {
            const std::optional<int16_t> id = idOf(references->getByIndex(owner, i));
            if (!id) {
                return false;
            }
            // Null and imported targets have no record in this file, so the id test keeps them out
            // of the graph, which is indexed by position in the object list.
            if (*id >= kFirstObjectId && references->isStrongLink()) {
                ownership_.addOwnership(number, *id - kFirstObjectId);
            }
        }
    }
    return true;
}

std::optional<int16_t> ObjectFileWriter::idOf(Object* object) {
    // Null is a valid target with an id of its own; an empty result means failure instead.
    if (!object) {
        return kNullId;
    }
    if (const auto found = ids_.find(object); found != ids_.end()) {
        return found->second;
    }
    if (objects_.size() == kMaxObjects) {
        refuse("an object file holds at most %zu objects.\n", kMaxObjects);
        return std::nullopt;
    }
    // Ids follow the order of the list: the third object gets `kFirstObjectId` + 2, and
    // subtracting `kFirstObjectId` gives its index back.
    const auto id = static_cast<int16_t>(kFirstObjectId + objects_.size());
    objects_.push_back(object);
    ids_.emplace(object, id);
    return id;
}

int16_t ObjectFileWriter::tagOf(const ClassObject& classObject) {
    if (!classObject.getBase()) {
        return 0;
    }
    const auto found = std::find(classes_.begin(), classes_.end(), &classObject);
    if (found != classes_.end()) {
        return static_cast<int16_t>(found - classes_.begin() + 1);
    }
    // Entering the base first lets a class entry refer only to earlier ones, as
    // `StoredClassTable::read` demands. With C derived from B and B from a class without a base,
    // asking for C gives B the tag 1 and C the tag 2; the class without a base has the tag 0 and
    // no entry.
    tagOf(*classObject.getBase());
    classes_.push_back(&classObject);
    return static_cast<int16_t>(classes_.size());
}

void ObjectFileWriter::writeTables(const char* name) {
    out_.writeName(name);
    out_.writeCount(1);
    out_.writeName(kRootClassKey);
    out_.writeName(objects_.front()->getClass()->getClassName());
    writeLibraries();
    out_.writeCount(classes_.size());
    for (const ClassObject* classObject : classes_) {
        writeClass(*classObject);
    }
    writeSymbols();
}

void ObjectFileWriter::writeLibraries() {
    std::vector<const LibraryBase*> libraries;
    for (const ClassObject* classObject : classes_) {
        const LibraryBase* library = classObject->getLibrary();
        if (std::find(libraries.begin(), libraries.end(), library) == libraries.end()) {
            libraries.push_back(library);
        }
    }
    out_.writeCount(libraries.size());
    for (const LibraryBase* library : libraries) {
        out_.writeName(library->getLibraryName());
        out_ << library->getVersion();
    }
}

void ObjectFileWriter::writeClass(const ClassObject& classObject) {
    out_.writeName(classObject.getClassName());
    out_ << tagOf(*classObject.getBase());
    for (const auto& field : classObject.getFields()) {
        out_.writeName(field->getFieldName());
        out_ << (field->getFieldRequirement() != 0) << field->getStorageSize();
    }
    out_.writeName("");
}

void ObjectFileWriter::writeSymbols() {
    out_.writeCount(exports_.size());
    for (const Symbol& symbol : exports_) {
        out_.writeName(symbol.name.c_str());
        // `collect` has numbered each export, so this lookup finds an entry and inserts none.
        out_ << ids_[symbol.object];
    }
    out_.writeCount(imports_.size());
    for (const Symbol& symbol : imports_) {
        // Imports are written by name alone, in their given order: the position of a name is what
        // its negative id refers to.
        out_.writeName(symbol.name.c_str());
    }
}

void ObjectFileWriter::writeObject(const Object& object) {
    out_ << tagOf(*object.getClass());
    const size_t record = out_.beginBlock();
    writeFields(object, *object.getClass());
    out_.endBlock(record);
}

void ObjectFileWriter::writeFields(const Object& object, const ClassObject& level) {
    // Has to match the order in which `StoredClassTable::bind` lists the fields, as a record does
    // not name them.
    if (level.getBase()) {
        writeFields(object, *level.getBase());
    }
    for (const auto& field : level.getFields()) {
        // A storage size of 0 in the class table says nothing about the length, so such a field is
        // put in a block of its own.
        const bool hasLength = field->getStorageSize() == 0;
        const size_t block = hasLength ? out_.beginBlock() : 0;
        if (const ReferenceFieldAbstract* references = field->asReferences()) {
            writeReferences(object, *references);
        } else if (!field->asValues()->dump(&object, out_)) {
            out_.fail();
        }
        if (hasLength) {
            out_.endBlock(block);
        }
    }
}

void ObjectFileWriter::writeReferences(const Object& object, const ReferenceFieldAbstract& field) {
    const size_t count = field.getArraySize(&object);
    if (field.isArray()) {
        out_.writeCount(count);
    }
    for (size_t i = 0; i < count; ++i) {
        const Object* target = field.getByIndex(&object, i);
        if (!target) {
            out_ << kNullId;
        } else if (const auto found = ids_.find(target); found != ids_.end()) {
            out_ << found->second;
        } else {
            out_.fail(); // Another object's `preSerialize` brought it in after this one's visit.
        }
    }
}

std::vector<uint8_t> ObjectFileWriter::withHeader() const {
    const std::vector<uint8_t>& body = out_.written();
    // The header takes the byte order of the body. The checksum covers the body alone.
    PrimitiveOperator header(out_.getByteOrder());
    header << kMagic << kVersion << static_cast<uint32_t>(body.size()) << checksum(body);
    std::vector<uint8_t> file = header.written();
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

} // namespace peltrano
