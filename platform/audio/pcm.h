#pragma once

#include <cstdint>
#include <vector>

namespace platform::audio {

/// The shape of a sound. Lengths and positions count samples of one channel.
struct SoundFormat {
    uint32_t channels =
        1; ///< 1; 2 (left, right); or 4 (front left, front right, rear left, rear right).
    uint32_t sampleRate = 0;
    uint32_t length = 0;
    uint32_t loopStart = 0;
    uint32_t loopEnd = 0; ///< One past the loop's last sample; 0 when the sound does not loop.

    bool loops() const { return loopEnd != 0; }
};

/// A decoded sound, its channels interleaved.
struct Pcm {
    SoundFormat format;
    std::vector<int16_t> samples;
};

/// The speakers on which a sound without a position plays. A machine with fewer than four gets the
/// same directions as well as it can give them.
enum class Routing : int32_t { Front = 0, Rear = 1, Left = 4, Right = 5, All = 6 };

} // namespace platform::audio
