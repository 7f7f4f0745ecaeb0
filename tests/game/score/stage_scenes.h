#pragma once

#include "game/score/cut_scene/scene_models.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/stage/bank_manager.h"

#include <string>

namespace test {

/// Loads a stage's scene file and the models that its scenes bind from its bank, as the stage's
/// own load would, and nothing else of the bank.
inline void loadStageScenes(int32_t stage) {
    const std::string bank = "stage" + std::to_string(stage) + ":stage" + std::to_string(stage);
    g_pBankManager->load((bank + "/scene/").c_str());
    for (const int32_t row : virtualResourcesOf(stage)) {
        g_pBankManager->load((bank + "/" + virtual_resource_tbl[size_t(row)].file).c_str());
    }
}

} // namespace test
