/*
 * Samples a smooth curve through the given points and answers by distance travelled. The
 * constructor fills two lists in step, the sampled positions and the length reached at each. `at`
 * interpolates between them, and `direction`, `frame` and `beside` build on it.
 */
#include "content/kit/model/path.h"

#include <algorithm>

namespace kit {
namespace {

constexpr int kSamplesPerSpan = 24;

/// Tangents are no longer than the span, so that unevenly spaced points make no loops.
Vec3 onSpan(const Vec3& before, const Vec3& from, const Vec3& to, const Vec3& after, float t) {
    const Vec3 chord = to - from;
    // Halves the angle between this span and its neighbour. At the end of an open path the
    // neighbour has no length and adds nothing.
    const auto tangent = [&](const Vec3& neighbour) {
        return (chord.normalized(Vec3::zero) + neighbour.normalized(Vec3::zero))
                   .normalized(Vec3::zero) *
               chord.length();
    };
    const float rest = 1 - t;
    return from + chord * ease(t) + tangent(from - before) * (t * rest * rest) -
           tangent(after - to) * (t * t * rest);
}

} // namespace

Path::Path(const std::vector<Vec3>& points, bool closed) : closed_(closed) {
    require(points.size() >= 2, "a path", "needs two points");
    const int count = int(points.size());
    // For index -1, a closed path gives the last point and an open one the first.
    const auto point = [&](int i) {
        return points[size_t(closed ? (i + count) % count : std::clamp(i, 0, count - 1))];
    };
    samples_ = {points[0]};
    distances_ = {0};
    for (int span = 0; span < (closed ? count : count - 1); ++span) {
        for (int step = 1; step <= kSamplesPerSpan; ++step) {
            const Vec3 next = onSpan(point(span - 1), point(span), point(span + 1), point(span + 2),
                                     share(step, kSamplesPerSpan));
            // Samples that add no length, as between repeated points, are dropped. The distances
            // therefore rise strictly, and `at` never divides by zero.
            if (const float reached = length() + distance(samples_.back(), next);
                reached > length()) {
                distances_.push_back(reached);
                samples_.push_back(next);
            }
        }
    }
    require(samples_.size() >= 2, "a path", "has no length");
}

Vec3 Path::at(float distance) const {
    if (closed_) {
        // Also brings negative distances into range: on a length of 10, -3 becomes 7.
        distance -= length() * std::floor(distance / length());
    }
    // Leaving out the first and last entries keeps a stretch on both sides of `end`. With
    // distances 0, 4 and 10, a distance of 12 uses the last stretch at (12 - 4) / 6 = 1.33, beyond
    // its end.
    const auto end = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
    const size_t i = size_t(end - distances_.begin());
    return _sMath::lerp(samples_[i - 1], samples_[i], (distance - end[-1]) / (end[0] - end[-1]));
}

Vec3 Path::direction(float distance) const {
    // About one sample's spacing, looked at both ways, which evens out the bends between samples.
    const float reach = length() / float(samples_.size());
    return ((at(distance + reach) - at(distance - reach)) / reach).normalized(Vec3::unitPZ);
}

Matrix Path::frame(float distance) const {
    return Matrix::facing(direction(distance)).withTranslation(at(distance));
}

Vec3 Path::beside(float distance, float left, float up) const {
    // `left` follows the frame's level x axis, but `up` is the world's, even on a slope.
    return frame(distance).transformPoint({left, 0, 0}) + Vec3(0, up, 0);
}

float Path::nearest(const Vec3& point) const {
    float leastGap = std::numeric_limits<float>::max();
    float best = 0;
    for (size_t i = 1; i < samples_.size(); ++i) {
        const Vec3 step = (samples_[i] - samples_[i - 1]).horizontal();
        const Vec3 toPoint = (point - samples_[i - 1]).horizontal();
        // A vertical stretch has no horizontal length; the lower limit keeps the division valid
        // and `t` becomes 0. On a tie the earlier stretch wins.
        const float t =
            _sMath::clamp01(dot(toPoint, step) / std::max(step.lengthSquared(), _sMath::EPSILON));
        if (const float gap = distanceSquared(toPoint, step * t); gap < leastGap) {
            leastGap = gap;
            best = _sMath::lerp(distances_[i - 1], distances_[i], t);
        }
    }
    return best;
}

} // namespace kit
