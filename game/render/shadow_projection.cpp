#include "game/render/shadow_projection.h"

#include <algorithm>

namespace {

/// Further boxes of a list are ignored.
constexpr size_t kMaxBoxes = 1024;
/// How far in front of the light the nearest point is put.
constexpr float kLightNear = 0.1f;

// The first 28 % of the frustum's depth get 80 % of the map, which is to say up to xi = -0.6.
constexpr float kFocusShare = 0.28f;
constexpr float kOneMinusXi = 1.6f;
constexpr float kOnePlusXi = 0.39999998f;

hvzBoundingBox boundsOf(const hvzBox& box) {
    hvzBoundingBox bounds;
    bounds.add(box);
    return bounds;
}

hvzBoundingBox boundsOf(const hvzBoxList& list, const _sMatrix34& transform) {
    hvzBoundingBox bounds;
    for (hvzBox box : list.boxes().first(std::min(list.boxes().size(), kMaxBoxes))) {
        box.transform(transform);
        bounds.add(box);
    }
    return bounds;
}

_sMatrix44 finiteOrUnit(const _sMatrix44& m) {
    const bool finite = std::ranges::all_of(m.m, [](const auto& row) {
        return std::ranges::all_of(row, [](float element) { return std::isfinite(element); });
    });
    return finite ? m : _sMatrix44::unit;
}

/// Maps the x and y of `bounds` to -1 .. 1, and the z from -`nearZ` to -`farZ` likewise.
_sMatrix34 parallelProjection(const hvzBoundingBox& bounds, float nearZ, float farZ) {
    const _sVector3d size = bounds.size();
    const _sVector3d sum = bounds.max + bounds.min;
    return {{2 / size.x, 0, 0, -sum.x / size.x},
            {0, 2 / size.y, 0, -sum.y / size.y},
            {0, 0, -2 / (farZ - nearZ), -(farZ + nearZ) / (farZ - nearZ)}};
}

/// The four far corners, then the four near ones.
hvzBox cornersOf(const _sMatrix44& projection) {
    hvzFrustum frustum;
    frustum.set(projection);
    const auto& c = frustum.corners;
    return {{c[1], c[3], c[5], c[7], c[0], c[2], c[4], c[6]}};
}

/// From eye space to a space that looks along the light, with the camera's axis in its y-z plane.
_sMatrix34 lightRotation(const _sVector3d& light) {
    const _sVector3d side{-light.y, light.x, 0};
    const _sVector3d left = side / side.length();
    return {{left, 0}, {cross(light, left), 0}, {-light, 0}};
}

/// Puts the middle of the frustum's centre line at the origin, and turns that line onto the x axis.
_sMatrix34 centreLineTransform(const hvzBox& frustum) {
    const auto& c = frustum.corners;
    const _sVector3d farCentre = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    const _sVector3d nearCentre = (c[4] + c[5] + c[6] + c[7]) * 0.25f;
    const _sVector3d middle = (nearCentre + farCentre) * 0.5f;
    const _sVector3d line{farCentre.x - middle.x, farCentre.y - middle.y, 0};
    const _sVector3d d = line / line.length();
    const _sMatrix34 turn{{d.x, -d.y, 0, 0}, {d.y, d.x, 0, 0}, {0, 0, 1, 0}};
    return turn * _sMatrix34::fromTranslation({-middle.x, -middle.y, 0});
}

struct Slopes {
    float least = 1e32f;
    float greatest = -1e32f;
};

/// Of the lines from the point (`apex`, 0) through the corners.
Slopes sideSlopes(const hvzBox& frustum, float apex) {
    Slopes slopes;
    for (const _sVector3d& corner : frustum.corners) {
        if (!isAlmostZero(corner.y) && !isAlmostZero(corner.x - apex)) {
            const float slope = corner.y / (corner.x - apex);
            slopes.least = std::min(slopes.least, slope);
            slopes.greatest = std::max(slopes.greatest, slope);
        }
    }
    return slopes;
}

/// Spreads the trapezoid around the frustum, as the light sees it, over the whole map. `depth` is
/// the frustum's extent along the light, in world units.
_sMatrix44 trapezoidToSquare(hvzBox frustum, float depth) {
    const _sMatrix34 centre = centreLineTransform(frustum);
    frustum.transform(centre);
    const hvzBoundingBox centred = boundsOf(frustum);
    const _sVector3d reach = componentMax(-centred.min, centred.max);
    const _sMatrix34 scale = _sMatrix34::fromScale({1 / reach.x, 1 / reach.y, 1});
    frustum.transform(scale);

    const hvzBoundingBox bounds = boundsOf(frustum);
    const float lambda = bounds.size().x;
    const float delta = kFocusShare * lambda;
    const float eta = lambda * delta * kOnePlusXi / (kOneMinusXi * lambda - 2 * delta);
    const float apex = bounds.max.x + eta;
    const Slopes slopes = sideSlopes(frustum, apex);
    const float shear = (std::abs(slopes.least) + slopes.greatest) * 0.5f - slopes.greatest;
    const float spread = slopes.greatest + shear;

    const _sMatrix34 fromApex{{-1, 0, 0, apex}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    const _sMatrix34 level{{1, 0, 0, 0}, {shear, 1, 0, 0}, {0, 0, 1, 0}};
    // This leaves the depths within about 0.01 of 0. The casters' depth bias is tuned to that.
    const _sMatrix44 perspective{{(lambda + eta) / lambda, 0, 0, -eta * (lambda + eta) / lambda},
                                 {0, 1 / spread, 0, 0},
                                 {0, 0, 1 / (depth / bounds.size().y * spread), 0},
                                 {1, 0, 0, 0}};
    const _sMatrix44 toClip{{2, 0, 0, -1}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    return toClip * (perspective * (level * (fromApex * (scale * centre))));
}

/// Unlike `_sMatrix34::lookAt`, this has no fallback: an eye on its target gives NaN.
_sMatrix34 lightViewOf(const _sVector3d& eye, const _sVector3d& target, const _sVector3d& up) {
    const _sVector3d z = (eye - target) / distance(eye, target);
    const _sVector3d x = cross(up, z) / cross(up, z).length();
    return _sMatrix34::fromAxes(x, cross(z, x), z, eye).inverseRigid();
}

} // namespace

_sMatrix44 calcTSMProjectionMatrix(const _sMatrix44& projection, const _sMatrix44& view,
                                   const _sVector3d& lightDir, const hvzBoxList* boxes) {
    _sMatrix34 toLight = lightRotation(view.affine().transformDirection(lightDir));
    hvzBox frustum = cornersOf(projection);
    frustum.transform(toLight);

    const hvzBoundingBox casters = boundsOf(*boxes, toLight);
    float zMax = std::max(boundsOf(frustum).max.z, casters.max.z);
    float zMin = std::min(boundsOf(frustum).min.z, casters.min.z);
    if (zMax >= 0) {
        const _sMatrix34 shift = _sMatrix34::fromTranslation({0, 0, -kLightNear - zMax});
        toLight = shift * toLight;
        frustum.transform(shift);
        zMin = zMin - zMax - kLightNear;
        zMax = -kLightNear;
    }

    const hvzBoundingBox bounds = boundsOf(frustum);
    const _sMatrix34 parallel = parallelProjection(bounds, -zMax, -zMin);
    frustum.transform(parallel);
    return finiteOrUnit(trapezoidToSquare(frustum, bounds.size().z) * parallel * toLight);
}

_sMatrix44 BuildOrthoShadowProjectionMatrix(const _sMatrix44& view, const _sVector3d& lightDir,
                                            const hvzBoxList* boxes, float aspect, float fov) {
    constexpr float kViewBoxScale = 100;
    constexpr float kViewBoxDepth = 50;
    constexpr float kNearlyVertical = 0.99f;
    if (boxes->boxes().empty()) {
        return _sMatrix44::unit;
    }

    hvzBoundingBox casters = boundsOf(*boxes, _sMatrix34::unit);
    hvzBoundingBox all = casters;
    all.add(_sVector3d{-kViewBoxScale * aspect * fov, -kViewBoxScale * fov, -kViewBoxDepth});
    all.add(_sVector3d{kViewBoxScale * aspect * fov, kViewBoxScale * fov, -kLightNear});
    const _sVector3d centre = (all.min + all.max) * 0.5f;

    const _sVector3d light = view.affine().transformDirection(lightDir);
    float t = 0;
    casters.Intersect(&t, &centre, &light);
    const _sVector3d up =
        std::abs(light.y) > kNearlyVertical ? _sVector3d::unitNZ : _sVector3d::unitPY;
    const _sMatrix44 lightView(lightViewOf(centre - light * (2 * t), centre, up));

    XFormBoundingBox(&all, &all, &lightView);
    XFormBoundingBox(&casters, &casters, &lightView);
    const _sMatrix44 lightProj(
        parallelProjection(all, std::abs(casters.max.z), std::abs(casters.min.z)));
    return finiteOrUnit(lightProj * lightView);
}
