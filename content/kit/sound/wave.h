#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace kit {

/// One channel of sound; full scale is 1.
struct Wave {
    uint32_t rate = 22050; ///< Samples per second.
    std::vector<float> samples;

    /// When set, the sound loops from its end back to this sample.
    std::optional<uint32_t> loopStart;

    size_t samplesIn(float seconds) const;
    float peak() const;

    /// Mixes in another wave of the same rate from sample `at` on, growing to hold it.
    void add(const Wave& other, size_t at = 0, float gain = 1);

    void scale(float gain);

    /// Scales to that peak; silence stays silent.
    void normalize(float level);

    /// Adds ever fainter repeats, and the time for them to die away unless the wave loops.
    void echo(float delaySeconds, float feedback);

    /// Makes a loop of the first `length` samples, with what rings on beyond them laid over the
    /// start.
    void wrapAround(size_t length);
};

} // namespace kit
