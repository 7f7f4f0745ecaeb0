// Leaving a loop of areas, and moving the ring back to the world's origin.

#include "game/core/console.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "game/stage/enemy_arrange.h"
#include "game/stage/stage_manager.h"

namespace {

/// From here on it is too late to change the area that follows: it is in plain view.
constexpr float kLastChangePercent = 90.0f;

const _sm_stage_data_tbl* exitOf(const _sm_stage_data_tbl* area, int32_t course) {
    const bool exists = area && course >= 0 && course < _sm_stage_data_tbl::kCourseCount;
    return exists ? area->courses[course].next : nullptr;
}

/// Enemies keep their place in the world when the ring moves, so one that is still about is left
/// behind, thousands of units from the players; the scripts move the world where none is left.
void reportEnemiesLeftBehind(const _sm_stage_data_tbl* area) {
    const char* name = area ? area->partName.c_str() : "";
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy->isAlive()) {
            g_dbgConsole.errPrintf("%s%d is left behind where the world is moved back, in %s",
                                   enemy->getName(), enemy->getID(), name);
        }
    }
}

} // namespace

void HVZStageManager::course_change(int32_t course) {
    pendingCourse_ = course;
}

void HVZStageManager::check_course_change() {
    const _sm_stage_data_tbl* beyond = exitOf(currentArea_, pendingCourse_);
    if (beyond && window_.percent < kLastChangePercent) {
        courseOutOfCurrent_ = pendingCourse_;
        if (!exitOf(beyond, courseOutOfNext_)) {
            courseOutOfNext_ = 0;
        }
    } else if (exitOf(exitOf(currentArea_, courseOutOfCurrent_), pendingCourse_)) {
        courseOutOfNext_ = pendingCourse_;
    } else {
        return;
    }
    setAreaData();
    pendingCourse_ = kNoCourse;
}

void HVZStageManager::calcCourseChangeByNextArea() {
    if (areasUntilExit_ <= 0) {
        return;
    }
    if (--areasUntilExit_ == 0 || gEnemyManager_getEnemyNumAlive() == 0) {
        course_change(kExitCourse);
        completeStep();
        areasUntilExit_ = 0;
    }
}

void HVZStageManager::pollCourseEvents() {
    const int32_t kind = courseEvents_.take();
    if (kind == course_event::kKindCountAreas) {
        areasUntilExit_ = courseEvents_.param(0);
    } else if (kind == course_event::kKindRebase) {
        resetAreaData();
    }
}

void HVZStageManager::resetAreaData() {
    reportEnemiesLeftBehind(currentArea_);
    const _sMatrix34 before = slot(0).offsetMatrix;
    // By the joints of course 0, whichever way the ride came or will go.
    _sMatrix34 matrix = originMatrix();
    for (int32_t ahead = 0; ahead < kReach; ++ahead) {
        if (AreaSlot& target = slot(ahead); target.area) {
            target.areaId = ++areaIdCounter_;
            target.place(matrix);
            matrix *= target.area->joint(0);
        }
    }
    matrix = originMatrix();
    for (int32_t behind = 1; behind < kReach; ++behind) {
        if (AreaSlot& target = slot(-behind); target.area) {
            target.areaId = ++areaIdCounter_;
            matrix *= target.area->joint(0).inverseUnmirrored();
            target.place(matrix);
        }
    }
    HVZEnemyArrange_moveAreas();
    const _sMatrix34 move = slot(0).offsetMatrix * before.inverseUnmirrored();
    if (g_pVehicle) {
        g_pVehicle->setAreaMatrix(slot(0).offsetMatrix);
        g_pVehicle->resetCarried(move);
        g_pVehicle->placeEye();
    }
    // The cameras have moved for this frame already.
    if (cameraManager()) {
        cameraManager()->carry(move);
    }
    LODSet();
}
