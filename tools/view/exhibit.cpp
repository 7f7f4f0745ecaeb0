/*
 * Holds the skeletons and loose models of one cell, poses them, adds their models to the scene and
 * measures them. The measurements read the world matrices as they stand, so `pose` has to come
 * before `bounds`, `travelled` and `addScene` for a given frame. Both kinds of content go through
 * `forEachModel`, which visits the skeletons' models first.
 */
#include "tools/view/exhibit.h"

#include "engine/database/display_list.h"
#include "engine/database/shape_header.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/scene/tree.h"

#include <cstdio>

namespace view {

using kit::Vec3;

template <class Visit>
void Exhibit::forEachModel(Visit visit) const {
    for (const auto& skeleton : skeletons_) {
        skeleton->getTree()->forEachModel(visit);
    }
    for (const auto& model : models_) {
        visit(*model);
    }
}

// A skeleton for which no tree was built is dropped, so the other methods use `getTree()` without
// a check.
void Exhibit::addSkeleton(_sSerial::_sSceneDatabase& scene, uint32_t skeleton) {
    auto object = std::make_unique<oxa::SceneObject>(view_, &scene, false, skeleton, 1, 1, 1);
    if (object->getTree()) {
        object->getTree()->update();
        skeletons_.push_back(std::move(object));
    }
}

void Exhibit::addModel(_sSerial::_sShapeHeader& header) {
    models_.emplace_back(std::make_unique<_sStandardModel>())->initialize(&header);
}

// The old animation goes first, then the clip starts at 0 and a single update advances it by
// `frame`. Frames can therefore be asked for in any order.
void Exhibit::pose(oxa::AnimDatabase& clip, float frame, bool mirrored) {
    for (const auto& skeleton : skeletons_) {
        skeleton->destroyAllAnimation();
        skeleton->addResource(&clip, 0, true, mirrored);
        skeleton->startAnimation(oxa::Animation::kLOOP, 0);
        skeleton->update(frame);
    }
}

void Exhibit::addScene() {
    forEachModel([this](_sModel& model) { view_->addModel(&model); });
}

kit::Bounds Exhibit::bounds() const {
    // Empty until the first point, so that the origin does not stretch the box. With nothing to
    // measure, the result is a box from -1 to 1.
    std::optional<kit::Bounds> box;
    const auto include = [&](const Vec3& point) {
        box = box ? kit::Bounds{componentMin(box->low, point), componentMax(box->high, point)}
                  : kit::Bounds{point, point};
    };
    forEachModel([&](const _sModel& model) {
        const _sSerial::_sShapeHeader& header = *model.getShapeHeader();
        // A blended model's box does not follow the bones, so the root motion is added to it by
        // hand.
        const Vec3 carried = model.isVertexBlendModel() ? travelled() : Vec3();
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of `corner` choose the signs: 5 gives (1, -1, 1). All eight corners are
            // needed, as a rotation can make any of them the outermost.
            const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec3 point = header.BBoxCenter + multiply(header.BBoxSize / 2, signs);
            include(model.getWorldMatrix()->transformPoint(point) + carried);
        }
    });
    for (const auto& skeleton : skeletons_) {
        const _sTree& tree = *skeleton->getTree();
        // Node 0 is left out, and of the rest those without a child count: the ends of the chains.
        for (uint32_t node = 1; node < tree.ulNodeNumber; ++node) {
            if (!tree.getNode(node)->getChild()) {
                include(tree.getNodeWorldMatrix(node)->translation());
            }
        }
    }
    return box.value_or(kit::Bounds{-Vec3::one, Vec3::one});
}

Vec3 Exhibit::travelled() const {
    // The first skeleton speaks for the whole exhibit.
    const _sSceneNode* offset =
        skeletons_.empty() ? nullptr : skeletons_[0]->getTree()->getNodeByName("offset");
    return offset ? offset->mtxW.translation().horizontal() : Vec3();
}

std::string Exhibit::describe() const {
    uint32_t triangles = 0;
    uint32_t drawCalls = 0;
    forEachModel([&](const _sModel& model) {
        for (const auto& shape : model.getShapeHeader()->shape) {
            triangles += shape && shape->displayList ? shape->displayList->polygonNumber : 0;
            ++drawCalls;
        }
    });
    const Vec3 size = bounds().size();
    char text[96];
    std::snprintf(text, sizeof text, "%.0fx%.0fx%.0f %u tri %u draw", size.x, size.y, size.z,
                  triangles, drawCalls);
    return text;
}

} // namespace view
