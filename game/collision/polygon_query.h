#pragma once

#include "game/collision/polygon_result.h"

// Queries of one probe against one piece of polygon data (`CollisionObject::polygons`). Each leaves
// its outcome in the result record, and answers the type of what it hit or 0. Main thread only.
//
//   nlCollision*        the nearest hit; of two equally near, the one stored first
//   nlType*             only groups whose type word shares a bit with `type`, or whose
//                       unconverted material code equals it
//   nlLast*             tries `record`, the `lastPointer` of an earlier hit, first and answers 1 if
//                       it is hit; otherwise the nearest hit in `data`, which may be null
//   *SearchNext         the next hit, in storage order, of the one running search

void nlSetDoubleSide(int32_t on);
int32_t nlGetDoubleSide();

/// Starts a search. Its steps must use one kind of probe.
void nlCollisionSearchInit(const int32_t* data);

// Segments. Distances are measured from `start`, and a polygon is hit from front to back.
int32_t nlCollisionL(const _sVector3d* end, const _sVector3d* start, const int32_t* data);
int32_t nlTypeCollisionL(const _sVector3d* end, const _sVector3d* start, const int32_t* data,
                         int32_t type);
int32_t nlLastCollisionL(const _sVector3d* end, const _sVector3d* start, const int32_t* data,
                         const int32_t* record);
int32_t nlLastTypeCollisionL(const _sVector3d* end, const _sVector3d* start, const int32_t* data,
                             const int32_t* record, int32_t type);
int32_t nlCollisionLSearchNext(const _sVector3d* end, const _sVector3d* start);
int32_t nlTypeCollisionLSearchNext(const _sVector3d* end, const _sVector3d* start, int32_t type);

// The same, but a segment without length misses at once and leaves the rest of the result alone.
int32_t nlCollisionL2(const _sVector3d* end, const _sVector3d* start, const int32_t* data);
int32_t nlTypeCollisionL2(const _sVector3d* end, const _sVector3d* start, const int32_t* data,
                          int32_t type);
int32_t nlLastCollisionL2(const _sVector3d* end, const _sVector3d* start, const int32_t* data,
                          const int32_t* record);
int32_t nlLastTypeCollisionL2(const _sVector3d* end, const _sVector3d* start, const int32_t* data,
                              const int32_t* record, int32_t type);
int32_t nlCollisionL2SearchNext(const _sVector3d* end, const _sVector3d* start);
int32_t nlTypeCollisionL2SearchNext(const _sVector3d* end, const _sVector3d* start, int32_t type);

// Vertical probes: the surfaces at or below a point.
int32_t nlCollisionV(const _sVector3d* point, const int32_t* data);
int32_t nlTypeCollisionV(const _sVector3d* point, const int32_t* data, int32_t type);
int32_t nlLastCollisionV(const _sVector3d* point, const int32_t* data, const int32_t* record);
int32_t nlLastTypeCollisionV(const _sVector3d* point, const int32_t* data, const int32_t* record,
                             int32_t type);
int32_t nlCollisionVSearchNext(const _sVector3d* point);
int32_t nlTypeCollisionVSearchNext(const _sVector3d* point, int32_t type);

// Spheres. They touch both sides of a polygon.
int32_t nlCollisionS(const _sVector3d* centre, float radius, const int32_t* data);
int32_t nlTypeCollisionS(const _sVector3d* centre, float radius, const int32_t* data, int32_t type);
int32_t nlCollisionSSearchNext(const _sVector3d* centre, float radius);
int32_t nlTypeCollisionSSearchNext(const _sVector3d* centre, float radius, int32_t type);

// Horizontal circles.
int32_t nlCollisionCCHSearchNext(const _sVector3d* centre, float radius);
int32_t nlTypeCollisionCCHSearchNext(const _sVector3d* centre, float radius, int32_t type);
