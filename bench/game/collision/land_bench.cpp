// A shot's flight in one frame against the land of an area, cut into cells as the stages' land
// is: about 50,000 triangles, then ten times as many at the same density, and the 50,000 again in
// a single cell, so that every triangle is tested.

#include "content/kit/scenery/stage_set.h"
#include "game/collision/land_module.h"
#include "tests/game/collision/fixtures.h"
#include "tests/support/allocations.h"

#include <benchmark/benchmark.h>

namespace {

/// About as far as a gun shot flies in a frame, downwards into the ground.
const _sVector3d kFlight(40, -15, 40);
/// Terrain rows are about this long.
constexpr float kSquare = 25;
constexpr int kCell = int(kit::StageSet::kLandCellSize);
constexpr int kOneCell = 0;

void shoot(benchmark::State& state) {
    const test::CollisionWorld world;
    const int squares = int(state.range(0));
    const float cell =
        state.range(1) == kOneCell ? float(squares) * kSquare : float(state.range(1));
    const auto ground = test::hills(squares, kSquare).land(cell);
    HVZCollisionLandModule land(ground.get(), "hills");
    // The shots fly over the same stretch of either land.
    const _sVector3d middle(2000, 10, 2000);
    test::Dice dice;
    const size_t allocationsBefore = test::allocationCount();
    int64_t hits = 0;
    for (auto _ : state) {
        const _sVector3d start = middle + dice.point(1800).horizontal();
        hits += hvzGetCollisionL(start + kFlight, start, colli::kShotMask) != 0;
    }
    state.counters["allocations"] = double(test::allocationCount() - allocationsBefore);
    state.counters["hits"] = benchmark::Counter(double(hits), benchmark::Counter::kAvgIterations);
}

BENCHMARK(shoot)
    ->ArgNames({"squares", "cell"})
    ->Args({158, kCell})
    ->Args({500, kCell})
    ->Args({158, kOneCell});

} // namespace
