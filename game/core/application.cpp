#include "game/core/application.h"

#include "game/core/task_system.h"

void acpMain::calcFandrellTask() {
    const ScopedTaskSystem effects(_acpTaskManager::kSystemEffects);
    if (_sTaskManager* tasks = _acpTaskManager::current()) {
        tasks->setProcMask(_sTask::kProcDraw, true);
        tasks->execute();
        tasks->setProcMask(_sTask::kProcDraw, false);
    }
}
