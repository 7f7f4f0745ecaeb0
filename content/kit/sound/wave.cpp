/*
 * Edits a buffer of samples in place: `add` lengthens it as needed, and `echo` uses `add` for its
 * repeats and `wrapAround` to bring a loop back to its length.
 */
#include "content/kit/sound/wave.h"

#include "engine/math/scalar.h"

#include <algorithm>
#include <cmath>

namespace kit {

size_t Wave::samplesIn(float seconds) const {
    // Clamped before the conversion to an unsigned type, where a negative time would become a huge
    // count.
    return static_cast<size_t>(
        std::max(0, _sMath::toInt(static_cast<double>(seconds) * rate + 0.5)));
}

float Wave::peak() const {
    float highest = 0;
    for (const float sample : samples) {
        highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

void Wave::add(const Wave& other, size_t at, float gain) {
    samples.resize(std::max(samples.size(), at + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) {
        samples[at + i] += other.samples[i] * gain;
    }
}

void Wave::scale(float gain) {
    for (float& sample : samples) {
        sample *= gain;
    }
}

void Wave::normalize(float level) {
    if (const float highest = peak(); highest > 0) {
        scale(level / highest);
    }
}

void Wave::echo(float delaySeconds, float feedback) {
    constexpr size_t kAudibleRepeats = 4;
    const size_t delay = samplesIn(delaySeconds);
    const size_t length = samples.size();
    // The repeats are taken from this copy, so they do not echo each other. A feedback of 0.5
    // gives gains of 0.5, 0.25, 0.125 and 0.0625.
    const Wave dry = *this;
    float gain = 1;
    for (size_t repeat = 1; repeat <= kAudibleRepeats; ++repeat) {
        gain *= feedback;
        add(dry, repeat * delay, gain);
    }
    if (loopStart) {
        wrapAround(length);
    }
}

void Wave::wrapAround(size_t length) {
    for (size_t i = length; i < samples.size(); ++i) {
        // A tail longer than the loop goes round more than once: with a length of 100, sample 250
        // lands on 50.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
    loopStart = 0;
}

} // namespace kit
