#pragma once

#include "engine/math/matrix34.h"
#include "game/core/task_system.h"
#include "game/object/object_base.h"

#include <gtest/gtest.h>

namespace test {

/// A task system of the test's own, stepped as the game's frame steps it: every calc procedure,
/// then every draw procedure.
class ObjectTasks {
public:
    ObjectTasks() { TObjBase::s_bTerminateAll = false; }
    ~ObjectTasks() { TObjBase::s_bTerminateAll = false; }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            tasks.execute();
    }

    /// Frames until the object's task has gone, at most `limit`; -1 if it lives on.
    int framesUntilGone(TaskHandle id, int limit = 5000) {
        for (int frame = 1; frame <= limit; ++frame) {
            step();
            if (!_sIdManager::get(id))
                return frame;
        }
        return -1;
    }

    _acpTaskManager tasks;
};

/// The object of that class that took a task slot soon after the one of `before`, which a test
/// makes for the purpose: slots are handed out in turn.
template <class T>
T* madeAfter(TaskHandle before) {
    constexpr int32_t kSlots = _sIdManager::kSlotCount + 1;
    for (int32_t slot = before % kSlots + 1; slot < before % kSlots + 8; ++slot) {
        for (int32_t generation = 0; generation < 64; ++generation) {
            if (T* object = _sIdManager::getAs<T>(slot + kSlots * generation))
                return object;
        }
    }
    return nullptr;
}

/// A game object that counts its life steps.
class CountingObject : public TObjBase {
public:
    void calc() override {
        if (alivetimer())
            ++livedSteps;
    }

    int livedSteps = 0;
};

} // namespace test
