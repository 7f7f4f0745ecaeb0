// The models that the cut scenes bind by number, against the default data.

#include "game/core/stage_number.h"
#include "game/score/cut_scene/scene_models.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/stage/bank_manager.h"
#include "tests/support/running_engine.h"

#include <algorithm>
#include <string_view>

#include <gtest/gtest.h>

namespace {

/// The banks in which a model is found while that stage plays: its own, and those that stay
/// loaded. A number that no stage binds may lie in any bank.
bool isLoadedWith(int32_t bank, int32_t stage) {
    const bool staysLoaded =
        bank == kBankSystem || bank == kBankCommon || bank == kBankArrange || bank == kBankExtra;
    return staysLoaded || stage < 0 || bank == bankOfStage(stage);
}

/// Every model of the table is in the data, and a model that a stage binds is loaded while that
/// stage plays, so its scenes find it by name as the game looks it up.
TEST(SceneModels, EveryRowHasItsModelWhereItsStageFindsIt) {
    test::RunningEngine engine;
    ASSERT_TRUE(engine.started);
    new_BankManager(true);
    const hvzBankManager& banks = *g_pBankManager;
    ASSERT_GT(banks.getFileCount(kBankCommon), 0) << "no default data";

    constexpr int32_t kStages[] = {kStage1, kStage2, kStage3, kStage5, kStage6, kVerdictStage};
    for (int32_t row = 0; row < kVirtualResourceCount; ++row) {
        const std::string_view file = virtual_resource_tbl[size_t(row)].file;
        std::vector<int32_t> binders;
        for (const int32_t stage : kStages) {
            if (std::ranges::find(virtualResourcesOf(stage), row) !=
                virtualResourcesOf(stage).end()) {
                binders.push_back(stage);
            }
        }
        if (binders.empty()) {
            binders.push_back(-1);
        }
        bool found = false;
        for (int32_t bank = 0; bank < kBankCount && !found; ++bank) {
            for (int32_t index = 0; index < banks.getFileCount(bank) && !found; ++index) {
                const std::string_view name = banks.fileName(bank, index);
                found = name.ends_with(file) && std::ranges::any_of(binders, [&](int32_t stage) {
                            return isLoadedWith(bank, stage);
                        });
            }
        }
        EXPECT_TRUE(found) << row << " " << file;
    }
    delete_BankManager();
}

} // namespace
