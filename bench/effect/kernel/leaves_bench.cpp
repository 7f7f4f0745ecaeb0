// The cost of a leaf must not grow with their number: compare the two "per_leaf" figures.

#include "tests/effect/kernel/test_modules.h"
#include "tests/effect/loaded_effect.h"

#include <benchmark/benchmark.h>

namespace {

/// A fountain in its steady state: each frame a twentieth of the leaves is replaced.
void liveLeaves(benchmark::State& state) {
    constexpr int kLife = 20;
    const auto leaves = static_cast<float>(state.range(0));
    FdkMomServer modules;
    test::attachTestModules(modules);
    kit::EffectBuilder effect;
    kit::EffectLeaf& leaf = effect.addTrunk().addBranch().addQuad({}, 1, 1);
    leaf.count(leaves / kLife).every(1).life(kLife);
    leaf.addModule(test::Mover::kId, {_sVector3d::zero, _sVector3d::unitPY, 0});
    test::LoadedEffect running(effect, &modules);
    running.run(kLife);
    for (auto _ : state) {
        running.run();
    }
    state.counters["per_leaf"] = benchmark::Counter(
        leaves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(liveLeaves)->Arg(100)->Arg(2000);

} // namespace
