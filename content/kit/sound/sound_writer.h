#pragma once

#include "content/kit/sound/wave.h"
#include "platform/audio/cue_sheet.h"

#include <span>

// The writers of the three sound formats (docs/formats.md).

namespace kit {

using SoundBytes = std::vector<uint8_t>;

/// An ".adx" file of one or two channels. The first gives the rate, the length and the loop.
SoundBytes encodeAdx(std::span<const Wave> channels);

inline SoundBytes encodeAdx(const Wave& mono) {
    return encodeAdx(std::span(&mono, 1));
}

struct Track {
    SoundBytes adx;
    platform::audio::Routing routing = platform::audio::Routing::Front; ///< Front or Rear.
};

/// An ".aix" file of up to eight tracks of one sample rate. It loops as its first track does.
SoundBytes encodeMultiTrack(const std::vector<Track>& tracks);

struct CueSettings {
    int16_t volume = 0; ///< Tenths of a decibel.
    uint8_t limit = 4;  ///< Instances that may play at once.
    platform::audio::Routing routing = platform::audio::Routing::Front;
};

/// Writes a ".csb" file.
class CueSheetBuilder {
public:
    explicit CueSheetBuilder(uint8_t sheetNumber) : number_(sheetNumber) {}

    /// Adds a cue with its alternatives, as ".adx" files. Cues with the same ones share them.
    void add(uint8_t cueNumber, const std::vector<SoundBytes>& alternatives,
             const CueSettings& settings = {});

    SoundBytes bytes() const;

private:
    uint8_t number_;
    std::vector<platform::audio::CueSheet::Cue> cues_;
    std::vector<SoundBytes> sounds_;
};

} // namespace kit
