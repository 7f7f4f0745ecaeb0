#pragma once

#include "anim/animators/node_animator.h"

#include <memory>

class _sModel;
class _sModelNode;
class _sTree;

namespace oxa {

class ModelNodeProperty;
class SceneNodeProperty;
class SceneNodePropertyPrimitive;

extern template class NodeAnimator<SceneNodeProperty>;
extern template class NodeAnimator<SceneNodePropertyPrimitive>;

/// The model that `node` carries, or null.
_sModel* modelOf(const _sSceneNode& node);

/// Drives a node from a record in object form.
class TransformAnimator : public NodeAnimator<SceneNodeProperty> {
public:
    using NodeAnimator::NodeAnimator;
};

/// The same for a node with a model, whose filter colour it switches on. The record's material
/// colours are not applied.
class ModelAnimator : public TransformAnimator {
public:
    /// `node` must carry a model.
    ModelAnimator(const ModelNodeProperty* record, _sModelNode* node);
};

/// Drives a node from a compact record.
class TransformAnimatorPrimitive : public NodeAnimator<SceneNodePropertyPrimitive> {
public:
    using NodeAnimator::NodeAnimator;

    /// As the base's, but heeds `Environment::_invSlerpEpsilon`.
    void calcQuaternion(_sQuaternion& running, float frame, float rate, bool swapLR) const;

    /// An animator of the same record for `node`, a copy of this animator's node.
    virtual std::unique_ptr<TransformAnimatorPrimitive> clone(_sSceneNode* node) const;
    /// The same for the node of `tree` that has this node's number; null when there is none.
    std::unique_ptr<TransformAnimatorPrimitive> clone(const _sTree* tree) const;
};

} // namespace oxa
