/*
 * Evaluates each curve directly at t, without clamping it.
 */
#include "effect/kernel/wd_interpolation.h"

float WdInterpolationBezier4(const float p[4], float t) {
    const float s = 1 - t;
    return p[0] * s * s * s + 3 * p[1] * t * s * s + 3 * p[2] * t * t * s + p[3] * t * t * t;
}

float WdInterpolationBezier3(const float p[3], float t) {
    const float s = 1 - t;
    return p[0] * s * s + 2 * t * p[1] * s + p[2] * t * t;
}

float WdInterpolationHermite(const float p[4], float t) {
    const float ss = _sMath::square(1 - t);
    const float tt = t * t;
    return ss * (2 * t + 1) * p[0] + tt * (3 - 2 * t) * p[1] + ss * t * p[2] + (t - 1) * tt * p[3];
}

// Extends the line through each neighbouring pair to t, then blends the two. For p = 0, 1, 4 and t
// = 1.5, upper is 2.5, lower is 1.5 and the result is 2.25.
float WdInterpolationNeville3(const float p[3], float t) {
    const float upper = (p[2] - p[1]) * (t - 2) + p[2];
    const float lower = (p[1] - p[0]) * (t - 1) + p[1];
    return (upper - lower) * (t - 2) * 0.5f + upper;
}
