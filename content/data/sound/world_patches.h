/*
 * Describes the sounds of engines, impacts, water and air as data: a patch is a list of layers,
 * each with a wave shape, a pitch and its timing. In the patches before the loops every layer
 * states its seconds. In the loops the layers that sound throughout have a decay of 0 and no
 * length, and short notes with a length of their own are laid over them. The engines and the rotor
 * take their beat from a constant through one helper, so changing it keeps their layers in step.
 */
#pragma once

#include "content/kit/sound/synth.h"

// Vehicles, water and weather.

namespace content::patch {

using enum kit::Shape;

// Designators must stay in the order in which the layer declares its members, or the patch no
// longer compiles.
inline const kit::Patch kRevUp = {
    {.shape = Saw,
     .from = 45,
     .to = 115,
     .seconds = 0.9f,
     .attack = 0.1f,
     .decay = 0.6f,
     .cutoff = 700,
     .resonance = 2},
    {.shape = Noise,
     .from = 300,
     .to = 700,
     .seconds = 0.9f,
     .attack = 0.2f,
     .decay = 0.8f,
     .gain = 0.3f},
};

inline const kit::Patch kRevDown = {
    {.shape = Saw,
     .from = 110,
     .to = 42,
     .seconds = 0.9f,
     .attack = 0.03f,
     .decay = 0.8f,
     .cutoff = 600,
     .resonance = 2},
    {.shape = Noise, .from = 600, .to = 250, .seconds = 0.8f, .decay = 1, .gain = 0.3f},
};

// Both layers last 0.9 s so that they end together; only the lower one pulses, about 20 times in
// that span.
inline const kit::Patch kSkid = {
    {.shape = Noise,
     .from = 1900,
     .to = 1300,
     .seconds = 0.9f,
     .attack = 0.04f,
     .decay = 0.8f,
     .resonance = 14},
    {.shape = Noise,
     .from = 600,
     .seconds = 0.9f,
     .attack = 0.03f,
     .decay = 1,
     .gain = 0.5f,
     .pulseRate = 23,
     .tremolo = 0.4f},
};

// The light third layer waits 0.05 s, so the thud is heard first. Counted from start to start, its
// three notes fall at 0.05, 0.13 and 0.21 s and are over before the 0.35 s noise.
inline const kit::Patch kLanding = {
    {.shape = Sine, .from = 85, .to = 34, .seconds = 0.45f},
    {.shape = Noise, .from = 500, .to = 130, .seconds = 0.35f, .gain = 0.8f},
    {.shape = Noise,
     .from = 2300,
     .start = 0.05f,
     .seconds = 0.06f,
     .gain = 0.3f,
     .resonance = 5,
     .repeats = 3,
     .interval = 0.08f},
};

// The interval of 0.13 s just exceeds the knock's 0.12 s, so the five knocks stay separate. They
// are done well within the 1.6 s of noise.
inline const kit::Patch kCrash = {
    {.shape = Noise, .from = 1200, .to = 90, .seconds = 1.6f, .pulseRate = 13, .tremolo = 0.4f},
    {.shape = Sine, .from = 80, .to = 30, .seconds = 0.7f},
    {.shape = Triangle,
     .from = 240,
     .to = 140,
     .seconds = 0.12f,
     .decay = 3,
     .gain = 0.6f,
     .repeats = 5,
     .interval = 0.13f},
};

// At 7 pulses a second, the 3 s hold 21 beats.
inline const kit::Patch kRumble = {
    {.shape = Noise,
     .from = 130,
     .to = 50,
     .seconds = 3,
     .attack = 0.2f,
     .decay = 1,
     .resonance = 1.5f,
     .pulseRate = 7,
     .tremolo = 0.4f},
};

// The layers part: one climbs from 500 to 2400 while the other sinks from 220 to 90 and ends 0.7 s
// earlier.
inline const kit::Patch kSurge = {
    {.shape = Noise, .from = 500, .to = 2400, .seconds = 2.2f, .attack = 0.15f},
    {.shape = Noise, .from = 220, .to = 90, .seconds = 1.5f, .attack = 0.05f, .gain = 0.8f},
};

inline const kit::Patch kGust = {
    {.shape = Noise,
     .from = 300,
     .to = 1300,
     .seconds = 2.5f,
     .attack = 1,
     .decay = 1,
     .resonance = 2},
};

// Loops.

/// A layer of a running engine or rotor: it holds its note and pulses with the beat of what drives
/// it, its firing or its blades.
constexpr kit::Layer pulsing(float beatsPerSecond, kit::Layer layer) {
    // Overwrites whatever decay and pulse rate the caller gave; all other fields pass through, so
    // the caller still sets the tremolo.
    layer.decay = 0;
    layer.pulseRate = beatsPerSecond;
    return layer;
}

// The jeep's engine fires 13 times a second over a body at 52 Hz. The body is deep, but what
// carries it on a small speaker is its harmonics and the rasp of its firing.
inline constexpr float kJeepBody = 52;
// The body makes 52 / 13 = 4 whole cycles to each firing, and the layers at two and three times
// its pitch make 8 and 12. Change one constant without the other and that ratio is lost.
inline constexpr float kJeepFiring = 13;

inline const kit::Patch kJeepEngine = {
    pulsing(kJeepFiring, {.shape = Saw,
                          .from = kJeepBody,
                          .gain = 0.45f,
                          .cutoff = 420,
                          .resonance = 2,
                          .tremolo = 0.35f}),
    pulsing(kJeepFiring, {.shape = Saw,
                          .from = 2 * kJeepBody,
                          .gain = 0.5f,
                          .cutoff = 1400,
                          .resonance = 1.5f,
                          .tremolo = 0.45f}),
    pulsing(
        kJeepFiring,
        {.shape = Square, .from = 3 * kJeepBody, .gain = 0.3f, .cutoff = 1800, .tremolo = 0.6f}),
    pulsing(kJeepFiring,
            {.shape = Noise, .from = 900, .gain = 0.35f, .resonance = 1.2f, .tremolo = 0.6f}),
};

// The saw at 68 Hz again makes four cycles to a firing. The noise skips the helper because it
// swells once a second instead, and so sets its own decay of 0.
inline constexpr float kBoatFiring = 17;

inline const kit::Patch kBoatEngine = {
    pulsing(kBoatFiring,
            {.shape = Saw, .from = 68, .cutoff = 650, .resonance = 2.5f, .tremolo = 0.5f}),
    {.shape = Noise, .from = 1400, .decay = 0, .gain = 0.45f, .pulseRate = 1, .tremolo = 0.4f},
};

// The 44 Hz saw makes four cycles to each blade pass. The whine stays outside the helper, which
// would give it the blades' beat.
inline constexpr float kRotorBladePasses = 11;

// Over the blades, the faint steady whine of the turbine at 1650 Hz, at a fortieth of their level.
// Each of the helicopter's loops carries it at that loop's pitch, as do the surroundings of the
// scenes round the helicopter, so that it runs under the whole flight and its scenes.
inline const kit::Patch kRotor = {
    pulsing(kRotorBladePasses, {.shape = Noise, .from = 190, .resonance = 1.4f, .tremolo = 0.95f}),
    pulsing(kRotorBladePasses,
            {.shape = Saw, .from = 44, .gain = 0.5f, .cutoff = 260, .tremolo = 0.7f}),
    {.shape = Sine, .from = 1650, .decay = 0, .gain = 0.025f},
};

// The rates of 1, 7 and 4.5 a second come back into step only every 2 s, which hides the
// repetition.
inline const kit::Patch kStream = {
    {.shape = Noise, .from = 1500, .decay = 0, .pulseRate = 1, .tremolo = 0.25f},
    {.shape = Noise,
     .from = 620,
     .decay = 0,
     .gain = 0.6f,
     .resonance = 5,
     .pulseRate = 7,
     .tremolo = 0.5f,
     .vibrato = 0.4f},
    {.shape = Noise,
     .from = 1050,
     .decay = 0,
     .gain = 0.4f,
     .resonance = 7,
     .pulseRate = 4.5f,
     .tremolo = 0.6f,
     .vibrato = 0.3f},
};

inline const kit::Patch kWaterfall = {
    {.shape = Noise, .from = 1700, .decay = 0, .gain = 0.7f, .resonance = 0.5f},
    {.shape = Noise, .from = 260, .decay = 0, .resonance = 0.6f},
};

// One pulse takes 4 s in the first layer and 8 s in the second, so the pair repeats only after 8
// s.
inline const kit::Patch kWind = {
    {.shape = Noise,
     .from = 480,
     .decay = 0,
     .resonance = 3,
     .pulseRate = 0.25f,
     .tremolo = 0.5f,
     .vibrato = 0.35f},
    {.shape = Noise, .from = 170, .decay = 0, .gain = 0.6f, .pulseRate = 0.125f, .tremolo = 0.4f},
};

// Intervals of 2.3 and 3.7 s keep the two sets of notes from settling into a common beat.
inline const kit::Patch kCave = {
    {.shape = Noise, .from = 85, .decay = 0, .resonance = 3, .pulseRate = 0.25f, .tremolo = 0.4f},
    {.shape = Sine,
     .from = 1100,
     .to = 1900,
     .start = 0.7f,
     .seconds = 0.07f,
     .gain = 0.35f,
     .repeats = 3,
     .interval = 2.3f},
    {.shape = Sine,
     .from = 800,
     .to = 1500,
     .start = 1.9f,
     .seconds = 0.08f,
     .gain = 0.25f,
     .repeats = 2,
     .interval = 3.7f},
};

// The three calls start at 0.6, 3.1 and 5.8 s, so each is finished before the next begins.
inline const kit::Patch kForestAir = {
    {.shape = Noise,
     .from = 5400,
     .decay = 0,
     .gain = 0.3f,
     .resonance = 12,
     .pulseRate = 24,
     .tremolo = 0.8f},
    {.shape = Noise, .from = 600, .decay = 0, .gain = 0.35f, .pulseRate = 0.25f, .tremolo = 0.5f},
    {.shape = Sine,
     .from = 2300,
     .to = 3100,
     .start = 0.6f,
     .seconds = 0.09f,
     .attack = 0.02f,
     .gain = 0.5f,
     .repeats = 3,
     .interval = 0.14f},
    {.shape = Sine,
     .from = 1750,
     .to = 1300,
     .start = 3.1f,
     .seconds = 0.3f,
     .attack = 0.05f,
     .decay = 1,
     .gain = 0.4f,
     .repeats = 2,
     .interval = 0.45f},
    {.shape = Sine,
     .from = 2900,
     .start = 5.8f,
     .seconds = 0.5f,
     .attack = 0.05f,
     .decay = 1,
     .gain = 0.35f,
     .pulseRate = 18,
     .vibrato = 0.07f},
};

} // namespace content::patch
