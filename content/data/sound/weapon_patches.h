/*
 * Describes the sounds of weapons and impacts as constant layer lists, from which the kit's
 * synthesizer can make samples. Most hits pair a burst of noise, for the contact, with a falling
 * tone that gives the struck thing its weight. Layers start together unless a start time sets them
 * apart, and the longest one decides how long the sound lasts. Gains balance the layers within a
 * patch, so changing one alters the character of the sound and not just its loudness.
 */
#pragma once

#include "content/kit/sound/synth.h"

// Weapons, and what they do to the things they hit.

namespace content::patch {

using enum kit::Shape;

// All three layers begin at once: a click of 0.03 for the edge, a low drop for the punch, and the
// longer noise that is left as the tail.
inline const kit::Patch kShot = {
    {.shape = Noise, .from = 2600, .to = 500, .seconds = 0.24f, .decay = 4},
    {.shape = Sine, .from = 170, .to = 48, .seconds = 0.16f, .gain = 0.9f},
    {.shape = Noise, .from = 5000, .seconds = 0.03f, .gain = 0.6f},
};

// The noise clicks twice, 0.11 apart, and the square tone starts at 0.11 so that it lands on the
// second click. Interval and start must be changed together.
inline const kit::Patch kGunCock = {
    {.shape = Noise,
     .from = 2200,
     .seconds = 0.04f,
     .resonance = 3,
     .repeats = 2,
     .interval = 0.11f},
    {.shape = Square,
     .from = 420,
     .to = 260,
     .start = 0.11f,
     .seconds = 0.04f,
     .gain = 0.5f,
     .cutoff = 2500},
};

inline const kit::Patch kCasings = {
    {.shape = Sine, .from = 4300, .seconds = 0.09f, .decay = 4, .repeats = 3, .interval = 0.11f},
    {.shape = Sine,
     .from = 6100,
     .start = 0.04f,
     .seconds = 0.07f,
     .decay = 4,
     .gain = 0.5f,
     .repeats = 3,
     .interval = 0.13f},
};

// The slow attack and the rising sweep make this a rush of air; a sharp start would make it sound
// like a hit.
inline const kit::Patch kSwing = {
    {.shape = Noise,
     .from = 350,
     .to = 1600,
     .seconds = 0.26f,
     .attack = 0.1f,
     .decay = 1,
     .resonance = 2.5f},
};

inline const kit::Patch kSlingShot = {
    {.shape = Triangle, .from = 330, .to = 140, .seconds = 0.2f, .pulseRate = 40, .vibrato = 0.1f},
    {.shape = Noise, .from = 1200, .to = 3000, .seconds = 0.18f, .gain = 0.5f, .resonance = 2},
};

inline const kit::Patch kSlingDraw = {
    {.shape = Saw,
     .from = 70,
     .to = 130,
     .seconds = 0.25f,
     .attack = 0.05f,
     .decay = 0.6f,
     .cutoff = 900,
     .resonance = 3,
     .pulseRate = 30,
     .tremolo = 0.7f},
};

inline const kit::Patch kSmack = {
    {.shape = Noise, .from = 1500, .to = 400, .seconds = 0.12f, .decay = 3},
    {.shape = Sine, .from = 210, .to = 70, .seconds = 0.18f},
};

inline const kit::Patch kEarthHit = {
    {.shape = Noise, .from = 900, .to = 300, .seconds = 0.13f, .decay = 3},
    {.shape = Sine, .from = 130, .to = 60, .seconds = 0.08f, .gain = 0.5f},
};

// The pitches 1830 and 2960 stand at about 1 to 1.62, which is no simple ratio, so they ring as
// struck metal and not as a chord.
inline const kit::Patch kMetalHit = {
    {.shape = Sine, .from = 1830, .seconds = 0.3f, .decay = 5},
    {.shape = Sine, .from = 2960, .seconds = 0.22f, .decay = 5, .gain = 0.7f},
    {.shape = Sine, .from = 4700, .to = 3600, .seconds = 0.25f, .decay = 3, .gain = 0.3f},
    {.shape = Noise, .from = 4000, .seconds = 0.03f},
};

inline const kit::Patch kRockHit = {
    {.shape = Noise, .from = 2800, .to = 1400, .seconds = 0.1f, .decay = 4, .resonance = 1.5f},
    {.shape = Sine, .from = 3200, .to = 1300, .start = 0.02f, .seconds = 0.2f, .gain = 0.15f},
};

inline const kit::Patch kWoodHit = {
    {.shape = Triangle, .from = 420, .to = 300, .seconds = 0.09f, .decay = 4},
    {.shape = Noise, .from = 1400, .seconds = 0.06f, .decay = 3, .gain = 0.7f, .resonance = 3},
};

// The sweeps rise here, where those of the solid hits fall; that is what makes it sound wet.
inline const kit::Patch kWaterHit = {
    {.shape = Noise, .from = 1300, .to = 3200, .seconds = 0.2f, .attack = 0.01f},
    {.shape = Sine, .from = 380, .to = 1100, .seconds = 0.08f, .gain = 0.6f},
};

// The four drops start at 0.15 and follow 0.09 apart, so the last runs from 0.42 to 0.49 and stays
// under the noise, which lasts to 0.6.
inline const kit::Patch kSplash = {
    {.shape = Noise, .from = 700, .to = 2800, .seconds = 0.6f, .attack = 0.02f},
    {.shape = Noise, .from = 300, .to = 120, .seconds = 0.3f, .gain = 0.7f},
    {.shape = Sine,
     .from = 300,
     .to = 900,
     .start = 0.15f,
     .seconds = 0.07f,
     .gain = 0.25f,
     .repeats = 4,
     .interval = 0.09f},
};

inline const kit::Patch kFleshHit = {
    {.shape = Noise, .from = 1700, .to = 450, .seconds = 0.14f, .resonance = 2.5f},
    {.shape = Sine, .from = 240, .to = 80, .seconds = 0.11f, .gain = 0.8f},
};

inline const kit::Patch kShellHit = {
    {.shape = Noise, .from = 2600, .to = 1500, .seconds = 0.06f, .decay = 3, .resonance = 4},
    {.shape = Triangle, .from = 760, .to = 430, .seconds = 0.08f, .decay = 3, .gain = 0.7f},
};

// Strong tremolo breaks the falling noise into quick, wet pulses, while the tone beneath it stays
// smooth and holds the sound together.
inline const kit::Patch kSquish = {
    {.shape = Noise,
     .from = 2200,
     .to = 260,
     .seconds = 0.35f,
     .resonance = 4,
     .pulseRate = 32,
     .tremolo = 0.7f},
    {.shape = Sine, .from = 190, .to = 50, .seconds = 0.25f, .gain = 0.8f},
    {.shape = Noise, .from = 3000, .seconds = 0.05f, .gain = 0.5f},
};

inline const kit::Patch kPlayerHit = {
    {.shape = Sine, .from = 120, .to = 36, .seconds = 0.45f},
    {.shape = Noise, .from = 1600, .to = 200, .seconds = 0.3f, .gain = 0.9f},
    {.shape = Square, .from = 90, .to = 50, .seconds = 0.2f, .gain = 0.4f, .cutoff = 700},
};

// The splinters of glass ring at intervals of 0.06 and 0.08, so they spread out instead of keeping
// time. The last of the higher ones starts at 0.27 and ends at 0.35, just as the noise does.
inline const kit::Patch kShatter = {
    {.shape = Noise, .from = 4200, .to = 2200, .seconds = 0.35f, .decay = 3},
    {.shape = Sine,
     .from = 2350,
     .seconds = 0.1f,
     .decay = 4,
     .gain = 0.4f,
     .repeats = 4,
     .interval = 0.06f},
    {.shape = Sine,
     .from = 3420,
     .start = 0.03f,
     .seconds = 0.08f,
     .decay = 4,
     .gain = 0.3f,
     .repeats = 4,
     .interval = 0.08f},
};

// Three knocks at 0, 0.08 and 0.16 lie over the rough noise, like fibres giving way one after
// another.
inline const kit::Patch kSplinter = {
    {.shape = Noise,
     .from = 1500,
     .to = 500,
     .seconds = 0.4f,
     .decay = 3,
     .pulseRate = 38,
     .tremolo = 0.6f},
    {.shape = Triangle,
     .from = 230,
     .to = 150,
     .seconds = 0.1f,
     .decay = 3,
     .gain = 0.7f,
     .repeats = 3,
     .interval = 0.08f},
};

// The long, low noise carries on to 0.9 as the rubble settles, while the four brighter falls are
// over by 0.33 + 0.12 = 0.45.
inline const kit::Patch kCrumble = {
    {.shape = Noise, .from = 500, .to = 110, .seconds = 0.9f, .pulseRate = 17, .tremolo = 0.5f},
    {.shape = Noise,
     .from = 2200,
     .to = 900,
     .seconds = 0.12f,
     .decay = 3,
     .gain = 0.6f,
     .repeats = 4,
     .interval = 0.11f},
    {.shape = Sine, .from = 90, .to = 40, .seconds = 0.4f, .gain = 0.7f},
};

// The short bright layer marks the blast itself and is gone after 0.15; the noise sinks from 1400
// to 70 over 1.4, outlasting the low tone by half a second.
inline const kit::Patch kExplosion = {
    {.shape = Noise, .from = 1400, .to = 70, .seconds = 1.4f, .decay = 3},
    {.shape = Sine, .from = 95, .to = 28, .seconds = 0.9f},
    {.shape = Noise, .from = 3000, .to = 800, .seconds = 0.15f, .gain = 0.6f},
};

inline const kit::Patch kThud = {
    {.shape = Sine, .from = 105, .to = 42, .seconds = 0.25f, .decay = 3},
    {.shape = Noise, .from = 420, .to = 160, .seconds = 0.14f, .gain = 0.5f},
};

// There is no tone in this one, as leaves have no pitch; the tremolo chops the noise into separate
// brushes.
inline const kit::Patch kRustle = {
    {.shape = Noise,
     .from = 3800,
     .to = 2400,
     .seconds = 0.45f,
     .attack = 0.06f,
     .decay = 1,
     .pulseRate = 21,
     .tremolo = 0.6f},
};

inline const kit::Patch kFootstep = {
    {.shape = Noise, .from = 1100, .to = 500, .seconds = 0.1f, .decay = 3},
    {.shape = Sine, .from = 110, .to = 60, .seconds = 0.08f, .gain = 0.6f},
};

} // namespace content::patch
