#pragma once

#include "engine/math/fwd.h"

class HvzObjModulePhysicsCore;

// What the physics needs to know of the players. Each pointer is null while there is no such thing.

/// The game camera's place in the world.
const _sMatrix34* gameCameraMatrix();
const _sMatrix34* rideMatrix(bool helicopter = false);

/// Whether the body belongs to a gun that is not shown in this frame.
bool isOnHiddenGun(const HvzObjModulePhysicsCore& body);
