/*
 * Turns waves into ADX streams and packs such streams into multi-track files and cue sheets, with
 * every number written high byte first. An ADX stream is a header followed by blocks of four-bit
 * steps, the channels taking turns, and each channel keeps one predictor from its first block to
 * its last. Both containers write a table of offsets and sizes before the streams, so the table
 * and the streams must be written in the same order.
 */
#include "content/kit/sound/sound_writer.h"

#include "engine/math/scalar.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace kit {
namespace {

namespace audio = platform::audio;
namespace adx = platform::audio::adx;

constexpr uint16_t kCutoffFrequency = 500;
constexpr uint8_t kAdxVersion = 3;
constexpr size_t kAdxHeaderSize = 64;
constexpr std::string_view kAdxHeaderEnd = "(c)CRI"; // Other decoders look for it.
constexpr int32_t kLowestStep = -8;
constexpr int32_t kHighestStep = 7;

using Block = std::array<int32_t, adx::kBlockSamples>;

// `Integer` sets how many bytes are written, and higher bits of the value are dropped. A negative
// value keeps its two's complement form: -10 as 16 bits becomes FF F6.
template <class Integer>
void put(SoundBytes& bytes, auto value) {
    for (size_t i = sizeof(Integer); i-- > 0;) {
        bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    }
}

size_t blockCount(size_t samples) {
    return (samples + adx::kBlockSamples - 1) / adx::kBlockSamples;
}

SoundBytes adxHeader(const Wave& wave, size_t channels) {
    const auto byteOf = [&](size_t blocks) {
        return kAdxHeaderSize + blocks * channels * adx::kBlockSize;
    };
    SoundBytes bytes;
    put<uint16_t>(bytes, adx::kMagic);
    // The distance to the sound data, counted from the end of this field, which is the fourth
    // byte.
    put<uint16_t>(bytes, kAdxHeaderSize - 4);
    put<uint8_t>(bytes, adx::kEncoding);
    put<uint8_t>(bytes, adx::kBlockSize);
    put<uint8_t>(bytes, adx::kBitsPerSample);
    put<uint8_t>(bytes, channels);
    put<uint32_t>(bytes, wave.rate);
    put<uint32_t>(bytes, wave.samples.size());
    put<uint16_t>(bytes, kCutoffFrequency);
    put<uint8_t>(bytes, kAdxVersion);
    put<uint8_t>(bytes, 0); // Not encrypted.
    if (wave.loopStart) {
        put<uint32_t>(bytes, 1); // No alignment samples; one loop.
        put<uint32_t>(bytes, 1);
        put<uint32_t>(bytes, *wave.loopStart);
        // The start is rounded down to the block that holds it, and the end below is rounded up
        // past the last block.
        put<uint32_t>(bytes, byteOf(*wave.loopStart / adx::kBlockSamples));
        put<uint32_t>(bytes, wave.samples.size());
        put<uint32_t>(bytes, byteOf(blockCount(wave.samples.size())));
    }
    // Fills the gap with zeros, including the loop fields of a sound without a loop. At most 44
    // bytes are written so far, so this never cuts any off.
    bytes.resize(kAdxHeaderSize - kAdxHeaderEnd.size());
    bytes.insert(bytes.end(), kAdxHeaderEnd.begin(), kAdxHeaderEnd.end());
    return bytes;
}

// Samples past the end of the wave stay zero, which pads the last block and any channel shorter
// than the first.
Block blockAt(const Wave& wave, size_t first) {
    Block block{};
    for (size_t i = 0; i < block.size() && first + i < wave.samples.size(); ++i) {
        block[i] = _sMath::toInt(std::clamp(wave.samples[first + i], -1.0f, 1.0f) * INT16_MAX);
    }
    return block;
}

/// The step size that just reaches the block's largest prediction error.
int32_t scaleFor(const Block& block, adx::Predictor predictor) {
    // `predictor` is a copy, so this trial run leaves the caller's state alone.
    int32_t largest = 0;
    for (const int32_t sample : block) {
        const int32_t error = sample - predictor.predict();
        largest = std::max(largest, std::abs(error));
        predictor.advance(error);
    }
    // Adding 1 keeps the scale above zero in silence and makes up for the division's rounding: a
    // largest error of 100 gives 15, and 7 * 15 = 105 covers it.
    return largest / kHighestStep + 1;
}

// The predictor follows what the decoder will see, so rounding errors do not add up.
void encodeBlock(SoundBytes& bytes, const Block& block, adx::Predictor& predictor) {
    const int32_t scale = scaleFor(block, predictor);
    const auto nibbleOf = [&](int32_t sample) {
        const int32_t error = sample - predictor.predict();
        // Division cuts towards zero, so the added half step takes the sign of the error: at scale
        // 15, an error of 40 gives 47 / 15 = 3 and -40 gives -3.
        const int32_t rounded = (error + (error < 0 ? -scale : scale) / 2) / scale;
        // The scale was measured with exact errors. The rounded ones lead to other predictions, so
        // a step can still fall outside the four bits.
        const int32_t step = std::clamp(rounded, kLowestStep, kHighestStep);
        predictor.advance(step * scale);
        return step & 0xF;
    };
    put<uint16_t>(bytes, scale);
    for (size_t i = 0; i < block.size(); i += 2) {
        // Taken in a statement of its own because each call advances the predictor, and the
        // operands of `|` have no fixed order.
        const int32_t high = nibbleOf(block[i]);
        put<uint8_t>(bytes, high << 4 | nibbleOf(block[i + 1]));
    }
}

/// Writes the offset and size of a stream, and moves `offset` past it.
void putRange(SoundBytes& bytes, size_t& offset, const SoundBytes& stream) {
    put<uint32_t>(bytes, offset);
    put<uint32_t>(bytes, stream.size());
    offset += stream.size();
}

} // namespace

SoundBytes encodeAdx(std::span<const Wave> channels) {
    // Needs at least one channel.
    const Wave& first = channels.front();
    SoundBytes bytes = adxHeader(first, channels.size());
    std::vector<adx::Predictor> predictors(channels.size(), {kCutoffFrequency, first.rate});
    for (size_t sample = 0; sample < first.samples.size(); sample += adx::kBlockSamples) {
        for (size_t channel = 0; channel < channels.size(); ++channel) {
            encodeBlock(bytes, blockAt(channels[channel], sample), predictors[channel]);
        }
    }
    return bytes;
}

SoundBytes encodeMultiTrack(const std::vector<Track>& tracks) {
    SoundBytes bytes;
    put<uint32_t>(bytes, audio::Sound::kMultiTrackMagic);
    put<uint32_t>(bytes, tracks.size());
    // Streams begin right after the table, so the entry size must equal the 12 bytes written for
    // each track below.
    size_t offset = bytes.size() + tracks.size() * audio::Sound::kTrackEntrySize;
    for (const Track& track : tracks) {
        putRange(bytes, offset, track.adx);
        put<uint32_t>(bytes, track.routing);
    }
    for (const Track& track : tracks) {
        bytes.insert(bytes.end(), track.adx.begin(), track.adx.end());
    }
    return bytes;
}

void CueSheetBuilder::add(uint8_t cueNumber, const std::vector<SoundBytes>& alternatives,
                          const CueSettings& settings) {
    // Only an unbroken run in the same order is shared. After A, B, C, a cue with B, C points at
    // index 1, while C, B is appended.
    auto first =
        std::search(sounds_.begin(), sounds_.end(), alternatives.begin(), alternatives.end());
    if (first == sounds_.end()) {
        // Inserting may move the storage, so `first` is taken anew from the result.
        first = sounds_.insert(sounds_.end(), alternatives.begin(), alternatives.end());
    }
    cues_.push_back({.number = cueNumber,
                     .limit = settings.limit,
                     .routing = settings.routing,
                     .alternatives = static_cast<uint8_t>(alternatives.size()),
                     .firstSound = static_cast<uint16_t>(first - sounds_.begin()),
                     .volume = settings.volume});
}

SoundBytes CueSheetBuilder::bytes() const {
    SoundBytes bytes;
    put<uint32_t>(bytes, audio::CueSheet::kMagic);
    put<uint16_t>(bytes, number_);
    put<uint16_t>(bytes, cues_.size());
    put<uint16_t>(bytes, sounds_.size());
    for (const audio::CueSheet::Cue& cue : cues_) {
        put<uint8_t>(bytes, cue.number);
        put<uint8_t>(bytes, cue.limit);
        put<uint8_t>(bytes, cue.routing);
        put<uint8_t>(bytes, cue.alternatives);
        put<uint16_t>(bytes, cue.firstSound);
        put<uint16_t>(bytes, cue.volume);
    }
    // Computed only once the cues are written, because it counts the bytes so far. The entry size
    // must match the 8 bytes that each sound's range takes.
    size_t offset = bytes.size() + sounds_.size() * audio::CueSheet::kSoundEntrySize;
    for (const SoundBytes& sound : sounds_) {
        putRange(bytes, offset, sound);
    }
    for (const SoundBytes& sound : sounds_) {
        bytes.insert(bytes.end(), sound.begin(), sound.end());
    }
    return bytes;
}

} // namespace kit
