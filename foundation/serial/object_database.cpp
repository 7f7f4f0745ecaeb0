/*
 * Answers lookups in a file's loaded contents and fills in the references that wait for other
 * files. Lookups that miss give an empty text, 0 or null. resolveAgainst can be called with one
 * database after another, and what one cannot supply stays in unresolved_ for the next.
 */
#include "foundation/serial/object_database.h"

#include "foundation/object/field_object.h"
#include "foundation/platform.h"

namespace peltrano {

const char* ObjectDatabase::getMetaInformation(std::string_view key) const {
    const auto found = metaInformation_.find(key);
    return found == metaInformation_.end() ? "" : found->second.c_str();
}

int ObjectDatabase::getLocalLibraryVersion(const LibraryBase* library) const {
    const auto found = libraryVersions_.find(library);
    return found == libraryVersions_.end() ? 0 : found->second;
}

Object* ObjectDatabase::getObject(int index) const {
    return index >= 0 && index < getObjectCount() ? objects_[index].get() : nullptr;
}

Object* ObjectDatabase::findExport(std::string_view symbol) const {
    const auto found = exports_.find(symbol);
    return found == exports_.end() ? nullptr : getObject(found->second);
}

void ObjectDatabase::resolveAgainst(const ObjectDatabase& other) {
    std::vector<Object*> targets;
    // Looked up once per symbol, in the order of importSymbols_, so that import.symbol indexes
    // both lists.
    for (const String& symbol : importSymbols_) {
        targets.push_back(other.findExport(symbol));
    }
    std::erase_if(unresolved_, [&](const Import& import) {
        Object* target = targets[import.symbol];
        if (!target) {
            return false;
        }
        if (!import.field->isTypeSafe(target)) {
            // refuse answers false, so the reference stays in the list and the database remains
            // unresolved.
            return kiv::Platform::refuse("symbol <%s> is of the wrong class for field [%s].\n",
                                         importSymbols_[import.symbol].c_str(),
                                         import.field->getFieldName());
        }
        // The owner has been in use since it was read, and may have shortened the array.
        if (import.index < import.field->getArraySize(import.owner)) {
            import.field->setByIndex(import.owner, import.index, target);
            importedObjects_.emplace_back(target);
        }
        // A slot that no longer exists counts as settled too, or it would keep the root
        // unavailable.
        return true;
    });
}

} // namespace peltrano
