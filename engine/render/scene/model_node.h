#pragma once

#include "engine/render/scene/model.h"
#include "engine/render/scene/scene_node.h"

#include <memory>

namespace _sSerial {
class _sSkeleton;
}

/// The node of a bone with geometry. It owns a model, which is drawn with the node's world matrix.
class _sModelNode : public _sSceneNode {
public:
    _sModelNode(uint32_t number, _sSerial::_sBone* bone, uint32_t status);

    void destroy() override { pModel.reset(); }
    const char* getType() const override { return "_sModelNode"; }
    void putConsole(const char* prefix, uint32_t number) const override;

    /// Makes a model of the bone's shape header.
    void createModel(_sSerial::_sSceneDatabase* database, const _sSerial::_sSkeleton* skeleton,
                     const _sSerial::_sBone* bone);
    _sModel* getModel() const { return pModel.get(); }
    /// Takes `model` over and deletes the previous one.
    virtual void setModel(_sModel* model);

    std::unique_ptr<_sModel> pModel;
    /// The owner clears this to leave the model out.
    bool bDraw = true;
};

/// The node of a bone with skinned geometry. Its model is a `_sVertexBlendModel`.
class _sVBModelNode : public _sModelNode {
public:
    _sVBModelNode(uint32_t number, _sSerial::_sBone* bone, uint32_t status);

    using _sModelNode::createModel;
    /// `palette` has the skeleton's `blendBoneNumber` entries and belongs to the tree.
    void createModel(_sSerial::_sSceneDatabase* database, const _sSerial::_sSkeleton* skeleton,
                     const _sSerial::_sBone* bone, _sSerial::_sMatrix34* palette);
    /// Also hands the previous model's palette on to `model`.
    void setModel(_sModel* model) override;

    /// Computes the palette entry of every node from `first` on: its pose as seen from this node.
    void setVertexBlendMatrix(_sNode* first);
};
