/*
 * Makes the next smaller mip level: `halved` gathers the four source pixels under each new one,
 * and `average` merges them.
 */
#include "content/kit/image.h"

#include <algorithm>
#include <array>

namespace kit {
namespace {

_sColor8 average(const std::array<_sColor8, 4>& samples) {
    const auto mean = [&](uint8_t _sColor8::*channel, auto weightOf) {
        int sum = 0;
        int total = 0;
        for (const _sColor8& sample : samples) {
            sum += sample.*channel * weightOf(sample);
            total += weightOf(sample);
        }
        return uint8_t((sum + total / 2) / total);
    };
    // The added one keeps the total above zero when all four samples are transparent. Beside one
    // opaque sample of weight 256, a transparent one weighs just 1.
    const auto byAlpha = [](_sColor8 sample) { return sample.a + 1; };
    const auto evenly = [](_sColor8) { return 1; };
    return {mean(&_sColor8::r, byAlpha), mean(&_sColor8::g, byAlpha), mean(&_sColor8::b, byAlpha),
            mean(&_sColor8::a, evenly)};
}

} // namespace

Image Image::halved() const {
    return generate(std::max(width / 2, 1), std::max(height / 2, 1), [this](int x, int y) {
        // A side of one pixel is read twice instead of past its end. With an odd width of 5,
        // column 4 goes unread.
        const int right = std::min(2 * x + 1, width - 1);
        const int below = std::min(2 * y + 1, height - 1);
        return average({at(2 * x, 2 * y), at(right, 2 * y), at(2 * x, below), at(right, below)});
    });
}

} // namespace kit
