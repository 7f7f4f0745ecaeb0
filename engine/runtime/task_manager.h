#pragma once

#include "engine/runtime/task.h"

#include <array>
#include <cstdint>

/// Owns tasks and runs their procedures: number by number, and within a number by ascending
/// priority and then in the order of linking.
class _sTaskManager {
public:
    static constexpr int32_t kInstanceCount = 64;
    static constexpr int32_t kUnlisted = -1;

    /// A higher priority counts as the last.
    static constexpr uint16_t kPriorityCount = 16;

    /// The living managers by their id; null where there is none.
    static inline std::array<_sTaskManager*, kInstanceCount> pInstanceList{};

    /// Enters `pInstanceList` when `id` is an index of it.
    explicit _sTaskManager(int32_t id = kUnlisted);

    /// Ends every task. None of them may be running.
    ~_sTaskManager();
    _sTaskManager(const _sTaskManager&) = delete;
    _sTaskManager& operator=(const _sTaskManager&) = delete;

    /// Runs one frame: every pass that is not masked.
    void execute();

    /// Runs the procedures of one number, masked or not. Called from inside a procedure, it passes
    /// over the task that is running.
    void executeProc(uint32_t number);

    /// While masked, `execute` leaves out the procedures of that number.
    void setProcMask(uint32_t number, bool masked) { masked_[number] = masked; }

    /// Terminates every task, front to back, and those that their destructors create.
    void terminateAll();

    int32_t getTaskCount() const { return taskCount_; }

private:
    friend class _sTask;

    TaskLink& startOf(uint16_t priority);
    TaskLink& endOf(uint16_t priority);
    static TaskLink* terminateAndAdvance(_sTask& task);

    /// One leader in front of each priority's tasks, and one behind the last.
    std::array<TaskLink, kPriorityCount + 1> leaders_;
    std::array<bool, _sTask::kProcCount> masked_{};
    int32_t taskCount_ = 0;
};
