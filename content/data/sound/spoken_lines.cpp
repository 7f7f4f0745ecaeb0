#include "content/data/sound/speakers.h"
#include "content/generator/recipe.h"
#include "content/kit/sound/sound_writer.h"
#include "game/sound/sound_files.h"

#include <map>

namespace content {
namespace {

/// By the part of a file's name in front of the underscore.
const std::map<std::string, kit::Speaker> kCast = {
    {"DUN", kFirstPlayer},  {"VEL", kSecondPlayer}, {"PW", {135, 1.05f}}, {"CRWb", {150, 1.05f}},
    {"CRWc", {128, 0.97f}}, {"FES", {165, 1.1f}},   {"DOR", {92, 0.9f}},  {"M1", {190, 1.05f}},
    {"M2", {170, 1}},       {"M3", {210, 1.1f}},
};

/// Lines that the game asks for by name and not by number.
constexpr const char* kUnnumberedLines[] = {"M1_005.adx", "M2_000.adx", "M3_000.adx"};

// The shortest subtitles stay for a second, and a line should not outlast its text.
constexpr uint32_t kFewestSyllables = 4;
constexpr uint32_t kMostSyllables = 6;

void addLine(Output& out, const std::string& name, uint32_t seed) {
    const kit::Speaker& speaker = kCast.at(name.substr(0, name.find('_')));
    const auto syllables =
        static_cast<int>(kFewestSyllables + seed % (kMostSyllables - kFewestSyllables + 1));
    out.addFile("data/adx/" + name, kit::encodeAdx(kit::murmur(speaker, syllables, seed)));
}

} // namespace

HVZ_RECIPE(spokenLines) {
    uint32_t seed = 0;
    for (int32_t index = 0; index < kSpokenLineCount; ++index) {
        addLine(out, hvzSoundGetADXFileName(index), ++seed);
    }
    for (const char* name : kUnnumberedLines) {
        addLine(out, name, ++seed);
    }
}

} // namespace content
