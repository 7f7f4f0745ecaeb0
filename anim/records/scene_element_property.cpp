/*
 * Registers the fields shared by the element records and interpolates between two rotations. Since
 * q and -q are the same rotation, two arcs join any pair; a reference rotation, when given, helps
 * to choose between them.
 */
#include "anim/records/scene_element_property.h"

#include "anim/environment.h"
#include "anim/library.h"
#include "foundation/object/reflect.h"

namespace oxa {

PELTRANO_DEFINE_CLASS(oxa::SceneElementProperty, Liboxa) {
    PELTRANO_FIELD(_name);
    PELTRANO_FIELD(_bHasAnim);
    PELTRANO_FIELD(_curveVector);
}

namespace {

/// The point at `t` of the arc from `from` to `to` as their signs give it, however long it is.
_sQuaternion alongArc(const _sQuaternion& from, const _sQuaternion& to, float t, bool linear) {
    // Near-parallel inputs make sin(arc) approach 0, so the division below would blow up.
    if (linear)
        return from * (1.0f - t) + to * t;
    const float arc = _sMath::acos(dot(from, to));
    return (from * std::sin((1.0f - t) * arc) + to * std::sin(t * arc)) / std::sin(arc);
}

_sQuaternion slerpNear(const _sQuaternion& from, const _sQuaternion& to, float t,
                       const _sQuaternion& reference) {
    const float cosine = dot(from, to);
    // Both ends are tested because the flag also serves the arc to `-to`, whose cosine has the
    // opposite sign.
    const bool parallel =
        _sQuaternion::fEpsilon > 1.0f - cosine || _sQuaternion::fEpsilon >= cosine + 1.0f;
    const _sQuaternion direct = alongArc(from, to, t, parallel);
    const _sQuaternion opposite = alongArc(from, -to, t, parallel);
    // The two results are almost the same rotation here, so the reference can't decide and the
    // shorter arc wins.
    if (_sMath::square(dot(direct, opposite)) >= Environment::_invSlerpEpsilon)
        return cosine > 0.0f ? direct : opposite;
    // Squaring ignores the sign, so a result and its negative count as equally near.
    const bool directIsNearer =
        _sMath::square(dot(direct, reference)) > _sMath::square(dot(opposite, reference));
    return directIsNearer ? direct : opposite;
}

} // namespace

void SceneElementProperty::slerp(_sQuaternion& out, const _sQuaternion& q1, const _sQuaternion& q0,
                                 float t, const _sQuaternion* reference) {
    // This also catches negative t: -0.2 gives `q0`.
    if (t < _sMath::EPSILON)
        out = q0;
    else if (t > 1.0f - _sMath::EPSILON)
        out = q1;
    else
        out = reference ? slerpNear(q0, q1, t, *reference) : _sSerial::slerp(q0, q1, t);
}

} // namespace oxa
