#pragma once

#include "anim/scene_object.h"
#include "content/kit/model/rig.h"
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
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// What the tests of the scenes' cast share: where the figures of a playing scene are drawn, as
// boxes of the world.
namespace cast_boxes {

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

/// The scene's models at (branch, leaf), while its effect holds them.
inline std::vector<const _sTree*> treesAt(int32_t branch, int32_t leaf) {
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

/// What is drawn of a figure, known only by its bones: round each joint as far as a body's
/// limbs and head reach past their joints, and the whole of any model that a bone carries on
/// its own. The game dresses the places of the cast with its own figures, so every place holds
/// at least someone standing at its root.
inline Box roughlyDrawnAt(int32_t branch, int32_t leaf) {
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
inline Box drawnAt(int32_t branch, int32_t leaf, const kit::Rig& rig) {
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

/// Where a point of the world is in the picture of the current camera: -1 to 1 across and up.
inline _sVector3d inPicture(const _sVector3d& point) {
    const acpCamera& camera = cameraManager()->current();
    return camera.mtxProj.project(camera.mtxView.transformPoint(point));
}

/// A scene that shows a figure, and the figure's place in it.
struct SceneOfFigure {
    int32_t scene;
    int32_t branch;
    int32_t leaf;
};

/// The scenes of `stage` that show the figure wearing `slot`'s decoration.
inline std::vector<SceneOfFigure> scenesShowing(const PartSlot& slot, int32_t stage) {
    std::vector<SceneOfFigure> scenes;
    for (const Appearance& at : slot.appearances) {
        for (int32_t scene = at.scenes.first; scene <= at.scenes.last; ++scene) {
            if (scene_tbl[size_t(scene)].stage == stage) {
                scenes.push_back({scene, at.branch, at.leaf});
            }
        }
    }
    return scenes;
}

/// Where a figure whose rig is known is drawn: the points of the meshes that follow each of its
/// bones, carried where the scene has moved that bone.
inline std::vector<_sVector3d> pointsAt(int32_t branch, int32_t leaf, const kit::Rig& rig) {
    std::vector<_sVector3d> points;
    for (const _sTree* tree : treesAt(branch, leaf)) {
        for (const kit::Rig::Joint& joint : rig.joints()) {
            const _sSceneNode* node = tree->getNodeByName(joint.name.c_str());
            if (!node) {
                continue;
            }
            for (const kit::Vertex& vertex :
                 rig.inBoneSpace(joint.name, rig.mesh(joint.name)).vertices) {
                points.push_back(node->mtxW.transformPoint(vertex.position));
            }
        }
    }
    return points;
}

/// How far from the current camera's eye a point of the world is.
inline float fromTheEye(const _sVector3d& point) {
    return cameraManager()->current().mtxView.transformPoint(point).length();
}

/// A part of the picture, -1 to 1 across and up, and how near the eye the nearest of what is
/// drawn there comes.
struct Patch {
    float left = 1e9f;
    float right = -1e9f;
    float bottom = 1e9f;
    float top = -1e9f;
    float nearest = 1e9f;

    bool holds(const _sVector3d& seen) const {
        return seen.x >= left && seen.x <= right && seen.y >= bottom && seen.y <= top;
    }
};

/// Where a box of the world is seen in the picture of the current camera.
inline Patch patchOf(const Box& box) {
    Patch patch;
    for (int corner = 0; corner < 8; ++corner) {
        const _sVector3d at{corner & 1 ? box.high.x : box.low.x,
                            corner & 2 ? box.high.y : box.low.y,
                            corner & 4 ? box.high.z : box.low.z};
        const _sVector3d seen = inPicture(at);
        patch.left = std::min(patch.left, seen.x);
        patch.right = std::max(patch.right, seen.x);
        patch.bottom = std::min(patch.bottom, seen.y);
        patch.top = std::max(patch.top, seen.y);
        patch.nearest = std::min(patch.nearest, fromTheEye(at));
    }
    return patch;
}

/// Where the scene's cast and things, besides the one at (branch, leaf), are seen in the picture.
/// The backdrop's places, whose figures carry the stage's scenery, lie far behind them all.
inline std::vector<Patch> othersSeen(int32_t branch, int32_t leaf) {
    std::vector<Patch> patches;
    for (const int32_t other : {2, 3, 4}) {
        for (int32_t place = 0; place < 16; ++place) {
            const Box figure =
                other == branch && place == leaf ? Box{} : roughlyDrawnAt(other, place);
            if (!figure.empty()) {
                patches.push_back(patchOf(figure));
            }
        }
    }
    return patches;
}

/// The share of `points` that the picture shows: within it, and before every figure of `others`
/// that is seen where they are.
inline float shownShareOf(const std::vector<_sVector3d>& points, const std::vector<Patch>& others) {
    int shown = 0;
    for (const _sVector3d& point : points) {
        const _sVector3d seen = inPicture(point);
        const float away = fromTheEye(point);
        const bool inThePicture = std::abs(seen.x) <= 1 && std::abs(seen.y) <= 1;
        shown += inThePicture && std::ranges::none_of(others, [&](const Patch& other) {
                     return other.nearest < away && other.holds(seen);
                 });
    }
    return points.empty() ? 0 : float(shown) / float(points.size());
}

/// The share of `points` that are seen in `patch` of the picture.
inline float shareIn(const std::vector<_sVector3d>& points, const Patch& patch) {
    const auto in = std::ranges::count_if(
        points, [&](const _sVector3d& point) { return patch.holds(inPicture(point)); });
    return points.empty() ? 0 : float(in) / float(points.size());
}

/// The figures of the scene, besides the one at (branch, leaf), that stand in `box`: one line each.
inline std::string figuresIn(const Box& box, int32_t branch, int32_t leaf) {
    std::string found;
    for (const int32_t other : {kBackdropBranch, 2, 3, 4}) {
        for (int32_t place = 0; place < 16; ++place) {
            if (other == branch && place == leaf) {
                continue;
            }
            const Box figure = roughlyDrawnAt(other, place);
            if (!figure.empty() && figure.meets(box)) {
                found += "the figure at " + std::to_string(other) + ", " + std::to_string(place) +
                         ' ' + figure.str() + '\n';
            }
        }
    }
    return found;
}

/// A game in which the scenes of one stage can be played, one after the other.
class StageScenesTest : public test::ScreenTest {
protected:
    explicit StageScenesTest(int32_t scenesOf) : ScreenTest(kStage1), scenesOf_(scenesOf) {}

    void SetUp() override {
        ScreenTest::SetUp();
        test::loadStageScenes(scenesOf_);
    }

    void TearDown() override {
        // What the scenes' direction started runs its own time.
        g_pFDScene->del();
        stage.runUntil([this] { return g_pFandrell->countTakenSlots() == taken; }, 600);
        ScreenTest::TearDown();
    }

    /// Plays the scene from its start for 600 frames at most, and calls `look` with the frame in
    /// each in which it holds its models at (branch, leaf); answers in how many it did.
    template <class Look>
    int playScene(int32_t scene, int32_t branch, int32_t leaf, Look look) {
        g_pFDScene->start(scene, 1);
        int held = 0;
        for (int frame = 0; frame < 600 && !g_pFDScene->idle; ++frame) {
            stage.runFrames(1);
            if (g_pFDScene->idle || g_pFDScene->currentScene() != scene) {
                break;
            }
            if (treesAt(branch, leaf).empty()) {
                continue; // the scene's effect has let its models go
            }
            look(frame);
            ++held;
        }
        return held;
    }

private:
    int32_t scenesOf_;
};

} // namespace cast_boxes
