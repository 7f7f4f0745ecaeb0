#pragma once

#include "engine/math/angle.h"
#include "engine/math/matrix.h"

#include <cstdint>

/// Pitch, yaw and roll in 65536 units per turn.
struct acpAngle {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    bool operator==(const acpAngle&) const = default;

    static const acpAngle zero;
};

inline constexpr acpAngle acpAngle::zero{};

/// An angle as radians between -pi and pi. Negative angles come out one unit short.
constexpr float hvzANG2RAD(int32_t angle) {
    const int32_t wrapped = _sMath::wrapAngle(angle);
    return _sMath::angleToRadians(wrapped < 0 ? wrapped + 1 : wrapped);
}

/// The shortest turn from `current` to `target`; half a turn counts as negative.
constexpr int32_t getHomingAngle(int32_t target, int32_t current) {
    return _sMath::turnBetween(current, target);
}

/// Writes the radians for which `_sMatrix34::rotationYXZ` gives the matrix's rotation. The x angle
/// is not wrapped: a small downward pitch may come out just below a full turn.
void acpGetRotYXZ(const _sMatrix34* matrix, _sVector3d& angles);

/// Writes the rotation between `b` (t = 0) and `a` (t = 1), without translation. `out` may be
/// either of them.
void SlerpMatrix(_sMatrix34& out, const _sMatrix34& a, const _sMatrix34& b, float t);

/// The same for matrices that have drifted from being pure rotations.
void SlerpMatrixN(_sMatrix34& out, const _sMatrix34& a, const _sMatrix34& b, float t);

inline _sMatrix44 calcInverse44(const _sMatrix44& matrix) {
    return matrix.getInverse44();
}

/// True for NaN and for infinity; each find is counted and reported as a console error.
bool FloatValueIsNaN(float value);

inline bool FloatValueIsEPSILON(float value) {
    return std::fabs(value) < _sMath::EPSILON;
}

inline bool FloatValueIsEPSILON2(float value) {
    return std::fabs(value) < 0x1p-69f;
}
