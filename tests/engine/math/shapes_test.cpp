/*
 * Checks the hit tests for triangles, quads, planes, boxes, spheres and cylinders. The triangle
 * test builds random hits from known barycentric coordinates, and the others use small numbers
 * that can be worked by hand. Much of it fixes conventions that callers depend on: whether
 * touching counts, which face is reported, and what the outputs hold after a miss.
 */
#include "engine/math/math2.h"
#include "tests/engine/math/dice.h"
#include "tests/support/near.h"

#include <algorithm>

using test::near;

TEST(Shapes, SegmentVsTriangleMatchesBarycentricCoordinates) {
    Dice dice;
    for (int round = 0; round < 2000; ++round) {
        const _sVector3d v0 = dice.vector() * 10;
        const _sVector3d edge1 = dice.direction() * 10;
        const _sVector3d edge2 = dice.direction() * 10;
        const float u = dice.number();
        const float v = dice.number();
        // Points within 0.01 of an edge could fall on either side through rounding. The edges are
        // 10 long, so the second condition drops triangles whose edges are less than about 6
        // degrees from parallel.
        if (std::min({std::abs(u), std::abs(v), std::abs(1 - u - v)}) < 0.01f ||
            cross(edge1, edge2).length() < 10) {
            continue;
        }
        const _sVector3d point = v0 + edge1 * u + edge2 * v;
        const _sVector3d up = cross(edge1, edge2).normalized();
        _sVector3d hit, normal;
        // The segment runs from one unit above the plane to one below and crosses it midway, at
        // `point`.
        ASSERT_EQ(_sMath2::detectSegmentVsTriangle(point + up, up * -2, v0, v0 + edge1, v0 + edge2,
                                                   &hit, &normal),
                  u > 0 && v > 0 && u + v < 1);
        // Checked for misses too: the crossing with the triangle's plane and the normal are
        // written even when the point lies outside.
        ASSERT_TRUE(near(hit, point));
        ASSERT_TRUE(near(normal, up));
    }
}

TEST(Shapes, EdgesAreInsideAndTheirExtensionsOutside) {
    const _sVector3d quad[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const _sVector3d triangle[] = {quad[0], quad[1], quad[3]};
    // 0 and 1 are corners and count as inside. -4 and 5 lie on the line of an edge but well beyond
    // it, where a test of that edge alone sees nothing wrong.
    for (const float t : {-4.0f, 0.0f, 0.5f, 1.0f, 5.0f}) {
        const bool inside = t >= 0 && t <= 1;
        for (int edge = 0; edge < 4; ++edge) {
            const _sVector3d onQuad = _sMath::lerp(quad[edge], quad[(edge + 1) % 4], t);
            const _sVector3d onTriangle =
                _sMath::lerp(triangle[edge % 3], triangle[(edge + 1) % 3], t);
            EXPECT_EQ(_sMath2::detectPointInQuad(onQuad, quad[0], quad[1], quad[2], quad[3]),
                      inside);
            EXPECT_EQ(_sMath2::detectPointInTriangle(onTriangle, quad[0], quad[1], quad[3]),
                      inside);
        }
    }
}

TEST(Shapes, ASegmentReachesAPlaneOnlyWithinItsLength) {
    const _sVector3d floor, up(0, 1, 0), start(1, 2, 3);
    _sVector3d hit;
    EXPECT_FALSE(_sMath2::detectLineVsPlane(start, {1, 0, 0}, floor, up, &hit));
    // From height 2 this direction ends at height 1. The next one points away from the plane,
    // which a line would still meet behind its start.
    EXPECT_FALSE(_sMath2::detectSegmentVsPlane(start, {0, -1, 0}, floor, up, &hit));
    EXPECT_FALSE(_sMath2::detectSegmentVsPlane(start, {0, 4, 0}, floor, up, &hit));
    // None of the three misses may touch the output.
    EXPECT_EQ(hit, _sVector3d::zero);
    // Ends exactly on the plane, and that counts as reaching it.
    EXPECT_TRUE(_sMath2::detectSegmentVsPlane(start, {1, -2, 0}, floor, up, &hit));
    EXPECT_EQ(hit, _sVector3d(2, 0, 3));
}

TEST(Shapes, ABoxReportsTheFirstFaceOfItsTable) {
    const _sVector3d corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                  {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    const _sVector3d normals[] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                  {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    const _sVector3d centre = _sVector3d::half;
    _sVector3d hit;
    for (int face = 0; face < 6; ++face) {
        EXPECT_TRUE(_sMath2::detectLineVsBox(centre - normals[face] * 3, normals[face], corners,
                                             normals, &hit));
        // Each line passes through two opposite faces, and the one earlier in the table is
        // reported, not the one entered first. `face / 2 * 2` picks it: faces 0 and 1 both expect
        // (1, 0.5, 0.5).
        EXPECT_TRUE(near(hit, centre + normals[face / 2 * 2] / 2));
    }
    EXPECT_FALSE(_sMath2::detectLineVsBox({-3, 2, 0.5f}, {1, 0, 0}, corners, normals, &hit));
}

TEST(Shapes, RoundShapes) {
    const _sVector3d bottom(0, -5, 0), top(0, 5, 0), along(1, 0, 0);
    _sVector3d point, normal;
    float depth = 0;

    // The line passes at distance 2 from the centre. A size of 4 just reaches it and 3 does not,
    // so this argument is not a plain radius.
    EXPECT_TRUE(_sMath2::detectLineVsSphere({-9, 2, 0}, along, {}, 4, &point));
    EXPECT_FALSE(_sMath2::detectLineVsSphere({-9, 2, 0}, along, {}, 3, &point));
    _sMath2::getCircleToPlanePosition(top, {0, 1, 0}, 2, {3, 7, 0}, &point);
    // Of (3, 7, 0) the part across the axis is (3, 0, 0); the result is the rim point on the
    // opposite side, 2 from the centre.
    EXPECT_TRUE(near(point, {-2, 5, 0}));

    // At a distance equal to the radius the cylinder is not hit, unlike the sphere above.
    EXPECT_FALSE(_sMath2::detectLineVsCylinder({0, 1, 2}, along, bottom, top, 2, &point));
    EXPECT_TRUE(_sMath2::detectLineVsCylinder({0, 1, 1}, along, bottom, top, 2, &point));
    // The point reported is halfway between the line and the axis, not on the surface.
    EXPECT_TRUE(near(point, {0, 1, 0.5f}));

    EXPECT_FALSE(_sMath2::detectSegmentVsCylinder({-1, 0, 2}, {1, 0, 2}, bottom, top, 2, &point,
                                                  &normal, &depth));
    EXPECT_TRUE(_sMath2::detectSegmentVsCylinder({-1, 0, 0.5f}, {1, 0, 0.5f}, bottom, top, 2,
                                                 &point, &normal, &depth));
    // The depth is the radius less the distance, 2 - 0.5. The normal points from the segment to
    // the axis, and the point is halfway between z = 0.5 and the surface at z = 2.
    EXPECT_EQ(depth, 1.5f);
    EXPECT_TRUE(near(normal, {0, 0, -1}));
    EXPECT_TRUE(near(point, {0, 0, 1.25f}));

    // One segment cuts the axis and the other lies along it, so there is no direction from one to
    // the other. The normal must still be a unit vector across the axis, and the depth the full
    // radius.
    for (const _sVector3d& throughAxis : {along, top}) {
        EXPECT_TRUE(_sMath2::detectSegmentVsCylinder(-throughAxis, throughAxis, bottom, top, 2,
                                                     &point, &normal, &depth));
        EXPECT_EQ(depth, 2);
        EXPECT_EQ(normal.y, 0);
        EXPECT_FLOAT_EQ(normal.length(), 1);
    }
}
