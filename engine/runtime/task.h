#pragma once

#include "engine/runtime/id_manager.h"
#include "engine/runtime/task_link.h"

#include <array>
#include <cstdint>

class _sTaskManager;
class _sTaskProcBase;

/// An object with numbered procedures that a task manager calls every frame.
///
/// A task is made with `new` and belongs to the manager that it joins. It ends through `terminate`.
/// Procedures and destructors may create and end any task, their own included. Plain `delete` is
/// allowed too, except for a task whose procedure is running. Main thread only.
class _sTask {
public:
    enum TASK_LINK_METHOD {
        kLINK_FRONT = 0,  ///< First of its priority.
        kLINK_END = 1,    ///< Last of its priority.
        kLINK_AFTER = 2,  ///< Directly after a relative, in the relative's manager and priority.
        kLINK_BEFORE = 3, ///< Directly before it.
    };

    // Procedure numbers. All procedures of one number run before any of the next.
    static constexpr uint32_t kProcCtrl = 0;
    static constexpr uint32_t kProcCalc = 1;
    static constexpr uint32_t kProcDraw = 2;
    static constexpr uint32_t kProcCount = 4;

    /// Takes a handle; the task runs only after `initialize`.
    _sTask();
    virtual ~_sTask();
    _sTask(const _sTask&) = delete;
    _sTask& operator=(const _sTask&) = delete;

    /// Joins a manager. A task that is linked behind the one now running still runs in this pass.
    /// Without a linked relative, the last two methods act as `kLINK_END`. A task joins once:
    /// a second call does nothing, nor does one without a manager.
    void initialize(_sTaskManager* manager, uint16_t priority, TASK_LINK_METHOD method,
                    _sTask* relative = nullptr);

    /// Frees the handle and deletes the task at once. A task whose procedure is running is only
    /// marked, and is deleted when that procedure returns.
    void terminate();

    TaskHandle getTaskId() const { return taskId_; }
    _sTaskManager* getTaskManager() const { return taskManager_; }

    /// Whether `terminate` has been called.
    bool isTaskDying() const { return taskLife_ != Life::Alive; }

private:
    friend class _sTaskManager;
    friend class _sTaskProcBase;

    enum class Life : uint8_t { Alive, Marked, Deleting };

    void releaseTask();

    TaskLink taskLink_{this};
    _sTaskManager* taskManager_ = nullptr;
    std::array<_sTaskProcBase*, kProcCount> taskProcs_{};
    TaskHandle taskId_;
    Life taskLife_ = Life::Alive;
    bool taskRunning_ = false;
};

/// Ties one procedure number of one task to something to call.
class _sTaskProcBase {
public:
    _sTaskProcBase() = default;
    virtual ~_sTaskProcBase() { detach(); }
    _sTaskProcBase(const _sTaskProcBase&) = delete;
    _sTaskProcBase& operator=(const _sTaskProcBase&) = delete;

    /// Calls the procedure; the binding must be attached.
    virtual void call() = 0;

    /// The procedure is not called again. It may detach itself.
    void detach();

    bool isAttached() const { return task_ != nullptr; }

protected:
    void bind(_sTask* task, uint32_t number);
    _sTask* task() const { return task_; }

private:
    _sTask* task_ = nullptr;
    uint32_t number_ = 0;
};

/// Binds a member function of the task class `T`; usually a member of that task.
template <class T>
class _sTaskProc final : public _sTaskProcBase {
public:
    using Procedure = void (T::*)();

    /// Makes `procedure` the task's procedure of that number (below `_sTask::kProcCount`), in place
    /// of any other. `task` is a `T`.
    void attach(_sTask* task, uint32_t number, Procedure procedure) {
        procedure_ = procedure;
        bind(task, number);
    }

    /// Replaces the member function, from the next call on.
    void change(Procedure procedure) { procedure_ = procedure; }

    void call() override { (static_cast<T*>(task())->*procedure_)(); }

private:
    Procedure procedure_ = nullptr;
};
