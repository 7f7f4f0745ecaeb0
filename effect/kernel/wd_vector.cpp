/*
 * Scales vectors to unit length and takes unnormalised plane normals from three points.
 */
#include "effect/kernel/wd_vector.h"

void WdVectorUnit(KfVector* out, const KfVector* in) {
    const _sVector3d v = (in ? in : out)->xyz();
    const float squared = v.lengthSquared();
    // The test is on the squared length, so anything shorter than the root of `EPSILON` gives +X,
    // and w then stays.
    if (squared < _sMath::EPSILON) {
        WdVectorSetXYZ(out, _sVector3d::unitPX);
        return;
    }
    *out = {v * (1 / std::sqrt(squared)), in ? 0 : out->w};
}

void WdCollisionGetPlaneNormal2(KfVector* out, const KfVector* p0, const KfVector* p1,
                                const KfVector* p2) {
    WdVectorSetXYZ(out, cross(p1->xyz() - p0->xyz(), p2->xyz() - p0->xyz()));
}

void WdCollisionGetPlaneNormal(KfVector* out, const KfVector points[3]) {
    WdCollisionGetPlaneNormal2(out, &points[0], &points[1], &points[2]);
}
