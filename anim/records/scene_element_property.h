#pragma once

#include "anim/curves/anim_curve.h"
#include "engine/math/quaternion.h"

namespace oxa {

/// A named element in object form. Each subclass gives the slots of `_curveVector` a meaning and
/// has a constant for each, which holds while the slot is null or absent, or `_bHasAnim` is off.
class SceneElementProperty : public peltrano::Object {
    PELTRANO_CLASS(SceneElementProperty, peltrano::Object);

public:
    bool hasAnim() const { return _bHasAnim; }

    /// Interpolates from `q0` at t = 0 to `q1` at t = 1, with t clamped, along the shorter arc.
    /// Given a `reference`, it takes the arc that ends up nearer to that instead whenever the two
    /// differ by more than `Environment::_invSlerpEpsilon` allows. `out` may be either input.
    static void slerp(_sQuaternion& out, const _sQuaternion& q1, const _sQuaternion& q0, float t,
                      const _sQuaternion* reference);

    peltrano::String _name;
    bool _bHasAnim = false;
    peltrano::ObjectVector<AnimCurve> _curveVector;

protected:
    /// The slot's curve at `frame` whatever `_bHasAnim` says, or `constant` when it has none.
    float curveValue(size_t slot, float frame, float constant) const {
        const AnimCurve* curve = slot < _curveVector.size() ? _curveVector[slot].get() : nullptr;
        return curve ? curve->calcValue(frame) : constant;
    }

    float valueOf(size_t slot, float frame, float constant) const {
        return _bHasAnim ? curveValue(slot, frame, constant) : constant;
    }

    /// From three slots in a row.
    _sVector3d valueOf(size_t slot, float frame, const _sVector3d& constant) const {
        return {valueOf(slot, frame, constant.x), valueOf(slot + 1, frame, constant.y),
                valueOf(slot + 2, frame, constant.z)};
    }
};

} // namespace oxa
