/*
 * Takes matrices apart into angles, blends rotations through quaternions and reports values that
 * are not finite.
 */
#include "game/core/math_util.h"

#include "engine/math/quaternion.h"
#include "game/core/console.h"

void acpGetRotYXZ(const _sMatrix34* matrix, _sVector3d& angles) {
    const auto& m = matrix->m;
    angles.y = _sMath::atan2(m[0][2], m[2][2]);
    const float sine = std::sin(angles.y);
    const float cosine = std::cos(angles.y);

    // The pitch is read along whichever axis the yaw has left longer.
    const bool alongX = std::fabs(cosine) <= std::fabs(sine);
    // Scaling both arguments by the same factor spares a division. A negative factor turns the
    // result by half a turn, which is added back below: at yaw 180 degrees, pitch 10 first gives
    // -170, then 10, while pitch -10 gives 170, then 350.
    const float factor = alongX ? sine : cosine;
    angles.x = _sMath::atan2(-m[1][2] * factor, alongX ? m[0][2] : m[2][2]);
    if (factor < 0) {
        angles.x += _sMath::PI;
    }
    // Turning the yaw back out leaves the roll's own sine and cosine, whatever the pitch.
    angles.z = _sMath::atan2(m[2][1] * sine - m[0][1] * cosine, m[0][0] * cosine - m[2][0] * sine);
}

void SlerpMatrix(_sMatrix34& out, const _sMatrix34& a, const _sMatrix34& b, float t) {
    out = _sMatrix34::fromQuaternion(
        slerp(_sQuaternion::fromMatrix(b), _sQuaternion::fromMatrix(a), t));
}

void SlerpMatrixN(_sMatrix34& out, const _sMatrix34& a, const _sMatrix34& b, float t) {
    out = _sMatrix34::fromQuaternion(slerp(_sQuaternion::fromMatrix(b).normalized(),
                                           _sQuaternion::fromMatrix(a).normalized(), t));
}

bool FloatValueIsNaN(float value) {
    static int count = 0;
    if (std::isfinite(value)) {
        return false;
    }
    g_dbgConsole.errPrintf("NaN detected. count-%d\n", ++count);
    return true;
}
