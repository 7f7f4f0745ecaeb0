#pragma once

/// The ride's speed along its course, in course frames per game frame, with its ramp.
class CourseSpeed {
public:
    /// Stage events give speeds in units of which this many advance one course frame per frame.
    static constexpr float kUnitsPerFrame = 216;

    float value() const { return speed_; }

    /// Starts a linear ramp to `units`.
    void rampTo(float units, float frames);

    /// Drops to 0. The ramp stays, so the next `advance` takes up speed again.
    void halt() { speed_ = 0; }

    /// One frame of the ramp.
    void advance();

private:
    float speed_ = 0;
    float target_ = 0;
    float step_ = 0;
};
