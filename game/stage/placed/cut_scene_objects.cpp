/*
 * Collects the objects of a cut scene's set, steps those that are not far behind the camera, and
 * draws them nearest first while a cut scene plays. The gOrtha functions are the way in and do
 * nothing without a manager: one call for each bone adds to the set, the Done call opens it for
 * stepping, and the delete call only leaves a request. calc() rebuilds the sightings that draw()
 * then walks. Objects are held by handle, since one may end between two uses.
 */
#include "game/stage/placed/cut_scene_objects.h"

#include "engine/records/bone.h"
#include "game/player/camera/camera_manager.h"
#include "game/score/cut_scene_player.h"
#include "game/stage/placed/arrange_code.h"
#include "game/stage/placed/plant.h"
#include "game/stage/placed_objects.h"

#include <algorithm>

namespace {
/// Objects farther behind the camera than this rest.
constexpr float kMaxDepth = 10.0f;
} // namespace

HVZArrangeObjectManagerOrtha::HVZArrangeObjectManagerOrtha() : _acpTask(kLINK_END) {
    attachProc(kProcCtrl, &HVZArrangeObjectManagerOrtha::ctrl);
    attachCalcAndDraw();
    g_pArrangeObjectManagerOrtha = this;
}

HVZArrangeObjectManagerOrtha::~HVZArrangeObjectManagerOrtha() {
    release();
    // A newer manager may have taken the pointer over, and must not lose it when this one ends.
    if (g_pArrangeObjectManagerOrtha == this) {
        g_pArrangeObjectManagerOrtha = nullptr;
    }
}

void HVZArrangeObjectManagerOrtha::OrthaCreateArrangeObject(const _sSerial::_sBone* bone,
                                                            const _sMatrix34* partMatrix) {
    // When one scene follows another at once, only the earlier one's set is to go.
    if (std::exchange(deleteRequested_, false)) {
        OrthaDeleteArrangeObject();
    }
    const char* name = bone->name.c_str();
    // A bone whose number places nothing gives null and is passed over. All objects of the set
    // share the dummy element, as none has a point in the arrangement.
    if (const HVZArrangeObjectBase* object =
            new_ArrangeObject(decodeArrangeNumber(name, kLastCutSceneGroup), name,
                              *partMatrix * bone->mtxLocal, g_ElemDummy)) {
        objects_.push_back(object->getTaskId());
    }
}

// Unlike a deletion by request, this also drops hasSet_, so calc() and draw() stand still until
// the next Done call.
void HVZArrangeObjectManagerOrtha::release() {
    hasSet_ = false;
    sightings_.clear();
    OrthaDeleteArrangeObject();
}

void HVZArrangeObjectManagerOrtha::OrthaCreateArrangeObjectDone() {
    hasSet_ = true;
    sightings_.clear();
    sightings_.reserve(objects_.size());
}

void HVZArrangeObjectManagerOrtha::ctrl() {
    // A request still open here has had no object created after it, since creation would have used
    // it up, so the whole list can go.
    if (std::exchange(deleteRequested_, false)) {
        OrthaDeleteArrangeObject();
    } else if (isCutScenePlaying()) {
        HVZArrangeObject_ctrlPlant();
    }
}

void HVZArrangeObjectManagerOrtha::calc() {
    sightings_.clear();
    if (!hasSet_ || !isCutScenePlaying()) {
        return;
    }
    const _sMatrix34& view = currentCamera() ? currentCamera()->mtxView : _sMatrix34::unit;
    for (const TaskHandle handle : objects_) {
        HVZArrangeObjectBase* object = HVZArrangeObjectBase::get(handle);
        if (!object) {
            continue;
        }
        // Ahead of the camera z is negative: an object at -30 is in front, one at 10 behind is
        // still stepped, and one at 10.5 rests.
        const float depth = view.transformPoint(object->matrix.translation()).z;
        if (depth > kMaxDepth) {
            continue;
        }
        object->calc();
        // Keeps the list in falling depth while it grows: with -2 and -20 in it, -5 goes in before
        // -20. Equal depths stay in the order of objects_.
        const auto firstFarther =
            std::find_if(sightings_.begin(), sightings_.end(),
                         [depth](const Sighting& other) { return other.depth < depth; });
        sightings_.insert(firstFarther, {handle, depth});
    }
}

void HVZArrangeObjectManagerOrtha::draw() {
    if (!hasSet_ || !isCutScenePlaying()) {
        return;
    }
    for (const Sighting& sighting : sightings_) {
        if (HVZArrangeObjectBase* object = HVZArrangeObjectBase::get(sighting.object)) {
            object->draw();
        }
    }
    // Renewed after the last draw, so that the next calc() starts with full budgets.
    HVZArrangeObjectBase::renewBudgets();
}

void new_HVZArrangeObjectManagerOrtha() {
    new HVZArrangeObjectManagerOrtha;
}

void delete_HVZArrangeObjectManagerOrtha() {
    if (g_pArrangeObjectManagerOrtha) {
        std::exchange(g_pArrangeObjectManagerOrtha, nullptr)->release();
    }
}

void gOrthaCreateArrangeObject(_sSerial::_sBone* bone, const _sMatrix34* partMatrix) {
    if (g_pArrangeObjectManagerOrtha) {
        g_pArrangeObjectManagerOrtha->OrthaCreateArrangeObject(bone, partMatrix);
    }
}

void gOrthaCreateArrangeObjectDone() {
    if (g_pArrangeObjectManagerOrtha) {
        g_pArrangeObjectManagerOrtha->OrthaCreateArrangeObjectDone();
    }
}

void gOrthaDeleteArrangeObject() {
    if (g_pArrangeObjectManagerOrtha) {
        g_pArrangeObjectManagerOrtha->OrthaDeleteArrangeObjectReq();
    }
}
