/*
 * Moves each link as a free body and pulls it back to a rest pose, the parent matrix times a fixed
 * offset. In calc a link checks its parent, steps, is held within its limits and then gains
 * velocity from its remaining offset, which shows in the next step. Child matrices are written
 * only in update, so a parent that is another link's child is read as it was before that write.
 */
#include "game/object/physics/tensional_mass.h"

#include <utility>

using Strand = HvzObjModuleTensionalMass;

Strand::HvzObjModuleTensionalMass() {
    iCollisionMode = kCollideNothing;
    iHoldFrame = 1; // The first step puts the link on its rest pose.
}

void Strand::setAttachTM(const _sMatrix34* parent, _sMatrix34* child, TaskHandle target) {
    pAttachParent = parent;
    pAttachChild = child;
    iAttachTargetID = target;
    // Chosen so that parent * mAttachOffset gives the child's present pose. With either matrix
    // missing, the old offset stays.
    if (parent && child)
        mAttachOffset = parent->inverseUnmirrored() * *child;
}

Strand* Strand::addNext(const _sMatrix34* parent, _sMatrix34* child) {
    Strand& link = append();
    link.setAttachTM(parent, child, iAttachTargetID);
    // The values are copied once, so a later setPramTM on this link does not reach the new one.
    link.setPramTM(fWeight, fDampV, fFollow, fTension, fTensionDamp, fRebound, fLengthMax,
                   kNoJumpLimit + 1);
    return &link;
}

void Strand::setPramTM(float weight, float damping, float follow, float tension, float tensionDamp,
                       float rebound, float lengthMax, float jumpLimit) {
    fWeight = weight;
    fDampV = damping;
    fFollow = follow;
    fTension = tension;
    fTensionDamp = tensionDamp;
    fRebound = rebound;
    fLengthMax = lengthMax;
    fJumpLimit = jumpLimit;
}

void Strand::setPramAllTM(float weight, float damping, float follow, float tension,
                          float tensionDamp, float rebound, float lengthMax, float jumpLimit) {
    forEachLink([&](Strand& link) {
        link.setPramTM(weight, damping, follow, tension, tensionDamp, rebound, lengthMax,
                       jumpLimit);
    });
}

void Strand::calc() {
    forEachLink([](Strand& link) {
        link.checkParent();
        if (link.pAttachParent)
            link.stepLink();
    });
}

/// The parent counts as the body's attachment only for as long as it takes to check its target:
/// the body itself steps freely.
void Strand::checkParent() {
    if (pAttachParent)
        pAttachMatrix = pAttachParent;
    checkExistAttachTarget();
    // A parent that the check has cleared stays null, and calc then skips the link until
    // setAttachTM is called again.
    pAttachParent = std::exchange(pAttachMatrix, nullptr);
}

void Strand::stepLink() {
    PhysicsBasic();
    if (iHoldFrame >= 0 && !bAttachGun1P && !bAttachGun2P && !bAttachGameCamera) {
        mPosW = *pAttachParent * mAttachOffset;
        vOffsetOld = {};
    }
    if (!isAttached())
        Collision();

    const _sMatrix34 rest = *pAttachParent * mAttachOffset;
    if (fFollow > _sMath::EPSILON)
        move((rest.translation() - position()) * fFollow);
    limitOffset(rest.translation());
    // The rotation is taken whole from the rest pose, so whatever turn the physics made is
    // dropped.
    mPosW = rest.withTranslation(position());

    const _sVector3d offset = rest.translation() - position();
    // With the default factors, an offset that grew from 3 to 4 adds 4 * 2 + 1 * 1 = 9 along its
    // direction. It is measured after the limits, so that the next frame's jump is compared with
    // the offset really left.
    vV += offset * fTension + (offset - vOffsetOld) * fTensionDamp;
    vOffsetOld = offset;
}

void Strand::limitOffset(const _sVector3d& rest) {
    if (getVecLength(rest - position()) > fLengthMax) {
        // Taken before the position is pulled back, while the step still has its full length.
        vV = carriedVelocity(position() - mPosWOld.translation());
        setPosition(rest - (rest - position()).normalized() * fLengthMax);
    }
    const _sVector3d jump = rest - position() - vOffsetOld;
    // With a limit of 0.1 and a length of 100, a change of 25 is 15 too much, and the link is
    // moved by those 15. Two offsets within fLengthMax differ by at most twice that, so a limit of
    // 2 could not take effect.
    const float excess = getVecLength(jump) - fJumpLimit * fLengthMax;
    if (fJumpLimit < kNoJumpLimit && excess > 0)
        move(jump.normalized() * excess);
}

void Strand::update() {
    forEachLink([](Strand& link) {
        // Links that have lost their parent are written too, which holds their child at the last
        // pose.
        if (link.pAttachChild)
            *link.pAttachChild = link.mPosW;
    });
}
