/*
 * Converts keys between the floats used for evaluation and the codes held in a stream. The value
 * constructor and `read` both end in `set`, so a key built in memory is rounded like one that was
 * read. `write` encodes the value again but emits the stored slope code, which avoids a second
 * trip through the tangent.
 */
#include "anim/curves/spline_key.h"

#include "foundation/stream/primitive_operator.h"

namespace oxa {
namespace {

constexpr peltrano::EnumTag __enumAnimSplineKey__KEY_ATTRIBUTE[] = {
    {SplineKeyBase::kSPLINE, "kSPLINE"},
    {SplineKeyBase::kDEFAULT, "kDEFAULT"},
    {SplineKeyBase::kREVERSE_SLOPE, "kREVERSE_SLOPE"},
    {SplineKeyBase::kCONSTANT, "kCONSTANT"},
    {SplineKeyBase::kPOINT, "kPOINT"},
};

} // namespace

// Slope 1 is an angle of half a quarter turn: 0.5 * 32767 truncates to 16383, which decodes to
// about 0.99995.
template <class Stored>
SplineKey<Stored>::SplineKey(uint16_t frame, float value, float slope, KEY_ATTRIBUTE attribute)
    : attribute_(attribute) {
    set(frame, encode<Stored>(value), encode<int16_t>(_sMath::atan(slope) / _sMath::kHalfPi));
}

template <class Stored>
void SplineKey<Stored>::set(uint16_t frame, Stored stored, int16_t slopeCode) {
    frame_ = frame;
    value_ = decode(stored);
    slopeCode_ = slopeCode;
    slope_ = _sMath::tan(slopeCode * _sMath::kHalfPi / kUnitCode);
}

// `attribute_` is a `uint8_t`, so it goes out as one byte and not through the enumeration operator
// below.
template <class Stored>
void SplineKey<Stored>::write(peltrano::PrimitiveOperator& out) const {
    out << wrapTo<uint16_t>(frame_) << encode<Stored>(value_) << slopeCode_ << attribute_;
}

// The attribute needs no decoding and is read in place; the rest passes through `set`, which
// derives the floats.
template <class Stored>
void SplineKey<Stored>::read(peltrano::PrimitiveOperator& in) {
    uint16_t frame = 0;
    Stored stored = 0;
    int16_t slopeCode = 0;
    in >> frame >> stored >> slopeCode >> attribute_;
    set(frame, stored, slopeCode);
}

template class SplineKey<float>;
template class SplineKey<int16_t>;

peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator& out,
                                        SplineKeyBase::KEY_ATTRIBUTE attribute) {
    out.writeEnum(__enumAnimSplineKey__KEY_ATTRIBUTE, attribute);
    return out;
}

peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator& in,
                                        SplineKeyBase::KEY_ATTRIBUTE& attribute) {
    // `readEnum` fills an `int32_t`, whereas the attribute occupies one byte, hence the local.
    int32_t value = 0;
    in.readEnum(__enumAnimSplineKey__KEY_ATTRIBUTE, value);
    attribute = static_cast<SplineKeyBase::KEY_ATTRIBUTE>(value);
    return in;
}

} // namespace oxa
