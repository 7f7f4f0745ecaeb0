/*
 * Finds where two segments, or the lines through them, come closest, by solving for a parameter
 * along each, with 0 at the start and 1 at the end. `findNearest` leads the search: it deals first
 * with segments too short to have a direction, then with parallel ones, then solves the general
 * case, and for finite segments hands parameters outside [0, 1] to `moveIntoRange`. The public
 * functions on loose floats pack their arguments into `Segment` values, run the search or one of
 * its steps, and unpack the result through `store`. Nothing is kept between calls.
 */
#include "engine/math/nearest_points.h"

using _sMath::clamp01;

namespace {

// Squared because `isPoint` compares it with a squared length: segments shorter than about 1.19e-7
// count as points.
constexpr float kPointThreshold = _sMath::EPSILON * _sMath::EPSILON;

// `end` must equal `start + dir`. `between` and `along` each derive one from the other, while
// brace initialization takes both as given.
struct Segment {
    _sVector3d start, end, dir;

    static Segment between(const _sVector3d& start, const _sVector3d& end) {
        return {start, end, end - start};
    }
    static Segment along(const _sVector3d& start, const _sVector3d& dir) {
        return {start, start + dir, dir};
    }

    // The comparison is strict, so a threshold of 0 counts no segment as a point, not even one of
    // zero length.
    bool isPoint(float threshold) const { return threshold > dir.lengthSquared(); }
    _sVector3d at(float t) const { return start + dir * t; }

    // Projects the point onto the line. A zero `dir` would give 0 / 0, which is NaN, so callers
    // test `isPoint` first. From (0, 0, 0) along (4, 0, 0), the point (6, 1, 0) gives 24 / 16 =
    // 1.5, limited to 1 on a finite segment.
    float parameterOf(const _sVector3d& point, bool infinite) const {
        const float t = dot(point - start, dir) / dir.lengthSquared();
        return infinite ? t : clamp01(t);
    }

    _sVector3d nearestTo(const _sVector3d& point, bool infinite, float threshold) const {
        return isPoint(threshold) ? start : at(parameterOf(point, infinite));
    }
};

// Both ends count as inside, and so does NaN, since its comparisons are false.
bool isOutside(float parameter) {
    return parameter < 0 || parameter > 1;
}

// Parallel segments may have many nearest pairs, so this picks one by placing both ends of b on
// a's parameter scale. It does not check that the directions agree.
NearestPoints nearestOfParallel(const Segment& a, const Segment& b, bool infinite,
                                float threshold) {
    if (infinite) {
        return {a.nearestTo(b.start, true, threshold), b.start};
    }
    // `parameterOf` divides by a's squared length, so this must come before s0 and s1.
    if (a.isPoint(threshold)) {
        return {a.start, b.nearestTo(a.start, false, threshold)};
    }
    const float s0 = a.parameterOf(b.start, true);
    const float s1 = a.parameterOf(b.end, true);
    // All of b lies before a's start, and the larger parameter is the nearer: s0 = -3 and s1 = -1
    // pick b's end.
    if (s0 < 0 && s1 < 0) {
        return {a.start, s0 < s1 ? b.end : b.start};
    }
    if (s0 > 1 && s1 > 1) {
        return {a.end, s0 < s1 ? b.start : b.end};
    }
    // Limiting both parameters leaves the overlap. With a from x = 0 to 4 and b from x = 2 to 10,
    // s0 is 0.5 and s1 drops from 2.5 to 1, so the middle is at 0.75, which is x = 3. It already
    // lies opposite b, so projecting it onto b needs no limit.
    const _sVector3d middle = a.at((clamp01(s0) + clamp01(s1)) / 2);
    return {middle, b.nearestTo(middle, true, threshold)};
}

/// For line parameters of which at least one lies outside its segment.
NearestPoints moveIntoRange(const Segment& a, const Segment& b, float threshold, float s, float t) {
    if (!isOutside(s)) {
        const _sVector3d onB = b.at(clamp01(t));
        return {a.nearestTo(onB, false, threshold), onB};
    }
    _sVector3d onA = a.at(clamp01(s));
    // Moving a's point to its end changes which point of b is nearest, so t is worked out again
    // from there. If it is still outside, b's end is fixed instead and a's point follows it.
    if (isOutside(t)) {
        if (!b.isPoint(threshold)) {
            t = b.parameterOf(onA, true);
        }
        if (isOutside(t)) {
            onA = a.nearestTo(b.at(clamp01(t)), false, threshold);
        }
    }
    return {onA, b.nearestTo(onA, false, threshold)};
}

/// `threshold` is for the cases of a point and of parallel segments.
NearestPoints findNearest(const Segment& a, const Segment& b, bool infinite, float epsilon,
                          float threshold) {
    // Epsilon is squared to act as a length here. Both point tests come before the solution below,
    // which divides by `squaredA` and the determinant.
    if (a.isPoint(epsilon * epsilon)) {
        return {a.start, b.nearestTo(a.start, infinite, threshold)};
    }
    if (b.isPoint(epsilon * epsilon)) {
        return {a.nearestTo(b.start, infinite, threshold), b.start};
    }
    const float squaredA = a.dir.lengthSquared();
    // The minus sign makes the conditions for the nearest pair symmetric: squaredA * s + coupling
    // * t = alongA, and coupling * s + (b's squared length) * t = -dot(b.dir, offset).
    const float coupling = -dot(a.dir, b.dir);
    const float determinant = squaredA * b.dir.lengthSquared() - coupling * coupling;
    if (std::abs(determinant) < epsilon) {
        return nearestOfParallel(a, b, infinite, threshold);
    }
    const _sVector3d offset = b.start - a.start;
    const float alongA = dot(a.dir, offset);
    // For a from (0, 0, 0) to (4, 0, 0) and b from (1, -1, 2) to (1, 3, 2), the determinant is
    // 256, t = 4 * 16 / 256 = 0.25 and s = 4 / 16 = 0.25, giving (1, 0, 0) and (1, 0, 2).
    const float t = (-dot(b.dir, offset) * squaredA - alongA * coupling) / determinant;
    const float s = (alongA - coupling * t) / squaredA;
    if (!infinite && (isOutside(s) || isOutside(t))) {
        return moveIntoRange(a, b, epsilon, s, t);
    }
    return {a.at(s), b.at(t)};
}

void store(const _sVector3d& v, float& x, float& y, float& z) {
    x = v.x;
    y = v.y;
    z = v.z;
}

void store(const NearestPoints& points, float& ax, float& ay, float& az, float& bx, float& by,
           float& bz) {
    store(points.onA, ax, ay, az);
    store(points.onB, bx, by, bz);
}

} // namespace

NearestPoints nearestPointsOfSegments(const _sVector3d& a1, const _sVector3d& a2,
                                      const _sVector3d& b1, const _sVector3d& b2) {
    return findNearest(Segment::between(a1, a2), Segment::between(b1, b2), false, _sMath::EPSILON,
                       kPointThreshold);
}

void FindNearestPointOnLineSegment(float a1x, float a1y, float a1z, float lx, float ly, float lz,
                                   float bx, float by, float bz, bool infinite, float threshold,
                                   float& outx, float& outy, float& outz, float& t) {
    const Segment segment = Segment::along({a1x, a1y, a1z}, {lx, ly, lz});
    if (segment.isPoint(threshold)) {
        store(segment.start, outx, outy, outz);
        return;
    }
    t = segment.parameterOf({bx, by, bz}, infinite);
    store(segment.at(t), outx, outy, outz);
}

void FindNearestPointOnLineSegment_SV(float a1x, float a1y, float a1z, float lx, float ly, float lz,
                                      float bx, float by, float bz, float& outx, float& outy,
                                      float& outz) {
    const Segment segment = Segment::along({a1x, a1y, a1z}, {lx, ly, lz});
    store(segment.nearestTo({bx, by, bz}, false, kPointThreshold), outx, outy, outz);
}

void FindNearestPointOfParallelLineSegments(float a1x, float a1y, float a1z, float a2x, float a2y,
                                            float a2z, float lax, float lay, float laz, float b1x,
                                            float b1y, float b1z, float b2x, float b2y, float b2z,
                                            float lbx, float lby, float lbz, bool infinite,
                                            float threshold, float& ax, float& ay, float& az,
                                            float& bx, float& by, float& bz) {
    // The directions place points and the ends are returned as they are, so the two must agree.
    const Segment a{{a1x, a1y, a1z}, {a2x, a2y, a2z}, {lax, lay, laz}};
    const Segment b{{b1x, b1y, b1z}, {b2x, b2y, b2z}, {lbx, lby, lbz}};
    store(nearestOfParallel(a, b, infinite, threshold), ax, ay, az, bx, by, bz);
}

void FindNearestPointOfParallelLineSegments_SV(float a1x, float a1y, float a1z, float a2x,
                                               float a2y, float a2z, float lax, float lay,
                                               float laz, float b1x, float b1y, float b1z,
                                               float b2x, float b2y, float b2z, float lbx,
                                               float lby, float lbz, float& ax, float& ay,
                                               float& az, float& bx, float& by, float& bz) {
    const Segment a{{a1x, a1y, a1z}, {a2x, a2y, a2z}, {lax, lay, laz}};
    const Segment b{{b1x, b1y, b1z}, {b2x, b2y, b2z}, {lbx, lby, lbz}};
    store(nearestOfParallel(a, b, false, kPointThreshold), ax, ay, az, bx, by, bz);
}

void AdjustNearestPoints(float a1x, float a1y, float a1z, float lax, float lay, float laz,
                         float b1x, float b1y, float b1z, float lbx, float lby, float lbz,
                         float threshold, float s, float t, float& ax, float& ay, float& az,
                         float& bx, float& by, float& bz) {
    if (isOutside(s) || isOutside(t)) {
        const Segment a = Segment::along({a1x, a1y, a1z}, {lax, lay, laz});
        const Segment b = Segment::along({b1x, b1y, b1z}, {lbx, lby, lbz});
        store(moveIntoRange(a, b, threshold, s, t), ax, ay, az, bx, by, bz);
    }
}

void IntersectLineSegments(float a1x, float a1y, float a1z, float a2x, float a2y, float a2z,
                           float b1x, float b1y, float b1z, float b2x, float b2y, float b2z,
                           bool infinite, float epsilon, float& ax, float& ay, float& az, float& bx,
                           float& by, float& bz, float& middlex, float& middley, float& middlez,
                           float& gapx, float& gapy, float& gapz, bool& trueIntersection) {
    const Segment a = Segment::between({a1x, a1y, a1z}, {a2x, a2y, a2z});
    const Segment b = Segment::between({b1x, b1y, b1z}, {b2x, b2y, b2z});
    // Epsilon must be positive: at 0, exactly parallel segments would reach the division by a zero
    // determinant.
    const NearestPoints nearest = findNearest(a, b, infinite, epsilon, epsilon);
    store(nearest, ax, ay, az, bx, by, bz);
    store((nearest.onA + nearest.onB) / 2, middlex, middley, middlez);
    store(nearest.onB - nearest.onA, gapx, gapy, gapz);
    // Reads the gap just stored, and sums its components instead of taking its length: a gap of
    // (0.06, 0.06, 0) fails an epsilon of 0.1, though it is only about 0.085 long.
    trueIntersection = std::abs(gapx) + std::abs(gapy) + std::abs(gapz) < epsilon;
}

void IntersectLineSegments_SV(float a1x, float a1y, float a1z, float a2x, float a2y, float a2z,
                              float b1x, float b1y, float b1z, float b2x, float b2y, float b2z,
                              float& ax, float& ay, float& az, float& bx, float& by, float& bz) {
    const NearestPoints nearest =
        nearestPointsOfSegments({a1x, a1y, a1z}, {a2x, a2y, a2z}, {b1x, b1y, b1z}, {b2x, b2y, b2z});
    store(nearest, ax, ay, az, bx, by, bz);
}
