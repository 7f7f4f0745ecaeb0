#include "content/kit/sound/murmur.h"

#include "content/kit/sound/resonator.h"
#include "content/kit/sound/synth.h"

#include <array>
#include <cmath>
#include <random>

namespace kit {
namespace {

constexpr uint32_t kSpeechRate = 16000;
constexpr float kFormantResonance = 6;
constexpr size_t kGlideInterval = 32; // Samples.
constexpr float kRaisedVoice = 2.5f;  // How hard the voice is pressed.
constexpr float kLinePeak = 0.95f;

/// The two lowest resonances of the mouth, in hertz.
using Formants = std::array<float, 2>;
constexpr Formants kVowels[] = {{730, 1100}, {530, 1840}, {300, 2200}, {570, 850}, {330, 900}};
constexpr Formants kClosedLips = {250, 1000};

/// The voice's buzz, through a mouth that opens into the vowel.
Wave syllable(const Speaker& speaker, const Formants& vowel, float pitch, float glide,
              float seconds) {
    Wave wave = synthesize({{.shape = Shape::Saw,
                             .from = pitch,
                             .to = pitch * glide,
                             .seconds = seconds,
                             .attack = 0.03f,
                             .decay = 0.5f}},
                           {.rate = kSpeechRate});
    const auto opening = static_cast<float>(wave.samplesIn(0.05f));
    std::array<Resonator, 2> mouth;
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        for (size_t k = 0; i % kGlideInterval == 0 && k < mouth.size(); ++k) {
            const float open = std::min(1.0f, static_cast<float>(i) / opening);
            mouth[k].tune(std::lerp(kClosedLips[k], vowel[k], open) * speaker.brightness /
                              kSpeechRate,
                          kFormantResonance);
        }
        const float buzz = wave.samples[i];
        wave.samples[i] = mouth[0].filter(buzz).band + mouth[1].filter(buzz).band;
    }
    wave.normalize(1);
    return wave;
}

} // namespace

Wave murmur(const Speaker& speaker, int syllables, uint32_t seed) {
    std::mt19937 random(seed);
    const auto between = [&](float low, float high) {
        return std::lerp(low, high, static_cast<float>(random() % 1000) / 1000);
    };
    Wave phrase{.rate = kSpeechRate};
    float time = 0;
    for (int i = 0; i < syllables; ++i) {
        const bool last = i == syllables - 1;
        const Formants& vowel = kVowels[random() % std::size(kVowels)];
        const float stress = between(0.9f, 1.3f);
        const float glide = last ? between(0.7f, 1.25f) : between(0.92f, 1.05f);
        const float seconds = between(0.1f, 0.17f) * (last ? 1.8f : 1);
        const float sinking = 1 - 0.15f * static_cast<float>(i) / static_cast<float>(syllables);
        phrase.add(syllable(speaker, vowel, speaker.pitch * stress * sinking, glide, seconds),
                   phrase.samplesIn(time), stress);
        time += seconds + between(-0.01f, 0.04f);
    }
    // Pressed together, as a voice raised over a din is: the soft ends of the syllables come up
    // towards their peaks, so that a line carries over gunfire.
    phrase.normalize(1);
    for (float& sample : phrase.samples) {
        sample = std::tanh(kRaisedVoice * sample);
    }
    phrase.normalize(kLinePeak);
    return phrase;
}

} // namespace kit
