#pragma once

#include "engine/math/vector3.h"

#include <array>

/// Four sprung feet, front pair first, from which a ride takes its height and its tilt.
class GroundProbes {
public:
    static constexpr int kCount = 4;
    using Points = std::array<_sVector3d, kCount>;

    /// Queries start this far above a probe.
    static constexpr float kReach = 20;

    struct Spring {
        float stiffness;
        float damping;
    };

    /// Steps one foot's spring, after the ground has lifted that foot by `lift`. Answers how far
    /// the foot still lags above (positive) or below where it now stands.
    float filter(int probe, float lift, const Spring& spring);

private:
    std::array<float, kCount> heights_{};
    std::array<float, kCount> velocities_{};
};
