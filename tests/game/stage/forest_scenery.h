#pragma once

#include "engine/database/scene_database.h"
#include "engine/database/shape_header.h"
#include "engine/render/scene/model.h"
#include "engine/render/scene/model_node.h"
#include "engine/render/scene/scene_node.h"
#include "engine/render/scene/tree.h"
#include "game/core/views.h"
#include "game/stage/name_match.h"
#include "tests/game/score/cast_boxes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// What the tests of the forest's scenes share: where a scene draws the parts of the forest.
namespace forest_scenery {

/// The forest's scene file, which holds the models of its parts.
inline constexpr const char* kForestScenery = "field/stage1/stage1.zfo";

/// Calls `each` with the eight corners, in the world, of the box of every model that the tree
/// draws, as its last update placed them.
template <typename Each>
void forEachModelBox(const _sTree& tree, Each each) {
    for (const _sNode* node = tree.pRootNode; node; node = node->getNext()) {
        const auto& joint = *static_cast<const _sSceneNode*>(node);
        const _sModel* model = joint.isA(_sNode::kTYPE_ID_MODEL_NODE)
                                   ? static_cast<const _sModelNode&>(joint).getModel()
                                   : nullptr;
        if (!model || !model->getShapeHeader()) {
            continue;
        }
        const _sSerial::_sShapeHeader& shape = *model->getShapeHeader();
        std::array<_sVector3d, 8> corners;
        for (int corner = 0; corner < 8; ++corner) {
            corners[corner] = joint.mtxW.transformPoint(
                {shape.BBoxCenter.x + (corner & 1 ? 0.5f : -0.5f) * shape.BBoxSize.x,
                 shape.BBoxCenter.y + (corner & 2 ? 0.5f : -0.5f) * shape.BBoxSize.y,
                 shape.BBoxCenter.z + (corner & 4 ? 0.5f : -0.5f) * shape.BBoxSize.z});
        }
        each(corners);
    }
}

/// How far toward the cameras the models of the part of the scenery that stands at the playing
/// scene's backdrop marker `leaf` reach, in the world: the nearest of their boxes' corners, carried
/// where the marker puts the part. The scenes' cameras stand before the place, on +z, and look
/// toward -z. Far off (-1e9) when the scene has no such marker or the file no such part.
inline float nearestReachOfPart(_sSerial::_sSceneDatabase* database, int32_t leaf,
                                const char* part) {
    const std::vector<const _sTree*> markers = cast_boxes::treesAt(kBackdropBranch, leaf);
    if (markers.empty() || database == nullptr) {
        return -1e9f;
    }
    const _sMatrix34 place = markers.front()->pRootNode->mtxW;
    const int32_t first = getSkeletonNo(database, part);
    float nearest = -1e9f;
    for (int32_t i = 0; i < getSkeletonNum(database, part); ++i) {
        _sTree tree;
        if (!tree.initialize(mainView(), database, database->getSkeleton(first + i))) {
            continue;
        }
        tree.mtxRoot = place;
        tree.update();
        forEachModelBox(tree, [&](const std::array<_sVector3d, 8>& corners) {
            for (const _sVector3d& corner : corners) {
                nearest = std::max(nearest, corner.z);
            }
        });
    }
    return nearest;
}

/// The nearest reach of all the parts of the playing scene `scene`.
inline float nearestReachOfParts(_sSerial::_sSceneDatabase* database, int32_t scene) {
    float nearest = -1e9f;
    const auto parts = backdropPartsOf(scene);
    for (size_t j = 0; j < parts.size(); ++j) {
        nearest = std::max(nearest, nearestReachOfPart(database, int32_t(j), parts[j].name));
    }
    return nearest;
}

} // namespace forest_scenery
