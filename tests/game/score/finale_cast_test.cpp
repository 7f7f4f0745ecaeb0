#include "content/data/characters/scene_cast.h"
#include "game/score/cut_scene/cast_table.h"
#include "game/score/cut_scene/scene_table.h"
#include "tests/game/score/cast_boxes.h"

#include <cmath>
#include <memory>

namespace {

using namespace cast_boxes;

/// The ending's scenes at sea, whose cast the great butterfly joins, and what is drawn of them.
class FinaleCast : public StageScenesTest {
protected:
    FinaleCast() : StageScenesTest(kStage6) {}
};

TEST_F(FinaleCast, TheGreatButterflyHoversClearOfEveryFigureAndInThePicture) {
    const PartSlot& antenna = kPartSlots[4];
    ASSERT_EQ(antenna.decoration, Decoration::LeftButterflyAntenna);
    // Those antennae hang on the great butterfly, whose rig gives what is drawn of it.
    const std::unique_ptr<content::cast::Figure> butterfly = content::cast::figureOf(92);
    const kit::Rig& rig = butterfly->rig();
    for (const Appearance& at : antenna.appearances) {
        for (int32_t scene = at.scenes.first; scene <= at.scenes.last; ++scene) {
            const int sampled = playScene(scene, at.branch, at.leaf, [&](int frame) {
                const Box wings = drawnAt(at.branch, at.leaf, rig);
                ASSERT_FALSE(wings.empty()) << "scene " << scene;
                // Its body is in the picture.
                const _sSceneNode* chest = treesAt(at.branch, at.leaf)[0]->getNodeByName("j_chest");
                ASSERT_NE(chest, nullptr);
                const _sVector3d seen = inPicture(chest->mtxW.translation());
                EXPECT_LT(std::abs(seen.x), 0.9f) << "scene " << scene << " frame " << frame;
                EXPECT_LT(std::abs(seen.y), 0.9f) << "scene " << scene << " frame " << frame;
                // And nothing stands in it.
                EXPECT_EQ(figuresIn(wings, at.branch, at.leaf), "")
                    << "scene " << scene << " frame " << frame << ": in the butterfly "
                    << wings.str();
            });
            EXPECT_GT(sampled, 60) << "scene " << scene;
            g_pFDScene->del();
            stage.runFrames(1);
        }
    }
}

} // namespace
