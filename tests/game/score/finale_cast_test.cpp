#include "anim/scene_object.h"
#include "content/data/characters/scene_cast.h"
#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/tk_object3d.h"
#include "engine/database/shape_header.h"
#include "engine/math/matrix44.h"
#include "engine/render/scene/model.h"
#include "engine/render/scene/model_node.h"
#include "engine/render/scene/scene_node.h"
#include "engine/render/scene/tree.h"
#include "game/player/camera/camera_manager.h"
#include "game/score/cut_scene/cast_table.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "tests/game/score/screen_fixture.h"
#include "tests/game/score/stage_scenes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// A box of the world, lined up with its axes.
struct Box {
    _sVector3d low{1e9f, 1e9f, 1e9f};
    _sVector3d high{-1e9f, -1e9f, -1e9f};

    bool empty() const { return low.x > high.x; }
    void add(const _sVector3d& point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
    }
    void add(const _sVector3d& centre, float radius) {
        add(centre - _sVector3d{radius, radius, radius});
        add(centre + _sVector3d{radius, radius, radius});
    }
    bool meets(const Box& other) const {
        return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y &&
               other.low.y <= high.y && low.z <= other.high.z && other.low.z <= high.z;
    }
    std::string str() const {
        std::ostringstream out;
        out << '(' << low.x << ' ' << low.y << ' ' << low.z << ")..(" << high.x << ' ' << high.y
            << ' ' << high.z << ')';
        return out.str();
    }
};

/// The ending's scenes at sea, whose cast the great butterfly joins, and what is drawn of them.
class FinaleCast : public test::ScreenTest {
protected:
    FinaleCast() : ScreenTest(kStage1) {}

    void SetUp() override {
        ScreenTest::SetUp();
        test::loadStageScenes(kStage6);
    }

    /// The scene's models at (branch, leaf), while its effect holds them.
    static std::vector<const _sTree*> treesAt(int32_t branch, int32_t leaf) {
        const SEffectSlot* slot = g_pFandrell->slotAt(g_pFDScene->sceneSlot);
        const TkObject3D* shown = slot ? slot->trunk->searchTkObject3D(branch, leaf) : nullptr;
        std::vector<const _sTree*> trees;
        for (uint32_t i = 0; shown && i < shown->sceneObject().getTreeCount(); ++i) {
            if (const _sTree* tree = shown->sceneObject().getTree(i); tree && tree->pRootNode) {
                trees.push_back(tree);
            }
        }
        return trees;
    }

    void TearDown() override {
        // What the scenes' direction started runs its own time.
        stage.runUntil([this] { return g_pFandrell->countTakenSlots() == taken; }, 600);
        ScreenTest::TearDown();
    }

    /// What is drawn of a figure, known only by its bones: round each joint as far as a body's
    /// limbs and head reach past their joints, and the whole of any model that a bone carries on
    /// its own. The game dresses the places of the cast with its own figures, so every place holds
    /// at least someone standing at its root.
    static Box roughlyDrawnAt(int32_t branch, int32_t leaf) {
        constexpr float kFlesh = 2.5f;
        constexpr float kWaist = 4;
        constexpr float kTall = 19;
        Box box;
        for (const _sTree* tree : treesAt(branch, leaf)) {
            const _sVector3d root = tree->pRootNode->mtxW.translation();
            box.add(root - _sVector3d{kWaist, 0, kWaist});
            box.add(root + _sVector3d{kWaist, kTall, kWaist});
            for (const _sNode* node = tree->pRootNode; node; node = node->getNext()) {
                const auto& joint = *static_cast<const _sSceneNode*>(node);
                box.add(joint.mtxW.translation(), kFlesh);
                const _sModel* model = joint.isA(_sNode::kTYPE_ID_MODEL_NODE)
                                           ? static_cast<const _sModelNode&>(joint).getModel()
                                           : nullptr;
                if (model && !model->isVertexBlendModel() && model->getShapeHeader()) {
                    const _sVector4d& sphere = model->getShapeHeader()->BSphere;
                    box.add(joint.mtxW.transformPoint(sphere.xyz()), sphere.w);
                }
            }
        }
        return box;
    }

    /// What is drawn of a figure whose rig is known: the box round the meshes that follow each of
    /// its bones, carried where the scene has moved that bone.
    static Box drawnAt(int32_t branch, int32_t leaf, const kit::Rig& rig) {
        Box box;
        for (const _sTree* tree : treesAt(branch, leaf)) {
            for (const kit::Rig::Joint& joint : rig.joints()) {
                const _sSceneNode* node = tree->getNodeByName(joint.name.c_str());
                const kit::Mesh mesh = rig.mesh(joint.name);
                if (!node || mesh.vertices.empty()) {
                    continue;
                }
                const kit::Bounds bounds = rig.inBoneSpace(joint.name, mesh).bounds();
                for (int corner = 0; corner < 8; ++corner) {
                    const _sVector3d at{corner & 1 ? bounds.high.x : bounds.low.x,
                                        corner & 2 ? bounds.high.y : bounds.low.y,
                                        corner & 4 ? bounds.high.z : bounds.low.z};
                    box.add(node->mtxW.transformPoint(at));
                }
            }
        }
        return box;
    }
};

TEST_F(FinaleCast, TheGreatButterflyHoversClearOfEveryFigureAndInThePicture) {
    const PartSlot& antenna = kPartSlots[4];
    ASSERT_EQ(antenna.decoration, Decoration::LeftButterflyAntenna);
    // Those antennae hang on the great butterfly, whose rig gives what is drawn of it.
    const std::unique_ptr<content::cast::Figure> butterfly = content::cast::figureOf(92);
    const kit::Rig& rig = butterfly->rig();
    for (const Appearance& at : antenna.appearances) {
        for (int32_t scene = at.scenes.first; scene <= at.scenes.last; ++scene) {
            g_pFDScene->start(scene, 1);
            int sampled = 0;
            for (int frames = 0; frames < 600 && !g_pFDScene->idle; ++frames) {
                stage.runFrames(1);
                if (g_pFDScene->idle || g_pFDScene->currentScene() != scene) {
                    break;
                }
                if (treesAt(at.branch, at.leaf).empty()) {
                    continue; // the scene's effect has let its models go
                }
                const Box wings = drawnAt(at.branch, at.leaf, rig);
                ASSERT_FALSE(wings.empty()) << "scene " << scene;
                // Its body is in the picture.
                const acpCamera& camera = cameraManager()->current();
                const _sSceneNode* chest = treesAt(at.branch, at.leaf)[0]->getNodeByName("j_chest");
                ASSERT_NE(chest, nullptr);
                const _sVector3d seen = camera.mtxProj.project(
                    camera.mtxView.transformPoint(chest->mtxW.translation()));
                EXPECT_LT(std::abs(seen.x), 0.9f) << "scene " << scene << " frame " << frames;
                EXPECT_LT(std::abs(seen.y), 0.9f) << "scene " << scene << " frame " << frames;
                // And nothing stands in it.
                for (const int32_t branch : {kBackdropBranch, 2, 3, 4}) {
                    for (int32_t leaf = 0; leaf < 16; ++leaf) {
                        if (branch == at.branch && leaf == at.leaf) {
                            continue;
                        }
                        const Box figure = roughlyDrawnAt(branch, leaf);
                        EXPECT_FALSE(!figure.empty() && figure.meets(wings))
                            << "scene " << scene << " frame " << frames << ": the figure at "
                            << branch << ", " << leaf << ' ' << figure.str()
                            << " stands in the butterfly " << wings.str();
                    }
                }
                ++sampled;
            }
            EXPECT_GT(sampled, 60) << "scene " << scene;
            g_pFDScene->del();
            stage.runFrames(1);
        }
    }
}

} // namespace
