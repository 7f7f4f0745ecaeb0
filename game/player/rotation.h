#pragma once

#include "game/core/math_util.h"

/// Radians as an angle, truncated toward zero and not wrapped. Reckoned as the ride and the
/// cameras steer: times a half turn, then over pi. The product with the angles per radian differs
/// by a unit for one angle in ten, and a heading that is read back and forth would creep by it.
inline int32_t angleOfRadians(float radians) {
    return _sMath::toInt(radians * float(_sMath::kHalfTurn) / _sMath::PI);
}

/// Roll, then pitch, then yaw.
inline _sMatrix34 rotationOf(const acpAngle& angles) {
    using _sMath::angleToRadians;
    return _sMatrix34::rotationYXZ(
        {angleToRadians(angles.x), angleToRadians(angles.y), angleToRadians(angles.z)});
}

/// The pitch and the yaw, in radians, that turn +z onto `direction`; the roll is 0.
inline _sVector3d anglesToward(const _sVector3d& direction) {
    return {_sMath::atan2(-direction.y, direction.horizontal().length()),
            _sMath::atan2(direction.x, direction.z), 0};
}

/// Degrees as an angle from 0 to 65535, to the nearest unit when they are positive.
inline int32_t roundedAngle(float degrees) {
    return _sMath::toInt(degrees * _sMath::kFullTurn / 360 + 0.5f) & (_sMath::kFullTurn - 1);
}
