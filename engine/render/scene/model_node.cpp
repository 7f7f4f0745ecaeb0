/*
 * Ties models to the nodes of a skeleton's tree. A node owns its model and lends it the address of
 * its world matrix, so the model follows the node without copying. For skinned geometry the model
 * also gets a palette of matrices, refilled from the joints' world matrices, which must therefore
 * be up to date first.
 */
#include "engine/render/scene/model_node.h"

#include "engine/records/bone.h"
#include "engine/records/skeleton.h"
#include "engine/render/scene/vertex_blend_model.h"
#include "engine/runtime/debug.h"

_sModelNode::_sModelNode(uint32_t number, _sSerial::_sBone* bone, uint32_t status)
    : _sSceneNode(number, bone, status) {
    ulTypeId |= kTYPE_ID_MODEL_NODE;
}

void _sModelNode::putConsole(const char* prefix, uint32_t number) const {
    putHeader(prefix, number);
    _sDebug::putConsole("%s\t pModel - <0x%6x>", prefix, printable(getModel()));
    putPose(prefix);
}

void _sModelNode::createModel(_sSerial::_sSceneDatabase*, const _sSerial::_sSkeleton*,
                              const _sSerial::_sBone* bone) {
    // The qualified call bypasses the override in `_sVBModelNode`, so no palette is handed on
    // here.
    _sModelNode::setModel(new _sModel);
    pModel->initialize(bone->shapeHeader);
}

void _sModelNode::setModel(_sModel* model) {
    // `model` must not be null.
    model->entryWorldMatrix(&mtxW);
    // Resetting to the model already owned would delete it and keep a dangling pointer.
    if (model != getModel()) {
        pModel.reset(model);
    }
}

_sVBModelNode::_sVBModelNode(uint32_t number, _sSerial::_sBone* bone, uint32_t status)
    : _sModelNode(number, bone, status) {
    ulTypeId |= kTYPE_ID_VB_MODEL_NODE;
}

void _sVBModelNode::createModel(_sSerial::_sSceneDatabase*, const _sSerial::_sSkeleton* skeleton,
                                const _sSerial::_sBone* bone, _sMatrix34* palette) {
    auto* model = new _sVertexBlendModel;
    _sModelNode::setModel(model);
    model->setVertexBlendMtx(palette, skeleton ? skeleton->blendBoneNumber : 0);
    model->initialize(bone->shapeHeader);
}

void _sVBModelNode::setModel(_sModel* model) {
    _sVertexBlendModel* previous = _sVertexBlendModel::from(getModel());
    _sVertexBlendModel* next = _sVertexBlendModel::from(model);
    // Has to happen before the base method deletes the previous model.
    if (previous && next) {
        next->setVertexBlendMtx(previous->getVertexBlendMtxList(),
                                previous->getVertexBlendMtxNumber());
    }
    _sModelNode::setModel(model);
}

void _sVBModelNode::setVertexBlendMatrix(_sNode* first) {
    _sVertexBlendModel* model = _sVertexBlendModel::from(getModel());
    if (!model) {
        return;
    }
    // The model is drawn with `mtxW`, so that pose is taken out of each joint's. With this node at
    // x = 10 and a joint at x = 13, neither turned nor scaled, the product of the two is a shift
    // by 3.
    const _sMatrix34 worldToModel = mtxW.inverseUnmirrored();
    for (const _sNode* node = first; node; node = node->getNext()) {
        // Only scene nodes have the members that the cast below gives access to.
        if (!node->isA(kTYPE_ID_SCENE_NODE)) {
            continue;
        }
        const auto& joint = static_cast<const _sSceneNode&>(*node);
        // kNoBlendIndex wraps round to a number past any palette.
        const auto entry = static_cast<uint32_t>(joint.slBlendIndex);
        if (entry < model->getVertexBlendMtxNumber()) {
            model->getVertexBlendMtxList()[entry] = worldToModel * joint.mtxW * joint.mtxDefault;
        }
    }
}
