// What the bridge does for a stage's cut scenes before they play.

#include "effect/kernel/fdk_data_inst.h"
#include "game/core/console.h"
#include "game/core/stage_number.h"
#include "game/render/shadow_flags.h"
#include "game/score/cut_scene/scene_models.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/score/effect_bridge.h"
#include "game/stage/bank_manager.h"

namespace {

// Turns a table's shadow setting into flags on the whole database. kNoShadow leaves the flags as
// they are and does not clear them. The scenery variants differ from the plain ones by passing
// true.
void setShadow(_sSerial::_sSceneDatabase* database, VirtualResource::Shadow shadow) {
    switch (shadow) {
    case VirtualResource::kNoShadow:
        break;
    case VirtualResource::kCasts:
        setStateShadowCaster(database, false);
        break;
    case VirtualResource::kReceivesScenery:
        setStateShadowReceiver(database, true);
        break;
    case VirtualResource::kBoth:
        setStateShadowCasterReceiver(database, false);
        break;
    case VirtualResource::kBothScenery:
        setStateShadowCasterReceiver(database, true);
        break;
    case VirtualResource::kFigure:
        setStateShadowCasterReceiverNoSelf(database, false);
        break;
    }
}

/// Null unless the file is loaded.
FdkDataInst* loadedEffect(const char* file) {
    // A null name becomes number 0, which the test below turns away together with any negative
    // answer, so callers have just one null to check.
    const int32_t number = file ? hvzFandrell::getDataNo(file, kLookupProbe) : 0;
    return number > 0 ? g_pBankManager->fdDataInst(number) : nullptr;
}

} // namespace

// Binds one row of the virtual resource table to a loaded effect. A missing database detaches the
// row, and a refused overwrite is logged with its file and row.
void hvzFandrell::setVirtualResourceData(FdkDataInst* instance, int32_t row) {
    const VirtualResource& resource = virtual_resource_tbl[row];
    auto* database = g_pBankManager->getSceneDatabase(resource.file, kLookupExpect);
    if (database == nullptr) {
        instance->DetachVirtualResource(row); // The banks may have deleted what it was bound to.
    } else if (instance->OverwriteResourceInstance(database, row, false, false)) {
        // Shadows are set after the overwrite has succeeded, so a failed binding leaves the
        // database's flags alone.
        setShadow(database, resource.shadow);
    } else {
        g_dbgConsole.errPrintf("OverwriteResourceInstance Failed [%s][%d]\n", resource.file, row);
    }
}

void hvzFandrell::setVirtualResource(int32_t stage) {
    // A stage whose scene file is not loaded is passed over quietly, and the boss gate below is
    // still tried.
    if (FdkDataInst* scenes = loadedEffect(sceneFileOf(stage))) {
        for (const int32_t row : virtualResourcesOf(stage)) {
            setVirtualResourceData(scenes, row);
        }
    }
    // The gate effect is a separate file used in the first stage alone, so its single row is bound
    // apart from the stage's own list.
    if (FdkDataInst* rising = stage == kStage1 ? loadedEffect(kBossGateEffect) : nullptr) {
        setVirtualResourceData(rising, kBossGateResource);
    }
}

void hvzFandrell::preSetVirtualResource(int32_t stage) {
    for (const Opening& opening : kOpenings) {
        if (opening.stage != stage) {
            continue;
        }
        // start() takes the first scene and add() queues the rest in order. A range of 3 to 5
        // gives start(3, 1), add(4), add(5); a range of one scene adds nothing. The wait is set
        // once the whole queue stands.
        scenes_->start(opening.scenes.first, 1);
        for (int32_t scene = opening.scenes.first + 1; scene <= opening.scenes.last; ++scene) {
            scenes_->add(scene);
        }
        scenes_->setStartWait(true);
    }
}
