#pragma once

#include "effect/kernel/wd_spline.h"
#include "effect/modules/records/particles.h"
#include "engine/math/vector2.h"

namespace fdm {

/// A colour over the age of a particle or a line. It needs at least one key.
class ColorRamp {
public:
    explicit ColorRamp(const FdkKeys<ColorKey>& keys);

    /// No key has a negative duration.
    bool isSound() const { return sound_; }
    /// The first key's duration counts here, though the ramp starts at that key.
    float length() const { return length_; }
    const TkColorReal& first() const { return keys_[0].color; }
    /// The last colour holds past the end.
    TkColorReal at(float time) const;

private:
    FdkKeys<ColorKey> keys_;
    float length_ = 0;
    bool sound_ = true;
};

/// A width and height factor over a particle's age: a line for two keys, a spline for more.
class ScaleRamp {
public:
    void _CreateSplineObject(const FdkKeys<ScaleKey>& keys);

    float length() const { return length_; }
    _sVector2d at(float time) const;

private:
    _sVector2d _GetLinearScale(float time) const { return start_ + slope_ * time; }

    WdInterpolationKBSpline spline_;
    _sVector2d start_, slope_;
    float length_ = 0;
};

} // namespace fdm
