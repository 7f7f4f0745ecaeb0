/*
 * Checks the nearest-point and crossing functions for lines and segments in space and in the
 * plane. Random pairs are judged by a brute-force search in double precision, which needs no
 * knowledge of which of several equally near pairs a function picks. Fixed cases then pin down
 * what a search cannot show: return values, behaviour at the ends, the choice among parallel
 * overlaps, and what is left in the outputs. The helpers take a start and a direction, and convert
 * for functions that want two end points.
 */
#include "engine/math/math2.h"
#include "engine/math/nearest_points.h"
#include "tests/engine/math/dice.h"
#include "tests/support/near.h"

#include <algorithm>

using test::near;

namespace {

// The direction carries the length, so parameter 0 is the start and 1 the end. A zero direction
// makes the segment a point.
struct Segment {
    _sVector3d start, dir;
    _sVector3d end() const { return start + dir; }
};

/// The distance of a point at `start + along * dir` from a segment, in double precision.
double distanceTo(const Segment& segment, const _sVector3d& start, const _sVector3d& dir,
                  double along) {
    double offset[3], squared = 0, projected = 0;
    for (int i = 0; i < 3; ++i) {
        // Projects the point on the segment's line and clamps the parameter to its ends. For a
        // segment from the origin along (4, 0, 0) and the point (6, 3, 0), 24 / 16 = 1.5 becomes
        // 1, and the distance is the root of 2 * 2 + 3 * 3.
        offset[i] = start[i] + along * dir[i] - segment.start[i];
        squared += double{segment.dir[i]} * segment.dir[i];
        projected += offset[i] * segment.dir[i];
    }
    // A segment of zero length has no direction to project on; taking its start avoids 0 / 0.
    const double t = squared > 0 ? std::clamp(projected / squared, 0.0, 1.0) : 0;
    double gap = 0;
    for (int i = 0; i < 3; ++i) {
        gap += (offset[i] - t * segment.dir[i]) * (offset[i] - t * segment.dir[i]);
    }
    return std::sqrt(gap);
}

double distanceTo(const Segment& segment, const _sVector3d& point) {
    return distanceTo(segment, point, {}, 0);
}

// Samples 2001 points of `a`, both ends included, and takes the exact distance to `b` from each.
// The result is never below the true minimum but for rounding, and for a unit segment it is at
// most half a step, 0.00025, above it.
double searchedDistance(const Segment& a, const Segment& b) {
    constexpr int kSteps = 2000;
    double least = INFINITY;
    for (int step = 0; step <= kSteps; ++step) {
        least = std::min(least, distanceTo(b, a.start, a.dir, static_cast<double>(step) / kSteps));
    }
    return least;
}

// Being on both segments and no farther apart than the search found is sufficient. No lower bound
// is needed, since points on the segments cannot be closer than the minimum, and parallel segments
// may answer with any of their nearest pairs.
void expectNearest(const Segment& a, const Segment& b, const NearestPoints& found) {
    EXPECT_LT(distanceTo(a, found.onA), 1e-4);
    EXPECT_LT(distanceTo(b, found.onB), 1e-4);
    EXPECT_LT(distance(found.onA, found.onB), searchedDistance(a, b) + 1e-3);
}

struct Intersection {
    NearestPoints points;
    _sVector3d middle, gap;
    bool meets = false;
};

Intersection intersect(const Segment& a, const Segment& b, bool infinite, float epsilon) {
    Intersection result;
    // Binding references to the members lets the call below write its loose coordinates straight
    // into the result.
    auto& [onA, onB] = result.points;
    IntersectLineSegments(a.start.x, a.start.y, a.start.z, a.end().x, a.end().y, a.end().z,
                          b.start.x, b.start.y, b.start.z, b.end().x, b.end().y, b.end().z,
                          infinite, epsilon, onA.x, onA.y, onA.z, onB.x, onB.y, onB.z,
                          result.middle.x, result.middle.y, result.middle.z, result.gap.x,
                          result.gap.y, result.gap.z, result.meets);
    return result;
}

} // namespace

TEST(NearestPoints, AreAsCloseAsASearchFinds) {
    Dice dice;
    // A fatal assertion inside the lambda leaves just the lambda, so the loop itself has to look
    // for failures to stop.
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        const Segment a{dice.vector(), dice.direction()};
        const Segment skew{dice.vector(), dice.direction()};
        // Starts at the middle of `a`, so the true distance is zero.
        const Segment touching{a.start + a.dir * 0.5f, skew.dir};
        // The x component is too small to change the length in float, yet it is not zero, so an
        // exact test for an upright direction misses it.
        const Segment uprightButForRounding{skew.start, {1e-8f, 1, 0}};
        // Odd rounds point the same way as `a` and even ones the opposite way. Doubling the start
        // spreads the pairs, so that some overlap and others lie end to end.
        const Segment parallel{skew.start * 2, round % 2 ? a.dir : -a.dir};
        const Segment point{skew.start, {}};

        const auto check = [](const Segment& first, const Segment& second, bool crossing) {
            expectNearest(
                first, second,
                nearestPointsOfSegments(first.start, first.end(), second.start, second.end()));
            NearestPoints found;
            // The return value says whether the lines have a single nearest pair, not whether the
            // segments touch: skew segments give true, parallel ones and points give false.
            ASSERT_EQ(_sMath2::getCrossSegment(&first.start, &first.dir, &second.start, &second.dir,
                                               &found.onA, &found.onB),
                      crossing);
            // After a refusal the output points carry no promise, so they are not looked at.
            if (crossing) {
                expectNearest(first, second, found);
            }
        };
        for (const auto& [b, crossing] : {std::pair{skew, true},
                                          {touching, true},
                                          {uprightButForRounding, true},
                                          {parallel, false},
                                          {point, false}}) {
            check(a, b, crossing);
            // The swapped call puts the special segment in the first place too, where the
            // divisions and clamps fall on the other operand.
            check(b, a, crossing);
        }
    }
}

TEST(NearestPoints, IntersectionReportsTheGapOfSegmentsOrLines) {
    const Segment xAxis{{0, 0, 0}, {4, 0, 0}};
    const Segment shortOfIt{{1, 2, 0}, {0, 1, 0}};
    const Intersection apart = intersect(xAxis, shortOfIt, false, 1e-6f);
    EXPECT_FALSE(apart.meets);
    // The nearest points are (1, 0, 0) and (1, 2, 0), which gives this middle and a gap that runs
    // from the first segment to the second.
    EXPECT_TRUE(near(apart.middle, {1, 1, 0}));
    EXPECT_TRUE(near(apart.gap, {0, 2, 0}));
    // Taken as infinite lines, the same two cross at (1, 0, 0).
    EXPECT_TRUE(intersect(xAxis, shortOfIt, true, 1e-6f).meets);

    const Segment overlapping{{2, 1, 0}, {8, 0, 0}};
    // The two share the stretch from x = 2 to x = 4, and the middle of it is reported.
    EXPECT_TRUE(near(intersect(xAxis, overlapping, false, 1e-6f).points.onA, {3, 0, 0}));

    // Too long for the first test for a point, but a point to the parallel case.
    const Segment speck{{3, 0, 0}, {0.01f, 0, 0}};
    EXPECT_TRUE(near(intersect(speck, overlapping, false, 1e-3f).points.onB, {3, 1, 0}));
}

TEST(NearestPoints, PointToSegmentSaysWhetherTheFootIsInside) {
    const struct {
        _sVector3d point, dir, nearest;
        // The foot counts as inside for 0 < t <= 1: the start itself gives false, the end gives
        // true. A segment of zero length gives false and its start.
        bool inside;
    } cases[] = {{{1, 0, 0}, {0, 2, 0}, {0, 0, 0}, false},
                 {{1, 1, 0}, {0, 2, 0}, {0, 1, 0}, true},
                 {{1, 2, 0}, {0, 2, 0}, {0, 2, 0}, true},
                 {{1, 3, 0}, {0, 2, 0}, {0, 2, 0}, false},
                 {{1, 1, 1}, {0, 0, 0}, {0, 0, 0}, false}};
    for (const auto& [point, dir, nearest, inside] : cases) {
        _sVector3d out;
        EXPECT_EQ(_sMath2::getPointToSegment(point, {}, dir, &out), inside);
        EXPECT_EQ(out, nearest);
        // Here the point is already projected on the y axis, and clamping it has to reach the same
        // nearest point.
        _sMath2::clampLineToSegment({0, point.y, 0}, {}, dir, &out);
        EXPECT_EQ(out, nearest);
    }
}

TEST(NearestPoints, LinesCrossThoughTheirFirstProjectionsAreParallel) {
    // In (x, y) the directions (1, 0.3) and (3, 0.9) are parallel, so the parameters must come
    // from another pair of coordinates. The lines meet at d0 * -3, which is also p1 - d1.
    const _sVector3d p0, d0(1, 0.3f, 0), p1(0, 0, 1), d1(3, 0.9f, 1);
    _sVector3d a, b;
    ASSERT_TRUE(_sMath2::getCrossLine(&p0, &d0, &p1, &d1, &a, &b));
    EXPECT_TRUE(near(a, {-3, -0.9f, 0}));
    EXPECT_TRUE(near(b, a));

    // The projections on (x, y) are parallel but for rounding, and the lines are far from it.
    const _sVector3d e0(0.750559568f, -1.54972076e-06f, 0.000854389393f);
    const _sVector3d q1(-0.0780184865f, 0.72127676f, -0.110209942f);
    const _sVector3d e1(0.424280226f, -8.76034221e-07f, 0.656512558f);
    ASSERT_TRUE(_sMath2::getCrossLine(&p0, &e0, &q1, &e1, &a, &b));
    // The cross product divided by the length of the direction is the distance from the line. This
    // shows that each point lies on its own line.
    EXPECT_LT(cross(a - p0, e0).length() / e0.length(), 1e-4f);
    EXPECT_LT(cross(b - q1, e1).length() / e1.length(), 1e-4f);
}

TEST(NearestPoints, FlatLinesAndSegmentsCross) {
    // The second case crosses at the very ends of both segments, which still counts. The third
    // crosses at three times the length of the first segment, so only the lines meet.
    const struct {
        _sVector2d p0, d0, p1, d1, crossing;
        bool lines, segments;
    } cases[] = {{{0, 0}, {2, 2}, {0, 2}, {2, -2}, {1, 1}, true, true},
                 {{1, 0}, {0, 2}, {0, 2}, {1, 0}, {1, 2}, true, true},
                 {{0, 0}, {1, 1}, {3, 0}, {0, 5}, {3, 3}, true, false},
                 {{0, 0}, {0, 1}, {1, 0}, {0, 2}, {}, false, false},
                 {{0, 0}, {1, 2}, {1, 0}, {2, 4}, {}, false, false}};
    for (const auto& c : cases) {
        _sVector2d out;
        EXPECT_EQ(_sMath2::getCrossLine(&c.p0, &c.d0, &c.p1, &c.d1, &out), c.lines);
        EXPECT_EQ(_sMath2::getCrossSegment(&c.p0, &c.d0, &c.p1, &c.d1, &out), c.segments);
        // Both calls share `out`. The third case must still hold (3, 3) after the segments are
        // refused, and parallel input must leave zero there.
        EXPECT_EQ(out, c.crossing);
    }
}

TEST(NearestPoints, ParallelSegmentsWithAPointForAFindTheNearestPointOfB) {
    const _sVector3d a(3, 0, 0);
    // The first segment spans x = 3, so the foot is used as it is; the second begins at x = 5, so
    // the foot is clamped to its start.
    const struct {
        _sVector3d b1, b2, expected;
    } cases[] = {{{0, 1, 0}, {8, 1, 0}, {3, 1, 0}}, {{5, 1, 0}, {8, 1, 0}, {5, 1, 0}}};
    for (const auto& [b1, b2, expected] : cases) {
        const _sVector3d lb = b2 - b1;
        NearestPoints found, foundSV;
        // The first segment has equal ends and a zero direction, so its own length is of no use as
        // a divisor.
        FindNearestPointOfParallelLineSegments(a.x, a.y, a.z, a.x, a.y, a.z, 0, 0, 0, b1.x, b1.y,
                                               b1.z, b2.x, b2.y, b2.z, lb.x, lb.y, lb.z, false,
                                               1e-3f, found.onA.x, found.onA.y, found.onA.z,
                                               found.onB.x, found.onB.y, found.onB.z);
        FindNearestPointOfParallelLineSegments_SV(a.x, a.y, a.z, a.x, a.y, a.z, 0, 0, 0, b1.x, b1.y,
                                                  b1.z, b2.x, b2.y, b2.z, lb.x, lb.y, lb.z,
                                                  foundSV.onA.x, foundSV.onA.y, foundSV.onA.z,
                                                  foundSV.onB.x, foundSV.onB.y, foundSV.onB.z);
        for (const NearestPoints& points : {found, foundSV}) {
            EXPECT_EQ(points.onA, a);
            EXPECT_EQ(points.onB, expected);
        }
    }
}

TEST(NearestPoints, AdjustingMovesAnOutlyingPointToItsEndAndProjectsTheOtherWithClamping) {
    // The line solution lies before the start of a; from there the nearest point of b is its start.
    const _sVector3d a1(0, 0, 0), la(1, 0, 0), b1(0.5f, 1, 1), lb(0, 0, 2);
    // Values far from both segments show whether the call has written its outputs.
    NearestPoints found{{9, 9, 9}, {9, 9, 9}};
    // Parameter -0.5 moves the first point to a1. Projecting a1 on b gives -2 / 4 = -0.5, which is
    // clamped to 0 and so yields b1.
    AdjustNearestPoints(a1.x, a1.y, a1.z, la.x, la.y, la.z, b1.x, b1.y, b1.z, lb.x, lb.y, lb.z,
                        _sMath::EPSILON, -0.5f, 0.5f, found.onA.x, found.onA.y, found.onA.z,
                        found.onB.x, found.onB.y, found.onB.z);
    EXPECT_EQ(found.onA, a1);
    EXPECT_EQ(found.onB, b1);

    AdjustNearestPoints(a1.x, a1.y, a1.z, la.x, la.y, la.z, b1.x, b1.y, b1.z, lb.x, lb.y, lb.z,
                        _sMath::EPSILON, 0.5f, 0.5f, found.onA.x, found.onA.y, found.onA.z,
                        found.onB.x, found.onB.y, found.onB.z);
    // The point at 0.5 would be (0.5, 0, 0), so this shows that valid parameters do not cause the
    // points to be recomputed.
    EXPECT_EQ(found.onA, a1) << "points within both segments stay";
}
