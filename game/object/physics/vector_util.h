#pragma once

#include "engine/math/matrix34.h"

// The physics' vector operations. A vector too short to have a direction points up.

inline _sVector3d getVecNormalize(const _sVector3d& v) {
    return v.normalized();
}

inline void setVecNormalize(_sVector3d* v) {
    *v = v->normalized();
}

/// 0 for a length of at most EPSILON.
inline float getVecLength(const _sVector3d& v) {
    return v.lengthSquared() > _sMath::square(_sMath::EPSILON) ? v.length() : 0;
}

/// True when the vector is *not* zero.
inline bool checkVecZero(const _sVector3d& v) {
    return v.lengthSquared() > _sMath::EPSILON;
}

/// Whether a component is NaN or infinite, which is also reported.
bool checkVec3dValueIsNan(const _sVector3d* v);

/// The cosine of the angle between two vectors; 0 when either has no length.
float getfRotIn(const _sVector3d& a, const _sVector3d& b);
/// The angle between two directions, in radians.
float getRot(const _sVector3d& a, const _sVector3d& b);
/// Writes b x a, of the directions, and the angle between them. A turn by that angle about that
/// axis, whose length is the angle's sine, takes `b` to `a`.
bool getQuaternionRot(const _sVector3d& a, const _sVector3d& b, _sVector3d* axis, float* angle);
/// The point of the line through `origin` that is nearest to `point`; `origin` for a zero `dir`.
_sVector3d getCrossDirToPoint(const _sVector3d& origin, const _sVector3d& dir,
                              const _sVector3d& point);

/// `getQuaternionRot` as a value: what turns `from` to `to`.
struct Turn {
    Turn(const _sVector3d& from, const _sVector3d& to) {
        getQuaternionRot(to, from, &axis, &angle);
    }

    _sVector3d axis;
    float angle;
};

/// The rotation by which `frame` must be multiplied, on the right, to turn about a world axis.
_sMatrix34 rotationInFrame(const _sMatrix34& frame, const _sVector3d& worldAxis, float radians);
