#pragma once

#include "effect/kernel/fdk_module.h"
#include "effect/kernel/tk_attribute.h"
#include "effect/modules/records/module_id.h"

// The parameter records of the modules, as they lie in effect data. The modules read them in place
// and the content kit writes them. Every field is 32 bits wide; times are in frames, angles in
// degrees, and a `Flag` is set when it is not 0 unless its comment says that it must be 1.

namespace fdm {

using Vec3 = _sSerial::_sVector3d;
using Flag = int32_t;
using Counter = _fdkMomBase::GT_COUNTER;

inline constexpr Counter kMyCounter = _fdkMomBase::kMyCounter;

/// A pointer to a list of `Key` records.
template <class Key>
struct KeyList : WdPointer<_fddKeyList> {};

/// A pointer to one entry of such a list.
template <class Key>
struct KeyEntry : WdPointer<_fddKeyEntry> {};

/// The bounds of a random number.
struct Range {
    float min = 0, max = 0;

    constexpr float at(float share) const { return min + share * (max - min); }
};

/// Where random numbers come from. Any other value makes them all 0.
enum RandomKind : int32_t {
    kRandomByModuleTime, ///< The fixed table, at the module's counter plus the leaf's serial.
    kRandomByBranchTime, ///< The same at the branch's age.
    kRandomOnce,         ///< The program's generator.
    kRandomEveryFrame,   ///< The same, drawn anew in every frame in which time passes.
};

enum Interpolation : int32_t { kLinear, kSine, kPower };

/// How a Kochanek-Bartels spline passes through a key.
struct SplineShape {
    float tension = 0, continuity = 0, bias = 0, easeIn = 0, easeOut = 0;
};

/// Scales, then turns about x, y and z, then moves.
struct Placement {
    Vec3 translation;
    Vec3 degrees;
    Vec3 scale = Vec3::one;
};

/// A colour that is reached `duration` frames after the key before.
struct ColorKey {
    float duration = 0;
    TkColorReal color;
};

static_assert(sizeof(KeyList<int>) == 4 && sizeof(Placement) == 36 && sizeof(ColorKey) == 20);

} // namespace fdm
