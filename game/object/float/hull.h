#pragma once

#include "game/object/physics/msd.h"

/// What keeps a deck on the water: a stiff pyramid of masses, with a float at each corner and one
/// mass above that tells where up is.
struct Hull {
    enum Mass : int32_t { kTop, kFrontLeft, kFrontRight, kRearLeft, kRearRight };

    _sVector3d size; ///< Half the width, the height of the top, and half the length.
    float topWeight;
    float cornerWeight;
    float damping;
    float radius;
    float buoyancy;
    float stiffness;
    float springDamping;

    /// Adds the five masses, around the origin, and the ten springs between them.
    void build(HvzObjModuleMSD& msd) const;
    HvzObjModuleMass* addMass(HvzObjModuleMSD& msd, const _sVector3d& position, float weight) const;
    void join(HvzObjModuleMSD& msd, int32_t first, int32_t second) const;

    /// Puts `deck` into the middle of the corners, lying as they do.
    static void placeDeck(const HvzObjModuleMSD& msd, HvzObjModulePhysicsCore& deck);
};
