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
