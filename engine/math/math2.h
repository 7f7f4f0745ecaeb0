#pragma once

#include "engine/math/vector.h"

namespace _sPhysics {

inline constexpr int kBoxFaces = 6;

/// The corners of each face of a box, in order around it. Corner 0 is the least on all three axes
/// and 7 the greatest; 1, 2 and 3 are greatest on one axis; 4, 5 and 6 on xy, xz and yz.
/// The faces are +x, -x, +y, -y, +z, -z.
inline constexpr uint32_t ulPlane2VertexList_Box[kBoxFaces][4] = {
    {7, 4, 1, 5}, {6, 3, 0, 2}, {7, 6, 2, 4}, {5, 1, 0, 3}, {7, 5, 3, 6}, {4, 2, 0, 1}};

} // namespace _sPhysics

/// Distance and intersection tests.
///
/// A segment is a start and the step `dir` to its end, unless both ends are named; a line is any of
/// its points and a direction. The tolerance, `_sMath::EPSILON`, is absolute, so the tests suit
/// lengths of about 1 and more: a tiny triangle accepts points that lie outside it.
class _sMath2 {
public:
    /// Writes the point of the segment nearest to `point`.
    /// @return Whether that is the foot of the perpendicular, and not the start.
    static bool getPointToSegment(const _sVector3d& point, const _sVector3d& start,
                                  const _sVector3d& dir, _sVector3d* out);

    /// Writes the foot of the perpendicular from `point` to the line.
    static void getPointToLine(const _sVector3d& point, const _sVector3d& origin,
                               const _sVector3d& unitDir, _sVector3d* out);

    /// Moves a point of the segment's line to the nearer end when it lies outside the segment.
    static void clampLineToSegment(const _sVector3d& point, const _sVector3d& start,
                                   const _sVector3d& dir, _sVector3d* out);

    /// Writes the point of a circle that lies farthest against `dir`; the centre when `dir` is
    /// along the normal.
    static void getCircleToPlanePosition(const _sVector3d& centre, const _sVector3d& normal,
                                         float radius, const _sVector3d& dir, _sVector3d* out);

    /// Writes where two lines cross; fails when they are exactly parallel. A zero direction counts
    /// as vertical.
    static bool getCrossLine(const _sVector2d* p0, const _sVector2d* d0, const _sVector2d* p1,
                             const _sVector2d* d1, _sVector2d* out);

    /// As `getCrossLine`, but true only when the crossing lies on both segments, ends included.
    static bool getCrossSegment(const _sVector2d* p0, const _sVector2d* d0, const _sVector2d* p1,
                                const _sVector2d* d1, _sVector2d* out);

    /// Writes the nearest points of two lines; fails for parallel or zero directions.
    static bool getCrossLine(const _sVector3d* p0, const _sVector3d* d0, const _sVector3d* p1,
                             const _sVector3d* d1, _sVector3d* out0, _sVector3d* out1);

    /// Writes the nearest points of two segments; fails for parallel or zero directions.
    static bool getCrossSegment(const _sVector3d* p0, const _sVector3d* d0, const _sVector3d* p1,
                                const _sVector3d* d1, _sVector3d* out0, _sVector3d* out1);

    /// Fails, writing nothing, when the line is parallel to the plane.
    static bool detectLineVsPlane(const _sVector3d& origin, const _sVector3d& dir,
                                  const _sVector3d& planePoint, const _sVector3d& normal,
                                  _sVector3d* hit);

    /// Fails, writing nothing, when the segment is parallel to the plane or stops short of it.
    static bool detectSegmentVsPlane(const _sVector3d& start, const _sVector3d& dir,
                                     const _sVector3d& planePoint, const _sVector3d& normal,
                                     _sVector3d* hit);

    /// For a point in the triangle's plane. The edges are inside.
    static bool detectPointInTriangle(const _sVector3d& point, const _sVector3d& v0,
                                      const _sVector3d& v1, const _sVector3d& v2);

    /// For a point in the plane of a convex quad, whose corners follow each other around it.
    static bool detectPointInQuad(const _sVector3d& point, const _sVector3d& v0,
                                  const _sVector3d& v1, const _sVector3d& v2, const _sVector3d& v3);

    // The polygon tests write `hit` whenever the plane is met, also outside the polygon.
    static bool detectLineVsQuad(const _sVector3d& origin, const _sVector3d& dir,
                                 const _sVector3d& v0, const _sVector3d& v1, const _sVector3d& v2,
                                 const _sVector3d& v3, const _sVector3d& normal, _sVector3d* hit);
    static bool detectSegmentVsTriangle(const _sVector3d& start, const _sVector3d& dir,
                                        const _sVector3d& v0, const _sVector3d& v1,
                                        const _sVector3d& v2, const _sVector3d& normal,
                                        _sVector3d* hit);
    static bool detectSegmentVsQuad(const _sVector3d& start, const _sVector3d& dir,
                                    const _sVector3d& v0, const _sVector3d& v1,
                                    const _sVector3d& v2, const _sVector3d& v3,
                                    const _sVector3d& normal, _sVector3d* hit);

    // These two always write the normal; it has length 1 only when the plane is met.
    static bool detectSegmentVsTriangle(const _sVector3d& start, const _sVector3d& dir,
                                        const _sVector3d& v0, const _sVector3d& v1,
                                        const _sVector3d& v2, _sVector3d* hit, _sVector3d* normal);
    static bool detectSegmentVsQuad(const _sVector3d& start, const _sVector3d& dir,
                                    const _sVector3d& v0, const _sVector3d& v1,
                                    const _sVector3d& v2, const _sVector3d& v3, _sVector3d* hit,
                                    _sVector3d* normal);

    /// Takes 8 corners and 6 face normals, numbered as in `_sPhysics::ulPlane2VertexList_Box`, and
    /// writes the hit on the first face of that table that the line meets, which need not be the
    /// nearest.
    static bool detectLineVsBox(const _sVector3d& origin, const _sVector3d& dir,
                                const _sVector3d* corners, const _sVector3d* normals,
                                _sVector3d* hit);

    /// Always writes the point of the line nearest to the centre.
    static bool detectLineVsSphere(const _sVector3d& origin, const _sVector3d& unitDir,
                                   const _sVector3d& centre, float radiusSquared,
                                   _sVector3d* nearest);

    /// Whether the line passes closer than `radius` to the axis, so the cylinder's ends are round.
    /// A hit writes the point midway between line and axis.
    static bool detectLineVsCylinder(const _sVector3d& origin, const _sVector3d& dir,
                                     const _sVector3d& axisStart, const _sVector3d& axisEnd,
                                     float radius, _sVector3d* hit);

    /// Whether the segment passes closer than `radius` to the axis. A hit writes the middle of the
    /// overlap, the unit normal from the segment toward the axis, and the depth of the overlap.
    static bool detectSegmentVsCylinder(const _sVector3d& start, const _sVector3d& end,
                                        const _sVector3d& axisStart, const _sVector3d& axisEnd,
                                        float radius, _sVector3d* contact, _sVector3d* normal,
                                        float* depth);
};
