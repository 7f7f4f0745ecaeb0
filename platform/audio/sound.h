#pragma once

#include "platform/audio/adx.h"

#include <array>
#include <memory>
#include <optional>

namespace platform::audio {

/// The contents of a file, shared by the sounds that lie in it.
using SharedFile = std::shared_ptr<const std::vector<uint8_t>>;

/// A checked sound, still compressed: one ".adx" stream, or the tracks of an ".aix" file.
/// Cheap to copy, and safe to decode on any thread.
class Sound {
public:
    static constexpr uint32_t kMultiTrackMagic = 0x48564D54; // "HVMT"
    static constexpr size_t kTrackEntrySize = 12;            ///< Offset, size, routing.
    static constexpr uint32_t kMostTracks = 8;

    /// A whole file of either kind; nothing when it is broken.
    static std::optional<Sound> parse(const SharedFile& file);

    /// The ".adx" stream that fills `range` of the file.
    static std::optional<Sound> parseStream(const SharedFile& file, Bytes range);

    const SoundFormat& format() const { return format_; }

    /// Several tracks are mixed into four channels, so that they cannot drift apart.
    Pcm decode() const;

private:
    struct Track {
        adx::Stream stream;
        bool rear = false;
    };

    static std::optional<Sound> parseMultiTrack(const SharedFile& file);

    SharedFile file_;
    SoundFormat format_;
    std::array<Track, kMostTracks> tracks_;
    uint32_t trackCount_ = 0;
};

} // namespace platform::audio
