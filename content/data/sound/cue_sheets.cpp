/*
 * Synthesizes the sound of every cue in its two tables and packs the results into cue sheet files.
 * A family turns one patch into one or more takes, which its cues share; a cry gets murmured takes
 * of its own. Both go through the recipe's `add`, which checks the cue, keeps as many takes as it
 * has alternatives and files them under the sheet and number held in its low 16 bits. The sheets
 * are written only after both tables are done, because cues of one sheet come from many entries. A
 * mistake in the tables stops the generator.
 */
#include "content/data/sound/creature_patches.h"
#include "content/data/sound/interface_patches.h"
#include "content/data/sound/lead_in.h"
#include "content/data/sound/speakers.h"
#include "content/data/sound/weapon_patches.h"
#include "content/data/sound/world_patches.h"
#include "content/generator/recipe.h"
#include "content/kit/sound/sound_writer.h"
#include "game/sound/cue_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace content {
namespace {

using namespace patch;
using platform::audio::Routing;

// Each family's take is scaled to this peak, so the volumes below set how loud the families are
// against one another.
constexpr float kCuePeak = 0.9f;
constexpr float kLoopSeconds = 2;

/// The pitches of a random cue's alternatives.
constexpr float kVariantPitches[] = {1, 0.92f, 1.08f, 0.85f, 1.16f};

/// Of a random group that the tables do not name.
constexpr int32_t kUsualAlternatives = 3;

// Volumes, in tenths of a decibel.
constexpr int16_t kLoud = 0;
// In amplitude, -30 is about 0.71 of full, -80 about 0.40 and -140 about 0.20.
constexpr int16_t kMedium = -30;
constexpr int16_t kSoft = -80;
constexpr int16_t kFaint = -140;
constexpr int16_t kGunfire = -50;

/// Cues that sound alike.
struct Family {
    // A reference, so that many families can share a patch: kShot serves five, which differ in
    // pitch, volume or limit. The short rows of the table fill these members by position, so their
    // order must not change.
    const kit::Patch& patch;
    std::vector<CueId> cues;
    int16_t volume = kMedium;
    float pitch = 1;
    bool loops = false;
    uint8_t limit = 3;
    Routing routing = Routing::Front;
};

// The low 16 bits of a cue may occur only once in this table and kCries together, whatever the
// bits above them are. Cues belong in one row only if they may share the very same takes; a
// different pitch or volume needs a row of its own.
const Family kFamilies[] = {
    // The players' weapons; the higher a gun points, the higher it sounds. Two players firing
    // at once leave room for a line above them.
    {.patch = kShot, .cues = {0xFF0600}, .volume = kGunfire, .pitch = 0.92f, .limit = 6},
    {.patch = kShot, .cues = {0xFF0601, 0xFF1200}, .volume = kGunfire, .limit = 6},
    {.patch = kShot, .cues = {0xFF0602, 0xFF1201}, .volume = kGunfire, .pitch = 1.08f, .limit = 6},
    {.patch = kShot, .cues = {0xFF1202}, .volume = kGunfire, .pitch = 1.16f, .limit = 6},
    {kCasings, {0x620501, 0x631101}, kFaint},
    {kCasings, {0x620502, 0x631102}, kFaint, 1.1f},
    {kGunCock, {0x640700, 0x651300}},
    {kSwing, {0x40C0200, 0x40D0203}, kMedium, 1.2f},
    {kSwing, {0x40C0201, 0x40D0204}},
    {kSwing, {0x40C0202, 0x40D0205}, kMedium, 0.8f},
    {kSmack, {0x4124812, 0x412481D}},
    {kSlingShot, {0x9191400, 0x9191401, 0x9191402}},
    {kSlingDraw, {0x9190803, 0x9191403}, kSoft},

    // What shots and blows hit.
    {kEarthHit, {0xFF3300}, kSoft},
    {kMetalHit, {0xFF3400}, kSoft},
    {kRockHit, {0xFF3500, 0xFF4E01}, kSoft},
    {kWaterHit, {0xFF3600, 0xFF2400}, kSoft},
    {kWoodHit, {0xFF370E, 0xFF4D02}, kSoft},
    {kFleshHit, {0xFF4802, 0xFF4806, 0x4124801, 0xFF3E0A, 0xFF4209, 0xFF4407, 0xFF4A00, 0xFF4C02}},
    {.patch = kFleshHit, .cues = {0xFF2708}, .pitch = 1.4f},
    {kShellHit, {0xFF2F00, 0xFF4B05, 0xFF4B0B}},
    {kSquish, {0xFF4811, 0xFF4817, 0xFF4103, 0xFF4300, 0x412481E}},
    {.patch = kPlayerHit,
     .cues = {0x4131800, 0x4131801, 0x4131802, 0x4131805, 0x4131808, 0x413180A},
     .volume = kLoud,
     .routing = Routing::All},
    {kShatter, {0xFF1C05, 0x6D3C00}},
    {kSplinter, {0x6D3C01, 0x1F734D00}},
    {kSplinter, {0x1F734D01}, kLoud, 0.7f},
    {kCrumble, {0xFF4E03, 0x1F721E0E}},
    {kExplosion, {0x9511704, 0x9511709}, kLoud},
    {kStamp, {0x951170A, 0x1F580D0A}},
    {kSplash, {0xFF230C, 0xFF2304, 0x4142302, 0x4142308}},
    {kRustle, {0xFF2201, 0x665001, 0x665002}, kSoft},

    // The rides.
    {kFootstep, {0xFF0B00, 0xFF0B07, 0xFF0B0E, 0xFF0B13}},
    {kFootstep, {0xFF0C00, 0xFF0C0E, 0xFF0C1B}, kMedium, 1.25f},
    {kThud, {0x4680300, 0x4680303}, kMedium, 0.8f},
    {kThud, {0x4680301, 0x4680304}, kMedium, 0.72f},
    {kTrumpet, {0x693D00, 0x693D04}},
    {kTrumpet, {0x693D01, 0x693D03}, kMedium, 0.8f},
    {.patch = kJeepEngine, .cues = {0x1B3800}, .pitch = 1.3f, .loops = true},
    {kRevUp, {0x1B3801}},
    {kShot, {0xFF3802}, kSoft, 1.3f},
    {kSkid, {0x223806}},
    {.patch = kRolling, .cues = {0x774700, 0x1F531C10, 0xFF2D00}, .volume = kSoft, .loops = true},
    {.patch = kWaterfall, .cues = {0x3F005600}, .loops = true},
    {.patch = kStream, .cues = {0x41E0405}, .volume = kSoft, .loops = true},

    // Creatures.
    {kHiss, {0xFF4403, 0xFF3E06, 0x12F4205}, kSoft},
    {kScreech, {0x12B4406, 0xFF4206, 0x93C4C06, 0xFF3F04}},
    {kSqueal, {0xFF440E, 0xFF3E0F, 0xFF420D, 0x432420E, 0x432420F, 0xFF4504, 0xFF4600}},
    {kChitter, {0xFF2D07}, kSoft},
    {kHop, {0xFF2704, 0xFF2D04}, kSoft},
    {kThud, {0xFF2D0B, 0xFF2808}, kSoft, 1.4f},
    {.patch = kScuttle, .cues = {0xFF2D0F}, .volume = kFaint, .loops = true},
    {kCroak, {0xFF400E}, kSoft},
    {kCroak, {0xFF4002}, kMedium, 1.4f},
    {kCroak, {0xFF4003}, kMedium, 0.7f},
    {kFlaps, {0xFF2009}, kSoft},
    {kCluck, {0xFF200A}, kSoft},
    {kSlurp, {0xFF2B00, 0xFF2B09, 0x1F242B04, 0x1F242B0A, 0xFF1905, 0x1F251908}, kSoft},
    {.patch = kFlyBuzz, .cues = {0x4222902}, .volume = kSoft, .loops = true},
    {.patch = kSwarmBuzz, .cues = {0x4232A03, 0x4232A04}, .volume = kSoft, .loops = true},
    {.patch = kWingWhirr, .cues = {0x93B3000}, .volume = kSoft, .loops = true},

    // The plant boss.
    {kRoar, {0x1F71540D}, kLoud},
    {kRoar, {0x1F71540E}, kLoud, 1.35f},
    {kCreak, {0x1F71540C, 0x1F725413, 0xFF1E09, 0x47D4F00}, kSoft},
    {kSwing, {0xFF1E03, 0x1F721E11, 0x410210A}, kMedium, 0.55f},
    {kScreech, {0xFF540F, 0xFF5412}, kMedium, 0.5f},
    {kSqueal, {0xFF5410, 0xFF5411}, kMedium, 0.5f},
    {kPop, {0x1F721E0A}},
    {kPop, {0x1F721E0D}, kMedium, 0.5f},
    {.patch = kWarning, .cues = {0x1F721E10}, .volume = kFaint, .loops = true},

    // Targets, prompts, menus and results.
    {kBlip, {0x31000, kCueSelect}, kSoft},
    {kShellHit, {0x4051A00, 0x4061A01}, kMedium, 1.5f},
    {kSparkle, {0x4071B01, 0x4081B00, 0x6F0100, 0x1F580D06}},
    {kCoinSpill, {0x6B3C02}, kSoft},
    {kCoin, {0x6C3C03}, kSoft, 1.5f},
    {kCoin, {kCueCoin}},
    {kStart, {kCueStart}},
    {kTick, {kCueTick}, kSoft},
    {kSwing, {0x46E0A05}, kFaint, 1.6f},
    {kAttention, {0x4090E00}, kSoft},
    {kSuccess, {0x4090E02}},
    {kFailure, {0x4090E03, 0x1F580D04}},
    {kAlarm, {0x4090E04}, kSoft},
    {.patch = kMeter, .cues = {0x4090E05}, .volume = kFaint, .loops = true},
    {.patch = kMeter, .cues = {0x4090E06}, .volume = kFaint, .pitch = 1.5f, .loops = true},
    {.patch = kCounting, .cues = {0x1F580D00, 0x1F580D08}, .volume = kFaint, .loops = true},
    {.patch = kRefill, .cues = {0x1F580D07, 0x1F580D0B}, .volume = kFaint, .loops = true},
    {kConfirm, {0x1F580D05, 0x1F580D09, 0x1F580D0D}},
    {kFanfare, {0x1F580D0C}},
};

/// The players' cries.
struct Cry {
    CueId cue;
    kit::Speaker speaker;
    int syllables;
};

// The first three share sheet 09, with the numbers 2, 3 and 1, although their upper bits differ.
constexpr Cry kCries[] = {
    {0xFF0902, raised(kFirstPlayer), 1},  {0xFF0903, raised(kFirstPlayer), 2},
    {0x0E0901, raised(kFirstPlayer), 3},  {0xFF1502, raised(kSecondPlayer), 1},
    {0xFF1503, raised(kSecondPlayer), 2}, {0x0F1500, raised(kSecondPlayer), 3},
    {0x4160B18, kSecondPlayer, 1},
};

// Must be at least the number of alternatives of each cry, or `add` stops the generator. Takes
// beyond that number are dropped.
constexpr uint32_t kCryTakes = 3;

// Aborts rather than returns, so that no sheet is written from a table with a mistake in it.
[[noreturn]] void reject(const char* mistake, CueId cue) {
    std::fprintf(stderr, "the cue 0x%08X %s\n", cue, mistake);
    std::abort();
}

// Sheets without a name of their own are called by their number in hexadecimal: 0x4D gives
// SHEET_4D.csb. A byte always fills exactly two digits, so the buffer, sized by a sample name and
// its final null, fits each of them.
std::string pathOfSheet(uint8_t number) {
    char numbered[sizeof("SHEET_00.csb")];
    std::snprintf(numbered, sizeof(numbered), "SHEET_%02X.csb", number);
    const std::string_view named = cueSheetFileName(number);
    return "data/csb/" + std::string(named.empty() ? numbered : named);
}

// A cue that is no random group has a single sound. For a random group the tables decide, and one
// they do not list gets the usual three.
int32_t alternativesOf(CueId cue) {
    if (!isRandomGroup(cue)) {
        return 1;
    }
    const RandomCueGroup* group = findRandomCueGroup(cue);
    return group != nullptr ? group->alternatives : kUsualAlternatives;
}

/// As many as the cue of the family with the most alternatives needs.
size_t variantsOf(const Family& family) {
    // Starts at 1, so that a family of plain cues still gets one take.
    int32_t most = 1;
    for (const CueId cue : family.cues) {
        most = std::max(most, alternativesOf(cue));
    }
    // Each variant takes its own entry of kVariantPitches, so five is the limit; a sixth would
    // read past the end. The cue reported is the family's first and stands for the whole row.
    if (most > std::ssize(kVariantPitches)) {
        reject("has more alternatives than there are pitches for", family.cues.front());
    }
    return static_cast<size_t>(most);
}

kit::SoundBytes render(const Family& family, size_t variant) {
    // Variant 0 has the factor 1, so a cue with one sound plays at the family's own pitch. Variant
    // 1 of a family at 0.92 gets 0.92 * 0.92, about 0.85. The seed comes from the variant alone,
    // so that a build repeats the last one's sounds.
    const kit::Rendition rendition{.pitch = family.pitch * kVariantPitches[variant],
                                   .seed = static_cast<uint32_t>(variant + 1)};
    kit::Wave wave = family.loops ? kit::synthesizeLoop(family.patch, kLoopSeconds, rendition)
                                  : kit::synthesize(family.patch, rendition);
    // Normalizing comes after the lead-in, so that the peak holds for the wave as it is encoded.
    leadIn(wave);
    wave.normalize(kCuePeak);
    return kit::encodeAdx(wave);
}

} // namespace

HVZ_RECIPE(cueSheets) {
    std::map<uint8_t, kit::CueSheetBuilder> sheets;
    // The sheet and number of each cue so far, without the upper bits, since two cues that differ
    // only there would claim the same place.
    std::set<uint16_t> added;
    // Takes the sounds by value, because it trims them: the family's next cue may need more of
    // them than this one.
    const auto add = [&](CueId cue, std::vector<kit::SoundBytes> sounds,
                         const kit::CueSettings& settings) {
        if (!added.insert(static_cast<uint16_t>(cue)).second) {
            reject("shares its sheet and number with another", cue);
        }
        // Families always pass, since variantsOf counts for their most demanding cue. This guards
        // the cries, whose number of takes is fixed.
        if (std::ssize(sounds) < alternativesOf(cue)) {
            reject("has fewer takes than its alternatives", cue);
        }
        // The cast drops all but the low byte: 0x1F734D01 goes to sheet 0x4D as number 0x01.
        const auto number = static_cast<uint8_t>(cue >> 8);
        sounds.resize(static_cast<size_t>(alternativesOf(cue)));
        // Makes the sheet's builder at its first cue and finds the same one again for later cues.
        sheets.try_emplace(number, number)
            .first->second.add(static_cast<uint8_t>(cue), sounds, settings);
    };
    for (const Family& family : kFamilies) {
        std::vector<kit::SoundBytes> sounds;
        // Rendered once per family, not once per cue, so that all its cues share the same takes.
        const size_t variants = variantsOf(family);
        for (size_t variant = 0; variant < variants; ++variant) {
            sounds.push_back(render(family, variant));
        }
        for (const CueId cue : family.cues) {
            add(cue, sounds, {family.volume, family.limit, family.routing});
        }
    }
    for (const Cry& cry : kCries) {
        std::vector<kit::SoundBytes> sounds;
        // Counts from 1, so the takes of 0xFF0902 are made with 0xFF0903, 0xFF0904 and 0xFF0905.
        // They differ from each other but are the same in every build.
        for (uint32_t take = 1; take <= kCryTakes; ++take) {
            sounds.push_back(
                kit::encodeAdx(kit::murmur(cry.speaker, cry.syllables, cry.cue + take)));
        }
        // Only the limit is set, so a cry keeps the default volume and routing of CueSettings, not
        // those of Family.
        add(cry.cue, sounds, {.limit = 1});
    }
    // The map is sorted, so the files are added in the order of their sheet numbers.
    for (const auto& [number, sheet] : sheets) {
        out.addFile(pathOfSheet(number), sheet.bytes());
    }
}

} // namespace content
