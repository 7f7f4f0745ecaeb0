#pragma once

#include "game/sound/cues.h"
#include "platform/audio/cue_sheet.h"
#include "platform/audio/mixer.h"

#include <bitset>
#include <map>
#include <string>
#include <string_view>

/// All sound data, read and checked at start-up so that no frame waits for a disk. Files stay
/// compressed until they play; cues are short and must start at once, so they are decoded now.
class SoundLibrary {
public:
    struct Variant {
        platform::audio::SoundFormat format;
        std::shared_ptr<const platform::audio::Clip> clip;
    };

    struct Cue {
        platform::audio::CueSheet::Cue settings;
        std::vector<Variant> variants;
    };

    /// A file under its name; without a sound when it is broken or missing.
    using Files = std::map<std::string, std::optional<platform::audio::Sound>, std::less<>>;
    using File = Files::value_type;

    SoundLibrary(const std::string& dataDirectory, platform::audio::Mixer& mixer);

    /// The sheet and cue bits, which alone say which cue an id means.
    static uint16_t keyOf(CueId cue) { return static_cast<uint16_t>(cue); }

    /// Null, and reported the first time, when there is no such cue or playable file.
    const Cue* findCue(CueId cue);
    const File* findFile(std::string_view name);

private:
    void addSheet(const platform::audio::CueSheet& sheet, platform::audio::Mixer& mixer);

    std::map<uint16_t, Cue> cues_;
    std::bitset<UINT8_MAX + 1> loadedSheets_;
    /// A sheet whose file is missing is reported once for all its cues.
    std::bitset<UINT8_MAX + 1> reportedSheets_;
    std::bitset<UINT16_MAX + 1> reportedCues_;
    Files files_;
};
