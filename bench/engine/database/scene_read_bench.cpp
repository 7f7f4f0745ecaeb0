// Reading a scene of a million vertices should take at most three times as long as allocating and
// copying its bytes.

#include "content/kit/scene_builder.h"
#include "foundation/serial/serializer.h"

#include <benchmark/benchmark.h>

namespace {

using _sSerial::_sSceneDatabase;

constexpr int kModels = 20;
constexpr int kVerticesPerModel = 50000;

const std::vector<uint8_t>& sceneBytes() {
    static const std::vector<uint8_t> bytes = [] {
        kit::Mesh mesh;
        mesh.vertices.resize(kVerticesPerModel);
        for (uint16_t i = 2; i < kVerticesPerModel; ++i) {
            mesh.addTriangle(i - 2, i - 1, i);
        }
        kit::SceneBuilder scene("million");
        auto* state = scene.addState("rock", {{scene.addTexture("rock", {64, 64})}});
        for (int i = 0; i < kModels; ++i) {
            scene.addModel("rock", mesh, state);
        }
        return scene.bytes();
    }();
    return bytes;
}

void ReadScene(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = sceneBytes();
    for (auto _ : state) {
        _sSceneDatabase* scene = nullptr;
        _sSceneDatabase::deserializeFromMemory(&scene, new peltrano::Serializer, bytes.data(),
                                               uint32_t(bytes.size()), 0, 1);
        scene->destroy();
    }
}
BENCHMARK(ReadScene)->Unit(benchmark::kMillisecond);

void AllocateAndCopy(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = sceneBytes();
    for (auto _ : state) {
        // A block for each model: a single one of this size would measure only page faults.
        std::vector<std::vector<uint8_t>> copies;
        const size_t share = bytes.size() / kModels;
        for (size_t i = 0; i < kModels; ++i) {
            copies.emplace_back(&bytes[i * share], &bytes[i * share] + share);
        }
        benchmark::DoNotOptimize(copies.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(AllocateAndCopy)->Unit(benchmark::kMillisecond);

} // namespace
