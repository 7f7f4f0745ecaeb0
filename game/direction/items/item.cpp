/*
 * Runs the shared clock of the direction items and links the live ones, newest first, from
 * s_pLast. A frame passes the wait, then countDown, then takePending, so a wait holds both times
 * still and an action comes once.
 */
#include "game/direction/items/item.h"

#include "game/enemy/enemy_manager.h"

#include <utility>

bool DirectionTimer::countDown(_sTask& task) {
    if (lifeTime == kEndless) {
        return true;
    }
    // Life runs during the delay too, since schedule adds the delay to it. Without a delay, kOnce
    // lasts two frames: the first leaves 1/60, so the item acts before it ends.
    lifeTime -= kFrame;
    if (lifeTime <= 0) {
        task.terminate();
        return false;
    }
    if (startDelay > 0) {
        startDelay -= kFrame;
        return false;
    }
    return true;
}

TDirection::TDirection() : _acpTask(kLINK_END), older_(s_pLast) {
    ++s_iCount;
    ++s_iCountTotal;
    if (older_) {
        older_->newer_ = this;
    }
    s_pLast = this;
    attachCalcAndDraw();
    init();
}

TDirection::~TDirection() {
    --s_iCount;
    (newer_ ? newer_->older_ : s_pLast) = older_;
    if (older_) {
        older_->newer_ = newer_;
    }
}

void TDirection::init() {
    static_cast<DirectionTimer&>(*this) = {};
    workId = getTaskId();
}

void TDirection::AllClear() {
    for (TDirection* item = s_pLast; item;) {
        TDirection* const next = item->older_;
        if (!item->isTaskDying()) {
            item->terminate();
        }
        item = next;
    }
}

bool TDirection::takePending() {
    return std::exchange(pending_, false);
}

bool TDirection::isWaiting() {
    if (waitMode != kWaitForOlderItems && waitMode != kWaitForEnemies) {
        return false;
    }
    // The frame that ends the wait still answers true, so the timer starts one frame later.
    if (waitMode == kWaitForOlderItems ? older_ == nullptr : gEnemyManager_isNoEnemyAlive()) {
        waitMode = kWaitNone;
    }
    return true;
}

TDirection2::TDirection2() : _acpTask(kLINK_END) {
    attachCalcAndDraw();
    workId = getTaskId();
}
