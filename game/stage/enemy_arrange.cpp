/*
 * Gives the rest of the game plain functions in front of the one enemy arrangement,
 * `g_pEnemyArrange`. Most calls are forwarded to it, and queries answer zero while it does not
 * exist. Area changes are also passed on to the placed objects, after the enemy list has been
 * updated, so that both follow the same kind of update. The key lookup at the end needs no
 * arrangement and reads the current stage's definition instead.
 */
#include "game/stage/enemy_arrange.h"

#include "game/core/console.h"
#include "game/core/game_state.h"
#include "game/stage/arrange_points.h"
#include "game/stage/placed_objects.h"
#include "game/stage/stage_definition.h"

#include <algorithm>

namespace {
constexpr int32_t kMaxVisits = 65536;
}

void new_HVZEnemyArrange() {
    new TEnemyArrange;
}

void delete_HVZEnemyArrange() {
    g_pEnemyArrange = nullptr;
}

// The number is static, so it can be set before an arrangement exists; an existing one remakes its
// list at once.
void HVZEnemyArrange_setStage(int32_t stage) {
    TEnemyArrange::s_iStageNo = stage;
    if (g_pEnemyArrange) {
        g_pEnemyArrange->makeList();
    }
}

void HVZEnemyArrange_changeArea() {
    using Update = TEnemyArrange::Update;
    if (!g_pEnemyArrange) {
        // The flag remembers a change that came too early, so that a later call with an
        // arrangement asks for a full rebuild.
        TEnemyArrange::s_bChangeInit = true;
        HVZArrangeObjectManager_changeArea(kArrangeFollow);
        return;
    }
    const Update done = g_pEnemyArrange->makeActiveList(
        TEnemyArrange::s_bChangeInit ? Update::Rebuild : Update::AsNeeded);
    // Goes by what `makeActiveList` reports rather than by what was asked, because an `AsNeeded`
    // update can also end in a rebuild.
    HVZArrangeObjectManager_changeArea(done == Update::Rebuild ? kArrangeRebuild : kArrangeFollow);
}

void HVZEnemyArrange_moveAreas() {
    if (g_pEnemyArrange) {
        g_pEnemyArrange->renumberAreas();
    }
    HVZArrangeObjectManager_changeArea(kArrangeMove);
}

int32_t HVZEnemyArrange_getMatrix(_sMatrix34* out, const char* key, int32_t count,
                                  float maxDistance) {
    return g_pEnemyArrange ? g_pEnemyArrange->getMatrix(out, key, count, maxDistance) : 0;
}

int32_t HVZEnemyArrange_getPosition(_sVector3d* out, const char* key, int32_t count,
                                    float maxDistance) {
    _sMatrix34 matrix;
    const int32_t found = HVZEnemyArrange_getMatrix(&matrix, key, count, maxDistance);
    if (found > 0) {
        *out = matrix.translation();
    }
    return found;
}

// The 0 given without an arrangement cannot be told from a true distance of 0.
float HVZEnemyArrange_getDistanceToNearestPosition() {
    return g_pEnemyArrange ? g_pEnemyArrange->getDistanceToNearestPosition() : 0.0f;
}

int32_t HVZEnemyArrange_processCallback(const char* pattern, ArrangeCallback callback, void* user) {
    return HVZEnemyArrange_processCallbackByParts(kAreaAny, pattern, callback, user);
}

int32_t HVZEnemyArrange_processCallbackByParts(int32_t area, const char* pattern,
                                               ArrangeCallback callback, void* user) {
    return g_pEnemyArrange ? g_pEnemyArrange->processBonesByNameFromList(
                                 pattern, kMaxVisits, callback, user, kAnyDistance, false, area)
                           : 0;
}

// `dataId` counts from 1. An illegal one is reported and wrapped into range: with five keys, 8
// becomes index 7 and then 2, while 0 becomes -1 and then 0. The console shows the index, not the
// `dataId` passed in. `key` must not be null; `value` may be.
void HVZEnemyArrange_getStrKey(int32_t kind, int32_t dataId, const char** key, int32_t* value) {
    // Its single default entry stands in for an illegal kind or an empty list, so the count is at
    // least 1 and the modulo below never divides by zero. Being static, it keeps the returned key
    // pointer valid after the call.
    static const std::deque<StageDefinition::ArrangeKey> kNoKeys(1);

    const bool isKind = isEnemyKind(kind);
    const auto& listed =
        isKind ? stageDefinition(currentStage()).strEnemyArrangeData[kind] : kNoKeys;
    const auto& keys = listed.empty() ? kNoKeys : listed;
    const auto count = static_cast<int32_t>(keys.size());

    // Subtracting as unsigned avoids signed overflow: the lowest int32 wraps to the highest and is
    // then rejected as too large.
    auto index = static_cast<int32_t>(static_cast<uint32_t>(dataId) - 1);
    if (!isKind || index < 0 || index >= count) {
        g_dbgConsole.errPrintf("Illegal Index(ArrangeData)enemyID:%d dataID:%d\n", kind, index);
        index = std::max(index, 0) % count;
        g_dbgConsole.errPrintf("modified to index:%d\n", index);
    }
    *key = keys[index].key.c_str();
    if (value) {
        *value = keys[index].value;
    }
}
