/*
 * Simulates a line of bone tips as damped springs and turns the joints to follow them. `initRoot`
 * builds one link per joint, `stepLink` moves each link relative to the tip before it, and
 * `calcLearUpdate` carries the resulting directions over to the skeleton. The setters reach only
 * links that already exist, so they belong after `initRoot`.
 */
#include "game/object/physics/chain.h"

#include "engine/render/scene/tree.h"

using Chain = HvzObjModuleChain;

void Chain::initRoot(_sTree* tree, const char* rootJoint, const _sMatrix34* rootMatrix,
                     bool restsFromRoot) {
    finish();
    pRootMatrix = rootMatrix;
    bRootDir = restsFromRoot;
    pNode = tree->getNodeByName(rootJoint);
    if (!pNode)
        return;
    initChild(pNode, *rootMatrix);
    mAttachOffset =
        _sMatrix34::fromTranslation(pNode->mtxW.translation() - rootMatrix->translation());
}

void Chain::initChild(_sSceneNode* node, const _sMatrix34& above) {
    pNode = node;
    fLength = getLengthNode();
    // The next link starts from where this one is before it is placed. Owners let the chain settle.
    if (_sSceneNode* child = joint::firstChild(node))
        append().initChild(child, mPosW);
    // `above` in the child's call refers to this very `mPosW`, so it may change only after the
    // recursion has returned.
    mPosW = above;
    move({0, -fLength, 0});
}

void Chain::calcFrontUpdate() {
    if (pNode)
        forEachLink([](Chain& link) { link.stepLink(); });
}

void Chain::stepLink() {
    const _sVector3d anchor =
        pParent ? pParent->position() : pRootMatrix->transformPoint(mAttachOffset.translation());
    if (fFollow > _sMath::EPSILON)
        move((anchor - position()) * fFollow);
    // What the collision did to the link before is handed on.
    if (pParent)
        vV += (pParent->position() - pParent->mPosWOld.translation()) * 60 * 2;
    // The bone is measured after this step, so the corrections below act on the velocity that the
    // next step uses.
    PhysicsBasic();

    const _sVector3d bone = position() - anchor;
    vDir = bone.normalized();
    // A bone of 12 with `fLength` 10 and `fLengthPow` 1 loses 2 units of velocity along `vDir`.
    // `vDir` must be new by now, since `restPoint` reads it too.
    vV -= (bone - vDir * fLength) * fLengthPow;
    const _sVector3d toRest = restPoint(anchor) - position();
    vV += toRest * fDirPow;
    // Damps the approach. If the distance to rest shrinks from 3 to 2, the default pull adds 2 * 2
    // = 4 and this adds -1 * 3, leaving 1.
    vV += (toRest - vDirDiffOld) * fDirDamp;
    vDirDiffOld = toRest;

    setPosition(anchor + vDir * fLength);
    // Stored before `Collision`, so that the difference from `mPosW` afterwards is the collision's
    // shift alone, which the next link picks up. A shift of 0.1 gives that link 12 units of
    // velocity.
    mPosWOld = mPosW;
    Collision();
}

// A later link rests in line with the bone before it. A first link without `bRootDir` rests along
// its own current direction, so only its length is corrected.
_sVector3d Chain::restPoint(const _sVector3d& anchor) const {
    if (pParent || !bRootDir)
        return anchor + (pParent ? pParent->vDir : vDir) * fLength;
    const _sVector3d offset = mAttachOffset.translation();
    const _sVector3d direction =
        getVecLength(offset) > 0 ? offset.normalized() : joint::boneAxis(iJointMode);
    return (*pRootMatrix * mAttachOffset).transformPoint(direction * fLength);
}

void Chain::calcLearUpdate() {
    constexpr float kLeastAimSine = 0.001f;
    constexpr float kLeastTwist = 0.1f;
    if (!pNode)
        return;
    forEachLink([](Chain& link) {
        // The last link has no bone to aim, but its twist is still relaxed.
        if (link.pNext)
            joint::aim(*link.pNode, link.iJointMode, link.vDir, kLeastAimSine, 0);
        joint::relaxTwist(*link.pNode, link.iJointMode, kLeastTwist);
    });
}

void Chain::idleFrame(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i)
        calcFrontUpdate();
}

void Chain::setPramAllChain(float weight, float damping, float angularDamping, float follow,
                            float lengthPow, float dirPow, float dirDamp, float rebound) {
    forEachLink([&](Chain& link) {
        link.fWeight = weight;
        link.fDampV = damping;
        link.fDampW = angularDamping;
        link.fFollow = follow;
        link.fLengthPow = lengthPow;
        link.fDirPow = dirPow;
        link.fDirDamp = dirDamp;
        link.fRebound = rebound;
    });
}

void Chain::setJointMode(int32_t mode) {
    forEachLink([&](Chain& link) { link.iJointMode = mode; });
}

void Chain::setCollisionMode(int32_t mode) {
    forEachLink([&](Chain& link) { link.iCollisionMode = mode; });
}

void Chain::setCollisionRAll(float radius) {
    forEachLink([&](Chain& link) { link.fCollisionR = radius; });
}

void Chain::setVelocityAll(const _sVector3d& velocity) {
    forEachLink([&](Chain& link) { link.vV = velocity; });
}

void Chain::stopAt(const _sMatrix34& place) {
    // With both matrices equal, no shift is left over for the next link to take as a collision.
    mPosW = mPosWOld = place;
    vA = vALocal = vV = vVLocal = {};
}

void Chain::preMatrixAll(const _sMatrix34& matrix) {
    forEachLink([&](Chain& link) { link.stopAt(matrix * link.mPosW); });
}

void Chain::setInitPosAll() {
    if (!pNode)
        return;
    forEachLink([](Chain& link) {
        link.stopAt(link.pNode->mtxW);
        // Has to follow `stopAt`, which clears the velocity.
        link.vV = link.vGravity * 60;
    });
}
