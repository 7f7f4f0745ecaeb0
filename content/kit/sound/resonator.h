#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit {

/// A state-variable filter, which stays stable while its frequency moves.
class Resonator {
public:
    struct Output {
        float low;
        float band; ///< At level 1 in the centre of the band.
    };

    /// `frequency` is a fraction of the sample rate; a higher `resonance` narrows the band.
    void tune(float frequency, float resonance) {
        gain_ = std::tan(std::numbers::pi_v<float> * std::min(frequency, 0.45f));
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }

    Output filter(float input) {
        const float band = scale_ * (bandState_ + gain_ * (input - lowState_));
        const float low = lowState_ + gain_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        return {low, band * damping_};
    }

private:
    float gain_ = 0;
    float damping_ = 1;
    float scale_ = 1;
    float bandState_ = 0;
    float lowState_ = 0;
};

} // namespace kit
