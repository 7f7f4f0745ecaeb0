#pragma once

#include "game/collision/polygon_data.h"

#include <optional>

// The four shapes that can be held against a triangle. Each has a `box` outside of which it
// touches nothing, a `test`, and a `finish` that completes the result record after a walk.

/// Not 0: segments, vertical probes and circles also find polygons from behind.
inline int32_t s_nlDoubleSide = 0;

namespace nl {

struct Contact {
    _sVector3d pos;
    float length2;
    std::optional<float> depth;
};

struct SegmentProbe {
    _sVector3d end;
    _sVector3d start;

    Box box() const { return {componentMin(end, start), componentMax(end, start)}; }
    std::optional<Contact> test(const tagNL_COLLI_PLANE& triangle) const;
    void finish() const;
};

/// Looks straight down, without limit.
struct VerticalProbe {
    _sVector3d point;

    Box box() const { return {{point.x, -INFINITY, point.z}, point}; }
    std::optional<Contact> test(const tagNL_COLLI_PLANE& triangle) const;
    void finish() const {}
};

struct SphereProbe {
    _sVector3d centre;
    float radius;

    Box box() const {
        return {centre - _sVector3d::one * radius, centre + _sVector3d::one * radius};
    }
    std::optional<Contact> test(const tagNL_COLLI_PLANE& triangle) const;
    void finish() const {}
};

/// A disc in the horizontal plane through its centre.
struct CircleProbe {
    _sVector3d centre;
    float radius;

    Box box() const {
        const _sVector3d reach(radius, 0, radius);
        return {centre - reach, centre + reach};
    }
    std::optional<Contact> test(const tagNL_COLLI_PLANE& triangle) const;
    void finish() const {}
};

} // namespace nl
