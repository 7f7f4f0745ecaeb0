// A shot's segment against land of about 50,000 and 500,000 triangles at the same density, and
// against every one of the 50,000.

#include "game/collision/land_module.h"
#include "tests/game/collision/fixtures.h"
#include "tests/support/allocations.h"

#include <benchmark/benchmark.h>

namespace {

void shoot(benchmark::State& state) {
    const test::CollisionWorld world;
    const auto ground = test::hills(int(state.range(0)), 10).land(float(state.range(1)));
    HVZCollisionLandModule land(ground.get(), "hills");
    test::Dice dice;
    const size_t allocationsBefore = test::allocationCount();
    for (auto _ : state) {
        const _sVector3d start = _sVector3d(800, 10, 800) + dice.point(700).horizontal();
        benchmark::DoNotOptimize(
            hvzGetCollisionL(start + _sVector3d(40, -15, 40), start, colli::kShotMask));
    }
    state.counters["allocations"] = double(test::allocationCount() - allocationsBefore);
}

BENCHMARK(shoot)
    ->ArgNames({"squares", "cell"})
    ->Args({158, 20})
    ->Args({500, 20})
    ->Args({158, 9999});

} // namespace
