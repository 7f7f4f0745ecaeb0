/*
 * Fills in a StageDefinition through chained calls: StageBuilder appends areas, arrangement keys
 * and preload entries, and AreaBuilder edits the one area it points at. Areas link up in the order
 * they are added, except where a way out is already set. Handles and links are plain pointers to
 * elements of the definition's areas, so those elements must stay in place while more are added.
 * Calls that are turned down print a console error, and building goes on.
 */
#include "game/stage/script/stage_builder.h"

#include "game/core/console.h"
#include "game/stage/load_request.h"
#include "game/stage/stage_manager.h"

#include <algorithm>

Script AreaBuilder::script() const {
    return {*stage_, area_->events};
}

AreaBuilder& AreaBuilder::castsShadows() {
    area_->castsShadows = true;
    return *this;
}

// Changes the land and the file of course 0 only; the scene file, part name and links stay. Call
// it before an exitsTo without a course, since that copies the file name as it is at the time.
AreaBuilder& AreaBuilder::shapedLike(const std::string& part) {
    area_->landFile = StageBuilder::landFile(stage_->number(), part);
    area_->courses[0].splineFile = StageBuilder::courseFile(stage_->number(), part);
    return *this;
}

AreaBuilder& AreaBuilder::leadsTo(const AreaBuilder& area) {
    area_->courses[0].next = area.area_;
    return *this;
}

AreaBuilder& AreaBuilder::exitsTo(const AreaBuilder& area, const std::string& course) {
    area_->courses[HVZStageManager::kExitCourse] = {
        course.empty() ? area_->courses[0].splineFile : course, area.area_};
    return *this;
}

AreaBuilder& AreaBuilder::seenFromAfar(LodQuad entry) {
    area_->entryQuad = std::move(entry);
    return *this;
}

AreaBuilder& AreaBuilder::seenLookingBack(LodQuad exit) {
    area_->exitQuad = std::move(exit);
    return *this;
}

AreaBuilder StageBuilder::area(const std::string& part) {
    auto& areas = definition_.areas;
    if (areas.size() == kMaxAreasPerStage) {
        g_dbgConsole.errPrintf("STAGE:stage %d has no room for %s\n", stage_, part.c_str());
        // The handle needs an area to point at, so the rest of the caller's chain acts on the last
        // one added.
        return {*this, areas.back()};
    }
    // Taken before emplace_back, after which back() would be the new area itself.
    _sm_stage_data_tbl* previous = areas.empty() ? nullptr : &areas.back();
    _sm_stage_data_tbl& added = areas.emplace_back();
    added.sceneFile = sceneFile(stage_);
    added.partName = part;
    added.index = static_cast<int32_t>(areas.size()) - 1;
    // A link made by leadsTo before this point is kept; a later leadsTo still replaces the one
    // made here.
    if (previous && !previous->courses[0].next) {
        previous->courses[0].next = &added;
    }
    // The list ends in a null pointer, which hasQuads relies on to stop. The new area takes that
    // place and a new null follows: a, b, null becomes a, b, c, null.
    definition_.areaList.back() = &added;
    definition_.areaList.push_back(nullptr);
    return AreaBuilder(*this, added).shapedLike(part);
}

int32_t StageBuilder::key(EnemyKind kind, const std::string& key, int32_t value) {
    if (!isEnemyKind(kind)) {
        g_dbgConsole.errPrintf("STAGE:%s is for no kind of enemy\n", key.c_str());
        return 0;
    }
    const auto& keys = definition_.strEnemyArrangeData[kind];
    const auto same = std::find_if(keys.begin(), keys.end(), [&](const auto& entry) {
        return entry.key == key && entry.value == value;
    });
    // Ids count from 1, which leaves 0 for failure. A match at index 1 gives 2; with three keys
    // and no match, the search stops at the end and gives 4, and keyAt then grows the list.
    const int32_t dataId = static_cast<int32_t>(same - keys.begin()) + 1;
    keyAt(kind, dataId, key, value);
    return dataId;
}

void StageBuilder::keyAt(EnemyKind kind, int32_t dataId, const std::string& key, int32_t value) {
    if (isEnemyKind(kind) && dataId >= 1) {
        auto& keys = definition_.strEnemyArrangeData[kind];
        // Grows the list but never shortens it. Id 5 in a list of two leaves 3 and 4 as default
        // entries, which the test below takes as free.
        keys.resize(std::max(keys.size(), static_cast<size_t>(dataId)));
        StageDefinition::ArrangeKey& entry = keys[dataId - 1];
        // The same key may come again and then replaces the value, but an id held by another key
        // is refused.
        if (entry.key == key || entry.key == StageDefinition::ArrangeKey().key) {
            entry = {key, value};
            return;
        }
    }
    g_dbgConsole.errPrintf("STAGE:%s cannot have data id %d of kind %d\n", key.c_str(), dataId,
                           kind);
}

void StageBuilder::preload(int32_t event, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        addPreload(event, name, false);
    }
}

void StageBuilder::preloadAll(int32_t event, std::initializer_list<const char*> patterns) {
    for (const char* pattern : patterns) {
        addPreload(event, pattern, true);
    }
}

// Uses the same name helpers as shapedLike, so the entries match the files an area of that part
// asks for.
void StageBuilder::preloadParts(int32_t event, std::span<const char* const> parts) {
    for (const char* part : parts) {
        addPreload(event, landFile(stage_, part), false);
        addPreload(event, courseFile(stage_, part), false);
    }
}

void StageBuilder::addPreload(int32_t event, std::string pattern, bool all) {
    if (event < 0 || event >= kPreloadEventCount) {
        g_dbgConsole.errPrintf("BANK:no preload event %d\n", event);
        return;
    }
    definition_.preloads.push_back({event, std::move(pattern), all});
}

std::string StageBuilder::sceneFile(int32_t stage) {
    const std::string name = "stage" + std::to_string(stage);
    return "field/" + name + '/' + name + ".zfo";
}

std::string StageBuilder::landFile(int32_t stage, const std::string& part) {
    return "coldiv_st" + std::to_string(stage) + '_' + part + "_col.pbo";
}

std::string StageBuilder::courseFile(int32_t stage, const std::string& part) {
    return "st" + std::to_string(stage) + '_' + part + ".oxa";
}

// Puts a 0 before the number, unlike sceneFile: stage 2 gives "enemyctrl/stage02/stage02.zfo" here
// and "field/stage2/stage2.zfo" there.
std::string StageBuilder::arrangementFile(int32_t stage) {
    const std::string name = "stage0" + std::to_string(stage);
    return "enemyctrl/" + name + '/' + name + ".zfo";
}
