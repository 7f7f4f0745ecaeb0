/*
 * Holds each probe shape against one triangle and returns the contact point with a distance for
 * ranking, or nothing. Segments, vertical probes and spheres find a point on the triangle's plane
 * and let firstOuterEdge decide whether it lies inside; circles cut the triangle at their own
 * height and work on in x and z. Distances are squared except for vertical probes, which give the
 * plain drop, so only contacts of one probe kind can be compared.
 */
#include "game/collision/polygon_probes.h"

#include <algorithm>

namespace nl {
namespace {

constexpr int kAxisY = 1;

bool isAxis(int32_t axis) {
    return axis >= 0 && axis <= 2;
}

/// The first corner whose edge to the next has `point` outside it, seen along `axis`.
std::optional<int> firstOuterEdge(const tagNL_COLLI_PLANE& triangle, int axis,
                                  const _sVector3d& point) {
    // The other two axes in cyclic order, so that the sign of `side` means the same for each axis:
    // axis 1 gives z and x.
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    for (int i = 0; i < 3; ++i) {
        const _sVector3d& from = triangle.corners[i];
        const _sVector3d& to = triangle.corners[(i + 1) % 3];
        const float side =
            (from[a] - point[a]) * (to[b] - from[b]) - (from[b] - point[b]) * (to[a] - from[a]);
        // The normal's component turns the sign for triangles that face the other way along the
        // axis. A point exactly on an edge gives 0 and counts as inside, so neighbours leave no
        // gap along a shared edge.
        if (side * triangle.plane.nrm[axis] > 0)
            return i;
    }
    return std::nullopt;
}

/// The point of an edge nearest to the sphere's centre. On the edge the radius is inclusive, at
/// its ends it is not.
std::optional<_sVector3d> touchEdge(const SphereProbe& sphere, const _sVector3d& from,
                                    const _sVector3d& to) {
    const _sVector3d edge = to - from;
    // Runs backwards, from 0 at `to` to 1 at `from`. On an edge from x = 0 to x = 10, a centre at
    // x = 7 gives 0.3 and the nearest point 10 - 3 = 7. An edge without length gives 0, which is
    // its `to`.
    const float t =
        edge.lengthSquared() > 0 ? dot(to - sphere.centre, edge) / edge.lengthSquared() : 0;
    const _sVector3d nearest = to - edge * t;
    const float reach = _sMath::square(sphere.radius);
    if (!(distanceSquared(sphere.centre, nearest) <= reach))
        return std::nullopt;
    if (t >= 0 && t <= 1)
        return nearest;
    const _sVector3d& corner = t < 0 ? to : from;
    return distanceSquared(sphere.centre, corner) < reach ? std::optional(corner) : std::nullopt;
}

/// The corner that lies alone on its side of the plane y = `height`, if the triangle crosses it.
std::optional<int> loneCorner(const tagNL_COLLI_PLANE& triangle, float height) {
    const auto above = [&](int corner) { return triangle.corners[corner].y - height; };
    int lowest = 0;
    int highest = 0;
    for (int i = 1; i < 3; ++i) {
        lowest = above(i) < above(lowest) ? i : lowest;
        highest = above(i) > above(highest) ? i : highest;
    }
    // Needs corners strictly on both sides, so a triangle that only touches the plane or lies in
    // it is not crossed. It also makes the two indices differ, which the next step relies on.
    if (!(above(lowest) < 0 && above(highest) > 0))
        return std::nullopt;
    // The three indices add up to 3, which yields the middle corner. Heights of -1, 0 and 2 make
    // the last corner the lone one, as a middle corner on the plane counts with the lower side.
    return above(3 - lowest - highest) <= 0 ? highest : lowest;
}

} // namespace

std::optional<Contact> SegmentProbe::test(const tagNL_COLLI_PLANE& triangle) const {
    const float atEnd = triangle.plane.valueAt(end);
    const float atStart = triangle.plane.valueAt(start);
    // An end that lies on the plane counts as crossing it.
    const bool crosses = atEnd <= 0 ? atStart >= 0 : s_nlDoubleSide != 0 && atStart <= 0;
    const float e = std::abs(atEnd);
    const float s = std::abs(atStart);
    // With both ends on the plane there is no single crossing point, and the division below would
    // be by 0.
    if (!crosses || e + s == 0)
        return std::nullopt;

    // Each end is weighted by the other's distance: 3 in front at the start and 1 behind at the
    // end puts the hit three quarters of the way along.
    const _sVector3d pos = (start * e + end * s) * (1 / (e + s));
    if (!pos.isFinite() || (isAxis(triangle.axis) && firstOuterEdge(triangle, triangle.axis, pos)))
        return std::nullopt;
    return Contact{pos, distanceSquared(start, pos)};
}

// Reads the normal that the walk left in the record. Without a hit that is an older one, so
// hitSurface only means something next to a hitFlag that is set.
void SegmentProbe::finish() const {
    const _sVector3d back = start - end;
    const float length = back.length();
    s_nlColliResult.hitSurface = length > 0 && dot(back * (1 / length), s_nlColliResult.nrm) > 0;
}

std::optional<Contact> VerticalProbe::test(const tagNL_COLLI_PLANE& triangle) const {
    const _sVector3d& normal = triangle.plane.nrm;
    if (!(normal.y > 0 || (s_nlDoubleSide != 0 && normal.y != 0)))
        return std::nullopt;
    // Solves the plane equation for y; the check above keeps upright planes, whose normal.y is 0,
    // out of the division.
    const float height =
        -(normal.x * point.x + normal.z * point.z + triangle.plane.nrmD) / normal.y;
    const _sVector3d pos(point.x, height, point.z);
    if (!(height <= point.y) || firstOuterEdge(triangle, kAxisY, pos))
        return std::nullopt;
    return Contact{pos, point.y - height};
}

std::optional<Contact> SphereProbe::test(const tagNL_COLLI_PLANE& triangle) const {
    const _sVector3d& normal = triangle.plane.nrm;
    if (normal.lengthSquared() == 0)
        return std::nullopt;
    const float depth = triangle.plane.valueAt(centre);
    const float toPlane = depth * depth / normal.lengthSquared();
    if (!(toPlane <= radius * radius))
        return std::nullopt;

    // The first edge that the foot lies outside of decides alone, so an obtuse corner can be
    // missed.
    const _sVector3d foot = centre - normal * depth;
    const std::optional<int> edge =
        isAxis(triangle.axis) ? firstOuterEdge(triangle, triangle.axis, foot) : 0;
    if (!edge)
        return Contact{foot, toPlane, depth};
    const auto pos = touchEdge(*this, triangle.corners[*edge], triangle.corners[(*edge + 1) % 3]);
    if (!pos)
        return std::nullopt;
    // The distance is to the edge, but depth stays the signed value against the plane.
    return Contact{*pos, distanceSquared(centre, *pos), depth};
}

std::optional<Contact> CircleProbe::test(const tagNL_COLLI_PLANE& triangle) const {
    if (triangle.plane.nrm == _sVector3d::zero ||
        (triangle.plane.valueAt(centre) < 0 && s_nlDoubleSide == 0))
        return std::nullopt;
    const std::optional<int> lone = loneCorner(triangle, centre.y);
    if (!lone)
        return std::nullopt;

    const auto cutTowards = [&](int corner) {
        const _sVector3d& from = triangle.corners[*lone];
        const _sVector3d edge = triangle.corners[corner] - from;
        // The lone corner is never level with the other two, so edge.y is not 0. From y = 4 to y =
        // 0 with the centre at 1, the factor is -3 / -4 = 0.75.
        return (from + edge * ((centre.y - from.y) / edge.y)).horizontal();
    };
    // These two lines pick the corners other than the lone one: 1 and 2 for 0, 0 and 2 for 1, 0
    // and 1 for 2.
    const _sVector3d first = cutTowards(*lone == 0 ? 1 : 0);
    const _sVector3d cut = cutTowards(*lone == 2 ? 1 : 2) - first;
    const _sVector3d flatCentre = centre.horizontal();
    const float along =
        cut.lengthSquared() > 0 ? -dot(first - flatCentre, cut) / cut.lengthSquared() : 0;
    // Clamped because the triangle covers only the stretch between the two cuts, not the whole
    // line.
    const _sVector3d nearest = first + cut * _sMath::clamp01(along);
    const float length2 = distanceSquared(flatCentre, nearest);
    if (!(length2 <= radius * radius))
        return std::nullopt;
    return Contact{{nearest.x, centre.y, nearest.z}, length2, 0.0f};
}

} // namespace nl
