/*
 * Turns the numbers in stage data into file names, using tables built at compile time. Spoken
 * lines and multi-track scenes follow a pattern and are generated into arrays indexed by number;
 * ambient sounds and stage music are sparse and are searched by number. The returned pointers lead
 * into constant data, so callers may keep them.
 */
#include "game/sound/sound_files.h"

#include <array>
#include <span>

namespace {

using Name = std::array<char, 24>;

/// `prefix`, a number of three digits, `suffix`.
constexpr Name numberedName(const char* prefix, int32_t number, const char* suffix) {
    // Zero-filled, so the text ends in a null as long as prefix, digits and suffix take at most 23
    // characters.
    Name name{};
    size_t length = 0;
    for (; *prefix != '\0'; ++prefix) {
        name[length++] = *prefix;
    }
    for (const int32_t place : {100, 10, 1}) {
        // For 129 the three places give 129 / 100 = 1, then 12 % 10 = 2, then 9. A number above
        // 999 would lose its leading digits.
        name[length++] = static_cast<char>('0' + number / place % 10);
    }
    for (; *suffix != '\0'; ++suffix) {
        name[length++] = *suffix;
    }
    return name;
}

/// A run of one speaker's lines, which lasts until the next run begins.
struct SpeakerRun {
    int32_t firstIndex;
    const char* prefix;
    int32_t firstNumber;
};

// Must stay in ascending order of first index. A speaker who returns goes on counting: DUN_ fills
// 8 to 136 with numbers 0 to 128, so its second run begins at 129.
constexpr SpeakerRun kSpeakerRuns[] = {
    {0, "PW_", 0},    {8, "DUN_", 0},   {137, "VEL_", 0},   {294, "CRWb_", 7},  {298, "CRWc_", 0},
    {301, "FES_", 0}, {323, "DOR_", 0}, {340, "DUN_", 129}, {392, "VEL_", 157},
};

constexpr auto kSpokenLines = [] {
    std::array<Name, kSpokenLineCount> names{};
    for (const SpeakerRun& run : kSpeakerRuns) {
        // Each run fills the table to its end and the next overwrites the tail, so no run needs to
        // state its length. Index 300 ends up in the run from 298, as CRWc_002.adx.
        for (int32_t index = run.firstIndex; index < kSpokenLineCount; ++index) {
            names[static_cast<size_t>(index)] =
                numberedName(run.prefix, run.firstNumber + index - run.firstIndex, ".adx");
        }
    }
    return names;
}();

constexpr auto kMultiTracks = [] {
    std::array<Name, kMultiTrackCount> names{};
    for (size_t index = 0; index < names.size(); ++index) {
        names[index] = numberedName("AIX_scene_", static_cast<int32_t>(index), ".aix");
    }
    // Replaces the generated AIX_scene_003.aix, so this must come after the loop.
    names[kMultiTrackSwarm] = {"AIX_fly_mv_appear.aix"};
    return names;
}();

struct NumberedFile {
    int32_t number;
    const char* name;
};

constexpr NumberedFile kSoundFiles[] = {
    {kAmbienceForest, "env_forest.adx"},
    {39, "env_bow_wave.adx"},
    {40, "env_crash_timber.adx"},
    {41, "env_crash_rumble.adx"},
    {42, "env_crash_splash.adx"},
    {61, "env_slide_left.adx"},
    {62, "env_slide_right.adx"},
    {kAmbienceCave, "env_cave.adx"},
    {147, "env_waterfall_front.adx"},
    {148, "env_waterfall_rear.adx"},
    {kAmbienceRiver, "env_river_front.adx"},
    {161, "env_river_rear.adx"},
    {kAmbienceWind, "env_wind.adx"},
};

constexpr NumberedFile kStageMusic[] = {
    {1, "s01_bgm_m.adx"}, {2, "s02_bgm_m.adx"}, {3, "s03_bgm_m.adx"},
    {5, "s05_bgm_m.adx"}, {6, "s06_bgm_m.adx"},
};

const char* nameAt(std::span<const Name> names, int32_t index) {
    // A negative index becomes a huge unsigned one, so the single comparison below refuses it too.
    const auto position = static_cast<size_t>(index);
    return position < names.size() ? names[position].data() : "";
}

const char* nameOf(std::span<const NumberedFile> files, int32_t number) {
    for (const NumberedFile& file : files) {
        if (file.number == number) {
            return file.name;
        }
    }
    return "";
}

} // namespace

const char* hvzSoundGetADXFileName(int32_t index) {
    return nameAt(kSpokenLines, index);
}

const char* get_adx_filename(int32_t index) {
    return nameOf(kSoundFiles, index);
}

const char* hvzSoundGetAIXFileName(int32_t index) {
    return nameAt(kMultiTracks, index);
}

const char* hvzSoundGetStageBGMFileName(int32_t stage) {
    return nameOf(kStageMusic, stage);
}
