// Runs an effect whose leaves hold every kind of module, after changing its ".fdd" file as the
// input says: the first byte chooses one of a few fillers of the parameter words, the next two how
// much of the file is kept (all for 0xFFFF), and each further group of four bytes writes a byte
// (the last) into a word of the file (the first two, little-endian) at a lane (the third).

#include "effect/kernel/kiv_fandrell_system.h"
#include "tests/effect/loaded_effect.h"
#include "tests/effect/modules/catalogue_effect.h"
#include "tests/support/view.h"

#include <algorithm>
#include <iterator>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kFillers[] = {0, 1, 0xFFFFFFFF, 0x3F800000, 0x80000000};
constexpr int kFrames = 10;

const kit::EffectBuilder& catalogue(uint32_t filler) {
    static const std::vector<kit::EffectBuilder> effects = [] {
        std::vector<kit::EffectBuilder> made;
        const std::vector<uint32_t> ids(test::kModuleIds.begin(), test::kModuleIds.end());
        for (const uint32_t value : kFillers) {
            made.push_back(test::catalogueEffect(ids, value));
        }
        return made;
    }();
    return effects[filler % std::size(kFillers)];
}

const Bytes& nativeData(uint32_t filler) {
    static const std::vector<Bytes> files = [] {
        std::vector<Bytes> made;
        for (uint32_t i = 0; i < std::size(kFillers); ++i) {
            made.push_back(catalogue(i).nativeData());
        }
        return made;
    }();
    return files[filler % std::size(kFillers)];
}

const Bytes& resources() {
    static const Bytes fdr = catalogue(0).resourceData();
    return fdr;
}

Bytes changed(const uint8_t* bytes, size_t size) {
    Bytes fdd = nativeData(size > 0 ? bytes[0] : 0);
    constexpr size_t kHeader = 3;
    for (size_t at = kHeader; at + 4 <= size; at += 4) {
        const size_t word = (bytes[at] | size_t{bytes[at + 1]} << 8) % (fdd.size() / 4);
        fdd[4 * word + bytes[at + 2] % 4] = bytes[at + 3];
    }
    const uint32_t kept = size >= kHeader ? (bytes[1] | uint32_t{bytes[2]} << 8) : 0xFFFF;
    if (kept != 0xFFFF) {
        fdd.resize(fdd.size() * kept / 0xFFFF);
    }
    return fdd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    Bytes fdd = changed(bytes, size);
    Bytes fdr = resources();
    const test::PrimitiveBuffers buffers;
    test::View view(1, 4096);
    const std::unique_ptr<KivFandrellSystem> system(
        KivFandrellSystem::initialize(1, &view, nullptr, KivFandrellSystem::kDefaultListSize));
    FdkDataInst data(fdd, false);
    data.AttachResource(fdr);
    for (uint32_t number = 0; number < std::min(data.GetTrunkDataNum(), 2u); ++number) {
        FdkTrunk trunk(1);
        trunk.Start(&data, number);
        for (int frame = 0; frame < kFrames; ++frame) {
            // Every fifth frame is paused, which several modules treat apart.
            trunk.ServerExec(frame % 5 == 4 ? 0.0f : 1.0f);
            system->preTrunkDraw();
            trunk.ServerDraw();
            system->postTrunkDraw();
            view.restart();
            trunk.ServerPostExec();
        }
    }
    return 0;
}
