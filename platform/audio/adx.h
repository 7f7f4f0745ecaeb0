#pragma once

#include "platform/audio/big_endian.h"
#include "platform/audio/pcm.h"

#include <algorithm>
#include <optional>

/// The ".adx" format: 4-bit ADPCM in blocks of one channel each. See docs/formats.md.
namespace platform::audio::adx {

inline constexpr uint16_t kMagic = 0x8000;
inline constexpr uint8_t kEncoding = 3;
inline constexpr uint8_t kBitsPerSample = 4;
inline constexpr uint32_t kBlockSamples = 32;
inline constexpr uint32_t kBlockSize = 18; ///< A 16-bit scale, then the samples.

/// Guesses each sample from the two before it; the file holds the scaled errors.
class Predictor {
public:
    Predictor(uint32_t cutoffFrequency, uint32_t sampleRate);

    int32_t predict() const { return (nearWeight_ * near_ + farWeight_ * far_) >> kWeightBits; }

    /// The next sample, which differs from the prediction by `error`.
    int16_t advance(int32_t error) {
        const int32_t sample = std::clamp(predict() + error, INT16_MIN, INT16_MAX);
        far_ = near_;
        near_ = sample;
        return static_cast<int16_t>(sample);
    }

private:
    static constexpr int32_t kWeightBits = 12;

    int32_t nearWeight_;
    int32_t farWeight_;
    int32_t near_ = 0;
    int32_t far_ = 0;
};

/// A checked file. It points into the file's bytes.
struct Stream {
    SoundFormat format;
    uint32_t cutoffFrequency = 0;
    Bytes blocks;
};

/// Nothing for a file that is cut short, encrypted, or not mono or stereo in the standard encoding.
/// Loop points that lie outside the sound are ignored.
std::optional<Stream> parse(Bytes file);

Pcm decode(const Stream& stream);

} // namespace platform::audio::adx
