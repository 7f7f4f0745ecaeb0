/*
 * Samples translation, rotation and scale from a node record and either writes them to the node as
 * one local matrix or mixes them into running values owned by the caller. The mixing methods leave
 * the node alone, so several records can be blended before the result goes to the `update` that
 * takes a pose. Both routes use the same three sampling helpers, so mirroring and filtering act
 * alike in each.
 */
#include "anim/animators/node_animator.h"

#include "anim/records/node_track.h"
#include "anim/records/scene_node_property.h"
#include "engine/render/scene/scene_node.h"

namespace oxa {
namespace {

// In x, y, z, w order: w is the cosine and y the sine of half the angle, here 90 degrees.
constexpr _sQuaternion kHalfTurnAboutY(0, 1, 0, 0);

} // namespace

template <class Record>
void NodeAnimator<Record>::update(float frame, bool swapLR, const SkeletonFilter* filter) {
    const NodePose pose = poseAt(frame, swapLR, filter);
    update(pose.translation, pose.rotation, pose.scale);
}

template <class Record>
void NodeAnimator<Record>::update(const _sVector3d& translation, const _sQuaternion& rotation,
                                  const _sVector3d& scale) {
    const _sMatrix34 local = _sMatrix34::compose(translation, rotation, scale);
    node_->setLocalMatrix(&local);
}

template <class Record>
bool NodeAnimator<Record>::hasAnim() const {
    return record_->hasAnim();
}

// The filter reaches only the translation, and the scale ignores mirroring as well.
template <class Record>
NodePose NodeAnimator<Record>::poseAt(float frame, bool swapLR,
                                      const SkeletonFilter* filter) const {
    return {translationAt(frame, swapLR, filter), rotationAt(frame, swapLR), scaleAt(frame)};
}

template <class Record>
void NodeAnimator<Record>::calcTranslation(_sVector3d& running, float frame, float rate,
                                           bool swapLR, const SkeletonFilter* filter) const {
    // The new value is the first operand, so the weight is that of the running one. With 10
    // running, a new value of 20 and a rate of 0.25, the weight is 0.75 and the result 12.5.
    running = _sMath::lerp(translationAt(frame, swapLR, filter), running, 1.0f - rate);
}

template <class Record>
void NodeAnimator<Record>::calcQuaternion(_sQuaternion& running, float frame, float rate,
                                          bool swapLR) const {
    // Here the running value is the first operand, so the rate goes in unchanged.
    running = slerp(running, rotationAt(frame, swapLR), rate);
}

template <class Record>
void NodeAnimator<Record>::calcScale(_sVector3d& running, float frame, float rate) const {
    running = _sMath::lerp(scaleAt(frame), running, 1.0f - rate);
}

template <class Record>
_sVector3d NodeAnimator<Record>::translationAt(float frame, bool swapLR,
                                               const SkeletonFilter* filter) const {
    _sVector3d translation;
    if (filter)
        record_->calcTranslation(translation, frame, filter, node_->ulNumber, swapLR);
    else
        record_->calcTranslation(translation, frame, swapLR);
    return translation;
}

template <class Record>
_sQuaternion NodeAnimator<Record>::rotationAt(float frame, bool swapLR) const {
    _sQuaternion rotation;
    record_->calcQuaternion(rotation, frame, swapLR);
    // Only a root gets the turn. Its descendants inherit it through their parents, and turning
    // them too would add a further half turn at every level.
    if (swapLR && !node_->getParent())
        rotation = rotation * kHalfTurnAboutY;
    // A quaternion and its negative are the same rotation. Returning the one whose w is not
    // negative gives callers a consistent sign: (0, 0.6, 0, -0.8) becomes (0, -0.6, 0, 0.8).
    return rotation.w < 0.0f ? -rotation : rotation;
}

template <class Record>
_sVector3d NodeAnimator<Record>::scaleAt(float frame) const {
    _sVector3d scale;
    record_->calcScale(scale, frame);
    return scale;
}

// The template bodies are visible in this source only, so a further record type needs its own
// instantiation here or its users will not link.
template class NodeAnimator<SceneNodeProperty>;
template class NodeAnimator<SceneNodePropertyPrimitive>;

_sQuaternion slerp_no_invert(const _sQuaternion& a, const _sQuaternion& b, float t) {
    // The dot product keeps its sign, so a negative one gives an arc above 90 degrees and the long
    // way round. For perpendicular inputs at t = 0.5 both weights are sin 45° / sin 90°, about
    // 0.707. An arc of zero would divide zero by zero.
    const double arc = _sMath::acos(static_cast<double>(dot(a, b)));
    const auto weight = [arc](float share) {
        return static_cast<float>(std::sin(share * arc) / std::sin(arc));
    };
    return a * weight(t) + b * weight(1.0f - t);
}

} // namespace oxa
