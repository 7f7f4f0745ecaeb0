/*
 * Checks the geometry behind shadow maps: frustum corners, rays leaving boxes, and the matrices
 * that project shadow casters for a light. The projection tests share one camera projection and
 * one caster box, wrapped in a list. They check either where chosen world points land in clip
 * space or that two matrices are exactly equal. No test needs another to have run first.
 */
#include "engine/render/scene/camera.h"
#include "game/core/console.h"
#include "game/render/shadow_projection.h"
#include "tests/support/near.h"

#include <random>

namespace {

_sMatrix44 perspective() {
    _sCamera camera;
    camera.setPerspective(0.8f, 1.77f, 1, 750);
    return camera.mtxProj;
}

// The list has room for one box, so the second set is expected to be dropped and the size to stay
// 1.
hvzBoxList listOf(const hvzBoundingBox& bounds) {
    hvzBoxList list(1);
    const hvzBox box = bounds.toBox();
    list.set(&box);
    list.set(&box);
    EXPECT_EQ(list.boxes().size(), 1u);
    return list;
}

// The box surrounds the origin, where the tests put the eye, so casters reach behind the camera as
// well as ahead of it.
const hvzBoundingBox kCasters{{-400, -150, -500}, {400, 300, 200}};

TEST(Frustum, CornersAreThoseOfClipSpace) {
    hvzFrustum frustum;
    frustum.set(perspective());
    for (int i = 0; i < 8; ++i) {
        // The bits of the index pick the corner: 4 is right, 2 is bottom, 1 is far. Corner 5 is
        // therefore (1, 1, 1), right, top and far.
        const _sVector3d clip{i & 4 ? 1.f : -1.f, i & 2 ? -1.f : 1.f, i & 1 ? 1.f : -1.f};
        EXPECT_TRUE(test::near(perspective().project(frustum.corners[i]), clip)) << i;
    }
}

TEST(Frustum, CornersOfPlanesThatDoNotMeetStayAtTheOrigin) {
    hvzFrustum frustum;
    // Two equal lines make the matrix singular, so its planes share no single corner points.
    frustum.set(_sMatrix44{{1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}});
    for (const _sVector3d& corner : frustum.corners) {
        EXPECT_EQ(corner, _sVector3d::zero);
    }
    g_dbgConsole.clear();
}

TEST(BoundingBox, ARayFromInsideLeavesWhereTheSlabsSay) {
    const hvzBoundingBox box{{-1, -2, -3}, {4, 2, 3}};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    for (int ray = 0; ray < 200; ++ray) {
        // The offsets stay 0.1 short of every face: x runs from -0.9 to 3.9 in a box from -1 to 4.
        const _sVector3d origin{1.5f + 2.4f * unit(random), 1.9f * unit(random),
                                2.9f * unit(random)};
        const _sVector3d direction{unit(random), unit(random), unit(random)};
        float exit = 1e30f;
        for (int axis = 0; axis < 3; ++axis) {
            const float bound = direction[axis] > 0 ? box.max[axis] : box.min[axis];
            // A ray that does not move along an axis never reaches that axis's faces, and dividing
            // by zero would spoil the minimum.
            if (direction[axis] != 0) {
                exit = std::min(exit, (bound - origin[axis]) / direction[axis]);
            }
        }
        float t = -1;
        ASSERT_TRUE(box.Intersect(&t, &origin, &direction)) << ray;
        EXPECT_NEAR(t, exit, 1e-3f * (1 + exit)) << ray;
    }
}

TEST(BoundingBox, ARayFromInsideFindsItsWayOut) {
    const hvzBoundingBox box{{-1, -2, -3}, {1, 2, 3}};
    const struct {
        _sVector3d origin, direction;
        bool hit;
        float t;
    } kCases[] = {{{0, 0, 0}, {0, 0, 1}, true, 3},
                  {{0, 0, 0}, {0.1f, -1, 0.2f}, true, 2},
                  {{-1, 9, 9}, {1, 0, 0}, true, 0},
                  {{0, 5, 0}, {1, 0, 0}, false, 1}};
    // In the second case y leaves after 2 / 1 = 2, before x at 10 and z at 15. The last case
    // misses, yet t is still expected to change from -1 to 1.
    for (const auto& ray : kCases) {
        float t = -1;
        EXPECT_EQ(box.Intersect(&t, &ray.origin, &ray.direction), ray.hit);
        EXPECT_FLOAT_EQ(t, ray.t);
    }
}

TEST(ShadowProjection, TheTrapezoidGivesTheNearestQuarterMostOfTheMap) {
    const hvzBoxList boxes = listOf(kCasters);
    const _sMatrix44 m = calcTSMProjectionMatrix(perspective(), {}, _sVector3d::unitNY, &boxes);
    EXPECT_NEAR(m.project({0, 0, -1}).x, -1, 1e-3);
    EXPECT_NEAR(m.project({0, 0, -750}).x, 1, 1e-3);
    // 28% of the depth, at z = -210.72, lands at x = 0.6, so that stretch fills 1.6 of the map's
    // width of 2.
    EXPECT_NEAR(m.project({0, 0, -1 - 0.28f * 749}).x, 0.6, 1e-3);
    EXPECT_LT(m.project({0, 10, -100}).z, m.project({0, 0, -100}).z);
}

TEST(ShadowProjection, TheParallelOneHoldsTheCastersInTheLightsOrder) {
    const hvzBoxList boxes = listOf(kCasters);
    const _sVector3d light = _sVector3d(0.1f, -0.2f, -1).normalized();
    const _sMatrix44 m = BuildOrthoShadowProjectionMatrix({}, light, &boxes, 1.77f, 0.8f);
    for (const _sVector3d& corner : kCasters.toBox().corners) {
        const _sVector3d clip = m.project(corner);
        EXPECT_LE(std::max({std::abs(clip.x), std::abs(clip.y), std::abs(clip.z)}), 1.0001f);
    }
    // Moving along the light must change depth alone, or a caster and its shadow would land on
    // different texels.
    const _sVector3d shift = m.project(light * 50) - m.project({});
    EXPECT_NEAR(std::hypot(shift.x, shift.y), 0, 1e-5);
    EXPECT_GT(shift.z, 0);
}

TEST(ShadowProjection, BoxesBeyondTheThousandAndTwentyFourthAreLeftOut) {
    const hvzBoxList one = listOf(kCasters);
    hvzBoxList many(1025);
    const hvzBox box = kCasters.toBox();
    for (int i = 0; i < 1024; ++i) {
        many.set(&box);
    }
    const hvzBox far = hvzBoundingBox{{-9000, -9000, -9000}, {9000, 9000, 100}}.toBox();
    many.set(&far);
    // The list itself holds all 1025 boxes, so the limit of 1024 lies in the projection functions.
    // Counting the huge last box would change the matrices.
    ASSERT_EQ(many.boxes().size(), 1025u);
    const _sVector3d light = _sVector3d(0.1f, -0.2f, -1).normalized();
    EXPECT_EQ(BuildOrthoShadowProjectionMatrix({}, light, &many, 1.77f, 0.8f),
              BuildOrthoShadowProjectionMatrix({}, light, &one, 1.77f, 0.8f));
    EXPECT_EQ(calcTSMProjectionMatrix(perspective(), {}, _sVector3d::unitNY, &many),
              calcTSMProjectionMatrix(perspective(), {}, _sVector3d::unitNY, &one));
}

TEST(ShadowProjection, WhatEnclosesNothingGivesTheUnitMatrix) {
    const hvzBoxList none(0);
    const hvzBoxList boxes = listOf(kCasters);
    const _sVector3d ahead = _sVector3d::unitNZ;
    EXPECT_EQ(BuildOrthoShadowProjectionMatrix({}, ahead, &none, 1, 1), _sMatrix44::unit);
    EXPECT_EQ(BuildOrthoShadowProjectionMatrix({}, {}, &boxes, 1, 1), _sMatrix44::unit);
    // These casters work with a light from above; here the light runs along the view, which leaves
    // the trapezoid no direction across it.
    EXPECT_EQ(calcTSMProjectionMatrix(perspective(), {}, ahead, &boxes), _sMatrix44::unit);
}

} // namespace
