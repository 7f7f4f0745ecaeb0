#pragma once

#include "engine/math/vector4.h"

/// A point or direction of the effect library; w is carried along and rarely written.
using KfVector = _sSerial::_sVector4d;

/// Three angles of 65536 units per turn.
struct WdRotation {
    int32_t x = 0, y = 0, z = 0;

    bool operator==(const WdRotation&) const = default;
};

/// Writes x, y and z and leaves w.
inline void WdVectorSetXYZ(KfVector* out, const _sVector3d& v) {
    *out = {v, out->w};
}

/// Scales `in` (or `out` itself) to length 1; a vector of no length gives +X. w becomes 0 only
/// when a separate `in` was scaled.
void WdVectorUnit(KfVector* out, const KfVector* in = nullptr);

/// (p1 - p0) x (p2 - p0), not normalised. w is not written.
void WdCollisionGetPlaneNormal2(KfVector* out, const KfVector* p0, const KfVector* p1,
                                const KfVector* p2);
void WdCollisionGetPlaneNormal(KfVector* out, const KfVector points[3]);
