/*
 * Owns the masses and springs of a soft body and steps them together. A frame is cut into
 * sub-steps; in each, the masses move and collide first, then the springs push on their velocities
 * and are measured anew. Springs hold plain pointers to masses, so both must belong to the same
 * system and be dropped together. The remaining methods set parameters or shift positions between
 * frames.
 */
#include "game/object/physics/msd.h"

void HvzObjModuleMSD::finish() {
    // Springs go first because they point into the masses.
    pSpring.clear();
    pMass.clear();
}

HvzObjModuleMass* HvzObjModuleMSD::addMass(const _sVector3d& position, float weight, float damping,
                                           float rebound, float friction, float reserve,
                                           float radius) {
    if (getMassNum() == kMaxMasses)
        return nullptr;
    pMass.push_back(
        std::make_unique<HvzObjModuleMass>(position, weight, damping, rebound, friction, reserve));
    pMass.back()->fCollisionR = radius;
    return pMass.back().get();
}

HvzObjModuleSpring* HvzObjModuleMSD::addSpring(HvzObjModuleMass* first, HvzObjModuleMass* second,
                                               float stiffness, float damping) {
    // Accepting null lets the result of a refused addMass be passed straight on.
    if (!first || !second || getSpringNum() == kMaxSprings)
        return nullptr;
    return pSpring
        .emplace_back(std::make_unique<HvzObjModuleSpring>(first, second, stiffness, damping))
        .get();
}

void HvzObjModuleMSD::calc() {
    if (pMass.empty())
        return;
    HvzObjModuleMass& first = *pMass[0];
    // The test comes before the decrement, so a value of 0 still skips one frame and the count
    // comes to rest at -1. It also runs down when there is no living target, but then the frame is
    // stepped as usual.
    if (first.iHoldFrame >= 0) {
        --first.iHoldFrame;
        if (first.checkExistAttachTarget()) {
            first.mPosWOld = first.mPosW;
            return;
        }
    }

    fDt = 1 / fRate;
    // At the default rate of 300 this is 1/60 divided by 1/300, or 5. The rate must not be zero.
    iStepNum = _sMath::toInt(HvzObjModuleMass::kStep / fDt);
    // Saved once a frame and not per sub-step, so a path collision in any sub-step sweeps from
    // where the frame began.
    for (const auto& mass : pMass)
        mass->mPosWOld = mass->mPosW;
    for (int32_t step = 0; step < iStepNum; ++step) {
        for (const auto& mass : pMass)
            mass->calc(fDt);
        // Springs wait until every mass has moved. They read positions and write velocities, so no
        // spring sees the push of another within the sub-step.
        for (const auto& spring : pSpring) {
            // The impulse goes by the previous sub-step's stretch; the tuning rests on that.
            spring->updateGap();
            spring->calc();
        }
    }
}

void HvzObjModuleMSD::idleFrame(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i)
        calc();
}

void HvzObjModuleMSD::setPramAll(float weight, float damping, float rebound, float friction,
                                 float stiffness, float springDamping) {
    setAll(&HvzObjModuleMass::fWeight, weight);
    setAll(&HvzObjModuleMass::fDampV, damping);
    setAll(&HvzObjModuleMass::fRebound, rebound);
    setAll(&HvzObjModuleMass::fFriction, friction);
    for (const auto& spring : pSpring) {
        spring->fK = stiffness;
        spring->fD = springDamping;
    }
}

void HvzObjModuleMSD::setPramSerchGrid(bool on) {
    for (const auto& mass : pMass)
        mass->collisionCheck.m_bCheckObject = on;
}

void HvzObjModuleMSD::setForcedAttachOff() {
    for (const auto& mass : pMass)
        mass->setForcedAttachOff();
}

void HvzObjModuleMSD::setMassPosAll(const _sVector3d& point) {
    constexpr _sVector3d kDrop(0, -5, 0);
    for (const auto& mass : pMass) {
        // Velocity and matrix stay as they were; the next calc carries the new place into the
        // matrix.
        if (!mass->isAttached())
            mass->vPos = point + kDrop;
    }
}

void HvzObjModuleMSD::preTranslateAllMass(const _sVector3d& offset) {
    for (const auto& mass : pMass) {
        mass->vPos += offset;
        // Writing both matrices keeps a path collision from taking the shift for travel and
        // sweeping across it.
        mass->mPosW = mass->mPosWOld = _sMatrix34::fromTranslation(mass->vPos);
    }
}

void HvzObjModuleMSD::postRotateAllMass(const _sMatrix34& matrix, const _sVector3d& centre) {
    // The matrix is applied about the centre, and its translation, if it has one, is added as
    // well. With a centre of zero this is a plain transform, which preTranslateAllMass relies on.
    for (const auto& mass : pMass)
        mass->vPos = centre + matrix.transformPoint(mass->vPos - centre);
}

_sVector3d HvzObjModuleMSD::getG() const {
    _sVector3d sum;
    for (const auto& mass : pMass)
        sum += mass->vPos;
    // Weights play no part: masses of weight 1 and 3 at heights 0 and 4 give 2, not 3.
    return pMass.empty() ? sum : sum / float(pMass.size());
}

float HvzObjModuleMSD::getW() const {
    float sum = 0;
    for (const auto& mass : pMass)
        sum += mass->fWeight;
    return pMass.empty() ? sum : sum / float(pMass.size());
}
