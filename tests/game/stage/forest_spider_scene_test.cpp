#include "content/data/characters/scene_cast.h"
#include "game/core/stage_number.h"
#include "game/score/cut_scene/cast_table.h"
#include "game/score/cut_scene/scene_table.h"
#include "tests/game/score/cast_boxes.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace cast_boxes;

/// The great spider of the forest, as the scenes' table numbers its model.
constexpr int32_t kGreatSpider = 10;

/// A forest scene that shows the great spider, and its place in the scene.
using SpiderScene = SceneOfFigure;

std::vector<SpiderScene> forestSpiderScenes() {
    return scenesShowing(kPartSlots[0], kStage1);
}

/// The forest's scenes, in which the great spider stands among the crew.
class ForestSpiderScenes : public StageScenesTest, public testing::WithParamInterface<SpiderScene> {
protected:
    ForestSpiderScenes() : StageScenesTest(kStage1) {}
};

// In the web's scenes ("Through the webs? Lovely.") the great spider stood in a place of the
// crew's row, as wide as three of them, its legs through the figures beside it and its body in the
// one behind. In every forest scene that shows it, it stands clear of every figure and prop, and
// its body is in the picture.
TEST_P(ForestSpiderScenes, TheGreatSpiderStandsClearOfTheCrewAndInThePicture) {
    ASSERT_EQ(kPartSlots[0].decoration, Decoration::Fur);
    const SpiderScene& at = GetParam();
    const std::unique_ptr<content::cast::Figure> spider = content::cast::figureOf(kGreatSpider);
    const kit::Rig& rig = spider->rig();
    const int sampled = playScene(at.scene, at.branch, at.leaf, [&](int frame) {
        const Box legs = drawnAt(at.branch, at.leaf, rig);
        ASSERT_FALSE(legs.empty()) << "frame " << frame;
        const _sVector3d seen = inPicture((legs.low + legs.high) * 0.5f);
        EXPECT_LT(std::abs(seen.x), 0.9f) << "frame " << frame;
        EXPECT_LT(std::abs(seen.y), 0.9f) << "frame " << frame;
        EXPECT_EQ(figuresIn(legs, at.branch, at.leaf), "")
            << "frame " << frame << ": in the great spider " << legs.str();
    });
    EXPECT_GT(sampled, 60);
}

INSTANTIATE_TEST_SUITE_P(TheWebAndTheCliff, ForestSpiderScenes,
                         testing::ValuesIn(forestSpiderScenes()),
                         [](const testing::TestParamInfo<SpiderScene>& info) {
                             return "Scene" + std::to_string(info.param.scene);
                         });

} // namespace
