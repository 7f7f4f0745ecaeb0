// The particle modules against a bare loop that does the least they must: integrate 10,000
// positions and write a quad's vertex for each, into an array or through the primitive store as
// the modules do. Compare the "per_particle" figures (the module may cost three times as much as
// the bare loop) and check that "allocations" stays 0.

#include "content/kit/effects/block.h"
#include "content/kit/image.h"
#include "effect/kernel/kiv_fandrell_system.h"
#include "effect/kernel/tk_env.h"
#include "tests/effect/loaded_effect.h"
#include "tests/support/allocations.h"
#include "tests/support/view.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kParticles = 10000;
constexpr int kLife = 20;
constexpr int kPerFrame = kParticles / kLife;

void setCounters(benchmark::State& state, size_t allocations) {
    state.counters["per_particle"] = benchmark::Counter(
        kParticles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocations"] = static_cast<double>(allocations);
}

/// Empties the view and makes this frame's primitives available again, as drawing does.
void nextFrame(test::View& view) {
    view.restart();
    TkEnv::DrawAllPrimitive(g_pEnv);
}

/// Particles that live `kLife` frames and are born again where they started. They are written to
/// an array, or else submitted as the modules submit theirs.
template <bool kSubmitted>
void bareLoop(benchmark::State& state) {
    const test::PrimitiveBuffers buffers(0x100000, 4096);
    test::View view(1, 4096);
    const std::unique_ptr<KivFandrellSystem> system(
        KivFandrellSystem::initialize(1, &view, nullptr, KivFandrellSystem::kDefaultListSize));
    struct Particle {
        _sVector3d position, velocity, acceleration;
        float life;
    };
    std::vector<Particle> particles(kParticles);
    for (int i = 0; i < kParticles; ++i) {
        particles[i] = {{}, {0.01f * float(i % 7), 0.02f, 0}, {0, -0.001f, 0}, float(i % kLife)};
    }
    std::vector<TkParticleVertex> vertices(kParticles);
    const float step = 1;
    for (auto _ : state) {
        if (kSubmitted) {
            system->preTrunkDraw();
            TkPrimitiveBegin();
            TkPrimitiveSetType(kTkPrimitiveParticles, true);
            TkPrimitiveBeginParticleVertex();
        }
        for (int i = 0; i < kParticles; ++i) {
            Particle& particle = particles[i];
            particle.velocity += particle.acceleration * step;
            particle.position += particle.velocity * step;
            particle.life -= step;
            if (particle.life <= 0) {
                particle = {{}, particle.velocity, particle.acceleration, kLife};
            }
            vertices[i] = {
                .position = particle.position, .color = _sColor8::white, .width = 1, .height = 1};
            if (kSubmitted) {
                g_pEnv->AddPrimitiveStoreVertex(&vertices[i]);
            }
        }
        if (kSubmitted) {
            TkPrimitiveEndParticleVertex();
            TkPrimitiveEnd();
            nextFrame(view);
        }
        benchmark::DoNotOptimize(vertices.data());
        benchmark::ClobberMemory();
    }
    setCounters(state, 0);
}
BENCHMARK(bareLoop<false>)->Name("bareLoop");
BENCHMARK(bareLoop<true>)->Name("bareLoopSubmitted");

/// A pooled particle module in its steady state, exec and draw.
void particleModule(benchmark::State& state) {
    const test::PrimitiveBuffers buffers(0x100000, 4096);
    test::View view(1, 4096);
    const std::unique_ptr<KivFandrellSystem> system(
        KivFandrellSystem::initialize(1, &view, nullptr, KivFandrellSystem::kDefaultListSize));
    kit::EffectBuilder effect;
    kit::EffectLeaf& leaf = effect.addTrunk().addBranch().addQuad(
        effect.addTexture("plain", kit::Image(4, 4, _sColor8::white)), 1, 1);
    kit::fx::Block<fdm::ParticleBillboardPV> record;
    record.perEmission = kPerFrame;
    record.look.poolSize = kParticles;
    record.flight.velocity[0] = {0, 0.06f};
    record.flight.velocity[1] = {0.02f, 0.02f};
    record.flight.acceleration[1] = {-0.001f, -0.001f};
    record.flight.endValue = kLife;
    record.link(record.paint.colorKeys, {{0, {1, 1, 1, 1}}});
    kit::fx::add(leaf.hide(), record);
    test::LoadedEffect running(effect);
    const auto frame = [&] {
        system->preTrunkDraw();
        running.run();
        nextFrame(view);
    };
    for (int i = 0; i < 2 * kLife; ++i) {
        frame();
    }
    const size_t before = test::allocationCount();
    for (auto _ : state) {
        frame();
    }
    setCounters(state, test::allocationCount() - before);
}
BENCHMARK(particleModule);

} // namespace
