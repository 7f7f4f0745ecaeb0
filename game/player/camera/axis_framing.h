#pragma once

#include "engine/math/scalar.h"
#include "game/player/camera/auto_camera.h"

#include <array>

/// Decides, for one axis of the picture, how far the view should turn to frame its targets.
/// All angles are radians from the centre of the view.
class AxisFraming {
public:
    /// Turns up to `from` are not worth making; those below `to` are made in the part that
    /// exceeds `from`, over `span`, which is about `to - from`.
    struct DeadZone {
        float from;
        float to;
        float span;
    };

    /// `field` is the angle that counts as the whole picture.
    explicit AxisFraming(float field) : field_(field) {}

    /// Answers whether the target is in view on this axis.
    bool add(float offset, int32_t type);

    bool hasInside() const { return hasInside_; }
    bool hasOutside() const { return topOutsideType_ >= 0; }

    /// The turn that brings in the nearest of the most important targets outside, as far as those
    /// inside that matter as much allow. There must be one outside.
    float turnToOutside() const;

    /// The turn that centres the targets inside.
    float turnToCentre(const DeadZone& deadZone) const;

private:
    struct TypeExtent {
        float insideMax = -_sMath::PI2;
        float insideMin = _sMath::PI2;
        float nearestBelow = -_sMath::PI2; ///< Outside, on the negative side.
        float nearestAbove = _sMath::PI2;

        bool hasInside() const { return insideMin <= insideMax; }
    };

    float field_;
    std::array<TypeExtent, kAutoCamExclusive + 1> types_;
    int32_t topOutsideType_ = -1;
    bool hasInside_ = false;
};
