// The slots and names of loaded databases, and their release.

#include "engine/database/database_table.h"

#include "engine/database/display_list.h"
#include "engine/database/geometry.h"
#include "engine/database/scene_database.h"
#include "engine/database/texture.h"
#include "engine/records/record_array.h"
#include "engine/runtime/system.h"
#include "foundation/serial/serializer.h"

#include <algorithm>

namespace _sSerial {

void DatabaseTable::reset() {
    slots.fill(nullptr);
    names.clear();
}

void DatabaseTable::releaseAll() {
    for (_sSceneDatabase* database : slots) {
        if (database) {
            while (database->getReferenceCount() > _sSceneDatabase::kBaseReferenceCount) {
                database->unlink();
            }
            database->kill();
        }
    }
    reset();
}

_sSceneDatabase* _sSceneDatabase::get(uint32_t slot) {
    return slot < DatabaseTable::kSlotCount ? DatabaseTable::slots[slot] : nullptr;
}

_sSceneDatabase* _sSceneDatabase::getByName(const char* text) {
    const auto found = DatabaseTable::names.find(std::string_view(text ? text : ""));
    return found != DatabaseTable::names.end() ? found->second : nullptr;
}

uint32_t _sSceneDatabase::getEntryID() {
    const DatabaseTable::SlotList& slots = DatabaseTable::slots;
    const auto free = std::find(slots.begin() + 1, slots.end(), nullptr);
    return free != slots.end() ? uint32_t(free - slots.begin()) : 0;
}

void _sSceneDatabase::entrySceneDatabase(uint32_t slot, _sSceneDatabase* database) {
    if (slot < DatabaseTable::kSlotCount) {
        DatabaseTable::slots[slot] = database;
    }
}

void _sSceneDatabase::destroy() {
    if (_sSystem::hasFlag(_sSystem::kFlagReuseDatabases) &&
        getReferenceCount() > kBaseReferenceCount) {
        unlink();
        return;
    }
    // The entry goes even when a later database of the same name has taken it over.
    DatabaseTable::names.erase(name.str());
    if (_fpPreDestroy) {
        _fpPreDestroy(this);
    }
    if (!std::exchange(death, true) && destroyCount == 0) {
        kill();
    }
}

void _sSceneDatabase::kill() {
    // Also after a failed update, which may have got as far as making some buffers.
    forEachRecord(geometry, [](_sGeometry& record) { record.terminate(); });
    forEachRecord(displayList, [](_sDisplayList& record) { record.terminate(); });
    forEachRecord(texture, [](_sTexture& record) { record.terminate(); });
    if (!userSerializer) {
        delete std::exchange(serializer, nullptr);
    }
    if (get(entryId) == this) {
        eraseSceneDatabase(entryId);
    }
    // Without a `destroy`, or after a change of name, an entry would be left dangling.
    std::erase_if(DatabaseTable::names, [this](const auto& entry) { return entry.second == this; });
    if (!placeholder) { // a placeholder belongs to its load request
        unlink();
    }
}

void _sSceneDatabase::checkKill() {
    for (_sSceneDatabase* database : DatabaseTable::slots) {
        if (!database || !database->isDeath()) {
            continue;
        }
        if (database->getDestroyCount() != 0) {
            database->decDestroyCount();
        } else {
            database->kill();
        }
    }
}

void _sSceneDatabase::killAll() {
    for (_sSceneDatabase* database : DatabaseTable::slots) {
        if (database && database->isDeath()) {
            database->kill();
        }
    }
}

} // namespace _sSerial
