#include "foundation/platform.h"
#include "foundation/serial/serializer.h"
#include "tests/support/sample_classes.h"

#include <cstdlib>

namespace {

/// Whatever loads must be written again without complaint.
void load(std::span<const uint8_t> file) {
    peltrano::Serializer reader;
    const auto root = reader.deserializeFromMemory(file.data(), file.size());
    if (root && peltrano::Serializer().serializeToMemory(root.get(), "fuzz.pbb").empty()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const peltrano::System running;
    static const auto sound =
        peltrano::Serializer().serializeToMemory(sample::makeTree().get(), "fuzz.pbl");
    kiv::Platform::setDiagnosisHandler([](kiv::Platform::Severity, const char*) {});
    load({data, size});

    // Read again as changes to a sound file (position, byte), which gets deep without a corpus.
    std::vector<uint8_t> changed = sound;
    for (size_t i = 0; i + 2 < size; i += 3) {
        changed[(data[i] << 8 | data[i + 1]) % changed.size()] = data[i + 2];
    }
    load(changed);
    return 0;
}
