#pragma once

#include "content/kit/sound/wave.h"

// A small synthesiser. A sound is a patch of layers, each one oscillator with a sweep and an
// envelope:
//
//     const kit::Patch kShot = {
//         {.shape = Noise, .from = 2400, .to = 500, .seconds = 0.2f},
//         {.shape = Sine, .from = 160, .to = 50, .seconds = 0.15f, .gain = 0.8f},
//     };
//     const kit::Wave shot = kit::synthesize(kShot);

namespace kit {

enum class Shape { Sine, Triangle, Square, Saw, Noise };

struct Layer {
    Shape shape = Shape::Sine;
    float from = 440; ///< Hertz; for noise, the centre of its band.
    float to = 0;     ///< Where the frequency glides to; 0 keeps it.
    float start = 0;  ///< Seconds into the sound.
    float seconds = 0.25f;
    float attack = 0.002f; ///< Seconds to full level.
    float decay = 2;       ///< The level falls as the remaining time to this power; 0 holds it.
    float gain = 1;        ///< The layer's peak.
    float cutoff = 0;      ///< Hertz of a low-pass filter; 0 is none.
    float resonance = 0.8f;
    float pulseRate = 0; ///< Beats per second of the two effects below.
    float tremolo = 0;   ///< How far the level drops between beats, 0 to 1.
    float vibrato = 0;   ///< How far the frequency swings, as a fraction of it.
    int repeats = 1;     ///< The layer sounds this many times,
    float interval = 0;  ///< this many seconds apart.
};

using Patch = std::vector<Layer>;

struct Rendition {
    float pitch = 1; ///< Multiplies every frequency.
    uint32_t seed = 1;
    uint32_t rate = 22050;
};

/// The sum of the layers, at their own levels.
Wave synthesize(const Patch& patch, const Rendition& rendition = {});

/// A seamless loop. Layers with a decay of 0 run through all of it, steadily; the others sound as
/// in `synthesize`. Pulse rates should fit the length a whole number of times.
Wave synthesizeLoop(const Patch& patch, float seconds, const Rendition& rendition = {});

} // namespace kit
