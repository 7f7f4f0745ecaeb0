// Any bytes as a whole image and as a streamed one. Needs an X display.

#include "content/kit/dds.h"
#include "engine/database/texture_image.h"
#include "fuzz/engine/database/gl_objects.h"
#include "tests/support/gl_context.h"

#include <cstdlib>

namespace {

/// An empty texture takes its memory on the header's word alone.
constexpr uint32_t kLargestStreamedSide = 256;
constexpr uint32_t kPieceSize = 150;

void stream(dds::Bytes data) {
    const auto image = peltrano::create<_sSerial::_sTextureImage>();
    image->setSeparateImageSize(uint32_t(data.size()));
    while (!image->isSeparateImageLoadFinish()) {
        const uint32_t length = std::min(kPieceSize, uint32_t(data.size()));
        const int32_t consumed = image->readSeparateImage(data.data(), length);
        if (consumed <= 0) {
            return;
        }
        data = data.subspan(size_t(consumed));
    }
}

void load(dds::Bytes data, fuzz::GlObjectWatch& watch) {
    {
        const auto image = peltrano::create<_sSerial::_sTextureImage>();
        if (image->createFromMemory(data.data(), uint32_t(data.size())) !=
            (image->textureId != 0)) {
            std::abort();
        }
        const dds::Extent extent = dds::Header::read(data).value_or(dds::Header{}).extent();
        if (std::max(extent.width, extent.height) <= kLargestStreamedSide) {
            stream(data);
        }
    }
    if (watch.lookAgain()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const test::GlContext context;
    if (!context.isReady()) {
        std::abort();
    }
    static fuzz::GlObjectWatch watch;
    load({data, size}, watch);

    // The input again, laid over a sound image, so that an empty corpus gets past the header.
    std::vector<uint8_t> image = kit::encodeDds({8, 8});
    for (size_t i = 0; i < std::min(size, image.size()); ++i) {
        image[i] ^= data[i];
    }
    load(image, watch);
    return 0;
}
