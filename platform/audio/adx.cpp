/*
 * Turns the bytes of an ADX file into 16-bit PCM in two steps. parse checks the header and returns
 * a Stream that still points into the caller's bytes, so those must outlive it. decode then
 * unpacks the blocks, with a Predictor for each channel, and relies on parse having held the
 * length to what the blocks can fill.
 */
#include "platform/audio/adx.h"

#include <cmath>
#include <numbers>

namespace platform::audio::adx {
namespace {

// Offsets in the header.
constexpr size_t kDataOffsetAt = 2; // The blocks begin 4 bytes after the offset stored here.
constexpr size_t kEncodingAt = 4;
constexpr size_t kBlockSizeAt = 5;
constexpr size_t kBitsAt = 6;
constexpr size_t kChannelsAt = 7;
constexpr size_t kSampleRateAt = 8;
constexpr size_t kLengthAt = 12;
constexpr size_t kCutoffAt = 16;
constexpr size_t kVersionAt = 18;
constexpr size_t kEncryptionAt = 19;
constexpr size_t kFixedHeaderSize = 20;

// The loop record, where the header has room for one: flag, start, its byte, end, its byte.
constexpr size_t kLoopAtInVersion3 = 0x18;
constexpr size_t kLoopAtInVersion4 = 0x24;
constexpr size_t kLoopSize = 20;

constexpr uint32_t kLowestRate = 4000;
constexpr uint32_t kHighestRate = 192000;
constexpr uint16_t kEndMarkBit = 0x8000; // In place of a block's scale.

// Other versions have no loop record, and may have other things where it would be.
void readLoop(Bytes header, SoundFormat& format) {
    const uint8_t version = header[kVersionAt];
    const size_t at = version == 4 ? kLoopAtInVersion4 : kLoopAtInVersion3;
    // The size is tested before the flag is read, as readBig checks no bounds: version 3 needs a
    // header of at least 24 + 20 = 44 bytes, version 4 one of 56.
    if ((version != 3 && version != 4) || header.size() < at + kLoopSize ||
        readBig<uint32_t>(header, at) == 0) {
        return;
    }
    const auto start = readBig<uint32_t>(header, at + 4);
    const auto end = readBig<uint32_t>(header, at + 12);
    if (start < end && end <= format.length) {
        format.loopStart = start;
        format.loopEnd = end;
    }
}

bool isStandardEncoding(Bytes file) {
    return file.size() >= kFixedHeaderSize && readBig<uint16_t>(file, 0) == kMagic &&
           file[kEncodingAt] == kEncoding && file[kBlockSizeAt] == kBlockSize &&
           file[kBitsAt] == kBitsPerSample && file[kEncryptionAt] == 0;
}

} // namespace

// Derives both weights, in 1/4096ths, from the cutoff's share of the sample rate. A cutoff of 0
// makes a equal b and c 1, so the weights are 8192 and -4096: the guess carries on the straight
// line through the last two samples.
Predictor::Predictor(uint32_t cutoffFrequency, uint32_t sampleRate) {
    const double a =
        std::numbers::sqrt2 - std::cos(2 * std::numbers::pi * cutoffFrequency / sampleRate);
    const double b = std::numbers::sqrt2 - 1;
    // Rounding can take the product just below zero when a is near b; the root would then be NaN.
    const double c = (a - std::sqrt(std::max(0.0, (a + b) * (a - b)))) / b;
    nearWeight_ = static_cast<int32_t>(std::lround(2 * c * (1 << kWeightBits)));
    farWeight_ = static_cast<int32_t>(std::lround(-c * c * (1 << kWeightBits)));
}

std::optional<Stream> parse(Bytes file) {
    if (!isStandardEncoding(file)) {
        return std::nullopt;
    }
    const size_t headerSize = readBig<uint16_t>(file, kDataOffsetAt) + size_t{4};
    SoundFormat format{.channels = file[kChannelsAt],
                       .sampleRate = readBig<uint32_t>(file, kSampleRateAt),
                       .length = readBig<uint32_t>(file, kLengthAt)};
    if (headerSize < kFixedHeaderSize || headerSize > file.size() || format.channels < 1 ||
        format.channels > 2 || format.sampleRate < kLowestRate ||
        format.sampleRate > kHighestRate) {
        return std::nullopt;
    }
    const Bytes blocks = file.subspan(headerSize);
    // Samples per channel in whole rounds of blocks: 370 stereo bytes hold 10 rounds of 36, so 320
    // samples, and the last 10 bytes are ignored.
    const uint64_t stored =
        uint64_t{blocks.size() / (kBlockSize * format.channels)} * kBlockSamples;
    if (format.length == 0) { // An encoder that writes to a pipe cannot go back to fill it in.
        format.length = static_cast<uint32_t>(std::min<uint64_t>(stored, UINT32_MAX));
    }
    if (format.length == 0 || format.length > stored) {
        return std::nullopt;
    }
    // Only the header is passed, so sample data is never read as a loop record; the length must be
    // settled first, as the loop's end is checked against it.
    readLoop(file.first(headerSize), format);
    return Stream{format, readBig<uint16_t>(file, kCutoffAt), blocks};
}

Pcm decode(const Stream& stream) {
    const size_t channels = stream.format.channels;
    const size_t length = stream.format.length;
    Pcm pcm{stream.format, std::vector<int16_t>(length * channels)};
    for (size_t channel = 0; channel < channels; ++channel) {
        // Lives across the channel's blocks, since each block's first guess needs the last two
        // samples of the one before.
        Predictor predictor(stream.cutoffFrequency, stream.format.sampleRate);
        for (size_t first = 0; first < length; first += kBlockSamples) {
            // The channels' blocks alternate: in stereo, sample 64 of channel 1 is in block 64 /
            // 32 * 2 + 1 = 5.
            const size_t index = first / kBlockSamples * channels + channel;
            const Bytes block = stream.blocks.subspan(index * kBlockSize, kBlockSize);
            const auto scale = readBig<uint16_t>(block, 0);
            // Ends this channel only; its remaining samples keep the zeros they were created with.
            if ((scale & kEndMarkBit) != 0) {
                break;
            }
            for (size_t i = 0; i < std::min<size_t>(kBlockSamples, length - first); ++i) {
                const uint8_t pair = block[sizeof(scale) + i / 2];
                // The high four bits come first, and the shift back down extends the sign: 0x7F
                // gives 7, then -1.
                const int32_t step = static_cast<int8_t>(i % 2 == 0 ? pair : pair << 4) >> 4;
                pcm.samples[(first + i) * channels + channel] = predictor.advance(step * scale);
            }
        }
    }
    return pcm;
}

} // namespace platform::audio::adx
