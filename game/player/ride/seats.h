#pragma once

#include "engine/math/vector3.h"

// Where the players' eyes are, in the ride's axes. In the jeep and the boat they move to the side
// that they look out of: `cameraYaw` is the game camera's.

_sVector3d jeepSeat(int32_t cameraYaw);
_sVector3d boatSeat(int32_t cameraYaw);

enum HelicopterSeat : int32_t {
    kHeliCentre,
    kHeliRightDoor,
    kHeliLeftDoor,
    kHeliBelow,
    kHeliOutside,
    kHeliLeftSeat,
};

_sVector3d helicopterSeat(int32_t subMode);

enum ElephantSeat : int32_t {
    kElephantMounting = -1, ///< The eyes stay where they are, or where its rising takes them.
    kElephantNeck = 0,
    kElephantBack = 1,
    kElephantStanding = 2, ///< On its back, and it neither sways nor tilts.
};
