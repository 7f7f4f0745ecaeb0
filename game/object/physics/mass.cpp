/*
 * Integrates the points of a soft body and the springs between them. A mass keeps its place in
 * vPos and copies it to the matrix that the inherited collision works on. Springs never move a
 * mass: they change its velocity, which the mass's next sub-step turns into movement.
 */
#include "game/object/physics/mass.h"

#include "game/object/physics/surroundings.h"

namespace {

constexpr float kTopSpeed = 1024;

} // namespace

HvzObjModuleMass::HvzObjModuleMass(const _sVector3d& position, float weight, float damping,
                                   float rebound, float friction, float reserve)
    : vPos(position) {
    fWeight = weight;
    fDampV = damping;
    fRebound = rebound;
    fFriction = friction;
    fReserveC = reserve;
}

void HvzObjModuleMass::AtoV(float dt) {
    vV += (vA + vGravity) * dt;
    vA = {};
    if (getVecLength(vV) > kTopSpeed)
        vV = vV.normalized() * kTopSpeed;
}

void HvzObjModuleMass::jumpTo(const _sVector3d& point) {
    // As if a whole frame had passed, whatever the sub-step: the tuning rests on that.
    vV = carriedVelocity(point - vPos);
    vPos = point;
    mPosW = _sMatrix34::fromTranslation(vPos);
}

void HvzObjModuleMass::calc(float dt) {
    checkExistAttachTarget();
    // The jump comes last here and replaces the velocity that AtoV has just integrated. The next
    // branch has the reverse order, so there a sub-step of gravity stays on top of the carried
    // velocity.
    if (!pAttachMatrix && pAttachVector) {
        AtoV(dt);
        jumpTo(*pAttachVector);
    } else if (pAttachMatrix || bAttachGameCamera) {
        const _sMatrix34* carrier = pAttachMatrix ? pAttachMatrix : gameCameraMatrix();
        jumpTo(carrier ? carrier->transformPoint(mAttachOffset.translation()) : vPos);
        AtoV(dt);
    } else {
        AtoV(dt);
        VtoP(dt);
        mPosW = _sMatrix34::fromTranslation(vPos);
        // Collision reads and corrects the matrix alone, so vPos must be written to it before and
        // read back after.
        Collision();
        vPos = position();
        vV -= vV * fDampV * dt;
    }
}

HvzObjModuleSpring::HvzObjModuleSpring(HvzObjModuleMass* first, HvzObjModuleMass* second,
                                       float stiffness, float damping)
    : pMass1(first), pMass2(second), fK(stiffness), fD(damping),
      fLength(getVecLength(first->vPos - second->vPos)) {
    // A first measurement has no predecessor, so the old gap is set equal and damping starts from
    // zero.
    calc();
    vGapOld = vGap;
    vGapDiff = {};
}

void HvzObjModuleSpring::updateGap() {
    const _sVector3d impulse = vGap * fK - vGapDiff * fD;
    // The lighter mass takes the larger share: with weights 1 and 3 the first gets 3/4 of the
    // impulse and the second 1/4.
    pMass1->vV -= impulse * shareOfPush(pMass1->fWeight, pMass2->fWeight);
    pMass2->vV += impulse * shareOfPush(pMass2->fWeight, pMass1->fWeight);
}

void HvzObjModuleSpring::calc() {
    vDistOld = vDist;
    vGapOld = vGap;
    vDist = pMass1->vPos - pMass2->vPos;
    // With a rest length of 2 and masses 3 apart, the gap has length 1 and points at the first
    // mass; a compressed spring gives the opposite direction.
    vGap = vDist - vDist.normalized() * fLength;
    vGapDiff = vGapOld - vGap;
}
