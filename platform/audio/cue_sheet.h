#pragma once

#include "platform/audio/sound.h"

namespace platform::audio {

/// A ".csb" file: up to 256 numbered cues over a pool of short sounds. See docs/formats.md.
struct CueSheet {
    static constexpr uint32_t kMagic = 0x48564353; // "HVCS"
    static constexpr size_t kSoundEntrySize = 8;   ///< Offset, size.

    struct Cue {
        uint8_t number = 0;
        uint8_t limit = 0; ///< How many instances may play at once.
        Routing routing = Routing::Front;
        uint8_t alternatives = 0; ///< At least one: the sounds from `firstSound` on.
        uint16_t firstSound = 0;
        int16_t volume = 0; ///< Tenths of a decibel.
    };

    /// Nothing when the file or any sound in it is broken, or a cue names a sound that is not
    /// there.
    static std::optional<CueSheet> parse(const SharedFile& file);

    uint8_t number = 0;
    std::vector<Cue> cues;
    std::vector<Sound> sounds;
};

} // namespace platform::audio
