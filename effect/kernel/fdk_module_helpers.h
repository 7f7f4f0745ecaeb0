#pragma once

#include "effect/kernel/tk_color.h"
#include "effect/kernel/wd_matrix.h"

class TkObject3D;
class TkTexture;
class WdInterpolationKBSpline;

enum FDK_CLAMP : int32_t { kFdkClampNone = 0, kFdkClampLimit = 1, kFdkClampWrap = 2 };

/// A sine wave of `period` frames at frame `time`; `phase` is in 65536 units per turn. With a
/// period of 0 the wave stands at its phase.
float _fdkSinValue(uint32_t period, int32_t phase, float amplitude, float offset, uint32_t time);

/// Entry `index` modulo 256 of a fixed permutation of 0 to 255: cheap and repeatable random
/// numbers. The float forms divide by 256.
uint32_t _fdkGetEasyRndInteger(uint32_t index);
float _fdkGetEasyRndFloat(uint32_t index);
/// The next entry. Each has a cursor of its own, and its first call gives entry 1.
uint32_t _fdkGetEasyRndIntegerAuto();
float _fdkGetEasyRndFloatAuto();
/// Puts both cursors back where they stand at start-up, so that a game started again in the same
/// run draws the same entries as the first.
void _fdkResetEasyRndCursors();

/// Limit each channel to [-1, 1], and to [0, 1].
void _fdkColorRealClip(TkColorReal* color);
void _fdkColorRealClipUnderZero(TkColorReal* color);

/// Brings `value` into [low, high] as `mode` says. Wrapping into a range of no width gives `low`.
float _fdkClampF32(float value, float low, float high, FDK_CLAMP mode);

/// The pitch and yaw that turn +Z toward (x, y, z).
void _fdkVectorToRotation(WdRotation* out, float x, float y, float z);

/// The texture coordinates of pixel (x, y) in the texture's first surface; 0 without one.
void _fdkGetFrameBufferUVParam(const TkTexture* texture, float* u, float* v, float x, float y);

/// Always the origin, and `out` is not written.
inline KfVector _fdkGetNodeWorldPos(TkObject3D* /*object*/, int32_t /*node*/, KfVector* /*out*/) {
    return KfVector::zero;
}

/// Where debug mode would show a spline. This renderer draws nothing for it.
inline void _fdkDebugDrawKBSpline(WdInterpolationKBSpline*, float, const WdMatrix*, uint32_t,
                                  _sColor8) {}
