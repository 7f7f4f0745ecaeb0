/*
 * Renders patches of layers into waves. Each layer is an oscillator, optionally low-passed, shaped
 * by a level curve, brought to its gain and added to the sum. For a loop, layers without decay are
 * rendered slightly too long with faded ends, and whatever passes the loop's end is folded back
 * onto its start. Noise seeds come from one generator in the order of the layers, so adding a
 * layer or a repeat changes the noise of those after it.
 */
#include "content/kit/sound/synth.h"

#include "content/kit/sound/resonator.h"

#include <random>

namespace kit {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr size_t kControlInterval = 16; // Samples between changes of frequency and envelope.
constexpr float kReleaseSeconds = 0.01f;
constexpr float kLoopOverlapSeconds = 0.1f;

/// A saw wave with its jump rounded over one sample on either side so that it does not alias.
float saw(float phase, float step) {
    // At both ends of the cycle the correction brings the value to 0: -1 + 1 at the start and 1 -
    // 1 at the end, so the jump has no edge.
    const float plain = 2 * phase - 1;
    if (phase < step) {
        const float t = phase / step - 1;
        return plain + t * t;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step + 1;
        return plain - t * t;
    }
    return plain;
}

class Oscillator {
public:
    Oscillator(const Layer& layer, uint32_t seed) : layer_(layer), random_(seed) {}

    /// `step` is the frequency as a fraction of the sample rate.
    void tune(float step) {
        // Stays below half the sample rate, and lets `next` wrap the phase with a single
        // subtraction.
        step_ = std::min(step, 0.45f);
        if (layer_.shape == Shape::Noise) {
            band_.tune(step, layer_.resonance);
        }
    }

    float next() {
        phase_ += step_;
        phase_ -= phase_ >= 1 ? 1.0f : 0.0f;
        switch (layer_.shape) {
        case Shape::Sine:
            return std::sin(kTurn * phase_);
        case Shape::Triangle:
            return 1 - std::abs(4 * phase_ - 2);
        case Shape::Square:
            // Two saws half a cycle apart leave a square: at phase 0.25 it is -0.5 - 0.5 = -1, at
            // 0.75 it is 1. Both rounded jumps come with them.
            return saw(phase_, step_) - saw(phase_ + (phase_ < 0.5f ? 0.5f : -0.5f), step_);
        case Shape::Saw:
            return saw(phase_, step_);
        case Shape::Noise:
            break;
        }
        return band_
            .filter(static_cast<float>(random_()) / static_cast<float>(random_.max()) * 2 - 1)
            .band;
    }

private:
    // Held by reference, so the layer must outlive the oscillator.
    const Layer& layer_;
    std::mt19937 random_;
    Resonator band_;
    float phase_ = 0;
    float step_ = 0;
};

float frequencyAt(const Layer& layer, float time) {
    // Glides by equal ratios, as pitch is heard: from 400 to 100 it passes 200 halfway. A `to` of
    // zero means no glide.
    const float glide = layer.to > 0 ? std::pow(layer.to / layer.from, time / layer.seconds) : 1;
    return layer.from * glide * (1 + layer.vibrato * std::sin(kTurn * layer.pulseRate * time));
}

float pulseAt(const Layer& layer, float time) {
    // Squaring narrows the peaks and widens the dips. The level moves between 1 - tremolo and 1,
    // and starts at 1.
    const float beat = 0.5f + 0.5f * std::cos(kTurn * layer.pulseRate * time);
    return 1 - layer.tremolo * (1 - beat * beat);
}

float envelopeAt(const Layer& layer, float time) {
    // Kept from going negative, since the last control step can look past the end and `pow` would
    // then yield no number.
    const float left = std::max(0.0f, layer.seconds - time);
    const float edges = std::min({1.0f, time / layer.attack, left / kReleaseSeconds});
    return edges * std::pow(left / layer.seconds, layer.decay);
}

/// One sounding of the layer. A steady one has no envelope.
Wave renderLayer(const Layer& layer, const Rendition& rendition, uint32_t seed, bool steady) {
    Wave wave{.rate = rendition.rate};
    wave.samples.resize(wave.samplesIn(layer.seconds));
    const auto rate = static_cast<float>(rendition.rate);
    const auto levelAt = [&](float time) {
        return pulseAt(layer, time) * (steady ? 1 : envelopeAt(layer, time));
    };
    Oscillator oscillator(layer, seed);
    Resonator lowPass;
    lowPass.tune(layer.cutoff * rendition.pitch / rate, layer.resonance);
    float level = levelAt(0);
    for (size_t first = 0; first < wave.samples.size(); first += kControlInterval) {
        const float time = static_cast<float>(first + kControlInterval) / rate;
        // The level moves in a straight line to its value at the end of the interval, because
        // jumps every 16 samples would be heard as a buzz. The frequency may jump, as the phase
        // carries on.
        const float slope = (levelAt(time) - level) / kControlInterval;
        oscillator.tune(frequencyAt(layer, time) * rendition.pitch / rate);
        for (size_t i = first; i < std::min(first + kControlInterval, wave.samples.size()); ++i) {
            const float sample = oscillator.next();
            wave.samples[i] = level * (layer.cutoff > 0 ? lowPass.filter(sample).low : sample);
            level += slope;
        }
    }
    // Done last, so that losses in the filter or the envelope do not make the layer quieter than
    // its gain.
    wave.normalize(layer.gain);
    return wave;
}

void addLayer(Wave& sum, const Layer& layer, const Rendition& rendition, std::mt19937& seeds) {
    for (int repeat = 0; repeat < layer.repeats; ++repeat) {
        const float start = layer.start + static_cast<float>(repeat) * layer.interval;
        sum.add(renderLayer(layer, rendition, static_cast<uint32_t>(seeds()), false),
                sum.samplesIn(start));
    }
}

/// The layer for the length of a loop and a little longer, with complementary fades at its ends.
Wave renderSteady(Layer layer, float seconds, const Rendition& rendition, uint32_t seed) {
    const bool noise = layer.shape == Shape::Noise;
    if (!noise) { // A whole number of cycles, or the two ends would cancel each other.
        const float cyclesPerHertz = seconds * rendition.pitch;
        // For 2 seconds at pitch 1, 100.3 Hz would make 200.6 cycles; it becomes 201 cycles, or
        // 100.5 Hz. Pitch is included because the renderer multiplies by it later.
        layer.from = std::max(1.0f, std::round(layer.from * cyclesPerHertz)) / cyclesPerHertz;
    }
    layer.to = 0;
    layer.seconds = seconds + kLoopOverlapSeconds;
    Wave wave = renderLayer(layer, rendition, seed, true);
    const size_t length = wave.samplesIn(seconds);
    const size_t overlap = wave.samples.size() - length;
    for (size_t i = 0; i < overlap; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(overlap);
        // The tail is later added onto the head. Tones meet in phase, so linear shares sum to 1.
        // Noise is unrelated at the two ends and adds by power, so its shares are square roots.
        wave.samples[i] *= noise ? std::sqrt(share) : share;
        wave.samples[length + i] *= noise ? std::sqrt(1 - share) : 1 - share;
    }
    return wave;
}

} // namespace

Wave synthesize(const Patch& patch, const Rendition& rendition) {
    Wave sum{.rate = rendition.rate};
    std::mt19937 seeds(rendition.seed);
    for (const Layer& layer : patch) {
        addLayer(sum, layer, rendition, seeds);
    }
    return sum;
}

Wave synthesizeLoop(const Patch& patch, float seconds, const Rendition& rendition) {
    Wave sum{.rate = rendition.rate};
    std::mt19937 seeds(rendition.seed);
    for (const Layer& layer : patch) {
        // Layers that decay keep their start and repeats, and their tails ring on into the next
        // round. Steady ones fill the whole loop from its start.
        if (layer.decay == 0) {
            sum.add(renderSteady(layer, seconds, rendition, static_cast<uint32_t>(seeds())));
        } else {
            addLayer(sum, layer, rendition, seeds);
        }
    }
    sum.wrapAround(sum.samplesIn(seconds));
    return sum;
}

} // namespace kit
