/*
 * Tests lines and segments against planes, triangles, quads, boxes, spheres and cylinders. Flat
 * shapes go through two stages: the crossing with the plane is found first, then checked against
 * the corners. Round shapes compare the distance between nearest points with the radius. The
 * output pointers can be written even when a test fails at its second stage, so callers should
 * read them only after true.
 */
#include "engine/math/math2.h"
#include "engine/math/nearest_points.h"

#include <optional>

using _sMath::EPSILON;

namespace {

/// How many times its direction a line reaches each way when a segment stands for it.
constexpr float kLineReach = 4000;

/// How many times `dir` it is from `origin` to the plane.
std::optional<float> planeParameter(const _sVector3d& origin, const _sVector3d& dir,
                                    const _sVector3d& planePoint, const _sVector3d& normal) {
    // Both dot products grow with the normal's length, so the quotient does not depend on it,
    // though this parallel test does. From (0, 0, 5) along (0, 0, -2) to the plane z = 0 the
    // result is -5 / -2 = 2.5, a hit for a line but beyond the end of a segment.
    const float approach = dot(normal, dir);
    if (std::abs(approach) < EPSILON) {
        return std::nullopt;
    }
    return dot(planePoint - origin, normal) / approach;
}

// The margin keeps points on an edge, where a turn is zero or nearly so, from being rejected by
// rounding.
bool opposed(const _sVector3d& a, const _sVector3d& b) {
    return dot(a, b) < -EPSILON;
}

/// Whether all edges turn the same way around a point, given the spokes from the corners to it.
template <int Corners>
bool surround(const _sVector3d (&spokes)[Corners]) {
    // The turns are compared with each other and not with a normal, so either winding works, but
    // the corners must go round a convex outline in order. For corners (0, 0), (4, 0), (0, 4), the
    // point (1, 1) gives turns 4, 8 and closing 4, which agree; (3, 3) gives 12, -8 and 12, and is
    // refused at the second edge.
    const _sVector3d closing = cross(spokes[Corners - 1], spokes[0]);
    // On the line of the closing edge that edge has no sense of turn to compare with.
    const bool onClosingLine = closing == _sVector3d::zero;
    _sVector3d turns[Corners - 1];
    for (int edge = 0; edge < Corners - 1; ++edge) {
        turns[edge] = cross(spokes[edge], spokes[edge + 1]);
        if (opposed(turns[edge], closing)) {
            return false;
        }
        // Without a closing turn as reference, each turn is checked against the earlier ones
        // instead.
        for (int earlier = 0; onClosingLine && earlier < edge; ++earlier) {
            if (opposed(turns[edge], turns[earlier])) {
                return false;
            }
        }
    }
    return true;
}

// The normal follows the winding v0, v1, v2, whichever side the segment comes from. A quad's
// fourth corner is not consulted, so it has to lie in the same plane.
bool detectSegmentVsPlaneThrough(const _sVector3d& start, const _sVector3d& dir,
                                 const _sVector3d& v0, const _sVector3d& v1, const _sVector3d& v2,
                                 _sVector3d* hit, _sVector3d* normal) {
    *normal = cross(v1 - v0, v2 - v0);
    // Corners on one line give a zero normal, which counts as parallel here, so the division below
    // never meets a zero length.
    if (!_sMath2::detectSegmentVsPlane(start, dir, v0, *normal, hit)) {
        return false;
    }
    *normal /= normal->length();
    return true;
}

/// A unit vector at right angles to an axis and, where possible, to a segment that meets it.
_sVector3d wayOut(const _sVector3d& axis, const _sVector3d& segment) {
    // A segment parallel to the axis makes the cross product zero; the fallback covers that case.
    return cross(axis, segment).normalized(axis.anyPerpendicular());
}

} // namespace

bool _sMath2::detectLineVsPlane(const _sVector3d& origin, const _sVector3d& dir,
                                const _sVector3d& planePoint, const _sVector3d& normal,
                                _sVector3d* hit) {
    // A line lying within the plane is reported as no hit, just like one parallel to it at a
    // distance.
    const std::optional<float> t = planeParameter(origin, dir, planePoint, normal);
    if (!t) {
        return false;
    }
    *hit = origin + dir * *t;
    return true;
}

bool _sMath2::detectSegmentVsPlane(const _sVector3d& start, const _sVector3d& dir,
                                   const _sVector3d& planePoint, const _sVector3d& normal,
                                   _sVector3d* hit) {
    const std::optional<float> t = planeParameter(start, dir, planePoint, normal);
    // Both ends count as part of the segment, so one that merely touches the plane is a hit.
    if (!t || *t < 0 || *t > 1) {
        return false;
    }
    *hit = start + dir * *t;
    return true;
}

// Does not check that the point is in the triangle's plane; the segment tests here make sure of it
// by passing a plane crossing.
bool _sMath2::detectPointInTriangle(const _sVector3d& point, const _sVector3d& v0,
                                    const _sVector3d& v1, const _sVector3d& v2) {
    return surround<3>({point - v0, point - v1, point - v2});
}

bool _sMath2::detectPointInQuad(const _sVector3d& point, const _sVector3d& v0, const _sVector3d& v1,
                                const _sVector3d& v2, const _sVector3d& v3) {
    return surround<4>({point - v0, point - v1, point - v2, point - v3});
}

bool _sMath2::detectLineVsQuad(const _sVector3d& origin, const _sVector3d& dir,
                               const _sVector3d& v0, const _sVector3d& v1, const _sVector3d& v2,
                               const _sVector3d& v3, const _sVector3d& normal, _sVector3d* hit) {
    return detectLineVsPlane(origin, dir, v0, normal, hit) &&
           detectPointInQuad(*hit, v0, v1, v2, v3);
}

bool _sMath2::detectSegmentVsTriangle(const _sVector3d& start, const _sVector3d& dir,
                                      const _sVector3d& v0, const _sVector3d& v1,
                                      const _sVector3d& v2, const _sVector3d& normal,
                                      _sVector3d* hit) {
    return detectSegmentVsPlane(start, dir, v0, normal, hit) &&
           detectPointInTriangle(*hit, v0, v1, v2);
}

bool _sMath2::detectSegmentVsQuad(const _sVector3d& start, const _sVector3d& dir,
                                  const _sVector3d& v0, const _sVector3d& v1, const _sVector3d& v2,
                                  const _sVector3d& v3, const _sVector3d& normal, _sVector3d* hit) {
    return detectSegmentVsPlane(start, dir, v0, normal, hit) &&
           detectPointInQuad(*hit, v0, v1, v2, v3);
}

bool _sMath2::detectSegmentVsTriangle(const _sVector3d& start, const _sVector3d& dir,
                                      const _sVector3d& v0, const _sVector3d& v1,
                                      const _sVector3d& v2, _sVector3d* hit, _sVector3d* normal) {
    return detectSegmentVsPlaneThrough(start, dir, v0, v1, v2, hit, normal) &&
           detectPointInTriangle(*hit, v0, v1, v2);
}

bool _sMath2::detectSegmentVsQuad(const _sVector3d& start, const _sVector3d& dir,
                                  const _sVector3d& v0, const _sVector3d& v1, const _sVector3d& v2,
                                  const _sVector3d& v3, _sVector3d* hit, _sVector3d* normal) {
    return detectSegmentVsPlaneThrough(start, dir, v0, v1, v2, hit, normal) &&
           detectPointInQuad(*hit, v0, v1, v2, v3);
}

// `normals` must be in the same face order as the vertex table. The search stops at the first face
// hit in that order, so `hit` may be either the entry or the exit point, not necessarily the one
// nearer to `origin`.
bool _sMath2::detectLineVsBox(const _sVector3d& origin, const _sVector3d& dir,
                              const _sVector3d* corners, const _sVector3d* normals,
                              _sVector3d* hit) {
    for (int face = 0; face < _sPhysics::kBoxFaces; ++face) {
        const auto& [a, b, c, d] = _sPhysics::ulPlane2VertexList_Box[face];
        if (detectLineVsQuad(origin, dir, corners[a], corners[b], corners[c], corners[d],
                             normals[face], hit)) {
            return true;
        }
    }
    return false;
}

// `nearest` is the point of the line closest to the centre, not where the line enters the sphere,
// and it is set on a miss too. Touching counts as a hit.
bool _sMath2::detectLineVsSphere(const _sVector3d& origin, const _sVector3d& unitDir,
                                 const _sVector3d& centre, float radiusSquared,
                                 _sVector3d* nearest) {
    getPointToLine(centre, origin, unitDir, nearest);
    return distanceSquared(*nearest, centre) <= radiusSquared;
}

bool _sMath2::detectLineVsCylinder(const _sVector3d& origin, const _sVector3d& dir,
                                   const _sVector3d& axisStart, const _sVector3d& axisEnd,
                                   float radius, _sVector3d* hit) {
    // The reach is measured in multiples of `dir`, so a unit direction covers 4000 units each way
    // and a shorter one proportionally less.
    const auto [onLine, onAxis] = nearestPointsOfSegments(
        origin - dir * kLineReach, origin + dir * kLineReach, axisStart, axisEnd);
    // Distance is taken to the axis segment, ends included, so the shape has rounded ends.
    // Touching does not count. The reported hit is midway between the axis and the line, inside
    // the shape and not on its surface.
    if (distanceSquared(onLine, onAxis) >= radius * radius) {
        return false;
    }
    *hit = _sMath::lerp(onAxis, onLine, 0.5f);
    return true;
}

// The normal points from the segment towards the axis, and the contact lies halfway through the
// overlap. With radius 5 and the segment passing 3 from the axis, depth is 2 and the contact is 4
// from the axis, between the segment at 3 and the surface at 5.
bool _sMath2::detectSegmentVsCylinder(const _sVector3d& start, const _sVector3d& end,
                                      const _sVector3d& axisStart, const _sVector3d& axisEnd,
                                      float radius, _sVector3d* contact, _sVector3d* normal,
                                      float* depth) {
    const auto [onAxis, onSegment] = nearestPointsOfSegments(axisStart, axisEnd, start, end);
    const _sVector3d toAxis = onAxis - onSegment;
    if (toAxis.lengthSquared() >= radius * radius) {
        return false;
    }
    // When the segment meets the axis the gap is 0 and gives no direction to divide out, so wayOut
    // supplies one and the depth is the full radius.
    const float gap = toAxis.length();
    *depth = radius - gap;
    *normal = gap > 0 ? toAxis / gap : wayOut(axisEnd - axisStart, end - start);
    *contact = onAxis + *normal * (*depth / 2 - radius);
    return true;
}
