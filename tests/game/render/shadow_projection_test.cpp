#include "engine/render/scene/camera.h"
#include "game/render/shadow_projection.h"
#include "tests/support/near.h"

namespace {

_sMatrix44 perspective() {
    _sCamera camera;
    camera.setPerspective(0.8f, 1.77f, 1, 750);
    return camera.mtxProj;
}

hvzBoxList listOf(const hvzBoundingBox& bounds) {
    hvzBoxList list(1);
    const hvzBox box = bounds.toBox();
    list.set(&box);
    list.set(&box);
    EXPECT_EQ(list.boxes().size(), 1u);
    return list;
}

const hvzBoundingBox kCasters{{-400, -150, -500}, {400, 300, 200}};

TEST(Frustum, CornersAreThoseOfClipSpace) {
    hvzFrustum frustum;
    frustum.set(perspective());
    for (int i = 0; i < 8; ++i) {
        const _sVector3d clip{i & 4 ? 1.f : -1.f, i & 2 ? -1.f : 1.f, i & 1 ? 1.f : -1.f};
        EXPECT_TRUE(test::near(perspective().project(frustum.corners[i]), clip)) << i;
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
    const _sVector3d shift = m.project(light * 50) - m.project({});
    EXPECT_NEAR(std::hypot(shift.x, shift.y), 0, 1e-5);
    EXPECT_GT(shift.z, 0);
}

TEST(ShadowProjection, WhatEnclosesNothingGivesTheUnitMatrix) {
    const hvzBoxList none(0);
    const hvzBoxList boxes = listOf(kCasters);
    const _sVector3d ahead = _sVector3d::unitNZ;
    EXPECT_EQ(BuildOrthoShadowProjectionMatrix({}, ahead, &none, 1, 1), _sMatrix44::unit);
    EXPECT_EQ(BuildOrthoShadowProjectionMatrix({}, {}, &boxes, 1, 1), _sMatrix44::unit);
    EXPECT_EQ(calcTSMProjectionMatrix(perspective(), {}, ahead, &boxes), _sMatrix44::unit);
}

} // namespace
