// The process-wide table of loaded animation databases.

#include "anim/anim_database.h"
#include "engine/runtime/debug.h"
#include "foundation/serial/serialize_handler.h"
#include "foundation/serial/serializer.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace oxa {
namespace {

using peltrano::Ref;

/// Fills the slot of a background load that is under way. Never dereferenced.
// NOLINTNEXTLINE(performance-no-int-to-ptr): an address that no database can have
AnimDatabase* const kDUMMY_ANIM_DATABASE = reinterpret_cast<AnimDatabase*>(~uintptr_t{0});

void registerFileType() {
    static const auto* const handler = new peltrano::SerializeHandlerBinary;
    peltrano::Serializer::unregisterHandler(handler);
    peltrano::Serializer::registerHandler(handler, "oxa");

    // Files hold these where fields declare their bases, so no field leads to them.
    AnimCurveFloat::registerClass();
    AnimCurveFloatPlot::registerClass();
    AnimCurveShort::registerClass();
    AnimCurveShortPlot::registerClass();
    ModelNodeProperty::registerClass();
}

// The serializer holds references of its own, and counts are not atomic: these two return only
// when it has gone, before another thread can learn of the database.

Ref<AnimDatabase> readFile(const char* path) {
    peltrano::Serializer serializer;
    return peltrano::dynamicCast<AnimDatabase>(serializer.deserialize(path));
}

Ref<AnimDatabase> readImage(const void* data, size_t size) {
    peltrano::Serializer serializer;
    return peltrano::dynamicCast<AnimDatabase>(serializer.deserializeFromMemory(data, size));
}

} // namespace

/// Access to the table: it is locked for as long as an object of this class lives.
class AnimDatabase::Registry {
public:
    void initialize(uint32_t capacity) {
        if (table_._initializeFlag)
            return;
        table_._initializeFlag = true;
        table_._maxNum = capacity;
        table_._pAnimDatabaseArray.assign(capacity, nullptr);
        registerFileType();
    }

    void terminate() {
        for (uint32_t id = 1; isValid(id); ++id)
            if (AnimDatabase* database = find(id))
                remove(*database);
        table_._initializeFlag = false;
        table_._pAnimDatabaseArray.clear();
        table_._pName2ObjMap.clear();
    }

    bool isValid(uint32_t id) const {
        return table_._initializeFlag && id != 0 && id <= table_._maxNum;
    }
    bool isFree(uint32_t id) const { return isValid(id) && !slot(id); }

    AnimDatabase* find(uint32_t id) const {
        return isValid(id) && slot(id) != kDUMMY_ANIM_DATABASE ? slot(id) : nullptr;
    }

    AnimDatabase* findByName(std::string_view name) const {
        const auto found = table_._pName2ObjMap.find(name);
        return found != table_._pName2ObjMap.end() ? found->second : nullptr;
    }

    uint32_t firstFreeId() const {
        const auto& slots = table_._pAnimDatabaseArray;
        const auto free = std::find(slots.begin(), slots.end(), nullptr);
        return free != slots.end() ? static_cast<uint32_t>(free - slots.begin()) + 1 : 0;
    }

    /// The id that a load asked for under `id` goes to, or 0. Sets the table up if need be.
    uint32_t idForLoad(uint32_t id) {
        initialize(kDefaultCapacity);
        if (id == 0 && (id = firstFreeId()) == 0)
            _sDebug::putConsole("全ての領域を使い果たしました");
        return isValid(id) ? id : 0;
    }

    /// The same for a file, which is never loaded over a database or a reservation.
    uint32_t idForFile(uint32_t id) {
        id = idForLoad(id);
        if (id == 0 || isFree(id))
            return id;
        _sDebug::putConsole("すでに登録されています");
        return 0;
    }

    uint32_t reserve(uint32_t id) {
        if (id == 0)
            id = firstFreeId();
        if (isFree(id))
            slot(id) = kDUMMY_ANIM_DATABASE;
        return isValid(id) ? id : 0;
    }

    /// Takes over one reference.
    AnimDatabase* enter(AnimDatabase* database, uint32_t id) {
        database->_id = id;
        database->registeredName_ = database->getName();
        database->numberNodeProperties();
        table_._pName2ObjMap.try_emplace(database->registeredName_, database);
        return slot(id) = database;
    }

    void remove(AnimDatabase& database) {
        if (find(database._id) == &database)
            slot(database._id) = nullptr;
        if (database._id != 0)
            table_._pName2ObjMap.erase(database.registeredName_);
        database._id = 0;
        database.unlink();
    }

private:
    struct Table {
        std::mutex mutex;
        bool _initializeFlag = false;
        uint32_t _maxNum = 0;                           ///< The number of slots.
        std::vector<AnimDatabase*> _pAnimDatabaseArray; ///< Entry i has the id i + 1.
        std::map<std::string, AnimDatabase*, std::less<>> _pName2ObjMap;
    };

    static Table& theTable() {
        // Never destroyed: a load may still be running while the program ends.
        static Table* const table = new Table;
        return *table;
    }

    AnimDatabase*& slot(uint32_t id) const { return table_._pAnimDatabaseArray[id - 1]; }

    Table& table_ = theTable();
    std::lock_guard<std::mutex> lock_{table_.mutex};
};

void AnimDatabase::initialize(uint32_t capacity) {
    Registry().initialize(capacity);
}

void AnimDatabase::terminate() {
    Registry().terminate();
}

// Both loads read without the lock, so they choose their id again afterwards.

AnimDatabase* AnimDatabase::createFromFile(const char* path, uint32_t id) {
    if (Registry().idForFile(id) == 0)
        return nullptr;
    Ref<AnimDatabase> database = readFile(path);
    if (!database) {
        _sDebug::putConsole("[AnimDatabase] err: failed to deserialize.'%s'", path);
        return nullptr;
    }
    Registry registry;
    id = registry.idForFile(id);
    return id != 0 ? registry.enter(database.release(), id) : nullptr;
}

AnimDatabase* AnimDatabase::createFromMemory(const void* data, size_t size, uint32_t id) {
    if (Registry registry; registry.idForLoad(id) == 0 || registry.find(id))
        return registry.find(id);
    Ref<AnimDatabase> database = readImage(data, size);
    if (!database)
        return nullptr;
    Registry registry;
    id = registry.idForLoad(id);
    if (id == 0 || registry.find(id))
        return registry.find(id);
    return registry.enter(database.release(), id);
}

bool AnimDatabase::registAnimDatabase(AnimDatabase* database, uint32_t id) {
    Registry registry;
    if (!database || id == 0 || registry.idForLoad(id) == 0)
        return false;
    registry.enter(database, id);
    return true;
}

AnimDatabase* AnimDatabase::get(const char* name) {
    return Registry().findByName(name ? name : "");
}

AnimDatabase* AnimDatabase::getByID(uint32_t id) {
    return Registry().find(id);
}

uint32_t AnimDatabase::searchEmptyID() {
    return Registry().firstFreeId();
}

uint32_t AnimDatabase::reserve(uint32_t id) {
    return Registry().reserve(id);
}

void AnimDatabase::destroy() {
    Registry().remove(*this);
}

} // namespace oxa
