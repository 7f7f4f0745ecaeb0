/*
 * Reads the class table of an object file and matches it against the classes of the running
 * program. `read` only parses the entries and checks their base tags. `layoutOf` binds an entry
 * when a record first asks for its tag, so a stored class that no record uses may be unknown to
 * the program. Binding goes through the stored bases and gives a layout that lists the stored
 * fields in record order, each with the program's field or null.
 */
#include "foundation/serial/stored_class.h"

#include "foundation/object/field_object.h"
#include "foundation/object/object_system.h"
#include "foundation/object/system.h"
#include "foundation/platform.h"
#include "foundation/stream/primitive_operator.h"

#include <algorithm>

namespace peltrano {
namespace {

using kiv::Platform::refuse;
using kiv::Platform::Severity;

constexpr size_t kSmallestClassEntry = 4;
constexpr size_t kMaxClassDepth = 64;

/// Looks at the level that declared the field first, so that a member does not hide a base's of its
/// name, and then at the whole class, because members may have moved between levels.
const FieldObject* findField(const ClassObject& classObject, std::string_view declaringClass,
                             std::string_view name) {
    for (const ClassObject* level = &classObject; level; level = level->getBase()) {
        if (declaringClass == level->getClassName() && level->findField(name)) {
            return level->findField(name);
        }
    }
    return classObject.findField(name);
}

} // namespace

bool StoredClassTable::read(PrimitiveOperator& in) {
    const size_t count = in.readCount(kSmallestClassEntry);
    // Tags are 16-bit and start at 1, so the last entry's tag has to fit.
    if (count > INT16_MAX) {
        return false;
    }
    while (classes_.size() < count && in.ok()) {
        // Braces evaluate from left to right, which the reads rely on: the name comes before the
        // tag. The same holds for the fields below.
        StoredClass stored{in.readName(), in.read<int16_t>()};
        // A base must be an earlier entry. The third entry, read when the table holds two, may
        // have the tag 0, 1 or 2, but not 3, which is itself. Base chains therefore cannot loop.
        if (stored.baseTag < 0 || static_cast<size_t>(stored.baseTag) > classes_.size()) {
            return false;
        }
        // Fields have no count; the list runs until an empty name.
        for (const char* name = in.readName(); *name; name = in.readName()) {
            stored.fields.push_back({name, in.read<bool>(), in.read<uint16_t>()});
        }
        classes_.push_back(std::move(stored));
    }
    return in.ok();
}

const RecordLayout* StoredClassTable::layoutOf(int16_t tag) {
    if (tag < 1 || static_cast<size_t>(tag) > classes_.size()) {
        refuse("object record has the bad class tag %d.\n", tag);
        return nullptr;
    }
    StoredClass& stored = classes_[tag - 1];
    // `classObject` is set only by a successful `bind`, so it also tells whether the layout is
    // ready. The pointer refers into the table and is good until the table changes.
    return stored.layout.classObject || bind(stored) ? &stored.layout : nullptr;
}

bool StoredClassTable::bind(StoredClass& stored) {
    // Built in a local and moved into the entry at the end, so that a failure leaves the entry
    // unbound.
    RecordLayout layout{Object::getObjectSystem()->getClassByName(stored.name)};
    if (!layout.classObject || !layout.classObject->isConcrete()) {
        return refuse("class [%s] is unknown or abstract.\n", stored.name);
    }
    std::vector<const StoredClass*> levels{&stored};
    while (levels.back()->baseTag != 0) {
        // The class itself counts as a level: 63 bases pass, and a 64th is refused.
        if (levels.size() == kMaxClassDepth) {
            return refuse("class [%s] has too many bases.\n", stored.name);
        }
        levels.push_back(&classes_[levels.back()->baseTag - 1]);
    }
    // From the outermost base down to the class, as `ObjectFileWriter::writeFields` writes them.
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        for (const StoredField& field : (*level)->fields) {
            if (!bindField(field, (*level)->name, layout)) {
                return false;
            }
        }
    }
    stored.layout = std::move(layout);
    return true;
}

// Works on a copy, because a base's stored field is bound anew for each derived class and may find
// a different field there.
bool StoredClassTable::bindField(StoredField stored, const char* declaringClass,
                                 RecordLayout& layout) {
    const char* className = layout.classObject->getClassName();
    stored.field = findField(*layout.classObject, declaringClass, stored.name);
    if (!stored.field && stored.isRequired) {
        return refuse("in class [%s] : required field [%s] missing.\n", className, stored.name);
    }
    // With 4 bytes stored and 8 in the class, strict mode refuses the class; otherwise a warning
    // says "4 != 8" and the field is treated as unmatched.
    if (stored.field && stored.field->getStorageSize() != stored.storageSize) {
        const bool strict = System::isEnabled(System::kStrictFieldSizes);
        kiv::Platform::diagnose(strict ? Severity::Error : Severity::Warning,
                                "in class [%s] : storage size not match.\nfield [%s] : %d != %d.\n",
                                className, stored.name, stored.storageSize,
                                stored.field->getStorageSize());
        if (strict) {
            return false;
        }
        stored.field = nullptr;
    }
    // Two stored fields can meet in one, since `findField` falls back to the whole class when the
    // declaring level lacks the name. Unmatched fields are exempt, as several may be null.
    const auto isSameField = [&](const StoredField& other) { return other.field == stored.field; };
    if (stored.field && std::any_of(layout.fields.begin(), layout.fields.end(), isSameField)) {
        return refuse("in class [%s] : field [%s] is stored twice.\n", className, stored.name);
    }
    // Unmatched fields are listed too, so the layout still accounts for each field in the record.
    layout.fields.push_back(stored);
    return true;
}

} // namespace peltrano
