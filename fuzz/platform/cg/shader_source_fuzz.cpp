#include "platform/cg/compiler.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    for (const cg::Stage stage : {cg::Stage::Vertex, cg::Stage::Fragment}) {
        const cg::Compiled compiled = cg::compile(source, stage, "main");
        if (compiled.text.empty() == compiled.error.empty() || compiled.error.starts_with("line 0"))
            std::abort();
    }
    return 0;
}
