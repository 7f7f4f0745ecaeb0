/*
 * Finds the model behind a node, rebinds compact animators to copied nodes, and gives compact
 * records a rotation blend that can refer to the node's present pose. That reference is read from
 * the node's local matrix at the time of the call, so it matters whether the node has already been
 * given its new matrix. When the epsilon in `Environment` is zero, the matrix is not read and the
 * base's blend is used.
 */
#include "anim/animators/transform_animator.h"

#include "anim/environment.h"
#include "anim/records/scene_node_property.h"
#include "engine/render/scene/tree.h"

namespace oxa {
namespace {

/// The rotation of a local matrix by the trace method, its root taken in double precision. The
/// matrix is taken as it is: a scale is not divided out.
_sQuaternion rotationOf(const _sMatrix34& local) {
    const auto& m = local.m;
    const auto half = [](double s, float part) { return static_cast<float>(part / (2 * s)); };
    // In every branch `s` is twice the component found first, and the others are divided by `2 *
    // s`. For a rotation matrix each branch keeps `s` at 1 or more, which avoids dividing by
    // something near zero. The identity has trace 3, so `s` is 2 and w is 1.
    if (m[0][0] + m[1][1] + m[2][2] >= 0) {
        const double s = std::sqrt(static_cast<double>(m[0][0] + m[1][1] + m[2][2] + 1));
        return {half(s, m[2][1] - m[1][2]), half(s, m[0][2] - m[2][0]), half(s, m[1][0] - m[0][1]),
                static_cast<float>(s / 2)};
    }
    // With a negative trace w is small, so the largest diagonal element picks the component to
    // start from. A half turn about Z has the diagonal -1, -1, 1: `s` is 2 and z is 1.
    if (m[2][2] > m[0][0] && m[2][2] > m[1][1]) {
        const double s = std::sqrt(static_cast<double>(m[2][2] - m[0][0] - m[1][1] + 1));
        return {half(s, m[2][0] + m[0][2]), half(s, m[1][2] + m[2][1]), static_cast<float>(s / 2),
                half(s, m[1][0] - m[0][1])};
    }
    if (m[0][0] < m[1][1]) {
        const double s = std::sqrt(static_cast<double>(m[1][1] - m[0][0] - m[2][2] + 1));
        return {half(s, m[0][1] + m[1][0]), static_cast<float>(s / 2), half(s, m[1][2] + m[2][1]),
                half(s, m[0][2] - m[2][0])};
    }
    // Here `m[0][0]` is the largest element or ties for it, so x comes first.
    const double s = std::sqrt(static_cast<double>(m[0][0] - m[1][1] - m[2][2] + 1));
    return {static_cast<float>(s / 2), half(s, m[0][1] + m[1][0]), half(s, m[2][0] + m[0][2]),
            half(s, m[2][1] - m[1][2])};
}

} // namespace

_sModel* modelOf(const _sSceneNode& node) {
    // The type check is what makes the downcast below valid.
    if (!node.isA(_sNode::kTYPE_ID_MODEL_NODE))
        return nullptr;
    return static_cast<const _sModelNode&>(node).getModel();
}

ModelAnimator::ModelAnimator(const ModelNodeProperty* record, _sModelNode* node)
    : TransformAnimator(record, node) {
    node->getModel()->enableFilterColor(true);
}

// This hides the base's method and does not override it: a call through a `NodeAnimator` reference
// gets the plain blend whatever the epsilon.
void TransformAnimatorPrimitive::calcQuaternion(_sQuaternion& running, float frame, float rate,
                                                bool swapLR) const {
    if (Environment::_invSlerpEpsilon == 0.0f) {
        NodeAnimator::calcQuaternion(running, frame, rate, swapLR);
        return;
    }
    const _sQuaternion previous = rotationOf(getNode()->mtxL);
    // `running` is both an operand and the place for the result.
    SceneElementProperty::slerp(running, rotationAt(frame, swapLR), running, rate, &previous);
}

std::unique_ptr<TransformAnimatorPrimitive>
TransformAnimatorPrimitive::clone(_sSceneNode* node) const {
    return std::make_unique<TransformAnimatorPrimitive>(getRecord(), node);
}

std::unique_ptr<TransformAnimatorPrimitive>
TransformAnimatorPrimitive::clone(const _sTree* tree) const {
    // Nodes are matched by number alone, so `tree` must be numbered like the tree of this
    // animator's node. The `clone` that takes a node is virtual, so a model animator yields its
    // own kind through this route too.
    _sSceneNode* node = tree->getNode(getNode()->ulNumber);
    return node ? clone(node) : nullptr;
}

} // namespace oxa
