// Destroying what was built from bank files. A file that was looked up while it loaded in the
// background has been built twice; both copies go.

#include "anim/anim_database.h"
#include "effect/kernel/fdk_data_inst.h"
#include "engine/database/database_table.h"
#include "engine/database/scene_database.h"
#include "game/core/console.h"
#include "game/score/effect_bridge.h"
#include "game/stage/bank_manager.h"
#include "game/stage/name_match.h"

#include <algorithm>

namespace {

using _sSerial::_sSceneDatabase;

/// Answers whether there were any.
bool destroyAnimations(std::string_view fullName) {
    // The search goes on after a hit, since two ids can carry the same name.
    bool found = false;
    for (uint32_t id = 1; id <= hvzBankManager::kLastSearchedAnimationId; ++id) {
        oxa::AnimDatabase* database = oxa::AnimDatabase::getByID(id);
        if (database && database->getName() == fullName) {
            database->destroy();
            found = true;
        }
    }
    return found;
}

} // namespace

// Files that are queued, being read or being built are passed over and still arrive later.
void hvzBankManager::del(const char* pattern) {
    for (Archive& archive : archives_) {
        for (BankFile& file : archive.files) {
            if (file.state == FileState::Loaded && sh(pattern, file.name.c_str()) >= 0) {
                unload(file);
            }
        }
    }
}

// Does nothing for a closed slot, whose file span is empty. Files of kind `Image` and `Other`
// belong to none of the four groups and keep their state.
void hvzBankManager::deleteFileXaf(int32_t slot) {
    destroySceneDatabaseBank(slot);
    destroyAnimDatabaseBank(slot);
    destroyPBODataBank(slot);
    destroyFDDataBank(slot);
}

void hvzBankManager::destroySceneDatabaseBank(int32_t slot) {
    unloadAll(slot, {FileKind::Scene});
}

void hvzBankManager::destroyAnimDatabaseBank(int32_t slot) {
    unloadAll(slot, {FileKind::Animation});
}

void hvzBankManager::destroyPBODataBank(int32_t slot) {
    unloadAll(slot, {FileKind::Object});
}

void hvzBankManager::destroyFDDataBank(int32_t slot) {
    unloadAll(slot, {FileKind::EffectNative, FileKind::EffectResource});
}

// The state is tested afresh for each file because unloading one can change another: an effect's
// ".fdd" takes the ".fdr" built on it along, which is then skipped.
void hvzBankManager::unloadAll(int32_t slot, std::initializer_list<FileKind> kinds) {
    for (BankFile& file : filesOf(slot)) {
        if (file.state == FileState::Loaded &&
            std::find(kinds.begin(), kinds.end(), file.kind) != kinds.end()) {
            unload(file);
        }
    }
}

void hvzBankManager::unload(BankFile& file) {
    switch (file.kind) {
    case FileKind::Scene:
        destroySceneDatabase(file.name.c_str());
        break;
    case FileKind::Animation:
        // Nothing is found when, for example, the clip was already destroyed by id, which leaves
        // the file marked as loaded.
        if (!destroyAnimations(file.name)) {
            g_dbgConsole.printf("irregular destroy [ %s ]\n", file.name.c_str());
        }
        break;
    case FileKind::Object:
        for (StoredObject& entry : objects_) {
            // Clearing the entry gives up the manager's reference and, by emptying the name, marks
            // the entry free for another object.
            if (entry.pboName == file.name) {
                entry = {};
            }
        }
        break;
    case FileKind::EffectNative:
        unloadEffectNative(file);
        break;
    case FileKind::EffectResource:
        for (EffectResource& resource : effectResources_) {
            if (resource.file == &file) {
                releaseEffectResource(resource);
            }
        }
        break;
    case FileKind::Image:
    case FileKind::Other:
        break;
    }
    file.state = FileState::NotLoaded;
}

// Resources built on this entry go first, because their instances point into its image. Free
// resource entries hold `kNoData` as their native number and so cannot match.
void hvzBankManager::unloadEffectNative(const BankFile& file) {
    const int32_t number = getFDNativeNo(file.name.c_str(), kLookupReport);
    if (number == kNoData) {
        return;
    }
    for (EffectResource& resource : effectResources_) {
        if (resource.native == number) {
            releaseEffectResource(resource);
        }
    }
    effectNatives_[number] = {};
}

// `resource` must be an element of `effectResources_`, as its position there is the effect data
// number.
void hvzBankManager::releaseEffectResource(EffectResource& resource) {
    if (g_pFandrell) {
        g_pFandrell->releaseData(static_cast<int32_t>(&resource - effectResources_.data()));
    }
    // The instance points into the image, so it has to be destroyed first. The assignment below
    // would replace the members in declaration order and free the image before the instance.
    resource.instance.reset();
    resource.file->state = FileState::NotLoaded;
    resource = {};
}

// Compares the whole name, unlike the lookups, which take the end of one. The file's state is left
// to `unload`.
void hvzBankManager::destroySceneDatabase(const char* fullName) {
    for (_sSceneDatabase* database : _sSerial::DatabaseTable::slots) {
        if (database && !database->isDeath() && database->fullName == fullName) {
            database->destroy();
        }
    }
}

// The lookup can answer with a placeholder instead of the entry's own data; that one is left
// alone.
void hvzBankManager::destroySceneDatabase(int32_t entry) {
    _sSceneDatabase* database = _sSceneDatabase::get(static_cast<uint32_t>(entry));
    if (database && !database->isPlaceholder()) {
        database->destroy();
    }
}

void hvzBankManager::destroyAnimDatabase(const char* fullName) {
    destroyAnimations(fullName);
}

// Goes straight to the id, so it can also reach a clip beyond `kLastSearchedAnimationId`, which
// deletion by name cannot.
void hvzBankManager::destroyAnimDatabase(int32_t id) {
    if (oxa::AnimDatabase* database = oxa::AnimDatabase::getByID(static_cast<uint32_t>(id))) {
        database->destroy();
    }
}
