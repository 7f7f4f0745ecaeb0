// From a scene file to a database in memory, and from there to one whose references are resolved.

#include "engine/database/database_table.h"
#include "engine/database/scene_database.h"
#include "engine/runtime/system.h"
#include "foundation/serial/serializer.h"

#include <memory>

namespace _sSerial {
namespace {

using peltrano::Serializer;

_sSceneDatabase* findByHeader(const peltrano::ObjectDatabase* header) {
    return header ? _sSceneDatabase::getByName(header->getName().c_str()) : nullptr;
}

// Shared by both ways of creating. The slot is settled before the search for a loaded database, so
// without a free slot the answer is null even when the file is already loaded.
template <class FindLoaded, class Read>
_sSceneDatabase* createDatabase(uint32_t slot, FindLoaded findLoaded, Read read) {
    if (slot == _sSceneDatabase::kAnySlot) {
        slot = _sSceneDatabase::getEntryID();
    }
    if (slot == 0 || slot >= DatabaseTable::kSlotCount) {
        return nullptr;
    }
    if (_sSystem::hasFlag(_sSystem::kFlagReuseDatabases)) {
        if (_sSceneDatabase* loaded = findLoaded()) {
            // One more reference for one more user: a second user takes the count from 2 to 3, and
            // each calls `destroy` once. The database keeps its own slot and bank, whatever was
            // asked for.
            loaded->link();
            return loaded;
        }
    }
    auto reader = std::make_unique<Serializer>();
    _sSceneDatabase* database = nullptr;
    read(&database, reader.get(), slot);
    // Without a database nobody has taken over `reader`, and the unique pointer deletes it on
    // return.
    if (database) {
        (void)reader.release(); // the database's by now
        database->initialize();
    }
    return database;
}

} // namespace

_sSceneDatabase* _sSceneDatabase::createFromFile(const char* path, uint32_t bank, uint32_t slot) {
    return createDatabase(
        slot, [&] { return existCheckFromFile(path); },
        [&](_sSceneDatabase** out, Serializer* reader, uint32_t chosenSlot) {
            deserializeFromFile(out, reader, path, bank, chosenSlot);
        });
}

_sSceneDatabase* _sSceneDatabase::createFromMemory(const void* buffer, uint32_t size, uint32_t bank,
                                                   uint32_t slot) {
    return createDatabase(
        slot, [&] { return existCheckFromMemory(buffer, size); },
        [&](_sSceneDatabase** out, Serializer* reader, uint32_t chosenSlot) {
            deserializeFromMemory(out, reader, buffer, size, bank, chosenSlot);
        });
}

_sSceneDatabase::Result _sSceneDatabase::deserializeFromFile(_sSceneDatabase** out,
                                                             Serializer* reader, const char* path,
                                                             uint32_t bank, uint32_t slot) {
    reader->deserialize(path);
    return takeRoot(out, reader, bank, slot);
}

_sSceneDatabase::Result _sSceneDatabase::deserializeFromMemory(_sSceneDatabase** out,
                                                               Serializer* reader,
                                                               const void* buffer, uint32_t size,
                                                               uint32_t bank, uint32_t slot) {
    reader->deserializeFromMemory(buffer, size);
    const Result result = takeRoot(out, reader, bank, slot);
    // The size word becomes the number of bytes passed in; a database read from a path keeps the
    // stored one.
    if (*out) {
        (*out)->fileSize = size;
    }
    return result;
}

// Neither reads nor changes the slots, so it can run on a worker while the main thread uses them.
// Slot 0 passes the test, so a database read directly can have an `entryId` of 0 until it gets a
// slot.
_sSceneDatabase::Result _sSceneDatabase::takeRoot(_sSceneDatabase** out, Serializer* reader,
                                                  uint32_t bank, uint32_t slot) {
    *out = nullptr;
    const peltrano::ObjectDatabase* contents = reader->getObjectDatabase();
    Object* root = contents->getObject(0);
    if (!root || slot >= DatabaseTable::kSlotCount) {
        return kResultNothingRead;
    }
    _sSceneDatabase* database = peltrano::dynamicCast<_sSceneDatabase>(root);
    if (!database) {
        return kResultNotAScene;
    }
    // This is the creator's reference. With the serializer's own it makes up the 2 of
    // `kBaseReferenceCount`.
    database->link();
    database->serializer = reader;
    database->entryId = slot;
    database->bankNumber = bank;
    *out = database;
    // An unresolved database is handed out too, so `*out` and not the result tells who must delete
    // `reader`.
    return contents->isResolved() ? kResultOk : kResultUnresolved;
}

_sSceneDatabase* _sSceneDatabase::existCheckFromFile(const char* path) {
    // The temporary serializer lives until the whole expression ends, so the header is still there
    // while its name is looked up.
    return findByHeader(Serializer().deserializeHeaderOnly(path));
}

_sSceneDatabase* _sSceneDatabase::existCheckFromMemory(const void* buffer, uint32_t size) {
    return findByHeader(Serializer().deserializeFromMemoryHeaderOnly(buffer, size));
}

peltrano::Ref<_sSceneDatabase> _sSceneDatabase::searchDependencyTexture(Serializer* reader,
                                                                        uint32_t bank) {
    // Emptied first, as a repeated call would otherwise append the same databases again.
    reader->clearReferenceDatabases();
    for (const _sSceneDatabase* other : DatabaseTable::slots) {
        // Placeholders hold no records, and without a serializer there is no object database to
        // search.
        if (other && other->bankNumber == bank && !other->placeholder && other->serializer) {
            reader->appendReferenceDatabase(other->serializer->getObjectDatabase());
        }
    }
    return peltrano::dynamicCast<_sSceneDatabase>(reader->resolve());
}

_sSceneDatabase::Result _sSceneDatabase::resolveReference(_sSceneDatabase* database,
                                                          uint32_t bank) {
    // The order matters: `isDependencyComplete` is true when there is no serializer, so
    // `searchDependencyTexture` is not given a null one.
    const bool resolved =
        database->isDependencyComplete() || searchDependencyTexture(database->serializer, bank);
    return resolved ? kResultOk : kResultMissingReference;
}

bool _sSceneDatabase::isDependencyComplete() const {
    return !serializer || serializer->getObjectDatabase()->isResolved();
}

void _sSceneDatabase::setUserSerializer(Serializer* reader) {
    // The caller must keep `reader` alive as long as it is set here, since resolving goes through
    // this pointer.
    serializer = reader;
    userSerializer = true;
}

} // namespace _sSerial
