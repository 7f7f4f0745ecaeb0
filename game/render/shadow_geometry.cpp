/*
 * Supplies the planes, boxes and bounds from which the shadow projections are built. A plane is a
 * normal in xyz and an offset in w, and a point lies inside where their sum `dot(n, p) + w` is not
 * negative. Frustum corners come from meeting three planes, and bounds from adding the corners of
 * boxes.
 */
#include "game/render/shadow_geometry.h"

#include "game/core/console.h"

#include <algorithm>
#include <optional>

namespace {

/// How far outside its neighbours a hit on a face may lie.
constexpr float kFaceTolerance = 0.00015f;

float distanceTo(const _sVector4d& plane, const _sVector3d& point) {
    return dot(plane.xyz(), point) + plane.w;
}

// Solves the three plane equations by Cramer's rule. Planes (1,0,0,-1), (0,1,0,-2) and (0,0,1,-3)
// have determinant 1 and meet at (1,2,3).
std::optional<_sVector3d> meetingPoint(const _sVector4d& p, const _sVector4d& q,
                                       const _sVector4d& s) {
    const _sVector3d qs = cross(q.xyz(), s.xyz());
    const float determinant = dot(p.xyz(), qs);
    // This must precede the test for zero, since NaN compares false there and would reach the
    // division.
    if (!std::isfinite(determinant)) {
        static int32_t count = 0;
        g_dbgConsole.errPrintf("NaN detected. count-%d\n", count++);
        return std::nullopt;
    }
    if (isAlmostZero(determinant)) {
        return std::nullopt;
    }
    return -(qs * p.w + cross(s.xyz(), p.xyz()) * q.w + cross(p.xyz(), q.xyz()) * s.w) /
           determinant;
}

} // namespace

void hvzFrustum::set(const _sMatrix44& m) {
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = m.row(3) - m.row(axis);
        planes[2 * axis + 1] = m.row(3) + m.row(axis);
    }
    for (_sVector4d& plane : planes) {
        // Dividing w along with the normal makes `distanceTo` a true distance.
        plane /= plane.xyz().length();
    }
    for (size_t i = 0; i < corners.size(); ++i) {
        // Index 5 has bits 0 and 2 set, so it is where far, top and right meet.
        corners[i] =
            meetingPoint(planes[i & 1 ? 4 : 5], planes[i & 2 ? 3 : 2], planes[i & 4 ? 0 : 1])
                .value_or(corners[i]);
    }
}

void hvzBox::transform(const _sMatrix34& m) {
    for (_sVector3d& corner : corners) {
        corner = m.transformPoint(corner);
    }
}

void hvzBoundingBox::add(const hvzBox& box) {
    for (const _sVector3d& corner : box.corners) {
        add(corner);
    }
}

hvzBox hvzBoundingBox::toBox() const {
    hvzBox box;
    for (size_t i = 0; i < box.corners.size(); ++i) {
        box.corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    }
    return box;
}

// `*t` counts in lengths of `dir`, which need not be a unit vector. For a box from 0 to 1, origin
// (-2, 0.5, 0.5) and direction (1, 0, 0), the -x face has distance -2 and speed 1, which gives 2.
bool hvzBoundingBox::Intersect(float* t, const _sVector3d* origin, const _sVector3d* dir) const {
    const _sVector4d faces[] = {{1, 0, 0, -min.x}, {-1, 0, 0, max.x}, {0, 1, 0, -min.y},
                                {0, -1, 0, max.y}, {0, 0, 1, -min.z}, {0, 0, -1, max.z}};
    *t = 0;
    for (const _sVector4d& face : faces) {
        const float distance = distanceTo(face, *origin);
        if (isAlmostZero(distance)) {
            return true;
        }
        const float speed = dot(face.xyz(), *dir);
        if (isAlmostZero(speed)) {
            continue;
        }
        *t = -distance / speed;
        const _sVector3d hit = *origin + *dir * *t;
        const auto admitsHit = [&](const _sVector4d& other) {
            // The face itself is recognised by its address and skipped, so rounding cannot put the
            // hit outside its own plane.
            return &other == &face || distanceTo(other, hit) + kFaceTolerance >= 0;
        };
        if (*t >= 0 && std::ranges::all_of(faces, admitsHit)) {
            return true;
        }
    }
    return false;
}

void XFormBoundingBox(hvzBoundingBox* out, const hvzBoundingBox* in, const _sMatrix44* m) {
    constexpr float kBeyondEmpty = 3.3e33f;
    // `in` is copied out before `*out` is written, which lets both be the same object. All eight
    // corners are needed, since a rotation can make any of them the extreme one.
    hvzBox box = in->toBox();
    box.transform(m->affine());
    *out = {_sVector3d::one * kBeyondEmpty, _sVector3d::one * -kBeyondEmpty};
    out->add(box);
}

// All the storage is made here and `count_` marks the used part. A negative capacity gives a list
// that ignores every `set`.
hvzBoxList::hvzBoxList(int32_t capacity) : boxes_(std::max(capacity, 0)) {}

void hvzBoxList::set(const hvzBox* box) {
    if (count_ < boxes_.size()) {
        boxes_[count_++] = *box;
    }
}

void hvzBoxList::clean() {
    std::fill_n(boxes_.begin(), count_, hvzBox{});
    count_ = 0;
}
