/*
 * Writes the game's music: tunes are kept as text, performed into two channels, led in where they
 * loop, encoded as ADX and added to the output under data/adx. The tunes are plain constants, and
 * addTune is the one path from a tune to a file. Three recipes call it, for the stages, the cut
 * scenes and the screens, and they alone decide which file name a tune gets. A new tune is
 * therefore not written until a recipe names it.
 */
#include "content/data/sound/lead_in.h"
#include "content/generator/recipe.h"
#include "content/kit/sound/sound_writer.h"
#include "content/kit/sound/tune.h"
#include "game/sound/sound_files.h"

#include <array>

namespace content {
namespace {

using enum kit::Shape;

// The endings are heard through once, from the last scenes to the results: five times through their
// bars last 100 and 126 seconds.
constexpr int kEndingPasses = 5;

// There is one chord for each bar of the melody, and bars are parted by a vertical line. A bar has
// eight melody steps, and sixteen characters in the bass, arpeggio and drum patterns, which serve
// for every bar. A bar is four beats, so this tune takes 8 * 4 * 60 / 124 = 15.5 seconds. When a
// bar is added or dropped, chords and melody must change together, and the step counts must stay
// whole.
const kit::Tune kTitle = {
    .beatsPerMinute = 124,
    .chords = "Dm Bb F C Dm Bb Gm A",
    .melody = "D5 - - A4 D5 E5 F5 - | F5 - D5 - Bb4 - - . | "
              "C5 - - A4 C5 F5 A5 - | G5 - - - E5 - C5 - | "
              "D5 - - A4 D5 E5 F5 - | Bb5 - A5 - F5 - D5 - | "
              "G5 - - F5 E5 - D5 - | E5 - - - C#5 - A4 -",
    .lead = Saw,
    .bass = "1..1..1.1..1..5.",
    .arpeggio = "1.5.8.5.3.5.8.5.",
    .drums = "k.ctk.s.k.ctt.sc",
};

const kit::Tune kStageSelect = {
    .beatsPerMinute = 112,
    .chords = "G Em C D",
    .melody = "B4 . D5 . G5 - D5 . | E5 . B4 . G4 - - . | "
              "C5 . E5 . G5 - A5 G5 | F#5 - D5 - A4 - - .",
    .lead = Triangle,
    .bass = "1.....5.1.....5.",
    .arpeggio = "..3...5...8...5.",
    .drums = "k.h.c.h.k.hcc.h.",
};

// The last bar is E major, with its G sharp in the melody, which pulls back to the A minor of the
// first bar. That makes the seam sound like a continuation; a last bar that came to rest on A
// minor would sound like an end.
const kit::Tune kForest = {
    .beatsPerMinute = 144,
    .chords = "Am Am F G Am C Dm E",
    .melody = "A4 - C5 E5 - D5 C5 D5 | E5 - - A4 - . G4 A4 | "
              "C5 - A4 C5 - F5 E5 C5 | D5 - - B4 G4 - - . | "
              "A4 - C5 E5 - G5 A5 - | G5 - E5 - C5 - D5 E5 | "
              "F5 - - E5 D5 - A4 - | B4 - E5 - G#5 - - .",
    .lead = Square,
    .bass = "1.1.8.1.1.1.8.5.",
    .arpeggio = "1358135813581358",
    .drums = "k.hcs.hck.kcs.tt",
};

const kit::Tune kRiver = {
    .beatsPerMinute = 132,
    .chords = "Em D C D Em G Am B",
    .melody = "E5 - - G5 - F#5 E5 - | D5 - A4 - - . D5 F#5 | "
              "E5 - - C5 - G4 C5 E5 | F#5 - - - A5 - F#5 - | "
              "G5 - - B5 - A5 G5 - | D5 - B4 - D5 - G5 - | "
              "E5 - C5 - A4 - C5 E5 | D#5 - - - B4 - - .",
    .lead = Triangle,
    .bass = "1..1..5.1..1..8.",
    .arpeggio = "1.358.531.358.53",
    .drums = "k.hct.hks.hct.hc",
};

// The flats in the melody follow the chords: the Db bar uses Db5, F5 and Ab4, the notes of that
// chord. Changing a chord alone would set the melody against it.
const kit::Tune kCaves = {
    .beatsPerMinute = 116,
    .chords = "Cm Cm Ab G Cm Fm Db G",
    .melody = "C5 - - - Eb5 - D5 - | G4 - - - - - . . | "
              "Ab4 - C5 - Eb5 - - F5 | D5 - - - B4 - - . | "
              "G5 - - - Eb5 - C5 - | F5 - Ab5 - - G5 F5 - | "
              "Db5 - - F5 - - Ab4 - | B4 - D5 - G4 - - .",
    .lead = Triangle,
    .bass = "1.....1.1...5...",
    .arpeggio = "8..5..3.8..5..1.",
    .drums = "k..t..c.k.t.s..c",
};

const kit::Tune kRuins = {
    .beatsPerMinute = 138,
    .chords = "Dm Eb Dm Cm Dm Gm Eb A",
    .melody = "D5 - F5 - A5 - G5 F5 | G5 - - Eb5 - - Bb4 - | "
              "A4 D5 F5 A5 - G5 F5 D5 | Eb5 - - C5 G4 - - . | "
              "D5 - F5 - A5 - Bb5 A5 | G5 - D5 - Bb4 - D5 G5 | "
              "Bb5 - G5 - Eb5 - G5 - | A5 - E5 - C#5 - - .",
    .lead = Saw,
    .bass = "1..1..1.1.1.5.8.",
    .arpeggio = "15851585.5851585",
    .drums = "kt.ts.ctk.tts.cc",
};

const kit::Tune kSky = {
    .beatsPerMinute = 156,
    .chords = "Bm G D A Bm G Em F#",
    .melody = "F#5 - - B4 D5 F#5 B5 - | B5 - A5 G5 - D5 - . | "
              "A5 - - F#5 D5 - F#5 A5 | E5 - - - C#5 - E5 - | "
              "F#5 - - B4 D5 F#5 B5 - | D6 - B5 - G5 - A5 B5 | "
              "G5 - - E5 B4 - E5 G5 | F#5 - - - A#5 - - .",
    .lead = Saw,
    .bass = "1.1.1.1.1.1.5.8.",
    .arpeggio = "8531853185318531",
    .drums = "k.h.s.hkk.h.s.hs",
};

const kit::Tune kBoss = {
    .beatsPerMinute = 164,
    .chords = "Em F Em Bb Em F C B",
    .melody = "E5 . E5 G5 . E5 B5 - | A5 - F5 - C5 - F5 - | "
              "E5 . E5 G5 . E5 B4 - | Bb4 - D5 - F5 - Bb5 - | "
              "B5 - G5 E5 B5 - G5 E5 | C6 - A5 F5 C6 - A5 F5 | "
              "G5 - E5 - C5 - E5 G5 | F#5 - D#5 - B4 - - -",
    .lead = Square,
    .bass = "1.1.1.8.1.1.8.1.",
    .arpeggio = "1515181515151815",
    .drums = "k.hks.hkk.hks.st",
};

// With four bars at 168 beats a minute, a pass lasts only 4 * 4 * 60 / 168 = 5.7 seconds, the
// shortest of the tunes that loop.
const kit::Tune kAction = {
    .beatsPerMinute = 168,
    .chords = "Gm Gm Ab D",
    .melody = "G4 . G4 . Bb4 . G4 . | D5 . D5 . C#5 - D5 - | "
              "Eb5 . Eb5 . C5 . Ab4 . | F#5 - D5 - A4 - F#4 -",
    .lead = Saw,
    .bass = "1.1.1.1.1.1.1.1.",
    .arpeggio = "8585858585858585",
    .drums = "khhhshhhkhkhshss",
};

const kit::Tune kResult = {
    .beatsPerMinute = 120,
    .chords = "C Am F G",
    .melody = "E5 - G5 - C6 - G5 E5 | A5 - E5 - C5 - - . | "
              "F5 - A5 - C6 - A5 F5 | G5 - D5 - B4 - D5 -",
    .lead = Square,
    .bass = "1...5...1...5.8.",
    .arpeggio = "1.3.5.8.5.3.5.8.",
    .drums = "k.h.s.h.k.h.s.hc",
};

const kit::Tune kRanking = {
    .beatsPerMinute = 104,
    .chords = "F Dm Bb C",
    .melody = "A4 - C5 F5 - - E5 F5 | D5 - - A4 - - . . | "
              "Bb4 - D5 F5 - - G5 F5 | E5 - - G5 C5 - - .",
    .lead = Triangle,
    .bass = "1.....1...5.....",
    .arpeggio = "1.5.3.8.1.5.3.8.",
    .drums = "k...c.h.k.k.c.h.",
};

// Eight bars of four beats at 96 a minute last 20 seconds, and five passes make the 100 seconds
// named above. A change to the tempo or the number of bars changes that length too. The last bar
// rests on the home chord, D, so the tune can also close there.
const kit::Tune kHappyEnding = {
    .beatsPerMinute = 96,
    .chords = "D A Bm G D G A D",
    .melody = "F#5 - - E5 D5 - A4 - | C#5 - E5 - A5 - - - | "
              "B5 - - A5 F#5 - D5 - | G5 - - - D5 - E5 - | "
              "F#5 - A5 - D6 - A5 - | B5 - - G5 D5 - G5 - | "
              "E5 - - F#5 G5 - E5 - | D5 - - - - - . .",
    .lead = Triangle,
    .bass = "1.......5.....1.",
    .arpeggio = "1.3.5.8.5.3.1.5.",
    .drums = "k...h...s...h.h.",
    .passes = kEndingPasses,
};

// One pass takes 8 * 4 * 60 / 76 = 25.3 seconds, so five passes give the 126 seconds.
const kit::Tune kSadEnding = {
    .beatsPerMinute = 76,
    .chords = "Am Em F C Dm Am E Am",
    .melody = "E5 - - - C5 - A4 - | B4 - - - G4 - - . | "
              "A4 - C5 - F5 - - E5 | E5 - - - G4 - - . | "
              "F5 - - E5 D5 - A4 - | C5 - - - E5 - - . | "
              "B4 - - - G#4 - B4 - | A4 - - - - - . .",
    .lead = Sine,
    .bass = "1.......5.......",
    .arpeggio = "1...5...8...3...",
    .drums = "t.......h.......",
    .passes = kEndingPasses,
};

// A jingle is heard once, so it ends on its home chord with a long note. Its two bars last 2 * 4 *
// 60 / 160 = 3 seconds.
const kit::Tune kSuccess = {
    .beatsPerMinute = 160,
    .chords = "G C",
    .melody = "G4 B4 D5 G5 - D5 G5 B5 | C6 - - - - - . .",
    .lead = Saw,
    .bass = "1...1...1.......",
    .arpeggio = "1358135813......",
    .drums = "k...s.s.k.......",
    .loops = false,
};

// This tune and kGameOver name no arpeggio, which leaves the melody over bass and drums.
const kit::Tune kFailure = {
    .beatsPerMinute = 132,
    .chords = "Fm Cm",
    .melody = "Ab5 - G5 - F5 - D5 - | C5 - - - - - . .",
    .lead = Square,
    .bass = "1.......1.......",
    .drums = "t...t...k.......",
    .loops = false,
};

const kit::Tune kGameOver = {
    .beatsPerMinute = 100,
    .chords = "Gm A Dm",
    .melody = "D5 - Bb4 - G4 - Bb4 - | A4 - - - C#5 - E5 - | "
              "D5 - - - - - - .",
    .lead = Triangle,
    .bass = "1.......5.......",
    .drums = "k.......t.......",
    .loops = false,
};

// The name is a bare file name; the folder is put in front of it here.
void addTune(Output& out, const char* name, const kit::Tune& tune) {
    std::array<kit::Wave, 2> channels = kit::perform(tune);
    for (kit::Wave& channel : channels) {
        // This has to come before encoding, because it adds samples at the front and moves the
        // loop start from 0 to the first sample after them. Going by reference makes the change
        // reach the array. Jingles that do not loop pass through unchanged.
        leadIn(channel);
    }
    out.addFile(std::string("data/adx/") + name, kit::encodeAdx(channels));
}

} // namespace

// File names come from the game's own lookup, so they follow it if it changes. The argument is the
// stage number and not the position in this list: kRuins is fourth here but belongs to 5.
HVZ_RECIPE(stageMusic) {
    addTune(out, hvzSoundGetStageBGMFileName(1), kForest);
    addTune(out, hvzSoundGetStageBGMFileName(2), kRiver);
    addTune(out, hvzSoundGetStageBGMFileName(3), kCaves);
    addTune(out, hvzSoundGetStageBGMFileName(5), kRuins);
    addTune(out, hvzSoundGetStageBGMFileName(6), kSky);
    addTune(out, kBgmBoss, kBoss);
}

// These names are written out, so they must match what the cut scenes ask for letter by letter.
HVZ_RECIPE(cutSceneMusic) {
    addTune(out, "s01_bgmact_m.adx", kAction);
    addTune(out, "s01_jsuc_m.adx", kSuccess);
    addTune(out, "s01_jfal_m.adx", kFailure);
    addTune(out, "s00_bgmsrge_m.adx", kHappyEnding);
    addTune(out, "s00_bgmsrbe_m.adx", kSadEnding);
}

HVZ_RECIPE(screenMusic) {
    addTune(out, kBgmTitle, kTitle);
    addTune(out, kBgmStageSelect, kStageSelect);
    addTune(out, kBgmResult, kResult);
    addTune(out, kBgmRanking, kRanking);
    addTune(out, kJingleGameOver, kGameOver);
}

} // namespace content
