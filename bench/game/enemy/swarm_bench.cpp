// The cost of a horsefly swarm for each of its flies: the frame time with the swarm less that of
// the same stage without it, over the number of flies. It runs the whole game, so it needs a
// display.
#include "game/enemy/enemy_registry.h"
#include "game/enemy/horsefly/horsefly.h"
#include "game/enemy/horsefly/horsefly_commands.h"
#include "game/enemy/horsefly/horsefly_group.h"
#include "game/player/player.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFrames = 300;
/// The quickest of so many runs counts, on each side, which leaves out most of the machine's noise.
constexpr int kEmptyRuns = 5;
/// Long enough that no group attacks while it is timed.
constexpr int32_t kCirclingFrames = 1 << 20;

double secondsPerFrame(test::SmallStage& stage) {
    const auto start = std::chrono::steady_clock::now();
    stage.runFrames(kFrames);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kFrames;
}

void swarm(benchmark::State& state) {
    const auto flies = int32_t(state.range(0));
    test::SmallStage stage;
    stage.start(2);
    stage.runFrames(70);
    stage.everyFrame = [] {
        for (const Side side : kSides) {
            if (acpPlayer* player = playerOf(side))
                player->plusLife(acpPlayer::kFullLife);
        }
    };
    double empty = secondsPerFrame(stage);
    for (int run = 1; run < kEmptyRuns; ++run)
        empty = std::min(empty, secondsPerFrame(stage));

    TEnemyHorseflyGroup::s_iModeFlyAroundTimer = kCirclingFrames;
    for (int32_t i = 0; i < flies; ++i) {
        const int32_t row = i / 20;
        const _sVector3d offset(float(i % 20) * 6 - 60, 30 + float(row) * 4, -120);
        new_Horsefly(*placementOf({.kind = kEnemyHorsefly, .offset = offset}, 0), nullptr);
    }
    for (int32_t taken = 0; taken < flies; taken += TEnemyHorseflyGroup::s_iMemberNum)
        EnemyHorsefly_createGroup(0);
    stage.runFrames(60); // until the groups have formed

    double withSwarm = 1e9;
    for (auto _ : state)
        withSwarm = std::min(withSwarm, secondsPerFrame(stage));
    state.counters["fly_us"] = (withSwarm - empty) / flies * 1e6;
    state.counters["frame_us"] = withSwarm * 1e6;
}

BENCHMARK(swarm)->Arg(20)->Arg(200)->Iterations(kEmptyRuns)->Unit(benchmark::kMillisecond);

} // namespace
