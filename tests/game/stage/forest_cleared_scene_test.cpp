#include "content/data/characters/scene_cast.h"
#include "game/core/stage_number.h"
#include "game/score/cut_scene/cast_table.h"
#include "game/score/cut_scene/scene_table.h"
#include "tests/game/score/cast_boxes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace cast_boxes;

/// The great spider of the forest, as the scenes' table numbers its model.
constexpr int32_t kGreatSpider = 10;

/// A part of the screen, in the units in which the game lays out its texts and boards: 1360 across
/// and 768 up, from the middle.
Patch onScreen(float left, float right, float bottom, float top) {
    return {left / 680, right / 680, bottom / 384, top / 384};
}

/// The verdict ("CLEARED", "EXCELLENT!", "FAILED...") and, in a game of two, the pair's step under
/// it and each player's rank on that player's side, as the prompt's result shows them for its first
/// 99 frames, over the scene that follows it. The step's words are about 26 across for each letter:
/// "IN STEP" reaches 91 to either side, the widest, "IN PERFECT UNISON!", 234; the ranks' about 31,
/// the widest, "PERFECT", 110 to either side of 320.
constexpr int kVerdictFrames = 99;
const Patch kVerdict = onScreen(-270, 270, 160, 240);
const Patch kInStep = onScreen(-95, 95, 100, 145);
const Patch kWidestStep = onScreen(-240, 240, 100, 145);
const Patch kRanks[] = {onScreen(-435, -205, -62, -18), onScreen(205, 435, -62, -18)};
/// The stage's result in a game of one, after them: the banner with the stage's name, the player's
/// panel on the left, and the total's under the middle.
const Patch kResultBoards[] = {onScreen(-450, 450, 167, 257), onScreen(-640, -40, -140, 160),
                               onScreen(-620, 620, -265, -145)};

/// A forest scene that shows the great spider, and its place in the scene.
using SpiderScene = SceneOfFigure;

std::vector<SpiderScene> forestSpiderScenes() {
    return scenesShowing(kPartSlots[0], kStage1);
}

/// The forest's scenes that a prompt's verdict comes up over, as it is answered and as it is
/// missed: after the web, and at the stage's close, where the stage's result follows and the map
/// after it.
constexpr SceneRange kUnderTheVerdicts[] = {{18, 19}, {22, 23}};
constexpr SceneRange kForestClosing = {22, 23};

class ForestSpiderInView : public StageScenesTest, public testing::WithParamInterface<SpiderScene> {
protected:
    ForestSpiderInView() : StageScenesTest(kStage1) {}
};

// In the forest's closing scene, under "CLEARED", the great spider stood in the middle behind the
// crew, the camera on the left saw it behind the two in the middle of their row, and the pair's
// step ("IN STEP") came up over its head; so after the web, under "EXCELLENT!". In the forest's
// scenes under a verdict most of the great spider is seen, before the figures, and none of it under
// the verdict or the pair's step in step: at most the tips of its upper legs under the widest step,
// and less than a fifth of it, its lower body and legs, under the rank of the player on its side,
// which the prompt's result shows half way down the crew; in the closing ones at most the tips of
// its legs reach the edges of the result's boards of a game of one. Those of a game of two take up
// the whole picture but a strip down its middle, and show the scene through them.
TEST_P(ForestSpiderInView, UnderAVerdictMostOfTheGreatSpiderIsSeenAndNoneOfItUnderTheWords) {
    const SpiderScene& at = GetParam();
    const std::unique_ptr<content::cast::Figure> spider = content::cast::figureOf(kGreatSpider);
    const kit::Rig& rig = spider->rig();
    float leastShown = 1;
    float underTheWords = 0;
    float underTheWidestStep = 0;
    float underTheRanks = 0;
    float underTheBoards = 0;
    const int sampled = playScene(at.scene, at.branch, at.leaf, [&](int frame) {
        const std::vector<_sVector3d> points = pointsAt(at.branch, at.leaf, rig);
        ASSERT_FALSE(points.empty()) << "frame " << frame;
        leastShown = std::min(leastShown, shownShareOf(points, othersSeen(at.branch, at.leaf)));
        if (frame < kVerdictFrames) {
            underTheWords =
                std::max({underTheWords, shareIn(points, kVerdict), shareIn(points, kInStep)});
            underTheWidestStep = std::max(underTheWidestStep, shareIn(points, kWidestStep));
            for (const Patch& rank : kRanks) {
                underTheRanks = std::max(underTheRanks, shareIn(points, rank));
            }
        } else if (kForestClosing.holds(at.scene)) {
            for (const Patch& board : kResultBoards) {
                underTheBoards = std::max(underTheBoards, shareIn(points, board));
            }
        }
    });
    EXPECT_GT(sampled, 60);
    EXPECT_GE(leastShown, 0.8f) << "the least share of the great spider seen";
    EXPECT_EQ(underTheWords, 0) << "the most of it under the verdict or the pair's step";
    EXPECT_LT(underTheWidestStep, 0.1f) << "the most of it under the widest step";
    EXPECT_LT(underTheRanks, 0.2f) << "the most of it under a rank";
    EXPECT_LT(underTheBoards, 0.05f) << "the most of it under the boards";
}

std::vector<SpiderScene> underTheVerdicts() {
    std::vector<SpiderScene> scenes = forestSpiderScenes();
    std::erase_if(scenes,
                  [](const SpiderScene& at) { return !isAmong(at.scene, kUnderTheVerdicts); });
    return scenes;
}

INSTANTIATE_TEST_SUITE_P(AfterTheWebAndAtTheClose, ForestSpiderInView,
                         testing::ValuesIn(underTheVerdicts()),
                         [](const testing::TestParamInfo<SpiderScene>& info) {
                             return "Scene" + std::to_string(info.param.scene);
                         });

} // namespace
