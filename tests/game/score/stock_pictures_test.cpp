/*
 * Builds two effect files that show the same stock picture, loads both into a small stage and
 * counts the live databases that carry the picture's name. The count has to stay at one while both
 * files are loaded and after the first is deleted, when the second must still reach a live
 * texture.
 */
#include "content/kit/effects/effect_file.h"
#include "effect/kernel/fdk_data_inst.h"
#include "effect/kernel/tk_resources.h"
#include "engine/database/database_table.h"
#include "engine/database/scene_database.h"
#include "game/stage/bank_manager.h"
#include "tests/support/small_stage.h"

#include <gtest/gtest.h>

namespace {

int32_t countDatabasesNamed(const std::string& name) {
    int32_t count = 0;
    // A slot may be null or hold a database that is already dying; neither counts.
    for (const _sSerial::_sSceneDatabase* database : _sSerial::DatabaseTable::slots) {
        count += database && !database->isDeath() && database->name.str() == name;
    }
    return count;
}

/// Two effect files that both show a glow.
void addGlows(content::Output& out) {
    for (const char* stem : {"fx/glow_a", "fx/glow_b"}) {
        kit::fx::EffectFile file(stem);
        file.world(0, 30).sprite(kit::fx::Stock::Glow, 4);
        file.addTo(out, content::Bank::None);
    }
}

TEST(StockPictures, AreOneDatabaseForAllEffectsThatLastsWhileAnyOfThemIsLoaded) {
    test::SmallStage stage;
    addGlows(stage.files);
    stage.start();
    const std::string glow = "fx_stock_" + std::to_string(static_cast<int>(kit::fx::Stock::Glow));
    // The stage may already hold the picture, so the count is compared with this one: 0 before
    // gives 1 after, and 1 stays 1.
    const int32_t before = countDatabasesNamed(glow);
    for (const char* file : {"glow_a.fdd", "glow_a.fdr", "glow_b.fdd", "glow_b.fdr"}) {
        g_pBankManager->load(file);
    }
    const int32_t second = g_pBankManager->getFDDataNo("glow_b.fdr", kLookupProbe);
    ASSERT_GT(second, 0);
    EXPECT_EQ(countDatabasesNamed(glow), std::max(before, 1));

    // Without the first file the second still has its picture.
    g_pBankManager->del("glow_a.fd");
    stage.runFrames(3);
    const FdkDataInst* instance = g_pBankManager->fdDataInst(second);
    ASSERT_NE(instance, nullptr);
    bool hasPicture = false;
    // The picture may sit under any of the first eight resource numbers; one live texture is
    // enough.
    for (int32_t number = 0; number < 8; ++number) {
        if (const auto* texture = instance->resource<TkTexture>(number)) {
            hasPicture = hasPicture || (texture->database() && !texture->database()->isDeath());
        }
    }
    EXPECT_TRUE(hasPicture);
    EXPECT_EQ(countDatabasesNamed(glow), std::max(before, 1));
}

} // namespace
