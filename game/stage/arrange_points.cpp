/*
 * Gathers the named points of the current stage from skeleton bones, keeps those of the areas
 * behind, at and ahead of the ride, and answers searches among them by name and distance.
 * makeList() fills entries_, and makeActiveList() fills active_ with elements that point into it,
 * tagged with their area's id. calc() then measures and sorts active_, and the searches rely on
 * that order to meet the nearest points first. areaIds_ remembers which areas the list was built
 * for, so that a step forward needs no full rebuild.
 */
#include "game/stage/arrange_points.h"

#include "engine/database/scene_database.h"
#include "engine/math/random.h"
#include "engine/records/skeleton.h"
#include "game/core/console.h"
#include "game/enemy/enemy_view.h"
#include "game/stage/bank_manager.h"
#include "game/stage/placed_objects.h"
#include "game/stage/script/stage_builder.h"
#include "game/stage/stage_manager.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t kArrangedStageCount = 8;
constexpr int32_t kMaxCandidates = 32;

// The name must hold two separate pairs of underscores, as "a__normal__1" does. The second search
// starts behind the first pair, so three underscores in a row do not pass.
bool isPointName(const char* name) {
    const char* first = std::strstr(name, "__");
    return first && std::strstr(first + 2, "__");
}

} // namespace

const AreaSlot& areaSlotOf(int32_t area) {
    // The stage manager counts from the current area, so kAreaCurrent becomes 0.
    return *g_pStageManager->getStageAreaDataPtr(area - kAreaCurrent);
}

// At the front, so that a new area's points are sorted before its first enemies look for them.
TEnemyArrange::TEnemyArrange() : _acpTask(kLINK_FRONT) {
    g_pEnemyArrange = this;
    if (g_pBankManager) {
        g_pBankManager->loadFileXaf(kBankArrange);
    }
    // This also catches up with any change of area that was missed.
    makeList();
    s_bChangeInit = false;
    attachProc(kProcCalc, &TEnemyArrange::calc);
}

TEnemyArrange::~TEnemyArrange() {
    // If another arrangement has registered itself since, its pointer must stay.
    if (g_pEnemyArrange == this) {
        g_pEnemyArrange = nullptr;
    }
}

void TEnemyArrange::makeList() {
    // active_ holds pointers into entries_, whose elements move when the vector grows. It
    // therefore stays empty until the last stage is collected.
    active_.clear();
    entries_.clear();
    for (int32_t stage = 0; g_pBankManager && stage < kArrangedStageCount; ++stage) {
        collectPoints(stage);
    }
    makeActiveList(Update::Rebuild);
    HVZArrangeObjectManager_changeArea(kArrangeRebuild);
}

void TEnemyArrange::collectPoints(int32_t stage) {
    const std::string file = StageBuilder::arrangementFile(stage);
    const _sSerial::_sSceneDatabase* scene =
        g_pBankManager->getSceneDatabase(file.c_str(), kLookupProbe);
    if (!scene) {
        // Only the stage being played must have its points; others may have none.
        if (stage == s_iStageNo) {
            g_dbgConsole.reportMissingFile(file.c_str());
        }
        return;
    }
    for (const auto& skeleton : scene->skeleton) {
        for (size_t i = 0; skeleton && i < skeleton->bone.size(); ++i) {
            _sSerial::_sBone* bone = skeleton->bone[i].get();
            if (!bone || !isPointName(bone->name.c_str())) {
                continue;
            }
            // Done for the points of every stage, ahead of the test that lets only those of the
            // current stage into entries_.
            bone->mtxDefault = bone->mtxLocal;
            if (stage == s_iStageNo) {
                // Only the object marker is looked for; a point with any other marker counts as
                // normal.
                const bool places =
                    std::strstr(bone->name.c_str(), strArrangeElemTypes[kArrangeObject]);
                entries_.push_back({bone, places ? kArrangeObject : kArrangeNormal});
            }
        }
    }
}

TEnemyArrange::Update TEnemyArrange::makeActiveList(Update update) {
    if (!g_pStageManager) {
        return Update::Nothing;
    }
    if (update == Update::AsNeeded) {
        update = neededUpdate();
    }
    if (update == Update::Rebuild) {
        active_.clear();
        for (ArrangeArea area : {kAreaBehind, kAreaCurrent, kAreaNext}) {
            addArea(area);
        }
    } else if (update == Update::Advance) {
        // With ids 4, 5, 6 and a new area 7 ahead, the points of 4 go, the ids shift to 5, 6,
        // none, and the last becomes 7. The elements of 5 and 6 stay, and with them their object
        // handles, which a rebuild would reset.
        removeArea(kAreaBehind);
        std::rotate(areaIds_.begin(), areaIds_.begin() + 1, areaIds_.end());
        addArea(kAreaNext);
    } else if (update == Update::ReplaceNext) {
        removeArea(kAreaNext);
        addArea(kAreaNext);
    }
    return update;
}

TEnemyArrange::Update TEnemyArrange::neededUpdate() const {
    const AreaSlot& current = areaSlotOf(kAreaCurrent);
    const AreaSlot& next = areaSlotOf(kAreaNext);
    // While the current id is the known one, only the area ahead can need work, and as long as its
    // slot is empty the list stays as it is. If the current area is the one remembered as next,
    // the ride has moved one step. Anything else, such as a jump or an empty current slot, takes a
    // rebuild.
    if (current.area && current.areaId == areaIds_[kAreaCurrent]) {
        return next.area && next.areaId != areaIds_[kAreaNext] ? Update::ReplaceNext
                                                               : Update::Nothing;
    }
    return current.area && current.areaId == areaIds_[kAreaNext] ? Update::Advance
                                                                 : Update::Rebuild;
}

// Changes the elements in place, so that their object handles, distances and ranks survive.
void TEnemyArrange::renumberAreas() {
    for (const ArrangeArea area : {kAreaBehind, kAreaCurrent, kAreaNext}) {
        const AreaSlot& slot = areaSlotOf(area);
        const AreaId renumbered = slot.area ? slot.areaId : kNoAreaId;
        const AreaId id = std::exchange(areaIds_[area], renumbered);
        for (HVZArrangeArrayElem& element : active_) {
            if (element.areaId == id) {
                element.areaId = renumbered;
            }
        }
    }
}

// New elements go to the back with distance 0 and no rank until the next calc(). An empty slot
// adds none and is remembered as kNoAreaId.
void TEnemyArrange::addArea(ArrangeArea area) {
    const AreaSlot& slot = areaSlotOf(area);
    areaIds_[area] = slot.area ? slot.areaId : kNoAreaId;
    for (const HVZArrangeArrayElemEnecon& entry : entries_) {
        if (slot.area &&
            std::string_view(entry.bone->name.c_str()).starts_with(slot.area->partName)) {
            active_.push_back({.entry = &entry, .areaId = slot.areaId});
        }
    }
}

void TEnemyArrange::removeArea(ArrangeArea area) {
    const AreaId id = std::exchange(areaIds_[area], kNoAreaId);
    active_.remove_if([id](const HVZArrangeArrayElem& element) { return element.areaId == id; });
}

void TEnemyArrange::calc() {
    measureDistances();
    active_.sort(SDistanceLess);
    // If the sorted points are normal, object, normal, orderIndex runs 0, 1, 2 and typeIndex 0, 0,
    // 1.
    int32_t order = 0;
    int32_t orderOfType[kArrangeTypeCount] = {};
    for (HVZArrangeArrayElem& element : active_) {
        element.orderIndex = order++;
        element.typeIndex = orderOfType[element.entry->type]++;
    }
}

void TEnemyArrange::measureDistances() {
    for (int32_t area = kAreaBehind; g_pStageManager && area < kAreaAny; ++area) {
        const AreaSlot& slot = areaSlotOf(area);
        if (!slot.area) {
            continue;
        }
        // Bone translations are in the area's frame, so the camera is brought into it once per
        // area instead of taking each point to the world.
        const _sVector3d camera =
            slot.offsetMatrix.inverseUnmirrored().transformPoint(gEnemyManager_getCamPos());
        for (HVZArrangeArrayElem& element : active_) {
            if (element.areaId == areaIds_[area]) {
                element.distance = distance(element.entry->bone->translation, camera);
            }
        }
    }
}

int32_t TEnemyArrange::processBonesByNameFromList(const char* pattern, int32_t wanted,
                                                  ArrangeCallback callback, void* user,
                                                  float maxDistance, bool stopWhenEnough,
                                                  int32_t area) {
    if (!pattern || area < kAreaBehind || area > kAreaAny) {
        return 0;
    }
    int32_t matches = 0;
    // The list is in the order of the last calc(), so the first matches are the nearest. With five
    // matches and `wanted` 2, the callback gets indices 0 and 1, and the answer is 5, or 2 with
    // `stopWhenEnough`. The callback must not rebuild or shrink active_, since this loop is still
    // walking it.
    for (HVZArrangeArrayElem& element : active_) {
        if (stopWhenEnough && matches >= wanted) {
            break;
        }
        if ((area != kAreaAny && element.areaId != areaIds_[area]) ||
            element.distance > maxDistance ||
            !std::strstr(element.entry->bone->name.c_str(), pattern)) {
            continue;
        }
        if (matches < wanted) {
            callback(element, matches, user);
        }
        ++matches;
    }
    return matches;
}

int32_t TEnemyArrange::getMatrix(_sMatrix34* out, const char* key, int32_t count,
                                 float maxDistance) {
    // The cap keeps `keep` within the array, as it is called only with indices below `count`.
    if (count > kMaxCandidates) {
        g_dbgConsole.errPrintf("searchMax changed to  %d (requested:%d)\n", kMaxCandidates, count);
        count = kMaxCandidates;
    }
    const HVZArrangeArrayElem* candidates[kMaxCandidates];
    const auto keep = [](HVZArrangeArrayElem& element, int32_t index, void* list) {
        static_cast<const HVZArrangeArrayElem**>(list)[index] = &element;
    };
    const int32_t found =
        processBonesByNameFromList(key, count, keep, candidates, maxDistance, true, kAreaAny);
    // Leaves `out` untouched, and keeps a `found` of 0 from reaching the modulo below.
    if (found == 0 || !g_pStageManager) {
        g_dbgConsole.printf("ARRANGE:not found %s %d %f\n", key ? key : "", count,
                            static_cast<double>(maxDistance));
        return 0;
    }
    // A count of 1 takes the nearest point; a larger one draws among the nearest. With count 5 and
    // three matches, the index is 0, 1 or 2.
    const HVZArrangeArrayElem& chosen =
        *candidates[count == 1 ? 0 : _sRandom::getRandMT_U32() % static_cast<uint32_t>(found)];
    *out = g_pStageManager->getOffsetMatrixByAreaID(chosen.areaId) * chosen.entry->bone->mtxLocal;
    return found;
}

bool TEnemyArrange::SDistanceLess(const HVZArrangeArrayElem& a, const HVZArrangeArrayElem& b) {
    return a.distance < b.distance;
}

// The front is the nearest only as of the last calc(). Without points the answer is kAnyDistance.
float TEnemyArrange::getDistanceToNearestPosition() const {
    return active_.empty() ? kAnyDistance : active_.front().distance;
}
