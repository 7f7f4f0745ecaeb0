/*
 * Describes the sounds of animals and plants as settings for the synthesizer; nothing is computed
 * here. Each patch lists one or more voices, with a tone shape for what has a pitch and Noise for
 * breath, clicks and rustling. One-shots come first and state their length in seconds; the loops
 * at the end leave it out and set decay to 0, since cue_sheets.cpp chooses how long a loop is.
 * That file also renders some patches at several pitches, so a change here can reach more than one
 * creature. Fields must stay in the order in which the voice type declares them, as designated
 * initializers require.
 */
#pragma once

#include "content/kit/sound/synth.h"

// The voices and movements of the animals and plants.

namespace content::patch {

using enum kit::Shape;

inline const kit::Patch kHiss = {
    {.shape = Noise,
     .from = 3200,
     .to = 5200,
     .seconds = 0.5f,
     .attack = 0.08f,
     .decay = 1,
     .resonance = 2,
     .pulseRate = 34,
     .tremolo = 0.5f},
};

// Also used at half pitch for the plant boss, where the saw's 950 to 1500 becomes 475 to 750.
inline const kit::Patch kScreech = {
    {.shape = Saw,
     .from = 950,
     .to = 1500,
     .seconds = 0.4f,
     .attack = 0.03f,
     .decay = 1,
     .cutoff = 3800,
     .resonance = 2,
     .pulseRate = 42,
     .tremolo = 0.5f,
     .vibrato = 0.08f},
    {.shape = Noise, .from = 4200, .seconds = 0.35f, .gain = 0.3f, .resonance = 3},
};

inline const kit::Patch kSqueal = {
    {.shape = Saw,
     .from = 1500,
     .to = 380,
     .seconds = 0.5f,
     .decay = 1,
     .cutoff = 3200,
     .resonance = 2,
     .pulseRate = 28,
     .vibrato = 0.1f},
    {.shape = Noise, .from = 1800, .to = 300, .seconds = 0.3f, .gain = 0.6f, .resonance = 3},
};

// Both voices have the same length, repeats and interval, so that each click of noise falls on a
// chirp of tone. Change them together.
inline const kit::Patch kChitter = {
    {.shape = Noise,
     .from = 2900,
     .seconds = 0.03f,
     .resonance = 6,
     .repeats = 7,
     .interval = 0.05f},
    {.shape = Triangle,
     .from = 1250,
     .to = 900,
     .seconds = 0.03f,
     .gain = 0.5f,
     .repeats = 7,
     .interval = 0.05f},
};

inline const kit::Patch kHop = {
    {.shape = Sine, .from = 260, .to = 880, .seconds = 0.13f, .decay = 1},
    {.shape = Noise, .from = 2500, .seconds = 0.03f, .gain = 0.3f},
};

inline const kit::Patch kCroak = {
    {.shape = Saw,
     .from = 105,
     .to = 135,
     .seconds = 0.2f,
     .attack = 0.02f,
     .decay = 0.6f,
     .cutoff = 900,
     .resonance = 5,
     .pulseRate = 36,
     .tremolo = 0.9f,
     .repeats = 2,
     .interval = 0.24f},
};

// The three short clucks start at 0, 0.13 and 0.26 seconds and are over before the long one begins
// at 0.4. A fourth, at 0.39, would run into it.
inline const kit::Patch kCluck = {
    {.shape = Saw,
     .from = 520,
     .to = 760,
     .seconds = 0.07f,
     .attack = 0.01f,
     .decay = 0.6f,
     .cutoff = 1900,
     .resonance = 4,
     .repeats = 3,
     .interval = 0.13f},
    {.shape = Saw,
     .from = 820,
     .to = 600,
     .start = 0.4f,
     .seconds = 0.25f,
     .attack = 0.02f,
     .decay = 0.8f,
     .cutoff = 2100,
     .resonance = 4},
};

inline const kit::Patch kFlaps = {
    {.shape = Noise,
     .from = 700,
     .to = 350,
     .seconds = 0.08f,
     .attack = 0.02f,
     .repeats = 6,
     .interval = 0.09f},
};

// The high resonance gives the noise a pitch, which climbs to almost five times where it began.
inline const kit::Patch kSlurp = {
    {.shape = Noise,
     .from = 350,
     .to = 1700,
     .seconds = 0.35f,
     .attack = 0.08f,
     .decay = 0.8f,
     .resonance = 7,
     .pulseRate = 19,
     .tremolo = 0.6f},
};

// The noise swells more slowly than the saw and ends 0.1 seconds sooner, so the growl both opens
// and closes the sound.
inline const kit::Patch kRoar = {
    {.shape = Saw,
     .from = 95,
     .to = 58,
     .seconds = 1.4f,
     .attack = 0.15f,
     .decay = 0.8f,
     .cutoff = 900,
     .resonance = 2.5f,
     .pulseRate = 27,
     .tremolo = 0.5f,
     .vibrato = 0.12f},
    {.shape = Noise,
     .from = 650,
     .to = 300,
     .seconds = 1.3f,
     .attack = 0.2f,
     .decay = 1,
     .gain = 0.6f},
};

// A saw as low as 42 to 75 cycles a second is heard almost as separate knocks, and the resonance
// gives them a hollow ring.
inline const kit::Patch kCreak = {
    {.shape = Saw,
     .from = 42,
     .to = 75,
     .seconds = 0.7f,
     .attack = 0.1f,
     .decay = 0.7f,
     .cutoff = 1100,
     .resonance = 6},
    {.shape = Noise,
     .from = 2600,
     .seconds = 0.6f,
     .attack = 0.1f,
     .gain = 0.25f,
     .pulseRate = 15,
     .tremolo = 0.6f},
};

// The two saws lie 6 cycles apart at the start and 10 at the end, so they beat against each other
// and sound rougher than one alone.
inline const kit::Patch kTrumpet = {
    {.shape = Saw,
     .from = 380,
     .to = 560,
     .seconds = 1.1f,
     .attack = 0.08f,
     .decay = 0.5f,
     .cutoff = 2400,
     .resonance = 3,
     .pulseRate = 24,
     .vibrato = 0.04f},
    {.shape = Saw,
     .from = 386,
     .to = 570,
     .seconds = 1.1f,
     .attack = 0.08f,
     .decay = 0.5f,
     .gain = 0.6f,
     .cutoff = 1600},
};

inline const kit::Patch kPop = {
    {.shape = Sine, .from = 700, .to = 160, .seconds = 0.09f},
    {.shape = Noise, .from = 1800, .seconds = 0.04f, .gain = 0.6f},
};

// Loops.

inline const kit::Patch kFlyBuzz = {
    {.shape = Saw,
     .from = 205,
     .decay = 0,
     .cutoff = 2200,
     .resonance = 2,
     .pulseRate = 3,
     .tremolo = 0.2f,
     .vibrato = 0.05f},
};

// Three saws in no simple ratio, each with a pulse of its own, blur into many insects. In a loop
// of two seconds the rates 1.5, 2.5 and 3.5 make 3, 5 and 7 whole pulses; a rate such as 1.7 would
// stop in the middle of one at the seam.
inline const kit::Patch kSwarmBuzz = {
    {.shape = Saw, .from = 172, .decay = 0, .cutoff = 1900, .pulseRate = 1.5f, .vibrato = 0.04f},
    {.shape = Saw,
     .from = 197,
     .decay = 0,
     .cutoff = 1900,
     .pulseRate = 2.5f,
     .tremolo = 0.4f,
     .vibrato = 0.05f},
    {.shape = Saw,
     .from = 233,
     .decay = 0,
     .gain = 0.7f,
     .cutoff = 1900,
     .pulseRate = 3.5f,
     .tremolo = 0.4f,
     .vibrato = 0.03f},
};

inline const kit::Patch kWingWhirr = {
    {.shape = Noise, .from = 900, .decay = 0, .resonance = 1.5f, .pulseRate = 32, .tremolo = 0.9f},
    {.shape = Saw,
     .from = 64,
     .decay = 0,
     .gain = 0.6f,
     .cutoff = 600,
     .pulseRate = 2,
     .vibrato = 0.03f},
};

// Full tremolo cuts the noise into taps. The rates 22 and 15 keep the two voices out of step,
// which sounds like many legs.
inline const kit::Patch kScuttle = {
    {.shape = Noise, .from = 2700, .decay = 0, .resonance = 4, .pulseRate = 22, .tremolo = 1},
    {.shape = Noise,
     .from = 1500,
     .decay = 0,
     .gain = 0.5f,
     .resonance = 4,
     .pulseRate = 15,
     .tremolo = 1},
};

inline const kit::Patch kRolling = {
    {.shape = Noise, .from = 150, .decay = 0, .resonance = 1.5f, .pulseRate = 6, .tremolo = 0.5f},
    {.shape = Noise, .from = 800, .decay = 0, .gain = 0.25f, .pulseRate = 9, .tremolo = 0.8f},
};

} // namespace content::patch
