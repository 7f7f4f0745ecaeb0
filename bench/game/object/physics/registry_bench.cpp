// A frame of 50 and of 500 registered bodies at the same density; compare the items per second.

#include "game/object/physics/body_registry.h"
#include "tests/support/allocations.h"

#include <random>

#include <benchmark/benchmark.h>

namespace {

struct Ball : _acpTask<Ball> {
    explicit Ball(const _sVector3d& home) : _acpTask(kLINK_END), home(home) {
        body.fCollisionSqueezeR = 2;
        THvzObjModulePhysicsCoreTerminal::add(&body, getTaskId());
        attachProc(kProcCalc, &Ball::calc);
    }

    void calc() {
        body.calc();
        // Putting the ball back home at rest undoes what the step did to it, so the crowd is as
        // dense in the last iteration as in the first.
        body.setPosition(home);
        body.vV = {};
    }

    _sVector3d home;
    HvzObjModulePhysicsCore body;
};

void registeredBodies(benchmark::State& state) {
    _acpTaskManager tasks;
    // The default seed gives the same places in every run.
    std::mt19937 engine;
    // The side grows with the root of the count, which leaves 36 square units to each ball: 50
    // balls share a square of about 42 a side, 500 one of about 134.
    std::uniform_real_distribution<float> place(0, 6 * std::sqrt(float(state.range(0))));
    for (int i = 0; i < state.range(0); ++i)
        new Ball({place(engine), 0, place(engine)});

    const size_t allocationsBefore = test::allocationCount();
    for (auto _ : state)
        tasks.execute();
    state.counters["allocations"] = double(test::allocationCount() - allocationsBefore);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(registeredBodies)->Arg(50)->Arg(500);

} // namespace
