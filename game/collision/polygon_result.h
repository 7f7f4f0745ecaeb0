#pragma once

#include "engine/math/vector3.h"

/// The points p with dot(nrm, p) + nrmD = 0. Its front is where that value is positive.
struct NlPlane {
    _sVector3d nrm;
    float nrmD = 0;

    float valueAt(const _sVector3d& p) const { return dot(nrm, p) + nrmD; }
};

/// What the last query found. A miss clears the two flags and `lastPointer`, and leaves the point
/// and the plane as they were.
struct tagNL_COLLI_RESULT : NlPlane {
    int32_t hitSurface = 0; ///< Segments: 1 when the front was hit.
    int32_t hitFlag = 0;    ///< The type word; 0 for a miss.
    int32_t hitFlag2 = 0;   ///< The colour at `pos` if the polygon has colours, else `hitFlag`.
    _sVector3d pos;
    /// What orders hits: a squared distance, but for a vertical probe the drop.
    float length2 = 0;
    const int32_t* lastPointer = nullptr; ///< The plane record that was hit.
    float depth = 0;                      ///< Spheres: the plane's value at the centre.
};

/// The one result record. Every query overwrites it, so read it at once. Main thread only.
inline tagNL_COLLI_RESULT s_nlColliResult;

// clang-format off
inline tagNL_COLLI_RESULT* nlGetColliResult() { return &s_nlColliResult; }
inline int32_t nlGetHitSurface()              { return s_nlColliResult.hitSurface; }
inline int32_t nlGetColliHitFlag()            { return s_nlColliResult.hitFlag; }
inline int32_t nlGetColliHitFlag2()           { return s_nlColliResult.hitFlag2; }
inline _sVector3d nlGetColliPos()             { return s_nlColliResult.pos; }
inline _sVector3d nlGetColliNrm()             { return s_nlColliResult.nrm; }
inline float nlGetColliNrmD()                 { return s_nlColliResult.nrmD; }
inline float nlGetColliLength2()              { return s_nlColliResult.length2; }
inline const int32_t* nlGetColliLastPointer() { return s_nlColliResult.lastPointer; }
inline float nlGetColliDepth()                { return s_nlColliResult.depth; }
inline _sVector3d& hvzGetColliPosRef()        { return s_nlColliResult.pos; }
inline NlPlane& hvzGetColliNrmRef()           { return s_nlColliResult; }
// clang-format on
