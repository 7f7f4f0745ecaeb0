#pragma once

#include "engine/runtime/task_manager.h"

#include <cstdint>

/// One level of a task system. The newest manager of a system is the one that new tasks join, so
/// a loop that makes a manager owns every task created while it runs, and ends them all with it.
/// Managers of one system must be destroyed newest first.
class _acpTaskManager : public _sTaskManager {
public:
    enum System : int32_t { kSystemObjects = 0, kSystemEffects = 1, kSystemCount };
    static constexpr int32_t kLevelCount = 16;

    explicit _acpTaskManager(System system = kSystemObjects);
    ~_acpTaskManager();

    /// The system that new tasks join.
    static System getSystem() { return system_; }
    static void setSystem(System system) { system_ = system; }

    /// The index in `pInstanceList` of the system's newest manager.
    static int32_t getTaskManagerID(int32_t system);

    /// The manager that a task created now joins; null when its system has none.
    static _sTaskManager* current();

private:
    static inline System system_ = kSystemObjects;

    System ownSystem_;
};

/// Makes a task system current for its own lifetime.
class ScopedTaskSystem {
public:
    explicit ScopedTaskSystem(_acpTaskManager::System system) {
        _acpTaskManager::setSystem(system);
    }
    ~ScopedTaskSystem() { _acpTaskManager::setSystem(previous_); }
    ScopedTaskSystem(const ScopedTaskSystem&) = delete;
    ScopedTaskSystem& operator=(const ScopedTaskSystem&) = delete;

private:
    _acpTaskManager::System previous_ = _acpTaskManager::getSystem();
};
