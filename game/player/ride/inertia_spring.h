#pragma once

/// The damped spring by which a walker who slows down lurches ahead along the course and nods:
/// the loss of advance from one frame to the next pushes it, and it never swings back behind.
class InertiaSpring {
public:
    /// Degrees of pitch for each course frame of lurch.
    static constexpr float kNodDegreesPerFrame = 20;

    /// One frame; `braking` is by how many course frames a frame the advance has fallen since the
    /// frame before, negative when it grew.
    void step(float braking);

    /// Course frames ahead of the ride; never negative.
    float value() const { return inertia_; }

    float nodDegrees() const { return inertia_ * kNodDegreesPerFrame; }

    void reset() { inertia_ = velocity_ = 0; }

private:
    float inertia_ = 0;
    float velocity_ = 0;
};
