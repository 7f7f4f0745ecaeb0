#include "content/data/sound/lead_in.h"

#include "platform/audio/adx.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace content {
namespace {

/// Long enough that a loop's first sound is no step; short enough that it is not heard to swell.
constexpr float kLeadInSeconds = 0.006f;

} // namespace

void leadIn(kit::Wave& loop) {
    constexpr size_t kBlock = platform::audio::adx::kBlockSamples; // The loop starts on one.
    const size_t length = (loop.samplesIn(kLeadInSeconds) + kBlock - 1) / kBlock * kBlock;
    if (loop.loopStart != 0 || length >= loop.samples.size()) {
        return;
    }
    std::vector<float> samples(loop.samples.end() - static_cast<ptrdiff_t>(length),
                               loop.samples.end());
    for (size_t i = 0; i < length; ++i) {
        samples[i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) /
                                             static_cast<float>(length));
    }
    samples.insert(samples.end(), loop.samples.begin(), loop.samples.end());
    loop.samples = std::move(samples);
    loop.loopStart = static_cast<uint32_t>(length);
}

} // namespace content
