/*
 * Loads the cue sheets and sound files at start-up and then answers lookups from two maps. Cues
 * are stored under a 16-bit key of sheet and cue number, files under their bare file name. A
 * failed lookup leaves a mark, in a bitset or as an entry without a sound, so that asking again
 * each frame does not repeat the report.
 */
#include "game/sound/sound_library.h"

#include "engine/runtime/storage.h"
#include "foundation/platform.h"
#include "game/sound/cue_tables.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace audio = platform::audio;
namespace fs = std::filesystem;

namespace {

/// Sorted, so that the same one of two sheets with one number always counts.
std::vector<fs::path> listFiles(const fs::path& directory,
                                std::initializer_list<std::string_view> extensions) {
    std::vector<fs::path> paths;
    std::error_code error;
    // The error code keeps a missing directory from throwing: the iterator then equals the end and
    // the list stays empty.
    for (fs::directory_iterator entry(directory, error), end; entry != end;
         entry.increment(error)) {
        const std::string extension = entry->path().extension();
        if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end()) {
            paths.push_back(entry->path());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

/// Empty when the file cannot be read.
audio::SharedFile readWhole(const fs::path& path) {
    _sFileInfo file;
    _sStorage::openFile(path.c_str(), &file);
    const auto size = static_cast<uint32_t>(_sStorage::getFileSize(&file));
    auto bytes = std::make_shared<std::vector<uint8_t>>(size);
    // Cut to what was really read, so a short read leaves no zero bytes at the end.
    bytes->resize(_sStorage::readFile(&file, bytes->data(), size));
    return bytes;
}

/// As "0x00FF4802 RT_RND_com_act_hit_A of JE_COM_ACT_HIT.csb", as far as the tables know it.
std::string describe(CueId cue) {
    char number[sizeof("0x00000000")];
    std::snprintf(number, sizeof(number), "0x%08X", cue);
    std::string text = number;
    if (const RandomCueGroup* group = findRandomCueGroup(cue)) {
        text = text + ' ' + group->name;
    }
    // For 0x00FF4802 the key is 0x4802, and its upper byte 0x48 is the sheet.
    if (const std::string_view sheet = cueSheetFileName(SoundLibrary::keyOf(cue) >> 8);
        !sheet.empty()) {
        text = text + " of " + std::string(sheet);
    }
    return text;
}

/// By its file where the tables know it, else by its number; the sheet files name themselves
/// inside.
void reportMissingSheet(uint8_t sheet, CueId firstAsked) {
    const char* file = cueSheetFileName(sheet);
    char number[sizeof("numbered 0x00")];
    std::snprintf(number, sizeof(number), "numbered 0x%02X", sheet);
    kiv::Platform::refuse("the cue sheet %s is missing: none of its cues plays, the first asked "
                          "for being %s",
                          *file != '\0' ? file : number, describe(firstAsked).c_str());
}

} // namespace

SoundLibrary::SoundLibrary(const std::string& dataDirectory, audio::Mixer& mixer) {
    for (const fs::path& path : listFiles(fs::path(dataDirectory) / "csb", {".csb"})) {
        if (const auto sheet = audio::CueSheet::parse(readWhole(path))) {
            addSheet(*sheet, mixer);
        } else {
            kiv::Platform::refuse("the cue sheet %s is broken", path.c_str());
        }
    }
    for (const fs::path& path : listFiles(fs::path(dataDirectory) / "adx", {".adx", ".aix"})) {
        // The index operator creates the entry even when parsing fails, so a broken file is known
        // by name and a later lookup does not report it as missing.
        if (!(files_[path.filename()] = audio::Sound::parse(readWhole(path)))) {
            kiv::Platform::refuse("the sound file %s is broken", path.c_str());
        }
    }
}

void SoundLibrary::addSheet(const audio::CueSheet& sheet, audio::Mixer& mixer) {
    // From here on, an unknown cue of this sheet is reported by itself rather than as a missing
    // sheet.
    loadedSheets_[sheet.number] = true;
    // Each sound is loaded once, and cues that name the same one share its clip.
    std::vector<Variant> pool;
    for (const audio::Sound& sound : sheet.sounds) {
        pool.push_back({sound.format(), mixer.load(sound)});
    }
    for (const audio::CueSheet::Cue& cue : sheet.cues) {
        // A cue's alternatives lie side by side in the pool: first sound 4 with 3 alternatives
        // takes sounds 4, 5 and 6.
        const auto first = pool.begin() + cue.firstSound;
        // Sheet 0x48 and cue 0x02 make key 0x4802. A key already present keeps its first cue, so a
        // second sheet of the same number only adds cues the first lacks.
        cues_.try_emplace(static_cast<uint16_t>(sheet.number << 8 | cue.number),
                          Cue{cue, {first, first + cue.alternatives}});
    }
}

const SoundLibrary::Cue* SoundLibrary::findCue(CueId cue) {
    // Ids that differ only above the low 16 bits find the same cue and share one report.
    const uint16_t key = keyOf(cue);
    if (const auto found = cues_.find(key); found != cues_.end()) {
        return &found->second;
    }
    const uint8_t sheet = key >> 8;
    if (!loadedSheets_[sheet]) {
        if (!reportedSheets_[sheet]) {
            reportedSheets_[sheet] = true;
            reportMissingSheet(sheet, cue);
        }
    } else if (!reportedCues_[key]) {
        reportedCues_[key] = true;
        kiv::Platform::refuse("the sound cue %s is missing", describe(cue).c_str());
    }
    return nullptr;
}

const SoundLibrary::File* SoundLibrary::findFile(std::string_view name) {
    auto found = files_.find(name);
    if (found == files_.end()) {
        // The empty entry remembers the miss. Adding to the map does not move other entries, so
        // File pointers handed out earlier stay valid.
        found = files_.emplace(name, std::nullopt).first;
        kiv::Platform::refuse("the sound file %s is missing", found->first.c_str());
    }
    return found->second ? &*found : nullptr;
}
