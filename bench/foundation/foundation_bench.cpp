/*
 * Times the serializer and the LZW decoder on object graphs built in memory. Each is held against
 * a yardstick: a plain copy of the same bytes, a graph of ten times the size, or zlib on the same
 * data. makeCrown builds the graph, imageOf turns it into bytes, and measureReading reads such
 * bytes back in its timed loop. Input is prepared ahead of the loops; only writeObjects calls
 * imageOf inside one, as that is what it measures.
 */
#include "foundation/serial/serializer.h"
#include "foundation/stream/lzw.h"
#include "tests/support/sample_classes.h"

#include <cstring>

#include <benchmark/benchmark.h>
#include <zlib.h>

namespace {

using namespace peltrano;
using Bytes = std::vector<uint8_t>;

constexpr size_t kArrayLength = 1 << 20;
constexpr int kFewObjects = 2000;
constexpr int kManyObjects = 10 * kFewObjects;

// Besides being a child of the root, each leaf refers to the one before it, so the graph has cross
// references and not only a tree's links. A count of 0 gives a bare root.
Ref<sample::Branch> makeCrown(int64_t leafCount) {
    auto root = create<sample::Branch>();
    for (int i = 0; i < leafCount; ++i) {
        const auto leaf = create<sample::Leaf>();
        leaf->name = "leaf" + std::to_string(i);
        leaf->numbers.assign(8, static_cast<uint16_t>(i));
        // Must run before `tip` is replaced below, while it still names the previous leaf. The
        // first leaf has none and gets null.
        leaf->friends = {i > 0 ? root->tip.get() : nullptr};
        root->tip = leaf;
        root->children.push_back(leaf);
    }
    return root;
}

Bytes imageOf(const Ref<Object>& root) {
    return Serializer().serializeToMemory(root.get(), "bench.pbo");
}

void measureReading(benchmark::State& state, const Bytes& file) {
    const System running;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Serializer().deserializeFromMemory(file.data(), file.size()));
    }
}

// Target: at most 3 times the time of allocateAndCopy.
void loadPlainArray(benchmark::State& state) {
    const auto root = create<sample::Branch>();
    root->outline.resize(kArrayLength);
    measureReading(state, imageOf(root));
}
BENCHMARK(loadPlainArray);

void allocateAndCopy(benchmark::State& state) {
    const Bytes source(kArrayLength * sizeof(sample::Point), 1);
    for (auto _ : state) {
        // Plain `new` leaves the bytes uninitialized, so memcpy is the only write to them.
        const std::unique_ptr<uint8_t[]> copy(new uint8_t[source.size()]);
        benchmark::DoNotOptimize(std::memcpy(copy.get(), source.data(), source.size()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(allocateAndCopy);

// Target for both: ten times the objects take at most 12 times as long.
void writeObjects(benchmark::State& state) {
    const System running;
    const auto root = makeCrown(state.range());
    for (auto _ : state) {
        benchmark::DoNotOptimize(imageOf(root));
    }
}
BENCHMARK(writeObjects)->Arg(kFewObjects)->Arg(kManyObjects);

void readObjects(benchmark::State& state) {
    measureReading(state, imageOf(makeCrown(state.range())));
}
BENCHMARK(readObjects)->Arg(kFewObjects)->Arg(kManyObjects);

// Target: at most twice the time of inflateZlib.
void decodeLzw(benchmark::State& state) {
    const Bytes packed = compressLZW(imageOf(makeCrown(kManyObjects)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(decompressLZW(packed));
    }
}
BENCHMARK(decodeLzw);

void inflateZlib(benchmark::State& state) {
    const Bytes plain = imageOf(makeCrown(kManyObjects));
    // compressBound gives the worst case, so the buffer is large enough for any result. compress
    // then lowers packedSize to the real length, which the loop passes on in place of
    // packed.size().
    uLongf packedSize = compressBound(plain.size());
    Bytes packed(packedSize);
    compress(packed.data(), &packedSize, plain.data(), plain.size());
    for (auto _ : state) {
        Bytes output(plain.size());
        // Set anew on each pass, because uncompress takes the room from it and overwrites it with
        // the length written.
        uLongf size = output.size();
        benchmark::DoNotOptimize(uncompress(output.data(), &size, packed.data(), packedSize));
    }
}
BENCHMARK(inflateZlib);

} // namespace
