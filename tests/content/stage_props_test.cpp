// The props that the stages' arrangements place and the pictures that stand in for far areas, read
// from the files as the game reads them.

#include "content/data/props/prop_numbers.h"
#include "content/data/stage1/forest_layout.h"
#include "content/generator/generator.h"
#include "engine/database/database_table.h"
#include "engine/database/scene_database.h"
#include "engine/database/texture.h"
#include "engine/records/bone.h"
#include "engine/records/skeleton.h"
#include "game/core/stage_number.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/stage/placed/arrange_code.h"
#include "game/stage/placed/prop_table.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "game/stage/stages/stand_ins.h"
#include "tests/support/gl_context.h"

#include <map>
#include <set>
#include <span>

#include <gtest/gtest.h>

namespace {

struct Placed {
    std::string part;
    int32_t number;
};

/// The objects that the arrangement of each stage places, by stage, as the game decodes them.
class StageProps : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::vector<content::Recipe> stages;
        for (const content::Recipe& recipe : content::recipes()) {
            const std::string_view name = recipe.name;
            if (name == "forestStage" || name == "riverStage" || name == "caveStage" ||
                name == "parkStage" || name == "oceanStage" || name == "standIns") {
                stages.push_back(recipe);
            }
        }
        files_ = content::make(stages);
    }
    static void TearDownTestSuite() { files_.clear(); }

    void SetUp() override { ASSERT_TRUE(context_.isReady()); }
    void TearDown() override { _sSerial::DatabaseTable::releaseAll(); }

    /// The scene file at `path`, loaded; null when there is none.
    _sSerial::_sSceneDatabase* load(const std::string& path) {
        for (const content::Output::File& file : files_) {
            if (file.path == path) {
                return _sSerial::_sSceneDatabase::createFromMemory(
                    file.bytes.data(), uint32_t(file.bytes.size()), 0, 0);
            }
        }
        return nullptr;
    }

    std::vector<Placed> placedIn(int32_t stage) {
        char path[64];
        std::snprintf(path, sizeof path, "enemyctrl/stage%02d/stage%02d.zfo", stage, stage);
        std::vector<Placed> placed;
        _sSerial::_sSceneDatabase* database = load(path);
        EXPECT_NE(database, nullptr) << path;
        for (size_t i = 0; database && i < database->skeleton.size(); ++i) {
            for (const auto& bone : database->skeleton[i]->bone) {
                const std::string name = bone->name.c_str();
                const int32_t number = decodeArrangeNumber(name.c_str(), kLastStageGroup);
                if (number != kPlaceNothing) {
                    placed.push_back({name.substr(0, name.find("__")), number});
                }
            }
        }
        if (database) {
            database->destroy();
        }
        return placed;
    }

    static std::vector<content::Output::File> files_;
    test::GlContext context_;
};

std::vector<content::Output::File> StageProps::files_;

/// Props whose body rolls; the jeep throws its cargo only while at most one of them lives.
bool rolls(int32_t number) {
    switch (propOfNumber(number).type) {
    case OBJOSOTYPE_FRUIT:
    case OBJOSOTYPE_BOTTLE:
    case OBJOSOTYPE_COINBOX:
    case OBJOSOTYPE_SCENERY:
    case OBJOSOTYPE_DRUM:
    case OBJOSOTYPE_FIRE:
    case OBJOSOTYPE_PEDESTAL:
        return true;
    default:
        return false;
    }
}

// Every number that a stage places makes something, and each stage on the ground has coins to
// win in most of its areas; the ocean, flown over, has the sea's own effects.
TEST_F(StageProps, EveryPlacedNumberMakesSomethingAndTheStagesOnTheGroundHaveCoins) {
    const std::set<int32_t> ownObjects = {
        kPlaceGrass, kPlaceAsh,  kPlaceReed,      kPlaceBanana,    kPlaceLipstickPalm, kPlaceFern,
        kPlaceRope,  kPlaceVine, kPlaceSugarPalm, kPlacePowerboat, kPlaceStatue};
    const std::map<int32_t, int32_t> leastCoins = {
        {kStage1, 20}, {kStage2, 15}, {kStage3, 20}, {kStage5, 15}};
    for (const int32_t stage : {kStage1, kStage2, kStage3, kStage5, kStage6}) {
        int32_t coins = 0;
        std::set<eOBJOSOTYPE> types;
        const std::vector<Placed> placed = placedIn(stage);
        for (const auto& [part, number] : placed) {
            const PropConnection prop = propOfNumber(number);
            EXPECT_TRUE(ownObjects.contains(number) || prop.type != OBJOSOTYPE_NONE)
                << "stage " << stage << ", " << part << ": " << number;
            coins += content::props::coinsReleased(number);
            types.insert(prop.type);
        }
        EXPECT_FALSE(placed.empty()) << stage;
        if (leastCoins.contains(stage)) {
            EXPECT_GE(coins, leastCoins.at(stage)) << "stage " << stage;
        } else {
            EXPECT_TRUE(types.contains(OBJOSOTYPE_EFFECT)) << "stage " << stage;
        }
    }
}

// Where the crew's jeep lands hard, and in the areas on either side, nothing that rolls is placed,
// so that it may throw off its cargo; the crew's provisions hang there instead.
TEST_F(StageProps, TheForestLeavesTheJeepRoomToThrowItsCargo) {
    std::set<std::string> cargoParts;
    for (size_t area = forest::kCargoFirst; area <= forest::kCargoLast; ++area) {
        cargoParts.insert(forest::kShapes[area].part);
    }
    int32_t strings = 0;
    for (const auto& [part, number] : placedIn(kStage1)) {
        if (cargoParts.contains(part)) {
            EXPECT_FALSE(rolls(number)) << part << ": " << number;
            strings += propOfNumber(number).type == OBJOSOTYPE_HANGING;
        }
    }
    EXPECT_GE(strings, 3);
}

// The ruin's pillars and pedestals stand on parts that the park's last cut scenes show, where the
// pillars hide and the pedestals end while the scene plays.
TEST_F(StageProps, TheRuinsPillarsAndPedestalsStandWhereTheParksScenesShowThem) {
    std::set<std::string> shown;
    for (int32_t scene = 0; scene < hvzFDScene::kSceneCount; ++scene) {
        if (scene_tbl[size_t(scene)].stage == kStage5) {
            for (const BackdropPart& part : backdropPartsOf(scene)) {
                shown.insert(part.name);
            }
        }
    }
    std::set<int32_t> stones;
    for (const auto& [part, number] : placedIn(kStage5)) {
        if (number >= kPlacePillar) {
            EXPECT_TRUE(shown.contains(part)) << part << ": " << number;
            stones.insert(number);
        }
    }
    EXPECT_EQ(stones, (std::set<int32_t>{137, 138, 139, 140, 141, 142}));
}

// Each area of the stages that have level-of-detail files finds both of its pictures there: the
// one across its entry and the one across its exit.
TEST_F(StageProps, EveryAreaOfTheFarSeeingStagesHasItsStandInPictures) {
    const std::pair<const char*, std::span<const char* const>> stages[] = {
        {"model/field/stage1/dds_stage01.zfo", forest::kParts},
        {"model/field/stage5/dds_stage05.zfo", park::kParts},
    };
    for (const auto& [path, parts] : stages) {
        _sSerial::_sSceneDatabase* database = load(path);
        ASSERT_NE(database, nullptr) << path;
        for (const char* part : parts) {
            EXPECT_NE(database->getTextureByName(stand_in::entryPicture(part).c_str()), nullptr)
                << part;
            EXPECT_NE(database->getTextureByName(stand_in::exitPicture(part).c_str()), nullptr)
                << part;
        }
        database->destroy();
    }
}

// The picture beyond the forest's gorge and the pictures that stand in for the road's far areas
// name one image file, so that the stage loads that image once.
TEST_F(StageProps, TheForestsFarPicturesNameTheImageOfTheOneBeyondTheGorge) {
    const auto fileNamesIn = [&](const char* path) {
        std::set<std::string> names;
        _sSerial::_sSceneDatabase* database = load(path);
        EXPECT_NE(database, nullptr) << path;
        for (size_t i = 0; database && i < database->texture.size(); ++i) {
            names.insert(database->texture[i]->fileName.c_str());
        }
        if (database) {
            database->destroy();
        }
        return names;
    };
    const std::set<std::string> scenery = fileNamesIn("model/field/stage1/stage1.zfo");
    const std::set<std::string> standIns = fileNamesIn("model/field/stage1/dds_stage01.zfo");
    EXPECT_TRUE(scenery.contains("st1_far.dds"));
    EXPECT_TRUE(standIns.contains("st1_far.dds"));
}

} // namespace
