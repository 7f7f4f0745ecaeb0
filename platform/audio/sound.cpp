/*
 * Checks a compressed sound once and decodes it on demand. The magic number decides between two
 * kinds of file: a plain stream becomes a single track, while a multi-track file has each entry of
 * its table parsed. Decoding then either returns the one stream as it is or sums the tracks into a
 * front and a rear pair of channels.
 */
#include "platform/audio/sound.h"

namespace platform::audio {
namespace {

constexpr uint32_t kQuadChannels = 4;
constexpr size_t kHeaderSize = 8; // Magic, track count.

// Adds a track to the two channels from `firstChannel` on. A mono track goes to both, since `side
// % 1` is 0. `quad` must be at least as long as the track.
void mixInto(Pcm& quad, const Pcm& track, size_t firstChannel) {
    const size_t channels = track.format.channels;
    for (size_t i = 0; i < track.format.length; ++i) {
        for (size_t side = 0; side < 2; ++side) {
            int16_t& sum = quad.samples[i * kQuadChannels + firstChannel + side];
            const int32_t added = sum + track.samples[i * channels + side % channels];
            // Clipped after each track, so that a loud sum does not wrap round: 30000 + 10000
            // gives 32767, and a third track at -10000 then gives 22767.
            sum = static_cast<int16_t>(std::clamp(added, INT16_MIN, INT16_MAX));
        }
    }
}

} // namespace

std::optional<Sound> Sound::parse(const SharedFile& file) {
    const bool multiTrack =
        file->size() >= kHeaderSize && readBig<uint32_t>(*file, 0) == kMultiTrackMagic;
    return multiTrack ? parseMultiTrack(file) : parseStream(file, *file);
}

std::optional<Sound> Sound::parseStream(const SharedFile& file, Bytes range) {
    const std::optional<adx::Stream> stream = adx::parse(range);
    if (!stream) {
        return std::nullopt;
    }
    Sound sound;
    sound.file_ = file;
    sound.format_ = stream->format;
    sound.tracks_[0].stream = *stream;
    sound.trackCount_ = 1;
    return sound;
}

std::optional<Sound> Sound::parseMultiTrack(const SharedFile& file) {
    Sound sound;
    sound.file_ = file;
    sound.trackCount_ = readBig<uint32_t>(*file, sizeof(kMultiTrackMagic));
    if (sound.trackCount_ == 0 || sound.trackCount_ > kMostTracks ||
        file->size() < kHeaderSize + sound.trackCount_ * kTrackEntrySize) {
        return std::nullopt;
    }
    for (uint32_t i = 0; i < sound.trackCount_; ++i) {
        const size_t entry = kHeaderSize + i * kTrackEntrySize;
        const std::optional<adx::Stream> stream = adx::parse(readRange(*file, entry));
        if (!stream || (i > 0 && stream->format.sampleRate != sound.format_.sampleRate)) {
            return std::nullopt;
        }
        if (i == 0) {
            sound.format_ = stream->format;
        }
        // The mix lasts as long as its longest track; the loop points stay those of the first.
        sound.format_.length = std::max(sound.format_.length, stream->format.length);
        sound.tracks_[i] = {*stream, readBig<Routing>(*file, entry + 8) == Routing::Rear};
    }
    sound.format_.channels = kQuadChannels;
    return sound;
}

Pcm Sound::decode() const {
    if (format_.channels != kQuadChannels) {
        return adx::decode(tracks_[0].stream);
    }
    Pcm quad{format_, std::vector<int16_t>(size_t{format_.length} * kQuadChannels)};
    for (const Track& track : std::span(tracks_).first(trackCount_)) {
        mixInto(quad, adx::decode(track.stream), track.rear ? 2 : 0);
    }
    return quad;
}

} // namespace platform::audio
