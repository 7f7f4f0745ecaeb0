// The stage manager's ring of areas.

#include "game/stage/stage_manager.h"

#include "engine/database/scene_database.h"
#include "game/collision/land_module.h"
#include "game/core/console.h"
#include "game/core/debug_context.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/core/views.h"
#include "game/player/vehicle.h"
#include "game/render/shadow_flags.h"
#include "game/score/cut_scene_player.h"
#include "game/stage/bank_manager.h"
#include "game/stage/enemy_arrange.h"
#include "game/stage/name_match.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t kDefaultAreasAhead = 3;
constexpr int32_t kDefaultAreasBehind = 2;
constexpr int32_t kStageIdCount = 8;

int32_t wrapRing(int32_t index) {
    constexpr int32_t kSize = HVZStageManager::kRingSize;
    // The remainder keeps the sign of a negative index, hence the second step: -1 gives -1, then
    // 7.
    return (index % kSize + kSize) % kSize;
}

int32_t countAreas(AreaList areas) {
    int32_t count = 0;
    while (areas[count]) {
        ++count;
    }
    return count;
}

struct Entrance {
    const _sm_stage_data_tbl* from = nullptr;
    int32_t course = 0;
};

/// The first way in the list that leads into `area`.
Entrance findEntrance(AreaList areas, const _sm_stage_data_tbl* area) {
    for (; *areas; ++areas) {
        for (int32_t course = 0; course < _sm_stage_data_tbl::kCourseCount; ++course) {
            if ((*areas)->courses[course].next == area) {
                return {*areas, course};
            }
        }
    }
    return {};
}

} // namespace

HVZStageManager::HVZStageManager() {
    setDisp(kDefaultAreasAhead, kDefaultAreasBehind, false, true);
}

HVZStageManager::~HVZStageManager() = default;

bool HVZStageManager::init(int32_t stage, int32_t startArea) {
    const AreaList areas = tbl_stage(stage);
    // The list of an unknown stage holds only the null, so its count is 0 and any start area is
    // refused here, before anything has changed.
    if (startArea < 0 || startArea >= countAreas(areas)) {
        g_dbgConsole.errPrintf("STAGE:stage %d has no area %d\n", stage, startArea);
        return false;
    }
    stage_ = stage;
    areas_ = areas;
    currentArea_ = areas[startArea];
    init_tbl();
    // The order matters: this places the current slot, from whose matrix setAreaDataBefore works
    // backwards and which sendRideIntoArea hands to the ride.
    setAreaData();
    setAreaDataBefore();
    FakeBGDispSet(stage);
    LODInitSet(stage);
    sendRideIntoArea();
    HVZEnemyArrange_setStage(stage);
    return true;
}

bool HVZStageManager::nextArea() {
    if (!currentArea_ || !currentArea_->courses[courseOutOfCurrent_].next) {
        return false;
    }
    calcCourseChangeByNextArea();
    // Must run before currentArea_ moves on, since it fires the rows left in the area that the
    // ride is leaving.
    event_manager_next();
    currentArea_ = currentArea_->courses[courseOutOfCurrent_].next;
    // The exit picked for the next area now belongs to the current one, and the area after it
    // starts again with course 0.
    courseOutOfCurrent_ = std::exchange(courseOutOfNext_, 0);
    // The former slot 1 becomes the current one, already loaded and placed, and the old current
    // one becomes -1. As long as the exits stay the same, setAreaData then has only the slot at
    // offset 3 to load.
    ringIndex_ = wrapRing(ringIndex_ + 1);
    setAreaData();
    sendRideIntoArea();
    return true;
}

// A ride without a course would stand still for good: the stage ends instead.
void HVZStageManager::sendRideIntoArea() {
    if (g_pVehicle) {
        const std::string& course = currentArea_->courses[courseOutOfCurrent_].splineFile;
        g_pVehicle->setSplineFile(course.c_str());
        g_pVehicle->setAreaMatrix(slot(0).offsetMatrix);
        // Written as a negation so that a length that is not a number ends the stage too.
        if (!(g_pVehicle->getCourseLength() > 0.0f)) {
            g_dbgConsole.errPrintf("STAGE:stage %d ends: its course %s cannot be ridden\n", stage_,
                                   course.c_str());
            g_Progress.stageEndRequest = true;
        }
    }
}

void HVZStageManager::exec() {
    if (!currentArea_) {
        return;
    }
    // The window is read first because event_manager tests its rows against it. The polls come
    // last, so that an order handed to the course or display module can act in the same frame.
    readRouteWindow();
    check_course_change();
    event_manager();
    pollCourseEvents();
    pollDisplayEvents();
}

void HVZStageManager::readRouteWindow() {
    if (!g_pVehicle) {
        return;
    }
    const float length = g_pVehicle->getCourseLength();
    const auto percentOf = [length](float frame) {
        // Frame 150 of a course of 600 gives 25 percent; a course without length gives 0 instead
        // of dividing by zero.
        return length > 0.0f ? frame / length * 100.0f : 0.0f;
    };
    const float previous = g_pVehicle->getPrevFrame();
    const float frame = g_pVehicle->getFrame();
    window_ = {previous, frame, percentOf(previous), percentOf(frame)};
}

void HVZStageManager::pollDisplayEvents() {
    if (displayEvents_.take() == kEventNormal) {
        // Only the lowest bit of the third parameter counts, and the sky setting is left as it
        // was.
        setDisp(displayEvents_.param(0), displayEvents_.param(1),
                (displayEvents_.param(2) & 1) != 0, sky_);
        LODSet();
    }
}

void HVZStageManager::setDisp(int32_t ahead, int32_t behind, bool farModels, bool sky) {
    // Flags are stored by wrapped ring offset, not by slot: 3 ahead and 2 behind set entries 0, 1,
    // 2 and 7, 6. They therefore stay valid as the ring turns, and counts above 4 add nothing.
    for (int32_t i = 0; i < kReach; ++i) {
        drawFlag(i) = i < ahead;
        drawFlag(-i - 1) = i < behind;
    }
    farModels_ = farModels;
    sky_ = sky;
}

bool& HVZStageManager::drawFlag(int32_t ringOffset) {
    return drawFlags_[wrapRing(ringOffset)];
}

void HVZStageManager::put() {
    if (isCutScenePlaying() || g_ctxDebug.isPaused()) {
        return;
    }
    for (int32_t index = 0; index < kRingSize; ++index) {
        // Turns the slot's index back into its ring offset: with ringIndex_ at 6, slot 0 gives -6,
        // which wraps to 2, two areas ahead.
        if (drawFlag(index - ringIndex_)) {
            ring_[index].addScene();
        }
    }
    drawStandIn(standInBehind_);
    drawStandIn(standInAhead_);
    FakeBGDisp();
}

_sMatrix34 HVZStageManager::originMatrix() const {
    return stage_ == kStage6 ? _sMatrix34::rotationY(_sMath::PI) : _sMatrix34::unit;
}

void HVZStageManager::setAreaTbl(AreaSlot& target, const _sm_stage_data_tbl& area) {
    _sSerial::_sSceneDatabase* scene = bankScene(area.sceneFile.c_str());
    const int32_t first = getSkeletonNo(scene, area.partName.c_str());
    // Skeletons beyond kMaxTrees are left out, as the slot has no trees for them.
    target.treeCount = std::min(getSkeletonNum(scene, area.partName.c_str()), AreaSlot::kMaxTrees);
    for (int32_t i = 0; i < target.treeCount; ++i) {
        _sTree& tree = target.trees[i];
        tree.initialize(mainView(), scene, scene->getSkeleton(first + i));
        tree.setEnableCulling(true);
        if (area.castsShadows) {
            setStateShadowCasterReceiver(&tree, true);
        } else {
            setStateShadowReceiver(&tree, true);
        }
    }
    // Frees the old land before the new one is built; the assignment alone would hold both for a
    // moment.
    target.land.reset();
    target.land = std::make_unique<HVZCollisionLandModule>(area.landFile.c_str());
    target.land->setMatrixPtr(&target.offsetMatrix, 0);
}

void HVZStageManager::enterArea(int32_t ringOffset, const _sm_stage_data_tbl& area,
                                const _sMatrix34& matrix) {
    AreaSlot& target = slot(ringOffset);
    // Areas are compared by address. One that is already in its slot is only placed again, without
    // loading its scene and land anew.
    const bool isNew = target.area != &area;
    if (isNew) {
        setAreaTbl(target, area);
    }
    // In a loop, the slot at the far end may still hold this very area from an earlier lap.
    if (isNew || std::abs(ringOffset) == kReach - 1) {
        // The fresh id keeps getOffsetMatrixByAreaID from matching an id of the earlier lap. A
        // slot comes round again after eight areas, so a loop of four, for example, finds the same
        // area in it.
        target.areaId = ++areaIdCounter_;
    }
    target.area = &area;
    target.place(matrix);
}

void HVZStageManager::setAreaData() {
    // An area already in place keeps its matrix, so the world does not jump as the ride moves on;
    // the origin serves only while the current slot is empty.
    _sMatrix34 matrix = slot(0).area ? slot(0).offsetMatrix : originMatrix();
    const _sm_stage_data_tbl* area = currentArea_;
    // Exits are chosen only for the current and the next area; beyond them the chain is laid out
    // along course 0.
    const int32_t courses[kReach] = {courseOutOfCurrent_, courseOutOfNext_, 0, 0};
    for (int32_t ahead = 0; ahead < kReach; ++ahead) {
        if (!area) {
            // Past the end of the road the slot is emptied, or it would go on naming an area from
            // an earlier turn of the ring.
            slot(ahead).land.reset();
            slot(ahead).area = nullptr;
            continue;
        }
        enterArea(ahead, *area, matrix);
        matrix *= area->joint(courses[ahead]);
        area = area->courses[courses[ahead]].next;
    }
    HVZEnemyArrange_changeArea();
    LODSet();
}

void HVZStageManager::setAreaDataBefore() {
    _sMatrix34 matrix = slot(0).offsetMatrix;
    const _sm_stage_data_tbl* area = currentArea_;
    // Fills offsets -1 to -3, for init only: later, the areas behind are those that the ride has
    // come through.
    for (int32_t behind = 1; behind < kReach; ++behind) {
        const Entrance entrance = findEntrance(areas_, area);
        if (!entrance.from) {
            return;
        }
        area = entrance.from;
        // Going forward, the next matrix is this one times the joint, so going back multiplies by
        // the joint's inverse.
        matrix *= area->joint(entrance.course).inverseUnmirrored();
        enterArea(-behind, *area, matrix);
    }
}

AreaSlot* HVZStageManager::getStageAreaDataPtr(int32_t ringOffset) {
    return &ring_[wrapRing(ringIndex_ + ringOffset)];
}

const AreaSlot* HVZStageManager::getStageAreaDataPtr(int32_t ringOffset) const {
    return &ring_[wrapRing(ringIndex_ + ringOffset)];
}

const char* HVZStageManager::get_area_name(int32_t ringOffset) const {
    // Beyond three areas the offset would wrap onto another area's slot: 5 is the same slot as -3.
    const _sm_stage_data_tbl* area = ringOffset > -kReach && ringOffset < kReach
                                         ? getStageAreaDataPtr(ringOffset)->area
                                         : nullptr;
    return area ? area->partName.c_str() : nullptr;
}

const _sMatrix34& HVZStageManager::getOffsetMatrixByAreaID(AreaId id) const {
    for (const AreaSlot& candidate : ring_) {
        if (candidate.areaId != id) {
            continue;
        }
        if (candidate.area) {
            return candidate.offsetMatrix;
        }
        // An emptied slot keeps its id, so an id can match where there is no area left; the unit
        // matrix is the answer then too.
        g_dbgConsole.errPrintf("???? off_mat??\n");
        break;
    }
    return _sMatrix34::unit;
}

int32_t HVZStageManager::getStageID(int32_t index) {
    return index >= 0 && index < kStageIdCount ? index : -1;
}

const _sMatrix34& currentAreaMatrix() {
    // The reference is to the slot that is current at the call; after nextArea it belongs to the
    // area behind.
    return g_pStageManager ? g_pStageManager->getStageAreaDataPtr(0)->offsetMatrix
                           : _sMatrix34::unit;
}
