/*
 * Packs two-frame clips into an archive in a temporary directory, loads it into a bank manager and
 * times only the lookup of the last clip, at two archive sizes that show how the cost grows.
 */
#include "content/kit/clip_builder.h"
#include "game/stage/bank_manager.h"
#include "tests/support/allocations.h"
#include "tests/support/archive.h"
#include "tests/support/temporary_directory.h"

#include <benchmark/benchmark.h>

namespace {

/// The last of so many loaded clips, by the end of its name.
void lookUpAnimation(benchmark::State& state) {
    content::Output clips;
    for (int64_t i = 0; i < state.range(0); ++i) {
        const std::string name = "clip" + std::to_string(i);
        clips.add(content::Bank::None, "anim/" + name + ".oxa", kit::ClipBuilder(name, 2).bytes());
    }
    const test::TemporaryDirectory directory;
    const std::string archive = directory / "clips.xaf";
    test::writeArchive(archive, "clips", clips);
    hvzBankManager banks;
    banks.loadFileXaf(kBankTest, archive.c_str());

    // Points into clips, which must therefore stay unchanged while the loop runs.
    const char* wanted = clips.files.back().path.c_str();
    const size_t allocationsBefore = test::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(banks.getAnimDatabase(wanted));
    }
    const size_t allocations = test::allocationCount() - allocationsBefore;
    // A total over all the iterations, not a figure for one lookup; building and loading the
    // archive are left out.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(lookUpAnimation)->Arg(100)->Arg(1000);

} // namespace
