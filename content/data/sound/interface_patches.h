/*
 * Defines short signals and a few loops as constant data: a patch is a list of layers, and a layer
 * gives one sound its shape, pitch, timing and filter. Nothing is rendered here; the kit's
 * synthesizer makes samples from a patch. Layers with rising start times form a little tune, while
 * layers that share a start blend into one sound. The namespace keeps kSuccess and kFailure apart
 * from the tunes of the same names in music.cpp.
 */
#pragma once

#include "content/kit/sound/synth.h"

// Signals of the menus, the prompts and the score screens.

namespace content::patch {

using enum kit::Shape;

// The second note enters at 0.07, halfway through the first, and rings on to 0.42. Fields must be
// named in the order in which the layer declares them, or the initializer does not compile.
inline const kit::Patch kCoin = {
    {.shape = Square, .from = 1047, .seconds = 0.14f, .cutoff = 5000},
    {.shape = Square, .from = 1568, .start = 0.07f, .seconds = 0.35f, .cutoff = 5000},
};

// The pitches climb a major chord to its octave, 523 to 1047. Starts lie 0.07 apart while the
// first three notes last 0.18, so up to three sound at once; the last rings from 0.21 to 0.66.
inline const kit::Patch kStart = {
    {.shape = Square, .from = 523, .seconds = 0.18f, .cutoff = 4000},
    {.shape = Square, .from = 659, .start = 0.07f, .seconds = 0.18f, .cutoff = 4000},
    {.shape = Square, .from = 784, .start = 0.14f, .seconds = 0.18f, .cutoff = 4000},
    {.shape = Square, .from = 1047, .start = 0.21f, .seconds = 0.45f, .cutoff = 4000},
};

inline const kit::Patch kBlip = {
    {.shape = Square, .from = 1320, .seconds = 0.06f, .decay = 1, .cutoff = 4000},
};

inline const kit::Patch kTick = {
    {.shape = Square, .from = 880, .seconds = 0.12f, .decay = 0.6f, .cutoff = 3000},
};

inline const kit::Patch kConfirm = {
    {.shape = Triangle, .from = 784, .seconds = 0.14f},
    {.shape = Triangle, .from = 1175, .start = 0.08f, .seconds = 0.35f},
};

inline const kit::Patch kSuccess = {
    {.shape = Triangle, .from = 784, .seconds = 0.2f},
    {.shape = Triangle, .from = 988, .start = 0.06f, .seconds = 0.2f},
    {.shape = Triangle, .from = 1175, .start = 0.12f, .seconds = 0.2f},
    {.shape = Triangle, .from = 1568, .start = 0.18f, .seconds = 0.50f},
};

inline const kit::Patch kFanfare = {
    {.shape = Saw, .from = 523, .seconds = 0.35f, .cutoff = 3200},
    {.shape = Saw, .from = 659, .start = 0.10f, .seconds = 0.35f, .cutoff = 3200},
    {.shape = Saw, .from = 784, .start = 0.20f, .seconds = 0.35f, .cutoff = 3200},
    {.shape = Saw, .from = 1047, .start = 0.30f, .seconds = 0.35f, .cutoff = 3200},
    {.shape = Saw, .from = 1319, .start = 0.40f, .seconds = 0.88f, .cutoff = 3200},
};

// The pitches fall where the other jingles climb, and the low cutoff dulls them. Each note enters
// 0.06 before the one ahead of it ends.
inline const kit::Patch kFailure = {
    {.shape = Saw, .from = 311, .seconds = 0.22f, .decay = 0.7f, .cutoff = 1400},
    {.shape = Saw, .from = 294, .start = 0.16f, .seconds = 0.22f, .decay = 0.7f, .cutoff = 1400},
    {.shape = Saw, .from = 220, .start = 0.32f, .seconds = 0.55f, .decay = 0.7f, .cutoff = 1400},
};

inline const kit::Patch kSparkle = {
    {.shape = Sine, .from = 1568, .seconds = 0.2f},
    {.shape = Sine, .from = 2093, .start = 0.05f, .seconds = 0.2f},
    {.shape = Sine, .from = 2637, .start = 0.10f, .seconds = 0.2f},
    {.shape = Sine, .from = 3136, .start = 0.15f, .seconds = 0.50f},
};

// One sweep takes 0.16 and the next follows at 0.18, so a gap of 0.02 keeps them apart; an
// interval under 0.16 would run them together.
inline const kit::Patch kAttention = {
    {.shape = Square,
     .from = 660,
     .to = 1320,
     .seconds = 0.16f,
     .decay = 0.4f,
     .cutoff = 3500,
     .repeats = 2,
     .interval = 0.18f},
};

// The first note ends at 0.14 and the second starts at 0.16, so these two never overlap.
inline const kit::Patch kAlarm = {
    {.shape = Saw, .from = 740, .seconds = 0.14f, .decay = 0.3f, .cutoff = 2600},
    {.shape = Saw, .from = 555, .start = 0.16f, .seconds = 0.2f, .decay = 0.3f, .cutoff = 2600},
};

inline const kit::Patch kStamp = {
    {.shape = Sine, .from = 150, .to = 55, .seconds = 0.3f},
    {.shape = Noise, .from = 2000, .to = 600, .seconds = 0.12f, .gain = 0.7f},
    {.shape = Triangle, .from = 1047, .seconds = 0.5f, .gain = 0.3f},
};

// The unequal intervals keep the two chimes from falling into one steady beat: one sounds at 0,
// 0.07, 0.14 and so on, the other at 0.03, 0.12, 0.21.
inline const kit::Patch kCoinSpill = {
    {.shape = Sine, .from = 2637, .seconds = 0.12f, .decay = 3, .repeats = 5, .interval = 0.07f},
    {.shape = Sine,
     .from = 3520,
     .start = 0.03f,
     .seconds = 0.1f,
     .decay = 3,
     .gain = 0.7f,
     .repeats = 5,
     .interval = 0.09f},
};

// Loops.

inline const kit::Patch kCounting = {
    {.shape = Square,
     .from = 1568,
     .seconds = 0.035f,
     .decay = 1,
     .cutoff = 4500,
     .repeats = 30,
     .interval = 0.0667f},
};

// Eight rises at 0.25 span 2 seconds. A loop length that is no multiple of the interval would make
// the beat stumble at the seam.
inline const kit::Patch kRefill = {
    {.shape = Triangle,
     .from = 660,
     .to = 1320,
     .seconds = 0.2f,
     .decay = 0.5f,
     .repeats = 8,
     .interval = 0.25f},
};

// A decay of 0 and no length of its own let the tone hold level for as long as the loop lasts; the
// movement comes from tremolo and vibrato alone.
inline const kit::Patch kMeter = {
    {.shape = Triangle, .from = 880, .decay = 0, .pulseRate = 8, .tremolo = 0.9f, .vibrato = 0.03f},
};

inline const kit::Patch kWarning = {
    {.shape = Saw,
     .from = 440,
     .decay = 0,
     .cutoff = 1800,
     .pulseRate = 2,
     .tremolo = 0.5f,
     .vibrato = 0.15f},
};

} // namespace content::patch
