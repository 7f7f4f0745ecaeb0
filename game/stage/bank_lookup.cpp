// Finding loaded data by the end of its file name.

#include "anim/anim_database.h"
#include "engine/database/database_table.h"
#include "engine/database/scene_database.h"
#include "engine/render/scene/standard_model.h"
#include "game/core/console.h"
#include "game/stage/bank_manager.h"
#include "game/stage/name_match.h"

namespace {

using _sSerial::_sSceneDatabase;

constexpr const char* kFallbackModel = "dummy.zfo";

// The search runs over ids 1 to kLastSearchedAnimationId. Changing the default capacity without
// that constant stops the build here instead of leaving databases out of the search.
static_assert(hvzBankManager::kLastSearchedAnimationId + 1 == oxa::AnimDatabase::kDefaultCapacity);

// "b.zfo" matches "system:a/b.zfo", but also "a/ab.zfo"; a longer query such as "/b.zfo" tells
// them apart. An empty stored name matches nothing, not even an empty query. The query must not be
// null.
bool endsWith(std::string_view stored, const char* query) {
    return !stored.empty() && stored.ends_with(query);
}

/// A destroyed database may linger in its slot for some frames; nobody must pick it up again.
bool isUsable(const _sSceneDatabase* database) {
    return database && !database->isPlaceholder() && !database->isDeath();
}

// If several names end alike, the lowest slot wins.
_sSceneDatabase* findScene(const char* name) {
    for (_sSceneDatabase* database : _sSerial::DatabaseTable::slots) {
        if (isUsable(database) && endsWith(database->fullName.str(), name)) {
            return database;
        }
    }
    return nullptr;
}

_sSceneDatabase* sceneOfEntry(int32_t entry) {
    _sSceneDatabase* database = _sSceneDatabase::get(static_cast<uint32_t>(entry));
    return isUsable(database) ? database : nullptr;
}

oxa::AnimDatabase* findAnimation(const char* name) {
    for (uint32_t id = 1; id <= hvzBankManager::kLastSearchedAnimationId; ++id) {
        oxa::AnimDatabase* database = oxa::AnimDatabase::getByID(id);
        if (database && endsWith(database->getName(), name)) {
            return database;
        }
    }
    return nullptr;
}

// Valid shapes run from 0 to the header count less one: with 4 headers, 3 is taken and 4 refused.
// On false the model is left untouched.
bool bindShape(_sStandardModel* model, _sSceneDatabase* database, int32_t shape) {
    if (!database || shape < 0 || shape >= database->getShapeHeaderNumber()) {
        return false;
    }
    model->initialize(database, shape);
    return true;
}

} // namespace

void hvzBankManager::reportMiss(const char* name, int32_t mode, bool triedToLoad) const {
    // An expected file that a bank holds is only not loaded yet, or deleted with its bank.
    const bool inNoBank = mode == kLookupExpect && !isInSomeBank(name);
    // Quiet only for an expected file that some bank holds; other modes print on every miss.
    if (mode != kLookupExpect || inNoBank) {
        g_dbgConsole.printf("cannot find [ %s ]\n", name);
    }
    if (triedToLoad || inNoBank) {
        g_dbgConsole.reportMissingFile(name);
    }
}

// Loads only in mode kLookupLoad, once, and then searches again. The result can still be null,
// which callers must handle.
_sSceneDatabase* hvzBankManager::getSceneDatabase(const char* name, int32_t mode) {
    if (!name) {
        return nullptr;
    }
    _sSceneDatabase* database = findScene(name);
    if (!database && mode == kLookupLoad) {
        load(name, true);
        database = findScene(name);
    }
    if (!database && mode != kLookupProbe) {
        reportMiss(name, mode, mode == kLookupLoad);
    }
    return database;
}

// The mode doubles as the attempt counter. Starting at kLookupReport gives one load and a second
// search before the miss is reported, starting one lower gives two loads, and a higher mode
// reports at once without loading. A null name gives null silently.
template <class Find>
auto hvzBankManager::findOrLoad(const char* name, int32_t mode, Find find) {
    auto* found = name ? find(name) : nullptr;
    for (int32_t attempt = mode; name && !found; ++attempt) {
        if (attempt > kLookupReport) {
            reportMiss(name, mode, attempt != mode);
            break;
        }
        load(name, true);
        found = find(name);
    }
    return found;
}

oxa::AnimDatabase* hvzBankManager::getAnimDatabase(const char* name, int32_t mode) {
    return findOrLoad(name, mode, findAnimation);
}

peltrano::Object* hvzBankManager::getPeltranoObject(const char* name, int32_t mode) {
    return findOrLoad(name, mode, [this](const char* query) -> peltrano::Object* {
        for (const StoredObject& entry : objects_) {
            if (endsWith(entry.pboName, query)) {
                // The table keeps its reference; the caller gets a plain pointer that holds only
                // as long as something still refers to the object.
                return entry.pboObject.get();
            }
        }
        return nullptr;
    });
}

// The result is a position in effectResources_, good for fdDataInst and fdResourceName. Modes from
// kLookupProbe upwards do not load anything.
int32_t hvzBankManager::getFDDataNo(const char* name, int32_t mode) {
    if (!name) {
        return kNoData;
    }
    for (int32_t number = 0; number < std::ssize(effectResources_); ++number) {
        const BankFile* file = effectResources_[number].file;
        if (file && endsWith(file->name, name)) {
            return number;
        }
    }
    if (mode >= kLookupProbe) {
        if (mode == kLookupExpect) {
            reportMiss(name, mode, false);
        }
        return kNoData;
    }
    int32_t slot = 0;
    int32_t index = 0;
    // With several hits the first one in archive order is used.
    if (searchBankFile(name, &slot, &index) == 0) {
        reportMiss(name, mode, true);
        return kNoData;
    }
    // Cannot be null here: a hit has just filled slot and index from an existing file.
    const BankFile& resource = *findFile(slot, index);
    // The native data is loaded first, because storeEffectResource looks for it in the table while
    // it builds the resource.
    if (const BankFile* native = partnerOf(resource)) {
        load(native->name.c_str(), true);
    }
    load(resource.name.c_str(), true);
    // Searching again as a probe ends the recursion after one step, even if the load failed.
    return getFDDataNo(name, kLookupProbe);
}

// Does not load, unlike the other lookups, so storeEffectResource can call it in the middle of a
// build.
int32_t hvzBankManager::getFDNativeNo(const char* name, int32_t mode) const {
    for (int32_t number = 0; number < std::ssize(effectNatives_); ++number) {
        if (endsWith(effectNatives_[number].fdNativeName, name)) {
            return number;
        }
    }
    if (mode != kLookupProbe) {
        reportMiss(name, mode, false);
    }
    return kNoData;
}

bool hvzBankManager::isSceneDatabase(const char* name) const {
    return name && findScene(name);
}

FdkDataInst* hvzBankManager::fdDataInst(int32_t number) const {
    const bool exists = number >= 0 && number < std::ssize(effectResources_);
    // Null has two causes: the number is out of range, or the effect was stored without usable
    // native data.
    return exists ? effectResources_[number].instance.get() : nullptr;
}

const char* hvzBankManager::fdResourceName(int32_t number) const {
    const bool exists =
        number >= 0 && number < std::ssize(effectResources_) && effectResources_[number].file;
    // An empty string stands for "no such entry", so the result can be printed without a null
    // check.
    return exists ? effectResources_[number].file->name.c_str() : "";
}

bool hvzBankManager::initModel(_sStandardModel* model, const char* name, int32_t shape) {
    return bindShape(model, getSceneDatabase(name), shape);
}

bool hvzBankManager::initModel(_sStandardModel* model, const char* name, const char* shapeName) {
    _sSceneDatabase* database = getSceneDatabase(name);
    // Without a shape name the first shape, 0, is taken. bindShape refuses a null database
    // whatever number is passed.
    return bindShape(model, database, shapeName ? getShapeNo(database, shapeName) : 0);
}

bool hvzBankManager::initModel(_sStandardModel* model, int32_t database, int32_t shape) {
    if (bindShape(model, sceneOfEntry(database), shape)) {
        return true;
    }
    initModel(model, kFallbackModel, 0);
    return false;
}

bool hvzBankManager::initModel(_sStandardModel* model, int32_t database, const char* shapeName) {
    _sSceneDatabase* scene = sceneOfEntry(database);
    return bindShape(model, scene, getShapeNo(scene, shapeName));
}
