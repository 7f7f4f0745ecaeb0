/*
 * Evaluates the compact curves and moves them to and from a stream. Evaluation hands a run of keys
 * or samples to the sampling helpers and puts one float per component into the caller's buffer. A
 * record holds its range data, if it has any, then a 16-bit count and the elements; a compound
 * instead nests one typed record per component. `AnimCurveDelegater` puts the type byte in front
 * and, when reading, uses it to choose the class that then reads itself. Reading checks ranges
 * against the keys, because evaluation cuts subspans from them without checking again.
 */
#include "anim/curves/curve_primitive.h"

#include "anim/curves/curve_sampling.h"
#include "foundation/stream/primitive_operator.h"

namespace oxa {

using peltrano::PrimitiveOperator;

namespace {

/// A 16-bit count, then the elements.
template <class Element>
void writeElements(PrimitiveOperator& out, const std::vector<Element>& elements) {
    // Tested before the cast, which would turn 65536 elements into a count of 0.
    if (elements.size() > UINT16_MAX)
        return out.fail();
    out << static_cast<uint16_t>(elements.size());
    for (const Element& element : elements)
        out << element;
}

template <class Element>
void readElements(PrimitiveOperator& in, std::vector<Element>& elements) {
    const size_t count = in.read<uint16_t>();
    // Checked before `resize`, so a corrupt count cannot cause a large allocation: 1000 float keys
    // of 9 bytes need 9000 bytes left in the stream.
    if (count * valueTypeOf(peltrano::TypeTag<Element>{}).storageSize > in.remaining())
        return in.fail();
    if (count == 0)
        return;
    elements.resize(count);
    for (Element& element : elements)
        in >> element;
}

// The fold stops at the first class whose `kType` matches. `None` and unknown types match no class
// and give null.
template <class... Curves>
std::unique_ptr<AnimCurvePrimitive> createAmong(CurveType type) {
    std::unique_ptr<AnimCurvePrimitive> curve;
    ((type == Curves::kType && (curve = std::make_unique<Curves>())) || ...);
    return curve;
}

} // namespace

// `keys` is const here, so `std::span` deduces a span of const keys, the form from which
// `sampleKeys` can deduce its `Key`.
template <class Key, CurveType Type>
void KeyedCurve<Key, Type>::calcValue(float frame, float* out) const {
    *out = sampleKeys(std::span(keys), frame);
}

template <class Key, CurveType Type>
void KeyedCurve<Key, Type>::write(PrimitiveOperator& out) const {
    writeElements(out, keys);
}

template <class Key, CurveType Type>
void KeyedCurve<Key, Type>::read(PrimitiveOperator& in) {
    readElements(in, keys);
}

// With samples 0 and 10, frame 0.25 gives 2.5, and frame 1.5 gives 5 because the curve is then
// halfway back to its first sample.
template <class Sample, CurveType Type>
void PlotCurve<Sample, Type>::calcValue(float frame, float* out) const {
    *out = samplePlot(std::span(samples), frame);
}

template <class Sample, CurveType Type>
void PlotCurve<Sample, Type>::write(PrimitiveOperator& out) const {
    writeElements(out, samples);
}

template <class Sample, CurveType Type>
void PlotCurve<Sample, Type>::read(PrimitiveOperator& in) {
    readElements(in, samples);
}

// Both alternatives have one component, so each visit fills one float and `out++` moves on to the
// next.
template <class Keyed, class Plot, CurveType Type, size_t Components>
void CompoundCurve<Keyed, Plot, Type, Components>::calcValue(float frame, float* out) const {
    for (const auto& component : components)
        std::visit([&](const auto& curve) { curve.calcValue(frame, out++); }, component);
}

// Each component carries its own type byte, as keyed and plotted ones may be mixed in one curve.
template <class Keyed, class Plot, CurveType Type, size_t Components>
void CompoundCurve<Keyed, Plot, Type, Components>::write(PrimitiveOperator& out) const {
    for (const auto& component : components)
        std::visit([&](const auto& curve) { out << curve.getTypeID() << curve; }, component);
}

// `emplace` starts each component as an empty curve, so no earlier keys or samples survive the
// read.
template <class Keyed, class Plot, CurveType Type, size_t Components>
void CompoundCurve<Keyed, Plot, Type, Components>::read(PrimitiveOperator& in) {
    for (auto& component : components) {
        if (in.read<CurveType>() == Keyed::kType)
            in >> component.template emplace<Keyed>();
        else
            in >> component.template emplace<Plot>();
    }
}

// The member templates are defined only in this source file, so each combination used elsewhere
// must be instantiated here to link.
template class KeyedCurve<AnimSplineKey, CurveType::Float>;
template class KeyedCurve<AnimSplineKeyShort, CurveType::Short>;
template class PlotCurve<float, CurveType::FloatPlot>;
template class PlotCurve<int16_t, CurveType::ShortPlot>;
template class CompoundCurve<AnimCurveFloatPrimitive, AnimCurveFloatPlotPrimitive,
                             CurveType::Vec3Compound, 3>;
template class CompoundCurve<AnimCurveShortPrimitive, AnimCurveShortPlotPrimitive,
                             CurveType::QuaternionCompound, 4>;

// With 7 keys, `xEnd` 3 and `yEnd` 5, x has keys 0 to 2, y 3 and 4, z 5 and 6. A component with an
// empty range gives 0.
void AnimCurveVec3Primitive::calcValue(float frame, float* out) const {
    out[0] = calcValue(frame, 0, xEnd);
    out[1] = calcValue(frame, xEnd, yEnd);
    out[2] = calcValue(frame, yEnd, keys.size());
}

// `end - first` is unsigned, so `first` must not exceed `end`.
float AnimCurveVec3Primitive::calcValue(float frame, size_t first, size_t end) const {
    return sampleKeys(std::span(keys).subspan(first, end - first), frame);
}

// The range ends are written while the argument is evaluated, hence ahead of the count and keys.
void AnimCurveVec3Primitive::write(PrimitiveOperator& out) const {
    writeElements(out << xEnd << yEnd, keys);
}

void AnimCurveVec3Primitive::read(PrimitiveOperator& in) {
    readElements(in >> xEnd >> yEnd, keys);
    // Can only be tested once the keys are in, since their number bounds `yEnd`. `calcValue`
    // relies on both conditions.
    if (xEnd > yEnd || yEnd > keys.size())
        in.fail();
}

// The multiplication binds first, then the shift, then the mask. Counts 3, 2 and 4 pack to
// 4196355; for component 1, shifting by 10 gives 4098, and the low ten bits of that are 2.
size_t AnimCurveQuaternionPrimitive::keyCount(int component) const {
    return packedCounts >> component * kCountBits & ((1u << kCountBits) - 1);
}

// The counts are summed into range ends; w has no count of its own and runs from `zEnd` to the
// last key.
void AnimCurveQuaternionPrimitive::calcValue(float frame, float* out) const {
    const size_t xEnd = keyCount(0);
    const size_t yEnd = xEnd + keyCount(1);
    const size_t zEnd = yEnd + keyCount(2);
    out[0] = calcValue(frame, 0, xEnd);
    out[1] = calcValue(frame, xEnd, yEnd);
    out[2] = calcValue(frame, yEnd, zEnd);
    out[3] = calcValue(frame, zEnd, keys.size());
}

float AnimCurveQuaternionPrimitive::calcValue(float frame, size_t first, size_t end) const {
    return sampleKeys(std::span(keys).subspan(first, end - first), frame);
}

void AnimCurveQuaternionPrimitive::write(PrimitiveOperator& out) const {
    writeElements(out << packedCounts, keys);
}

void AnimCurveQuaternionPrimitive::read(PrimitiveOperator& in) {
    readElements(in >> packedCounts, keys);
    // Three counts of at most 1023 cannot overflow the sum. Whatever they leave over belongs to w,
    // so w needs no test.
    if (keyCount(0) + keyCount(1) + keyCount(2) > keys.size())
        in.fail();
}

void AnimCurveDelegater::write(PrimitiveOperator& out) const {
    if (curve_)
        out << curve_->getTypeID() << *curve_;
    else
        out << CurveType::None;
}

// A curve class missing from this list can be written but not read back.
void AnimCurveDelegater::read(PrimitiveOperator& in) {
    auto curve =
        createAmong<AnimCurveFloatPrimitive, AnimCurveFloatPlotPrimitive, AnimCurveShortPrimitive,
                    AnimCurveShortPlotPrimitive, AnimCurveVec3Primitive, AnimCurveVec3Compound,
                    AnimCurveQuaternionPrimitive, AnimCurveQuaternionCompound>(
            in.read<CurveType>());
    // The record is read into a new curve that replaces the old one only on success, so a failed
    // read leaves `curve_` as it was.
    if (curve && (in >> *curve).ok())
        curve_ = std::move(curve);
}

} // namespace oxa
