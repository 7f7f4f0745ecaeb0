/*
 * Registers the curve classes with the object system and evaluates each by handing its stored
 * array to a shared sampler. Keyed curves go through `sampleKeys` and plots through `samplePlot`;
 * within each pair the calls differ only in the element type of the span.
 */
#include "anim/curves/anim_curve.h"

#include "anim/curves/curve_sampling.h"
#include "anim/library.h"
#include "foundation/object/reflect.h"

namespace oxa {

// The base has no data of its own, so its field list is empty.
PELTRANO_DEFINE_ABSTRACT_CLASS(oxa::AnimCurve, Liboxa) {}

PELTRANO_DEFINE_CLASS(oxa::AnimCurveFloat, Liboxa) {
    PELTRANO_FIELD(_vecKeys);
}

float AnimCurveFloat::calcValue(float frame) const {
    return sampleKeys(std::span(_vecKeys), frame);
}

PELTRANO_DEFINE_CLASS(oxa::AnimCurveShort, Liboxa) {
    PELTRANO_FIELD(_vecKeys);
}

float AnimCurveShort::calcValue(float frame) const {
    return sampleKeys(std::span(_vecKeys), frame);
}

PELTRANO_DEFINE_CLASS(oxa::AnimCurveFloatPlot, Liboxa) {
    PELTRANO_FIELD(_vecVals);
}

float AnimCurveFloatPlot::calcValue(float frame) const {
    // A plot stores no frame numbers; the position of a sample stands for its frame.
    return samplePlot(std::span(_vecVals), frame);
}

PELTRANO_DEFINE_CLASS(oxa::AnimCurveShortPlot, Liboxa) {
    PELTRANO_FIELD(_vecVals);
}

float AnimCurveShortPlot::calcValue(float frame) const {
    return samplePlot(std::span(_vecVals), frame);
}

} // namespace oxa
