#include "anim/animators/transform_animator.h"

#include "anim/environment.h"
#include "anim/records/scene_node_property.h"
#include "engine/render/scene/tree.h"

namespace oxa {

_sModel* modelOf(const _sSceneNode& node) {
    if (!node.isA(_sNode::kTYPE_ID_MODEL_NODE))
        return nullptr;
    return static_cast<const _sModelNode&>(node).getModel();
}

ModelAnimator::ModelAnimator(const ModelNodeProperty* record, _sModelNode* node)
    : TransformAnimator(record, node) {
    node->getModel()->enableFilterColor(true);
}

void TransformAnimatorPrimitive::calcQuaternion(_sQuaternion& running, float frame, float rate,
                                                bool swapLR) const {
    if (Environment::_invSlerpEpsilon == 0.0f) {
        NodeAnimator::calcQuaternion(running, frame, rate, swapLR);
        return;
    }
    const _sQuaternion previous = _sQuaternion::fromMatrix(getNode()->mtxL);
    SceneElementProperty::slerp(running, rotationAt(frame, swapLR), running, rate, &previous);
}

std::unique_ptr<TransformAnimatorPrimitive>
TransformAnimatorPrimitive::clone(_sSceneNode* node) const {
    return std::make_unique<TransformAnimatorPrimitive>(getRecord(), node);
}

std::unique_ptr<TransformAnimatorPrimitive>
TransformAnimatorPrimitive::clone(const _sTree* tree) const {
    _sSceneNode* node = tree->getNode(getNode()->ulNumber);
    return node ? clone(node) : nullptr;
}

} // namespace oxa
