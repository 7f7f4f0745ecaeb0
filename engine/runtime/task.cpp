/*
 * Carries a task from joining a manager's ring to its deletion, and keeps tasks and their
 * procedure bindings pointing at each other. Ending a task goes through releaseTask, which cuts
 * each of these ties before the memory goes. A binding and its slot in the task are set and
 * cleared together, so either side may be destroyed first.
 */
#include "engine/runtime/task.h"

#include "engine/runtime/task_manager.h"

_sTask::_sTask() : taskId_(_sIdManager::create(this)) {}

_sTask::~_sTask() {
    releaseTask();
}

void _sTask::initialize(_sTaskManager* manager, uint16_t priority, TASK_LINK_METHOD method,
                        _sTask* relative) {
    if (manager == nullptr || taskManager_ != nullptr || isTaskDying()) {
        return;
    }
    // A relative that has joined no manager has no place in a ring to link beside.
    const bool besideRelative = (method == kLINK_AFTER || method == kLINK_BEFORE) &&
                                relative != nullptr && relative->taskManager_ != nullptr;
    if (besideRelative && method == kLINK_AFTER) {
        taskLink_.linkAfter(relative->taskLink_);
    } else if (besideRelative) {
        taskLink_.linkBefore(relative->taskLink_);
    } else if (method == kLINK_FRONT) {
        taskLink_.linkAfter(manager->startOf(priority));
    } else {
        taskLink_.linkBefore(manager->endOf(priority));
    }
    // Beside a relative, its manager wins over the one passed in and the priority is ignored.
    taskManager_ = besideRelative ? relative->taskManager_ : manager;
    ++taskManager_->taskCount_;
}

void _sTask::terminate() {
    // Destructors may call terminate on the task being deleted; this keeps it from being deleted
    // twice.
    if (taskLife_ == Life::Deleting) {
        return;
    }
    // The manager still uses the task after the procedure returns, so it deletes a marked task
    // itself.
    if (taskRunning_) {
        taskLife_ = Life::Marked;
        return;
    }
    // Released first, so that nothing the destructors set off can find a half-destroyed task.
    releaseTask();
    delete this;
}

// Runs again from the destructor after terminate; by then the slots are empty, the link points to
// itself and the manager is null, so the count drops only once.
void _sTask::releaseTask() {
    taskLife_ = Life::Deleting;
    for (_sTaskProcBase* procedure : taskProcs_) {
        if (procedure != nullptr) {
            procedure->detach();
        }
    }
    _sIdManager::destroy(taskId_);
    taskLink_.unlink();
    if (taskManager_ != nullptr) {
        --taskManager_->taskCount_;
        taskManager_ = nullptr;
    }
}

void _sTaskProcBase::bind(_sTask* task, uint32_t number) {
    detach();
    if (task == nullptr || number >= _sTask::kProcCount) {
        return;
    }
    // Without this the replaced binding would keep its task pointer, and its later detach would
    // clear the slot of the new one.
    if (_sTaskProcBase* replaced = task->taskProcs_[number]) {
        replaced->detach();
    }
    task->taskProcs_[number] = this;
    task_ = task;
    number_ = number;
}

void _sTaskProcBase::detach() {
    if (task_ != nullptr) {
        task_->taskProcs_[number_] = nullptr;
        task_ = nullptr;
    }
}
