/*
 * Finds how an area joins on to the next, and moves or queues the scenery of a loaded one. The
 * joint comes from the first node of a course's spline animation, while a slot passes its matrix
 * on to its trees.
 */
#include "game/stage/area.h"

#include "anim/anim_database.h"
#include "game/collision/land_module.h"
#include "game/core/console.h"
#include "game/stage/area_slot.h"
#include "game/stage/bank_manager.h"

#include <cmath>

namespace {

_sMatrix34 rigidTransform(const _sVector3d& translation, const _sQuaternion& rotation) {
    const float lengthSquared = dot(rotation, rotation);
    // A quaternion of any other length than 1 would distort the matrix, so it is normalised below.
    // Length zero or NaN gives the unit matrix, which drops the translation too.
    if (!(lengthSquared > 0.0f)) {
        return _sMatrix34::unit;
    }
    return _sMatrix34::fromQuaternion(rotation * (1.0f / std::sqrt(lengthSquared)))
        .withTranslation(translation);
}

} // namespace

_sMatrix34 _sm_stage_data_tbl::joint(int32_t course) const {
    const std::string& file = courses[course].splineFile;
    const oxa::AnimDatabase* spline = file.empty() ? nullptr : bankAnimation(file.c_str());
    if (!spline) {
        return _sMatrix34::unit;
    }
    if (!spline->_sceneNodePrimitiveVector.empty()) {
        const oxa::SceneNodePropertyPrimitive& node = spline->_sceneNodePrimitiveVector.front();
        return rigidTransform(node.translation, node.getRotation());
    }
    g_dbgConsole.printf("old oxa..(%s)\n", file.c_str());
    const auto& nodes = spline->_sceneNodePropertyVector;
    return !nodes.empty() && nodes.front()
               ? rigidTransform(nodes.front()->_translation, nodes.front()->_quaternion)
               : _sMatrix34::unit;
}

// Defined here, where the land module's header is included, because the unique_ptr needs the
// complete type to delete it.
AreaSlot::AreaSlot() = default;
AreaSlot::~AreaSlot() = default;

void AreaSlot::place(const _sMatrix34& matrix) {
    offsetMatrix = matrix;
    for (int32_t i = 0; i < treeCount; ++i) {
        trees[i].mtxRoot = matrix;
        trees[i].update();
    }
}

void AreaSlot::addScene() const {
    for (int32_t i = 0; area && i < treeCount; ++i) {
        trees[i].addScene();
    }
}
