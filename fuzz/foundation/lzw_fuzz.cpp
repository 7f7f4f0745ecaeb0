/*
 * Unpacks the input as LZW data and aborts if the result exceeds the greatest expansion, or if
 * packing the input and unpacking it again does not restore it.
 */
#include "foundation/platform.h"
#include "foundation/stream/lzw.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace peltrano;
    kiv::Platform::setDiagnosisHandler([](kiv::Platform::Severity, const char*) {});
    const std::vector<uint8_t> input(data, data + size);
    const auto decoded = decompressLZW(input);
    if ((decoded && decoded->size() > size * kMaxExpansionLZW) ||
        decompressLZW(compressLZW(input)) != input) {
        std::abort();
    }
    return 0;
}
