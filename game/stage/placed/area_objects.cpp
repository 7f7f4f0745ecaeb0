/*
 * Creates the objects that stand on the arrangement's object points and keeps a list of their task
 * handles for each of the three areas. HVZArrangeObjectManager_changeArea drives it: the mode
 * decides whether to build everything anew, shift the lists along with the ring, move the objects
 * where they are, or replace what is out of date. The task's calc and draw reach the objects
 * through the points instead of the lists, because those visits come nearest first.
 */
#include "game/stage/placed/area_objects.h"

#include "engine/records/bone.h"
#include "game/score/cut_scene_player.h"
#include "game/stage/placed/arrange_code.h"
#include "game/stage/placed/plant.h"
#include "game/stage/placed_objects.h"
#include "game/stage/stage_manager.h"

namespace {
constexpr const char* kObjectPoints = strArrangeElemTypes[kArrangeObject];
}

// Ahead of the body collision manager: a plant is pushed only by bodies that were linked before it,
// and the ride is linked before any task runs.
HVZArrangeObjectManager::HVZArrangeObjectManager() : _acpTask(kLINK_FRONT) {
    HVZArrangeObjectBase::renewBudgets();
    // An area change that came before there was a manager left only this flag, so the objects it
    // asked for are built now.
    if (std::exchange(s_bChangeInit, false)) {
        createArrangeObject(kArrangeBuild);
    }
    attachProc(kProcCtrl, &HVZArrangeObjectManager::ctrl);
    attachCalcAndDraw();
    g_pArrangeObjectManager = this;
}

HVZArrangeObjectManager::~HVZArrangeObjectManager() {
    deleteAllObjects();
    if (g_pArrangeObjectManager == this) {
        g_pArrangeObjectManager = nullptr;
    }
}

void HVZArrangeObjectManager::createArrangeObject(int32_t mode) {
    if (!g_pStageManager) {
        return;
    }
    if (mode == kArrangeBuild || mode == kArrangeRebuild) {
        deleteAllObjects();
        for (ArrangeArea area : {kAreaBehind, kAreaNext, kAreaCurrent}) {
            createAO(area);
        }
    } else if (mode == kArrangeMove) {
        // Returns without touching lastRingIndex_, so a ring step that has not been followed yet
        // is still noticed by the next kArrangeFollow.
        move();
        return;
    } else if (mode != kArrangeFollow) {
        return;
    } else if (lastRingIndex_ != g_pStageManager->getRingIndex()) {
        advance();
    } else {
        refresh();
    }
    lastRingIndex_ = g_pStageManager->getRingIndex();
}

void HVZArrangeObjectManager::advance() {
    // Each list is handed back one place, and the order matters: Behind must take over Current's
    // objects before Current is cleared. With areas A, B, C held and B, C, D now in the ring, A's
    // objects are terminated, B's and C's are swapped along and keep living, and only D's are
    // created.
    for (const auto& [area, before] :
         {std::pair{kAreaBehind, kAreaCurrent}, std::pair{kAreaCurrent, kAreaNext}}) {
        deleteArrangeObject(area);
        if (isCurrent(areas_[before], area)) {
            std::swap(areas_[area], areas_[before]);
            updateArrangeObjectMatrix(area);
        } else {
            createAO(area);
        }
    }
    deleteArrangeObject(kAreaNext);
    createAO(kAreaNext);
}

void HVZArrangeObjectManager::move() {
    for (const ArrangeArea area : {kAreaBehind, kAreaCurrent, kAreaNext}) {
        AreaObjects& objects = areas_[area];
        if (objects.slot && objects.slot->area) {
            // With the old id kept, isCurrent would fail at the next change, and objects that are
            // still right would be terminated and created again.
            objects.areaId = objects.slot->areaId;
            updateArrangeObjectMatrix(area);
        }
    }
}

void HVZArrangeObjectManager::refresh() {
    for (ArrangeArea area : {kAreaNext, kAreaCurrent, kAreaBehind}) {
        // An area that yielded no objects has a null slot and so never counts as current; its
        // points are visited again at each refresh.
        if (!isCurrent(areas_[area], area)) {
            deleteArrangeObject(area);
            createAO(area);
        }
    }
}

/// Whether these are the objects of the area that the ring now has there.
bool HVZArrangeObjectManager::isCurrent(const AreaObjects& objects, ArrangeArea area) const {
    // The id is compared, not the slot's address, so objects held under one place can be
    // recognised as those of another, as advance needs.
    return objects.slot && areaSlotOf(area).area && areaSlotOf(area).areaId == objects.areaId;
}

void HVZArrangeObjectManager::createAO(ArrangeArea area) {
    const AreaSlot& slot = areaSlotOf(area);
    if (!slot.area) {
        return;
    }
    AreaObjects& target = areas_[area];
    // Set before the visit, because processCreateArrangeObject reads the offset matrix through it.
    // The callers have emptied the list beforehand.
    target.slot = &slot;
    target.areaId = slot.areaId;
    HVZEnemyArrange_processCallbackByParts(area, kObjectPoints, processCreateArrangeObject,
                                           &target);
    // Takes the slot back, so that a set slot still means that there are objects.
    if (target.objects.empty()) {
        deleteArrangeObject(area);
    }
}

void HVZArrangeObjectManager::processCreateArrangeObject(HVZArrangeArrayElem& element, int32_t,
                                                         void* objects) {
    AreaObjects& target = *static_cast<AreaObjects*>(objects);
    const _sSerial::_sBone& bone = *element.entry->bone;
    const char* name = bone.name.c_str();
    if (const HVZArrangeObjectBase* object =
            new_ArrangeObject(decodeArrangeNumber(name, kLastStageGroup), name,
                              target.slot->offsetMatrix * bone.mtxLocal, element)) {
        // The handle is kept rather than the pointer: an object may end before its area does, and
        // looking up the handle then gives null.
        target.objects.push_back(object->getTaskId());
    }
}

void HVZArrangeObjectManager::deleteArrangeObject(ArrangeArea area) {
    terminateArrangeObjects(areas_[area].objects);
    areas_[area].slot = nullptr;
    areas_[area].areaId = kNoAreaId;
}

void HVZArrangeObjectManager::deleteAllObjects() {
    for (ArrangeArea area : {kAreaCurrent, kAreaBehind, kAreaNext}) {
        deleteArrangeObject(area);
    }
}

void HVZArrangeObjectManager::updateArrangeObjectMatrix(ArrangeArea area) {
    for (const TaskHandle handle : areas_[area].objects) {
        if (HVZArrangeObjectBase* object = HVZArrangeObjectBase::get(handle)) {
            // The slot is set here, since a list with handles in it has one.
            object->follow(areas_[area].slot->offsetMatrix);
        }
    }
}

int32_t HVZArrangeObjectManager::getObjectCount() const {
    size_t count = 0;
    for (const AreaObjects& area : areas_) {
        count += area.objects.size();
    }
    return static_cast<int32_t>(count);
}

void HVZArrangeObjectManager::ctrl() {
    if (!isCutScenePlaying()) {
        HVZArrangeObject_ctrlPlant();
    }
}

void HVZArrangeObjectManager::calc() {
    if (!isCutScenePlaying()) {
        // Nearest first means that once the calculation budget is spent, it is the farther objects
        // that go without calcFunc.
        HVZEnemyArrange_processCallback(kObjectPoints, calcArrangeObject, this);
    }
}

void HVZArrangeObjectManager::draw() {
    if (!isCutScenePlaying()) {
        HVZEnemyArrange_processCallback(kObjectPoints, drawArrangeObject, this);
        HVZArrangeObjectBase::renewBudgets();
    }
}

void HVZArrangeObjectManager::calcArrangeObject(HVZArrangeArrayElem& element, int32_t, void*) {
    // The object's constructor stored this handle in the point; a point without a living object is
    // passed over.
    if (HVZArrangeObjectBase* object = HVZArrangeObjectBase::get(element.object)) {
        object->calc();
    }
}

void HVZArrangeObjectManager::drawArrangeObject(HVZArrangeArrayElem& element, int32_t, void*) {
    if (HVZArrangeObjectBase* object = HVZArrangeObjectBase::get(element.object)) {
        object->draw();
    }
}

void new_HVZArrangeObjectManager() {
    new HVZArrangeObjectManager;
}

void delete_HVZArrangeObjectManager() {
    if (g_pArrangeObjectManager) {
        // The pointer is cleared first, and the manager itself is not deleted here. Its destructor
        // can run later, even after a new manager has taken the pointer, which is why it compares
        // before clearing.
        std::exchange(g_pArrangeObjectManager, nullptr)->deleteAllObjects();
    }
}

void HVZArrangeObjectManager_changeArea(int32_t mode) {
    if (g_pArrangeObjectManager) {
        g_pArrangeObjectManager->createArrangeObject(
            HVZArrangeObjectManager::s_bChangeInit ? kArrangeBuild : mode);
    } else {
        HVZArrangeObjectManager::s_bChangeInit = true;
    }
}
