#pragma once

#include "engine/runtime/task.h"
#include "game/core/task_system.h"

/// The base of every game task `T`. It joins the current task system, which then owns it, and
/// calls nothing until the class attaches its procedures:
///
///     class Spark : public _acpTask<Spark> {
///     public:
///         Spark() : _acpTask(kLINK_END) { attachCalcAndDraw(); }
///         void calc();
///         void draw();
///     };
template <class T>
class _acpTask : public _sTask {
protected:
    using Procedure = void (T::*)();

    /// `parent` is the relative of `kLINK_AFTER` and `kLINK_BEFORE`.
    explicit _acpTask(TASK_LINK_METHOD method, _sTask* parent = nullptr, uint16_t priority = 0) {
        initialize(_acpTaskManager::current(), priority, method, parent);
    }

    /// Makes `procedure` the task's `kProcCtrl`, `kProcCalc` or `kProcDraw`, in place of any other.
    void attachProc(uint32_t number, Procedure procedure) {
        procs_[number].attach(this, number, procedure);
    }
    void detachProc(uint32_t number) { procs_[number].detach(); }

    void attachCalcAndDraw() {
        attachProc(kProcCalc, &T::calc);
        attachProc(kProcDraw, &T::draw);
    }

private:
    _sTaskProc<T> procs_[kProcCount];
};
