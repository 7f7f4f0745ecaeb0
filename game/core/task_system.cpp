#include "game/core/task_system.h"

#include <algorithm>

namespace {

int32_t managerCount[_acpTaskManager::kSystemCount] = {};

int32_t openLevel(_acpTaskManager::System system) {
    ++managerCount[system];
    return _acpTaskManager::getTaskManagerID(system);
}

} // namespace

_acpTaskManager::_acpTaskManager(System system)
    : _sTaskManager(openLevel(system)), ownSystem_(system) {}

// The level closes last, so that tasks which the dying ones create end here too.
_acpTaskManager::~_acpTaskManager() {
    terminateAll();
    --managerCount[ownSystem_];
}

int32_t _acpTaskManager::getTaskManagerID(int32_t system) {
    return system * kLevelCount + std::clamp(managerCount[system] - 1, 0, kLevelCount - 1);
}

_sTaskManager* _acpTaskManager::current() {
    return pInstanceList[static_cast<size_t>(getTaskManagerID(getSystem()))];
}
