// The enemies that the stage scripts set up: the scripts spawn every kind that they name, with no
// check of their own, so each must be built into the game.

#include "game/core/stage_number.h"
#include "game/enemy/enemy_events.h"
#include "game/enemy/enemy_registry.h"
#include "game/stage/event.h"
#include "game/stage/stage_definition.h"

#include <cstring>
#include <sstream>

#include <gtest/gtest.h>

namespace {

TEST(StageEnemies, EveryKindThatAScriptSetsUpIsBuilt) {
    std::ostringstream missing;
    int orders = 0;
    for (const int32_t stage : {kStage0, kStage1, kStage2, kStage3, kStage5, kStage6}) {
        for (const _sm_stage_data_tbl& area : stageDefinition(stage).areas) {
            for (const SM_EVENT_DATA_TBL& row : area.events) {
                if (row.name == nullptr || std::strcmp(row.name, event_module::kEnemySetup) != 0) {
                    continue;
                }
                const std::optional<EnemySpawn> order = enemy_event::unpackSpawn(row.parameters);
                if (!order) {
                    continue;
                }
                ++orders;
                if (enemyKindEntry(order->kind).create == nullptr) {
                    missing << "\n  stage " << stage << ", " << area.partName << " at "
                            << row.triggerPercent << "%: kind " << order->kind;
                }
            }
        }
    }
    EXPECT_GT(orders, 0);
    EXPECT_TRUE(missing.str().empty()) << "set up but not built:" << missing.str();
}

} // namespace
