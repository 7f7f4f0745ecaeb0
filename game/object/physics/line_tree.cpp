/*
 * Poses a line of joints along a line of points. Links are appended down the first-child path of
 * the skeleton, and each borrows its joint and point, which must outlive it. An update walks from
 * the first link outwards: it aims a joint, takes out its twist, then resizes its local offset.
 */
#include "game/object/physics/line_tree.h"

#include "engine/render/scene/tree.h"
#include "game/object/physics/msd.h"

using LineTree = HvzObjModuleLineTree;

_sSceneNode* LineTree::init(_sTree* tree, const char* jointName) {
    init(tree, tree ? tree->getNodeByName(jointName) : nullptr);
    return pNode;
}

void LineTree::init(_sTree* tree, _sSceneNode* node) {
    // Frees the links appended earlier, so pointers that addChild gave out die here; the modes
    // return to their defaults too.
    init();
    pTree = tree;
    pNode = node;
}

LineTree* LineTree::initRoot(const _sVector3d* target) {
    pTarget = target;
    return joint::firstChild(pNode) ? this : nullptr;
}

LineTree* LineTree::addChild(const _sVector3d* target) {
    _sSceneNode* const child = joint::firstChild(getLast()->pNode);
    if (!child)
        return nullptr;
    LineTree& added = append();
    added.pTree = pTree;
    added.pNode = child;
    added.pTarget = target;
    return &added;
}

void LineTree::setJointMode(int32_t mode) {
    forEachLink([&](LineTree& node) { node.iJointMode = mode; });
}

void LineTree::setTwistMode(int32_t mode) {
    forEachLink([&](LineTree& node) { node.iTwistMode = mode; });
}

void LineTree::update() {
    // Tests the first link alone: addChild gives every later link a joint, and their targets must
    // not be null.
    if (pNode && pTarget)
        forEachLink([](LineTree& node) { node.updateNode(); });
}

void LineTree::updateNode() {
    constexpr float kLeastAimSine = 0.01f;
    constexpr float kLeastAimAngle = 0.001f;
    constexpr float kLeastTwist = 0.01f;
    if (pNext)
        joint::aim(*pNode, iJointMode, *pNext->pTarget - *pTarget, kLeastAimSine, kLeastAimAngle);
    if (pParent || iTwistMode == kTwistAll)
        joint::relaxTwist(*pNode, iJointMode, kLeastTwist);

    // Points are in world units but the local offset is not, so the distance is divided by the
    // world scale: points 6 apart at scale 2 give a length of 3. A zero scale leaves the offset
    // alone.
    const float scale = getVecLength(pNode->mtxW.axisX());
    if (pParent && scale > 0) {
        const float length = getVecLength(*pTarget - *pParent->pTarget) / scale;
        pNode->mtxL.setTranslation(pNode->mtxL.translation().normalized() * length);
    }
}

LineTree* LineTree::getLineTreeByNodeName(const char* name) {
    const _sSceneNode* const wanted = pTree ? pTree->getNodeByName(name) : nullptr;
    LineTree* node = wanted ? this : nullptr;
    while (node && node->pNode != wanted)
        node = node->pNext.get();
    return node;
}

HvzObjModuleMass* LineTree::getMassByNodeName(const HvzObjModuleMSD* masses, const char* name) {
    const LineTree* const node = getLineTreeByNodeName(name);
    for (const auto& mass : masses->pMass) {
        // Matches by address: the link must have been given this very mass's vPos, not a copy.
        if (node && node->pTarget == &mass->vPos)
            return mass.get();
    }
    return nullptr;
}

_sMatrix34* LineTree::getNodeWorldMatrix() const {
    return pNode ? &pNode->mtxW : nullptr;
}
