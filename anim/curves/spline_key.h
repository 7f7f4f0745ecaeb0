#pragma once

#include "anim/fixed_point.h"
#include "anim/streamed.h"
#include "foundation/object/value_type.h"

#include <cstdint>

namespace oxa {

/// What the two kinds of key have in common.
struct SplineKeyBase {
    enum KEY_ATTRIBUTE : uint8_t {
        kSPLINE = 1,
        kDEFAULT = 2,
        kREVERSE_SLOPE = 4, ///< A bit: the segment that the key starts has its slope negated.
        kCONSTANT = 8,      ///< On its own only: the segment that the key starts holds its value.
        kPOINT = 16,
    };
};

/// A key of a cubic Hermite curve. `Stored` is `float`, or `int16_t` for a value from -1 to 1.
template <class Stored>
class SplineKey : public SplineKeyBase {
public:
    SplineKey() = default;
    /// `slope` is in value units per frame; it is kept as a 16-bit angle.
    SplineKey(uint16_t frame, float value, float slope, KEY_ATTRIBUTE attribute);

    float frame() const { return frame_; }
    float value() const { return value_; }
    /// The slope's angle, a quarter turn being 32767.
    int16_t slopeCode() const { return slopeCode_; }

    /// The value at `t` of the segment from this key to `next`, extended beyond its ends. When
    /// `next` lies before this key the segment is one frame long; when on it, the value holds.
    float calcValue(float t, const SplineKey& next) const {
        if (t == frame_)
            return value_;
        if (t == next.frame_)
            return next.value_;
        if (attribute_ == kCONSTANT || next.frame_ == frame_)
            return value_;
        const float span = next.frame_ > frame_ ? next.frame_ - frame_ : 1.0f;
        const float d = t - frame_;
        const float s = d / span;
        const float startSlope = attribute_ & kREVERSE_SLOPE ? -slope_ : slope_;
        return value_ + (value_ - next.value_) * (s * s) * (2.0f * s - 3.0f) +
               d * (s - 1.0f) * (next.slope_ * s + startSlope * (s - 1.0f));
    }

    /// Frame, value, slope code, attribute: 9 bytes with a float value and 7 with a 16-bit one.
    void write(peltrano::PrimitiveOperator& out) const;
    void read(peltrano::PrimitiveOperator& in);

private:
    void set(uint16_t frame, Stored stored, int16_t slopeCode);

    // Decoded once, since a tangent per evaluation would cost more than all the rest of it.
    float frame_ = 0.0f;
    float value_ = 0.0f;
    float slope_ = 0.0f;
    int16_t slopeCode_ = 0;
    uint8_t attribute_ = kDEFAULT;
};

extern template class SplineKey<float>;
extern template class SplineKey<int16_t>;

using AnimSplineKey = SplineKey<float>;
using AnimSplineKeyShort = SplineKey<int16_t>;

PELTRANO_VALUE(oxa::AnimSplineKey, 9);
PELTRANO_VALUE(oxa::AnimSplineKeyShort, 7);

/// An attribute on its own is stored as an enumeration, in 32 bits; inside a key it is one byte.
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator& out,
                                        SplineKeyBase::KEY_ATTRIBUTE attribute);
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator& in,
                                        SplineKeyBase::KEY_ATTRIBUTE& attribute);

} // namespace oxa
