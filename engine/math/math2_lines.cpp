/*
 * Finds nearest points and crossings of lines and segments in 2D and 3D. A line or segment is
 * given as a point and a direction, and for a segment the direction also carries the length, so
 * its end is start plus direction. The segment crossings first solve for the unbounded lines; in
 * 2D the result is then tested against both segments, while in 3D it is pulled onto them. Results
 * go out through pointers, and the returned flag has its own meaning in each method.
 */
#include "engine/math/math2.h"

#include <optional>

using _sMath::EPSILON;

namespace {

/// A projection that keeps less than this share of the angle between two lines shows mostly
/// rounding error.
constexpr float kLeastProjectedShare = 1e-3f;

// Compares a single coordinate, so the point must already be on the line. Upright segments use y;
// a zero `dir` gives an infinite or NaN quotient, which fails the range test.
bool liesOnSegment(const _sVector2d& point, const _sVector2d& start, const _sVector2d& dir) {
    const float t = dir.x != 0 ? (point.x - start.x) / dir.x : (point.y - start.y) / dir.y;
    return t >= 0 && t <= 1;
}

// Divides by `dir.x`, so callers must have ruled out an upright line.
_sVector2d pointAtX(const _sVector2d& origin, const _sVector2d& dir, float x) {
    return {x, origin.y + (x - origin.x) * dir.y / dir.x};
}

/// The coordinates in plane 0 (x, y), 1 (y, z) or 2 (z, x).
_sVector2d inPlane(const _sVector3d& v, int plane) {
    return {v[plane], v[(plane + 1) % 3]};
}

/// For two lines in one plane, the second `offset` away from the first: how many times `d0` it is
/// to their crossing, as seen in the first coordinate plane that shows it well.
std::optional<float> crossingParameter(const _sVector3d& d0, const _sVector3d& offset,
                                       const _sVector3d& d1) {
    // The areas measured in the three planes are the components of cross(d0, d1), so this bound
    // scales with the lengths of both directions.
    const float leastArea = cross(d0, d1).length() * kLeastProjectedShare;
    std::optional<float> lastResort;
    for (int plane = 0; plane < 3; ++plane) {
        const _sVector2d flat0 = inPlane(d0, plane);
        const _sVector2d flat1 = inPlane(d1, plane);
        const float area = cross(flat0, flat1);
        if (flat0.lengthSquared() <= EPSILON || flat1.lengthSquared() <= EPSILON || area == 0) {
            continue;
        }
        // Not by slopes, which lose every digit for a line that is upright but for rounding.
        const float t = cross(inPlane(offset, plane), flat1) / area;
        // With d0 (1, 0, 0), d1 (0, 1, 0) and offset (2, 3, 0), plane 0 has area 1 and gives t = 2
        // at once.
        if (std::abs(area) >= leastArea) {
            return t;
        }
        lastResort = lastResort.value_or(t);
    }
    return lastResort;
}

} // namespace

// True means that the foot of the perpendicular lies past the start and no further than the end; a
// foot exactly at the start returns false. A zero `dir` also ends at the start with false. `point`
// is last read before `*out` is written, so both may be the same object, which the 3D
// getCrossSegment relies on.
bool _sMath2::getPointToSegment(const _sVector3d& point, const _sVector3d& start,
                                const _sVector3d& dir, _sVector3d* out) {
    const float length = dir.length();
    const _sVector3d unitDir = length > 0 ? dir / length : _sVector3d::zero;
    const float along = dot(point - start, unitDir);
    if (along <= 0) {
        *out = start;
        return false;
    }
    if (along > length) {
        *out = start + dir;
        return false;
    }
    *out = start + unitDir * along;
    return true;
}

void _sMath2::getPointToLine(const _sVector3d& point, const _sVector3d& origin,
                             const _sVector3d& unitDir, _sVector3d* out) {
    *out = origin + unitDir * dot(point - origin, unitDir);
}

// Expects `point` to be on the line already, since it compares one axis with a nonzero direction
// and returns the point unchanged when it is within range.
void _sMath2::clampLineToSegment(const _sVector3d& point, const _sVector3d& start,
                                 const _sVector3d& dir, _sVector3d* out) {
    const int axis = dir.x != 0 ? 0 : (dir.y != 0 ? 1 : 2);
    const float t = dir[axis] != 0 ? (point[axis] - start[axis]) / dir[axis] : 0;
    if (t <= 0) {
        *out = start;
    } else {
        *out = t > 1 ? start + dir : point;
    }
}

void _sMath2::getCircleToPlanePosition(const _sVector3d& centre, const _sVector3d& normal,
                                       float radius, const _sVector3d& dir, _sVector3d* out) {
    // For a unit normal this double product is `dir` flattened into the plane and reversed. Normal
    // (0, 0, 1), `dir` (3, 0, 4) and radius 2 give (-3, 0, 0), hence centre + (-2, 0, 0).
    const _sVector3d away = cross(normal, cross(normal, dir));
    *out = away.lengthSquared() <= EPSILON ? centre : centre + away * (radius / away.length());
}

bool _sMath2::getCrossLine(const _sVector2d* p0, const _sVector2d* d0, const _sVector2d* p1,
                           const _sVector2d* d1, _sVector2d* out) {
    if (d0->x == 0 && d1->x == 0) {
        return false;
    }
    // An upright line has no slope, but its x is known, so the other line is evaluated there.
    if (d0->x == 0 || d1->x == 0) {
        *out = d0->x == 0 ? pointAtX(*p1, *d1, p0->x) : pointAtX(*p0, *d0, p1->x);
        return true;
    }
    const float slope0 = d0->y / d0->x;
    const float slope1 = d1->y / d1->x;
    if (slope0 == slope1) {
        return false;
    }
    // Equates the two line equations. Lines from (0, 0) along (1, 1) and from (0, 2) along (1, -1)
    // have slopes 1 and -1, so x = 2 / 2 = 1 and y = 1.
    const float x = (p1->y - p0->y + p0->x * slope0 - p1->x * slope1) / (slope0 - slope1);
    *out = {x, p0->y + (x - p0->x) * slope0};
    return true;
}

bool _sMath2::getCrossSegment(const _sVector2d* p0, const _sVector2d* d0, const _sVector2d* p1,
                              const _sVector2d* d1, _sVector2d* out) {
    return getCrossLine(p0, d0, p1, d1, out) && liesOnSegment(*out, *p0, *d0) &&
           liesOnSegment(*out, *p1, *d1);
}

bool _sMath2::getCrossLine(const _sVector3d* p0, const _sVector3d* d0, const _sVector3d* p1,
                           const _sVector3d* d1, _sVector3d* out0, _sVector3d* out1) {
    const _sVector3d normal = cross(*d0, *d1);
    if (normal.length() <= EPSILON) {
        return false;
    }
    const _sVector3d between = *p1 - *p0;
    const _sVector3d gap = normal * (dot(between, normal) / normal.lengthSquared());
    const std::optional<float> t = crossingParameter(*d0, between - gap, *d1);
    if (!t) {
        return false;
    }
    *out0 = *p0 + *d0 * *t;
    *out1 = *out0 + gap;
    return true;
}

// False means parallel lines only; segments that pass each other still return true, with the
// points clamped to them.
bool _sMath2::getCrossSegment(const _sVector3d* p0, const _sVector3d* d0, const _sVector3d* p1,
                              const _sVector3d* d1, _sVector3d* out0, _sVector3d* out1) {
    if (!getCrossLine(p0, d0, p1, d1, out0, out1)) {
        return false;
    }
    // Clamped by projection: a single component of the direction may be mere rounding error.
    getPointToSegment(*out1, *p1, *d1, out1);
    // Each projection starts from the point that the previous one produced, so the order matters:
    // clamping on one segment can move the nearest point on the other.
    getPointToSegment(*out1, *p0, *d0, out0);
    getPointToSegment(*out0, *p1, *d1, out1);
    return true;
}
