// What a tree does each frame, and its lookups.
#include "engine/render/scene/tree.h"

#include "engine/database/shape_header.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/scene/vertex_blend_model.h"
#include "engine/runtime/debug.h"

#include <algorithm>

namespace {

/// Skinning moves vertices out of the sphere of the rest pose.
constexpr float kSkinnedRadiusFactor = 2.0f;
constexpr uint32_t kMaxReportIndent = 255;

/// A tree makes nothing but scene nodes.
_sSceneNode* asSceneNode(_sNode* node) {
    return static_cast<_sSceneNode*>(node);
}

/// The radius is the header's, whatever the node's scale.
_sVector4d modelSphere(const _sSceneNode& node) {
    const _sModel* model = node.isA(_sNode::kTYPE_ID_MODEL_NODE)
                               ? static_cast<const _sModelNode&>(node).getModel()
                               : nullptr;
    if (!model || !model->getShapeHeader()) {
        return _sVector4d::zero;
    }
    const _sVector4d& local = model->getShapeHeader()->BSphere;
    // A header radius of 3 becomes 6 for a skinned model.
    const float factor = node.isA(_sNode::kTYPE_ID_VB_MODEL_NODE) ? kSkinnedRadiusFactor : 1.0f;
    return {node.mtxW.transformPoint(local.xyz()), local.w * factor};
}

// A node without a model starts with the zero sphere, which mergeBSphere replaces with the first
// child's. The children's spheres must be up to date already.
void encloseModelAndChildren(_sSceneNode& node) {
    node.vBSphere = modelSphere(node);
    for (_sNode* child = node.getChild(); child; child = child->getSibling()) {
        // A child's sphere covers its descendants, so skipping an excluded child leaves its whole
        // branch out of the parent's sphere.
        if (!child->isExcluded()) {
            _sSceneNode::mergeBSphere(&node.vBSphere, &asSceneNode(child)->vBSphere);
        }
    }
}

_sNode* firstLeaf(_sNode* node) {
    while (node->getChild()) {
        node = node->getChild();
    }
    return node;
}

// Palettes of different length share only their common start; the rest of the longer target keeps
// its old matrices.
void copyPalette(const _sVertexBlendModel& from, _sVertexBlendModel& to) {
    std::copy_n(from.getVertexBlendMtxList(),
                std::min(from.getVertexBlendMtxNumber(), to.getVertexBlendMtxNumber()),
                to.getVertexBlendMtxList());
}

} // namespace

// The order matters: the spheres are placed with the new world matrices, and the frustum is
// refreshed last, ready for the visibility tests in addScene.
void _sTree::update() {
    updateWorldMatrix();
    updateVertexBlendMatrix();
    updateBSphere(pRootNode);
    if (_sCamera* camera = cullingCamera()) {
        camera->updateViewFrustum();
    }
}

void _sTree::updateWorldMatrix() {
    // Relies on getNext reaching a parent before its children, since each product reads the
    // parent's new world matrix. With translations only, a parent at 10 and a local offset of 2
    // give 12.
    for (_sSceneNode* node = pRootNode; node; node = asSceneNode(node->getNext())) {
        const _sSceneNode* parent = asSceneNode(node->getParent());
        node->mtxW = (parent ? parent->mtxW : mtxRoot) * node->mtxL;
    }
}

void _sTree::updateVertexBlendMatrix() {
    for (const auto& [number, node] : modelNodeMap) {
        if (node->isA(_sNode::kTYPE_ID_VB_MODEL_NODE)) {
            static_cast<_sVBModelNode*>(node)->setVertexBlendMatrix(pRootNode);
            return;
        }
    }
}

void _sTree::updateBSphere(_sNode* node) {
    if (!node) {
        return;
    }
    // Children before their parent.
    const _sNode* const above = node->getParent();
    // Walks without recursion. For A with children B and C, and D below B, the order is D, B, C,
    // A. `above` is fixed before `node` moves and ends the walk, so the sphere of the parent
    // itself is not recomputed.
    for (node = firstLeaf(node); node != above;
         node = node->getSibling() ? firstLeaf(node->getSibling()) : node->getParent()) {
        encloseModelAndChildren(*asSceneNode(node));
    }
}

void _sTree::addScene(_sSceneManager* manager) const {
    _sSceneManager* target = manager ? manager : pSceneManager;
    if (!target) {
        return;
    }
    const _sCamera* camera = cullingCamera();
    for (const auto& [number, node] : modelNodeMap) {
        // Without a camera each drawable node passes. The sphere tested also covers the node's
        // children, so a model can be queued because only a child is in view.
        if (node->bDraw && !node->isExcluded() && (!camera || camera->isVisible(&node->vBSphere))) {
            // The node may have no model; addModel returns at once on null.
            target->addModel(node->getModel());
        }
    }
}

_sCamera* _sTree::cullingCamera() const {
    // Null stands for no culling, be it that the flag is off, the tree has no view or the view has
    // no camera.
    return (ulFlag & kFLAG_CULLING) && pSceneManager ? pSceneManager->getAttachedCamera() : nullptr;
}

void _sTree::setDefaultData() {
    for (_sSceneNode* node = pRootNode; node; node = asSceneNode(node->getNext())) {
        // Goes through the setter, so the node is also marked as changed. The palette and the
        // spheres keep their old values until the next update.
        node->setLocalMatrix(&node->mtxDefault);
    }
    updateWorldMatrix();
}

void _sTree::setEnableCulling(bool on) {
    ulFlag = on ? ulFlag | kFLAG_CULLING : ulFlag & ~kFLAG_CULLING;
}

void _sTree::copyModelWorldMatrix(const _sTree* source) {
    auto own = modelNodeMap.begin();
    auto other = source->modelNodeMap.begin();
    // Pairs the entries by position, not by number: nodes 1 and 4 here take from nodes 1 and 5
    // there. It ends with the shorter map.
    for (; own != modelNodeMap.end() && other != source->modelNodeMap.end(); ++own, ++other) {
        _sModel* to = own->second->getModel();
        _sModel* from = other->second->getModel();
        if (!to || !from || to == from) {
            continue;
        }
        to->setWorldMatrix(*from->getWorldMatrix());
        if (to->isVertexBlendModel() && from->isVertexBlendModel()) {
            copyPalette(*_sVertexBlendModel::from(from), *_sVertexBlendModel::from(to));
        }
    }
}

_sSceneNode* _sTree::getNode(uint32_t number) const {
    _sSceneNode* node = number < nodes_.size() ? nodes_[number].get() : nullptr;
    // A further bone without a parent hangs outside the tree and is found by name only.
    const _sNode* top = node;
    // Climbs to the topmost ancestor and compares that with the root. For a removed or unknown
    // number `node` is null, and so is the result.
    while (top && top->getParent()) {
        top = top->getParent();
    }
    return top == pRootNode ? node : nullptr;
}

_sTree::Matrix* _sTree::getNodeLocalMatrix(uint32_t number) const {
    _sSceneNode* node = getNode(number);
    return node ? &node->mtxL : nullptr;
}

_sTree::Matrix* _sTree::getNodeWorldMatrix(uint32_t number) const {
    _sSceneNode* node = getNode(number);
    return node ? &node->mtxW : nullptr;
}

_sSceneNode* _sTree::getNodeByName(const char* name) const {
    // A hit at index 1 means that the name is not unique, so the answer is null rather than an
    // arbitrary pick.
    return getNodeByName(name, 1) ? nullptr : getNodeByName(name, 0);
}

_sSceneNode* _sTree::getNodeByName(const char* name, uint32_t index) const {
    if (!name) {
        return nullptr;
    }
    // The map compares transparently, so no std::string is built for the search. A multimap keeps
    // equal keys in the order of insertion, which is what `index` counts.
    auto [entry, last] = pNameMap.equal_range(std::string_view(name));
    for (; entry != last; ++entry) {
        if (index-- == 0) {
            return entry->second;
        }
    }
    return nullptr;
}

uint32_t _sTree::getNodeNumber(_sNode::TYPE_ID mask) const {
    uint32_t count = 0;
    // Counts only nodes linked below the root; a bone node outside the tree is not reached.
    for (const _sNode* node = pRootNode; node; node = node->getNext()) {
        count += node->isA(mask) ? 1 : 0;
    }
    return count;
}

// Like the other setters below, this reaches the models present now. The tree keeps no copy of the
// value, so a model added later does not receive it.
void _sTree::setBlendMode(_sScene::BLEND_MODE mode, _sScene::BLEND_FACTOR src,
                          _sScene::BLEND_FACTOR dst) {
    forEachModel([=](_sModel& model) {
        model.setBlendMode(mode);
        model.setBlendFactorSrc(src);
        model.setBlendFactorDst(dst);
    });
}

void _sTree::setEnableForcedBlendMode(bool on) {
    forEachModel([=](_sModel& model) { model.enableForcedBlendMode(on); });
}

void _sTree::setSortGroup(uint16_t group) {
    forEachModel([=](_sModel& model) { model.setSortGroup(group); });
}

void _sTree::setTransparency(float transparency) {
    forEachModel([=](_sModel& model) { model.setTransparency(transparency); });
}

void _sTree::enableForcedAlpha(bool on) {
    forEachModel([=](_sModel& model) { model.enableForcedAlpha(on); });
}

void _sTree::setFilterColor(_sColor8 color) {
    forEachModel([=](_sModel& model) { model.setFilterColor(color); });
}

void _sTree::enableFilterColor(bool on) {
    forEachModel([=](_sModel& model) { model.enableFilterColor(on); });
}

void _sTree::setUVOffset(const _sVector2d& offset, uint8_t uvSet) {
    forEachModel([=](_sModel& model) { model.setUVOffset(offset, uvSet); });
}

void _sTree::reportRoot() const {
    _sDebug::putConsole("_sTree::dump -------------------------");
    uint32_t depth = 0;
    uint32_t counter = 0;
    report(pRootNode, &depth, &counter);
}

// `depth` and `counter` are shared by the whole recursion: depth returns to its old value after
// each branch, while counter keeps rising. The number printed is thus the order of the visit,
// parent before children, and not the node's own number.
void _sTree::report(const _sNode* node, uint32_t* depth, uint32_t* counter) const {
    // The cap limits only the indentation; deeper levels are still printed.
    const std::string indent(std::min(*depth, kMaxReportIndent), '\t');
    for (; node; node = node->getSibling()) {
        node->putConsole(indent.c_str(), (*counter)++);
        _sDebug::putConsole("%s", "");
        ++*depth;
        report(node->getChild(), depth, counter);
        --*depth;
    }
}
