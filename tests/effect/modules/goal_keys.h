#pragma once

#include "content/kit/effect_builder.h"

// The words of the animators' records that several families share, as stored effect data has them.

namespace test {

inline constexpr int32_t kMyCounter = 0;
inline constexpr int32_t kBranchCounter = 1;

inline constexpr int32_t kLinear = 0;
inline constexpr int32_t kSine = 1;
inline constexpr int32_t kPower = 2;

/// A goal key's continue flag.
inline constexpr int32_t kHolds = 0;
inline constexpr int32_t kGoesOn = 1;

/// A goal key: target, interpolation, duration, power, ease, continue flag, jump index.
inline kit::Params goalKeyOf(const kit::Params& target, float duration, int32_t exit,
                             int32_t interpolation, float power, int32_t ease, int32_t jump) {
    return {target, interpolation, duration, power, ease, exit, jump};
}
/// A goal key of one number: the send-parameter and colour goals.
inline kit::Params goalKey(float target, float duration, int32_t exit = kHolds,
                           int32_t interpolation = kLinear, float power = 1, int32_t ease = 0,
                           int32_t jump = -1) {
    return goalKeyOf(kit::Params(target), duration, exit, interpolation, power, ease, jump);
}
/// A goal key of three: the rotate and scale goals.
inline kit::Params goalKey(const _sVector3d& target, float duration, int32_t exit = kHolds,
                           int32_t interpolation = kLinear, float power = 1, int32_t ease = 0,
                           int32_t jump = -1) {
    return goalKeyOf(kit::Params(target), duration, exit, interpolation, power, ease, jump);
}

} // namespace test
