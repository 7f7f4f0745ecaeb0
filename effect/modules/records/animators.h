/*
 * Pairs each module id with a curve from `curves.h`, so every translate, rotate, scale and send
 * module gets a record type of its own. The id is a template argument, which keeps `TranslateAdd`
 * and `TranslateAccel` distinct types although both hold a `Rate<Vec3>` in the same layout. Four
 * of the templates differ only in what they store beside the curve, and the records hold data
 * without any behaviour. As effect data is read in place, member order and size are part of the
 * format.
 */
#pragma once

#include "effect/kernel/fdk_module_helpers.h"
#include "effect/modules/records/curves.h"

// The modules that move, turn or scale their leaf, or send a number to the next module. Each record
// is a curve and what its target needs to know.

namespace fdm {

// For targets that need nothing beyond the curve. The goal translations belong here too, because
// each `PlacedKeyExit` key names its own space and node, where `Translation` has one pair for the
// whole record.
template <Id kType, class Curve>
struct Animation {
    // Static, so it takes no room in the record and `curve` stays at offset 0.
    static constexpr Id kId = kType;

    Curve curve;
};

template <Id kType, class Curve>
struct Translation {
    static constexpr Id kId = kType;

    Curve curve;
    /// For a spline, 0 stands for `kTranslateAbsolute` and -1 for `kTranslateLocal`.
    _fdkMomBase::TRANS_VEC_TYPE type = _fdkMomBase::kTranslateLocal;
    int32_t node = -1;
};

using TranslateNormal = Translation<kTranslateNormal, Constant<Vec3>>;
using TranslateAdd = Translation<kTranslateAdd, Rate<Vec3>>;
using TranslateAccel = Translation<kTranslateAccel, Rate<Vec3>>;
using TranslateRandomNormal = Translation<kTranslateRandomNormal, RandomConstant<Vec3>>;
using TranslateRandomAdd = Translation<kTranslateRandomAdd, RandomRate<Vec3>>;
using TranslateRandomAccel = Translation<kTranslateRandomAccel, RandomRate<Vec3>>;
using TranslateSin = Translation<kTranslateSin, Wave<Vec3>>;
using TranslateRandomSin = Translation<kTranslateRandomSin, RandomWave<Vec3>>;
using TranslateGoal = Animation<kTranslateGoal, Goal<Vec3, PlacedKeyExit>>;
using TranslateSpline = Translation<kTranslateSpline, Spline<Vec3>>;
using TranslateAddGoal = Animation<kTranslateAddGoal, Goal<Vec3>>;
using TranslateRandomGoal = Animation<kTranslateRandomGoal, RandomGoal<Vec3, PlacedKeyExit>>;

using RotateNormal = Animation<kRotateNormal, Constant<Vec3>>;
using RotateAdd = Animation<kRotateAdd, Rate<Vec3>>;
using RotateAccel = Animation<kRotateAccel, Rate<Vec3>>;
using RotateRandomNormal = Animation<kRotateRandomNormal, RandomConstant<Vec3>>;
using RotateRandomAdd = Animation<kRotateRandomAdd, RandomRate<Vec3>>;
using RotateRandomAccel = Animation<kRotateRandomAccel, RandomRate<Vec3>>;
using RotateSin = Animation<kRotateSin, Wave<Vec3>>;
using RotateRandomSin = Animation<kRotateRandomSin, RandomWave<Vec3>>;
using RotateGoal = Animation<kRotateGoal, Goal<Vec3>>;
using RotateRandomGoal = Animation<kRotateRandomGoal, RandomGoal<Vec3>>;
using RotateAddGoal = Animation<kRotateAddGoal, Goal<Vec3>>;

// The flag lies behind the curve, so its offset depends on the curve's size: 32 after a
// `RandomRate<Vec3>`, but 12 after a `RandomGoal<Vec3>`.
template <Id kType, class Curve>
struct RandomScaling {
    static constexpr Id kId = kType;

    Curve curve;
    Flag uniform = 0; ///< The numbers drawn for x serve y and z too.
};

using ScaleNormal = Animation<kScaleNormal, Constant<Vec3>>;
using ScaleAdd = Animation<kScaleAdd, Rate<Vec3>>;
using ScaleAccel = Animation<kScaleAccel, Rate<Vec3>>;
using ScaleRandomNormal = RandomScaling<kScaleRandomNormal, RandomConstant<Vec3>>;
using ScaleRandomAdd = RandomScaling<kScaleRandomAdd, RandomRate<Vec3>>;
using ScaleRandomAccel = RandomScaling<kScaleRandomAccel, RandomRate<Vec3>>;
using ScaleSin = Animation<kScaleSin, Wave<Vec3>>;
using ScaleRandomSin = RandomScaling<kScaleRandomSin, RandomWave<Vec3>>;
using ScaleGoal = Animation<kScaleGoal, Goal<Vec3>>;
using ScaleRandomGoal = RandomScaling<kScaleRandomGoal, RandomGoal<Vec3>>;
using ScaleAddGoal = Animation<kScaleAddGoal, Goal<Vec3>>;

// The pointer to the parameter list comes first, so the curve starts at offset 4. One scalar curve
// serves the whole list.
template <Id kType, class Curve>
struct Sending {
    static constexpr Id kId = kType;

    KeyList<uint32_t> parameters; ///< The receiver's, by number.
    Curve curve;
};

// Used for the rates, which have no bounds of their own: a velocity of 0.5 per frame adds up to 30
// in 60 frames. A wave, by contrast, stays between its extremes.
template <Id kType, class Curve>
struct ClampedSending {
    static constexpr Id kId = kType;

    KeyList<uint32_t> parameters;
    Curve curve;
    // Both bounds start at 0, so a record that picks a clamp must set them as well, or its range
    // is 0 to 0.
    FDK_CLAMP clamp = kFdkClampNone;
    float low = 0, high = 0;
};

using SendParamNormal = Sending<kSendParamNormal, Constant<float>>;
using SendParamAdd = ClampedSending<kSendParamAdd, Rate<float>>;
using SendParamAccel = ClampedSending<kSendParamAccel, Rate<float>>;
using SendParamSin = Sending<kSendParamSin, Wave<float>>;
using SendParamRandomNormal = Sending<kSendParamRandomNormal, RandomConstant<float>>;
using SendParamRandomAdd = ClampedSending<kSendParamRandomAdd, RandomRate<float>>;
using SendParamRandomAccel = ClampedSending<kSendParamRandomAccel, RandomRate<float>>;
using SendParamRandomSin = Sending<kSendParamRandomSin, RandomWave<float>>;
using SendParamGoal = Sending<kSendParamGoal, Goal<float>>;
using SendParamAddGoal = Sending<kSendParamAddGoal, Goal<float>>;
using SendParamSpline = Sending<kSendParamSpline, Spline<float>>;
using SendParamRandomGoal = Sending<kSendParamRandomGoal, RandomGoal<float>>;
using SendParamEqualSpace = Sending<kSendParamEqualSpace, EqualSpace>;

// 72 bytes of `RandomWave<Vec3>` plus type and node make 80; 32 of `RandomRate<Vec3>` plus the
// flag make 36. A new field or a wider type stops the build here instead of shifting what is read
// from existing data.
static_assert(sizeof(TranslateRandomSin) == 80 && sizeof(ScaleRandomAdd) == 36);
// 4 for the list, 16 for the rate and 12 for the clamp with its bounds make 32; 4 and a 40-byte
// wave make 44.
static_assert(sizeof(SendParamRandomAdd) == 32 && sizeof(SendParamRandomSin) == 44);

} // namespace fdm
