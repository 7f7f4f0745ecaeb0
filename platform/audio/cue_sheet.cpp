/*
 * Reads a cue sheet: a fixed header, the table of cues, then a table that gives each sound's place
 * in the file. CueSheet::parse checks that the tables fit before it reads them, and a single bad
 * cue or sound refuses the whole sheet.
 */
#include "platform/audio/cue_sheet.h"

namespace platform::audio {
namespace {

constexpr size_t kHeaderSize = 10; // Magic, sheet number, cue count, sound count.
constexpr size_t kCueSize = 8;

CueSheet::Cue readCue(Bytes record) {
    return {.number = record[0],
            .limit = record[1],
            .routing = static_cast<Routing>(record[2]),
            .alternatives = record[3],
            .firstSound = readBig<uint16_t>(record, 4),
            .volume = readBig<int16_t>(record, 6)};
}

} // namespace

std::optional<CueSheet> CueSheet::parse(const SharedFile& file) {
    const Bytes bytes = *file;
    if (bytes.size() < kHeaderSize || readBig<uint32_t>(bytes, 0) != kMagic) {
        return std::nullopt;
    }
    const auto number = readBig<uint16_t>(bytes, 4);
    const size_t cueCount = readBig<uint16_t>(bytes, 6);
    const size_t soundCount = readBig<uint16_t>(bytes, 8);
    // With 3 cues the sound table begins at 10 + 3 * 8 = 34.
    const size_t soundTable = kHeaderSize + cueCount * kCueSize;
    const size_t tableEnd = soundTable + soundCount * kSoundEntrySize;
    if (number > UINT8_MAX || bytes.size() < tableEnd) {
        return std::nullopt;
    }

    CueSheet sheet{.number = static_cast<uint8_t>(number)};
    for (size_t i = 0; i < cueCount; ++i) {
        const Cue cue = readCue(bytes.subspan(kHeaderSize + i * kCueSize, kCueSize));
        // A cue's sounds are a run in the sound table: a first sound of 4 with 3 alternatives
        // takes 4 to 6, so the sheet needs at least 7.
        if (cue.alternatives == 0 || size_t{cue.firstSound} + cue.alternatives > soundCount) {
            return std::nullopt;
        }
        sheet.cues.push_back(cue);
    }
    // Sounds that overlapped could make a small file decode to any size.
    size_t unclaimed = bytes.size() - tableEnd;
    for (size_t i = 0; i < soundCount; ++i) {
        const Bytes range = readRange(bytes, soundTable + i * kSoundEntrySize);
        std::optional<Sound> sound = Sound::parseStream(file, range);
        // With 1000 bytes after the tables, two sounds of 600 are refused: the second finds only
        // 400 unclaimed.
        if (!sound || range.size() > unclaimed) {
            return std::nullopt;
        }
        unclaimed -= range.size();
        sheet.sounds.push_back(std::move(*sound));
    }
    return sheet;
}

} // namespace platform::audio
