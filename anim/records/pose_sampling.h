#pragma once

#include "engine/math/quaternion.h"

namespace oxa {

/// The translation mirrored across the XY plane when `swapLR` is set.
constexpr _sVector3d mirrorIf(bool swapLR, const _sVector3d& v) {
    return swapLR ? _sVector3d(v.x, v.y, -v.z) : v;
}

/// The rotation that goes with a mirrored translation when `swapLR` is set.
constexpr _sQuaternion mirrorIf(bool swapLR, const _sQuaternion& q) {
    return swapLR ? _sQuaternion(q.x, q.y, -q.z, -q.w) : q;
}

/// Rotation curves hold four separate components and are only right on whole frames, so a frame in
/// between blends the two around it along the shorter arc. Nothing is normalised.
template <class RotationAt>
_sQuaternion sampleRotation(float frame, RotationAt rotationAt) {
    const float whole = std::trunc(frame);
    const float fraction = frame - whole;
    if (fraction > 0.0f)
        return slerp(rotationAt(whole), rotationAt(whole + 1.0f), fraction);
    return rotationAt(frame);
}

} // namespace oxa
