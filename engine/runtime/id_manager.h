#pragma once

#include <cstdint>

class _sTask;

/// Names a task that may end at any time: its slot plus 4096 times the slot's generation. A handle
/// that was given out is positive; -1 and 0 name nothing.
using TaskHandle = int32_t;
inline constexpr TaskHandle kNoTask = -1;

/// The table that turns handles into tasks. Every `_sTask` enters itself. Main thread only.
class _sIdManager {
public:
    static constexpr int32_t kSlotCount = 4095;

    /// Takes the next free slot after the one last used; `kNoTask` when all are taken.
    static TaskHandle create(_sTask* task);

    /// Frees the handle's slot; a stale handle does nothing.
    static void destroy(TaskHandle handle);

    /// Null when the task has ended or the handle was never given out.
    static _sTask* get(TaskHandle handle);

    /// Null also when the task is not a `T`.
    template <class T>
    static T* getAs(TaskHandle handle) {
        return dynamic_cast<T*>(get(handle));
    }

    /// Handles in use.
    static int32_t getCount();
};
