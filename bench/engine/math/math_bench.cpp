// Each operation runs next to its counterpart in GLM or the standard library, and should take at
// most 1.1 times as long.

#include "engine/math/matrix.h"
#include "engine/math/random.h"

#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/glm.hpp>

namespace {

// One benchmark iteration does this many operations, so the time of a single one is the reported
// time divided by 128.
constexpr size_t kBatch = 128;

// These overloads give the engine's types and GLM's one spelling, so that the same Transform loop
// times both.
_sMatrix34 apply(const _sMatrix34& a, const _sMatrix34& b) {
    return a * b;
}
_sMatrix44 apply(const _sMatrix44& a, const _sMatrix44& b) {
    return a * b;
}
glm::mat4 apply(const glm::mat4& a, const glm::mat4& b) {
    return a * b;
}
_sVector3d apply(const _sMatrix34& a, const _sVector3d& p) {
    return a.transformPoint(p);
}
glm::vec3 apply(const glm::mat4& a, const glm::vec3& p) {
    // With w = 1 the matrix's translation takes part, as it must for a point; w is then dropped.
    return glm::vec3(a * glm::vec4(p, 1));
}
_sVector4d apply(const _sMatrix44& a, const _sVector4d& v) {
    return a * v;
}
glm::vec4 apply(const glm::mat4& a, const glm::vec4& v) {
    return a * v;
}

template <class Matrix, class Operand>
void Transform(benchmark::State& state) {
    Matrix matrix{};
    std::vector<Operand> operands(kBatch, Operand{});
    std::vector<Operand> results(kBatch, Operand{});
    for (auto _ : state) {
        benchmark::DoNotOptimize(matrix);
        // The compiler must assume that `matrix` changes at each DoNotOptimize. This copy's
        // address never escapes, so writes to `results` can't alias it and it need not be reloaded
        // for each operand.
        const Matrix local = matrix;
        for (size_t i = 0; i < kBatch; ++i) {
            results[i] = apply(local, operands[i]);
        }
        benchmark::DoNotOptimize(results.data());
    }
}

BENCHMARK(Transform<_sMatrix34, _sMatrix34>);
BENCHMARK(Transform<_sMatrix44, _sMatrix44>);
BENCHMARK(Transform<glm::mat4, glm::mat4>);
BENCHMARK(Transform<_sMatrix34, _sVector3d>);
BENCHMARK(Transform<glm::mat4, glm::vec3>);
BENCHMARK(Transform<_sMatrix44, _sVector4d>);
BENCHMARK(Transform<glm::mat4, glm::vec4>);

void EngineRandom(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(_sRandom::getRandMT_U32());
    }
}
BENCHMARK(EngineRandom);

// The generator lives across iterations, so the cost of renewing its 624 words of state is spread
// over 624 draws.
void StandardRandom(benchmark::State& state) {
    std::mt19937 generator;
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator());
    }
}
BENCHMARK(StandardRandom);

} // namespace
