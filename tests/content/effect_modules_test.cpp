// The kinds of effect module that the default data shows.

#include "content/generator/generator.h"
#include "effect/kernel/fdk_chunks.h"
#include "effect/modules/records/module_id.h"
#include "tests/effect/modules/catalogue_effect.h"

#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

namespace {

using File = content::Output::File;

/// The module ids of one native effect file, from all its trunks, branches, leaves and lists.
std::set<uint32_t> moduleIdsOf(File& file) {
    std::set<uint32_t> ids;
    const _fddHeader* header = FdkSolveChunkFDDA({file.bytes.data(), file.bytes.size()});
    EXPECT_NE(header, nullptr) << file.path;
    for (uint32_t t = 0; t < FdkGetTrunkNum(header); ++t) {
        const _fddTrunkData* trunk = FdkGetTrunkData(header, t);
        if (!trunk) {
            continue;
        }
        for (const _fddBranchData& branch : trunk->branches) {
            for (const _fddLeafControl& leaf : branch.controls) {
                for (const _fddMomlist& list : leaf.moduleLists) {
                    for (const _fddMomData& module : list.modules) {
                        ids.insert(module.typeId);
                    }
                }
            }
        }
    }
    return ids;
}

/// A kind of module that the game's effects show, and an effect that shows it, where one is known
/// for it.
struct Shown {
    uint32_t id;
    const char* effect = nullptr;
};

constexpr Shown kShown[] = {
    {fdm::kTranslateNormal},
    {fdm::kTranslateAdd},
    {fdm::kTranslateAccel},
    {fdm::kTranslateRandomNormal, "effect/mn_dead_bossfrog01.fdd"},
    {fdm::kTranslateSin},
    {fdm::kTranslateGoal},
    {fdm::kRotateNormal},
    {fdm::kRotateAdd},
    {fdm::kScaleSin},
    {fdm::kScaleGoal},
    {fdm::kPlaceFanShaped, "effect/mn_splash_L.fdd"},
    {fdm::kPlaceLineShaped, "effect/ny_move_sand01l.fdd"},
    {fdm::kPlaceSelectLocation, "effect/mn_dead_bossfrog01.fdd"},
    {fdm::kPlacePolygonShaped, "effect/mn_leth_walkinghit01.fdd"},
    {fdm::kParticleBillboard},
    {fdm::kLineEx, "effect/ny_hit_metal01.fdd"},
    {fdm::kParticleBillboardPV},
    {fdm::kSparklingTail, "effect/mn_bossbutterflymove01.fdd"},
    {fdm::kBlurBelt, "effect/ny_boatback01.fdd"},
    {fdm::kNodeBelt, "effect/mn_tag_wat01.fdd"},
    {fdm::kBillboardTail, "effect/ny_slingshot00.fdd"},
    {fdm::kTurnCamera},
    {fdm::kMaterialColorNormal},
    {fdm::kMaterialColorSin, "effect/mn_onthewater.fdd"},
    {fdm::kMaterialColorGoal},
    {fdm::kMotionSet},
    {fdm::kThunder, "effect/mn_finalshot01.fdd"},
    {fdm::kTexScreen, "effect/ok_game.fdd"},
    {fdm::kTextBoxEasy},
};

TEST(DefaultEffects, ShowTheirKindsOfModule) {
    std::vector<File> files = content::make(content::recipes());
    std::map<uint32_t, std::set<std::string>> shownBy;
    for (File& file : files) {
        if (file.path.ends_with(".fdd")) {
            for (const uint32_t id : moduleIdsOf(file)) {
                shownBy[id].insert(file.path);
            }
        }
    }
    for (const Shown& shown : kShown) {
        SCOPED_TRACE(shown.id);
        ASSERT_TRUE(shownBy.contains(shown.id)) << "no effect has a module of this kind";
        if (shown.effect) {
            EXPECT_TRUE(shownBy[shown.id].contains(shown.effect)) << shown.effect;
        }
    }
    // And none of a kind that the game does not know.
    for (const auto& [id, paths] : shownBy) {
        EXPECT_NE(std::ranges::find(test::kModuleIds, id), test::kModuleIds.end())
            << *paths.begin() << " has a module of id " << id;
    }
}

} // namespace
