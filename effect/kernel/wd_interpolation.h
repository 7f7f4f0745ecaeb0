#pragma once

#include "effect/kernel/wd_vector.h"

/// Cubic and quadratic Bezier curves over t in [0, 1].
float WdInterpolationBezier4(const float p[4], float t);
float WdInterpolationBezier3(const float p[3], float t);
/// p holds the start value, the end value, the start tangent and the end tangent.
float WdInterpolationHermite(const float p[4], float t);
/// The parabola through p[0], p[1] and p[2] at t = 0, 1 and 2.
float WdInterpolationNeville3(const float p[3], float t);

/// Walks a quadratic Bezier curve in equal steps of its parameter, by forward differences.
template <class Value>
class WdSteppedBezier {
public:
    WdSteppedBezier() = default;
    WdSteppedBezier(const Value p[3], float start, float step) { Create(p, start, step); }

    void Create(const Value p[3], float start, float step) {
        const auto weigh = [p](float a, float b, float c) {
            return p[0] * a + p[1] * b + p[2] * c;
        };
        const float tt = start * start;
        const float th = start * step;
        const float hh = step * step;
        value_ = weigh(tt - 2 * start + 1, -2 * tt + 2 * start, tt);
        first_ = weigh((2 * th + hh) - 2 * step, -4 * th - 2 * hh + 2 * step, 2 * th + hh);
        second_ = weigh(2 * hh, -4 * hh, 2 * hh);
    }

    /// The value at the current parameter, which then moves on by one step.
    Value Next() {
        const Value result = value_;
        value_ += first_;
        first_ += second_;
        return result;
    }

private:
    Value value_{};
    Value first_{};
    Value second_{};
};

using WdInterpolationBezierAD3 = WdSteppedBezier<float>;
using WdInterpolationBezierAD3Point = WdSteppedBezier<KfVector>;
