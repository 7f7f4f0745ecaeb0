#pragma once

#include "content/kit/sound/wave.h"

namespace kit {

struct Speaker {
    float pitch = 120;    ///< Hertz.
    float brightness = 1; ///< Scales the resonances of the mouth; about 1.2 for a woman.
};

/// Wordless speech: a phrase of syllables, each about a sixth of a second. The seed chooses the
/// vowels, the rhythm and the intonation.
Wave murmur(const Speaker& speaker, int syllables, uint32_t seed);

} // namespace kit
