#pragma once

#include "game/core/math_util.h"

/// Roll, then pitch, then yaw.
inline _sMatrix34 rotationOf(const acpAngle& angles) {
    using _sMath::angleToRadians;
    return _sMatrix34::rotationYXZ(
        {angleToRadians(angles.x), angleToRadians(angles.y), angleToRadians(angles.z)});
}

/// The pitch and the yaw, in radians, that turn +z onto `direction`; the roll is 0.
inline _sVector3d anglesToward(const _sVector3d& direction) {
    return {std::atan2(-direction.y, direction.horizontal().length()),
            std::atan2(direction.x, direction.z), 0};
}

/// Degrees as an angle from 0 to 65535, to the nearest unit when they are positive.
inline int32_t roundedAngle(float degrees) {
    return _sMath::toInt(degrees * _sMath::kFullTurn / 360 + 0.5f) & (_sMath::kFullTurn - 1);
}
