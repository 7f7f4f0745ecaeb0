#pragma once

#include "game/object/physics/physics_core.h"

/// A point of a mass-spring-damper. It integrates `vPos`, and `mPosW` follows, unrotated.
class HvzObjModuleMass : public HvzObjModulePhysicsCore {
public:
    /// `damping` is the share of the velocity lost in a second.
    HvzObjModuleMass(const _sVector3d& position, float weight, float damping, float rebound,
                     float friction, float reserve);

    /// One sub-step of `dt` seconds.
    void calc(float dt);
    void AtoV(float dt);
    void VtoP(float dt) { vPos += vV * dt * 2; }

    _sVector3d vPos;

private:
    void jumpTo(const _sVector3d& point);
};

/// Joins two masses. Its rest length is their distance when it is made; stiffness and damping are
/// changes of velocity per sub-step, for each unit of stretch and of change in stretch.
class HvzObjModuleSpring {
public:
    HvzObjModuleSpring(HvzObjModuleMass* first, HvzObjModuleMass* second, float stiffness,
                       float damping);

    /// Pushes both masses by the stretch that was measured last.
    void updateGap();
    /// Measures the stretch.
    void calc();

    HvzObjModuleMass* pMass1;
    HvzObjModuleMass* pMass2;
    float fK;
    float fD;
    float fLength;
    _sVector3d vDist;    ///< From the second mass to the first.
    _sVector3d vDistOld; ///< Before the last measurement, as is `vGapOld`.
    _sVector3d vGap;     ///< The stretch, along `vDist`.
    _sVector3d vGapOld;
    _sVector3d vGapDiff; ///< How much the last measurement found it shrunk.
};
