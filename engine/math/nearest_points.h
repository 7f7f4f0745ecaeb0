#pragma once

#include "engine/math/vector3.h"

struct NearestPoints {
    _sVector3d onA;
    _sVector3d onB;
};

/// The nearest points of the segments from a1 to a2 and from b1 to b2, which may be parallel or
/// have no length.
NearestPoints nearestPointsOfSegments(const _sVector3d& a1, const _sVector3d& a2,
                                      const _sVector3d& b1, const _sVector3d& b2);

// The same search and its steps, on loose components. Segment a runs from a1 to a2 = a1 + la, and b
// likewise. A segment whose squared length is below `threshold` counts as its start point. The _SV
// forms are for finite segments and have fixed thresholds.

/// Writes the point of a segment, or of its whole line, nearest to b, and its parameter. A segment
/// that counts as a point leaves `t` alone.
void FindNearestPointOnLineSegment(float a1x, float a1y, float a1z, float lx, float ly, float lz,
                                   float bx, float by, float bz, bool infinite, float threshold,
                                   float& outx, float& outy, float& outz, float& t);
void FindNearestPointOnLineSegment_SV(float a1x, float a1y, float a1z, float lx, float ly, float lz,
                                      float bx, float by, float bz, float& outx, float& outy,
                                      float& outz);

/// For parallel segments. Where they overlap, the points lie in the middle of the overlap.
void FindNearestPointOfParallelLineSegments(float a1x, float a1y, float a1z, float a2x, float a2y,
                                            float a2z, float lax, float lay, float laz, float b1x,
                                            float b1y, float b1z, float b2x, float b2y, float b2z,
                                            float lbx, float lby, float lbz, bool infinite,
                                            float threshold, float& ax, float& ay, float& az,
                                            float& bx, float& by, float& bz);
void FindNearestPointOfParallelLineSegments_SV(float a1x, float a1y, float a1z, float a2x,
                                               float a2y, float a2z, float lax, float lay,
                                               float laz, float b1x, float b1y, float b1z,
                                               float b2x, float b2y, float b2z, float lbx,
                                               float lby, float lbz, float& ax, float& ay,
                                               float& az, float& bx, float& by, float& bz);

/// Given the parameters s and t of the nearest points of two lines, writes the nearest points of
/// the segments; writes nothing when both lie in [0, 1].
void AdjustNearestPoints(float a1x, float a1y, float a1z, float lax, float lay, float laz,
                         float b1x, float b1y, float b1z, float lbx, float lby, float lbz,
                         float threshold, float s, float t, float& ax, float& ay, float& az,
                         float& bx, float& by, float& bz);

/// Writes the nearest points of two segments or lines, the point midway between them, the vector
/// from a to b, and whether they meet within `epsilon`.
void IntersectLineSegments(float a1x, float a1y, float a1z, float a2x, float a2y, float a2z,
                           float b1x, float b1y, float b1z, float b2x, float b2y, float b2z,
                           bool infinite, float epsilon, float& ax, float& ay, float& az, float& bx,
                           float& by, float& bz, float& middlex, float& middley, float& middlez,
                           float& gapx, float& gapy, float& gapz, bool& trueIntersection);
void IntersectLineSegments_SV(float a1x, float a1y, float a1z, float a2x, float a2y, float a2z,
                              float b1x, float b1y, float b1z, float b2x, float b2y, float b2z,
                              float& ax, float& ay, float& az, float& bx, float& by, float& bz);
