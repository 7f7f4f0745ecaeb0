/*
 * Runs the tasks of one ring, in which leader links divide the priorities and the last leader
 * marks the end. A frame goes through the whole ring once for each unmasked procedure number,
 * skipping links without a task or without that procedure. Tasks may be added or ended during a
 * pass, so the next link is read only after a call or deletion is over.
 */
#include "engine/runtime/task_manager.h"

#include <algorithm>

namespace {

size_t leaderIndex(uint16_t priority) {
    // Priorities beyond the range share the last one.
    return std::min<size_t>(priority, _sTaskManager::kPriorityCount - 1);
}

} // namespace

_sTaskManager::_sTaskManager(int32_t id) {
    // Chains the leaders in order, so the tasks of priority p lie between leaders p and p + 1.
    for (size_t i = 1; i < leaders_.size(); ++i) {
        leaders_[i].linkAfter(leaders_[i - 1]);
    }
    if (id >= 0 && id < kInstanceCount) {
        pInstanceList[static_cast<size_t>(id)] = this;
    }
}

_sTaskManager::~_sTaskManager() {
    terminateAll();
    // Clears only entries that still hold this manager; a later one with the same id keeps its
    // place.
    std::replace(pInstanceList.begin(), pInstanceList.end(), this,
                 static_cast<_sTaskManager*>(nullptr));
}

TaskLink& _sTaskManager::startOf(uint16_t priority) {
    return leaders_[leaderIndex(priority)];
}

TaskLink& _sTaskManager::endOf(uint16_t priority) {
    return leaders_[leaderIndex(priority) + 1];
}

void _sTaskManager::execute() {
    for (uint32_t number = 0; number < _sTask::kProcCount; ++number) {
        if (!masked_[number]) {
            executeProc(number);
        }
    }
}

// The running task cannot be deleted, so it holds the place while its procedure changes the list.
void _sTaskManager::executeProc(uint32_t number) {
    for (TaskLink* link = &leaders_.front(); link != &leaders_.back();) {
        _sTask* task = link->task();
        // A task is already running here when its own procedure has started another pass; it is
        // not entered again.
        if (task == nullptr || task->taskRunning_ || task->taskProcs_[number] == nullptr) {
            link = link->next();
            continue;
        }
        task->taskRunning_ = true;
        task->taskProcs_[number]->call();
        task->taskRunning_ = false;
        // The mark is looked at only after taskRunning_ is cleared, as terminate would otherwise
        // just mark the task again.
        link = task->isTaskDying() ? terminateAndAdvance(*task) : link->next();
    }
}

void _sTaskManager::terminateAll() {
    // Destructors may add tasks behind the point already passed, so passes repeat until one
    // deletes nothing.
    for (bool deletedAny = true; deletedAny;) {
        deletedAny = false;
        for (TaskLink* link = &leaders_.front(); link != &leaders_.back();) {
            _sTask* task = link->task();
            // A running task is only marked and stays in the ring; counting it would keep this
            // loop going forever.
            deletedAny |= task != nullptr && !task->taskRunning_;
            link = task != nullptr ? terminateAndAdvance(*task) : link->next();
        }
    }
}

// The destructor may end the tasks that follow, so a bookmark holds the place.
TaskLink* _sTaskManager::terminateAndAdvance(_sTask& task) {
    TaskLink bookmark;
    bookmark.linkAfter(task.taskLink_);
    task.terminate();
    // The next link is read before the bookmark's destructor takes it out of the ring.
    return bookmark.next();
}
