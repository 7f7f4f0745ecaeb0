#pragma once

#include "anim/curves/spline_key.h"
#include "foundation/object/object.h"

namespace oxa {

/// A storable scalar function of the frame. Every kind is cyclic: after its last key or sample it
/// runs back to the first value within one frame. An empty curve is 0.
class AnimCurve : public peltrano::Object {
    PELTRANO_CLASS(AnimCurve, peltrano::Object);

public:
    virtual float calcValue(float frame) const = 0;
};

/// A spline through keys in ascending frame order.
class AnimCurveFloat : public AnimCurve {
    PELTRANO_CLASS(AnimCurveFloat, AnimCurve);

public:
    float calcValue(float frame) const override;

    peltrano::Vector<AnimSplineKey> _vecKeys;
};

/// The same for values from -1 to 1.
class AnimCurveShort : public AnimCurve {
    PELTRANO_CLASS(AnimCurveShort, AnimCurve);

public:
    float calcValue(float frame) const override;

    peltrano::Vector<AnimSplineKeyShort> _vecKeys;
};

/// One sample per frame.
class AnimCurveFloatPlot : public AnimCurve {
    PELTRANO_CLASS(AnimCurveFloatPlot, AnimCurve);

public:
    float calcValue(float frame) const override;

    peltrano::Vector<float> _vecVals;
};

/// One 16-bit code per frame, for values from -1 to 1.
class AnimCurveShortPlot : public AnimCurve {
    PELTRANO_CLASS(AnimCurveShortPlot, AnimCurve);

public:
    float calcValue(float frame) const override;

    peltrano::Vector<int16_t> _vecVals;
};

} // namespace oxa
