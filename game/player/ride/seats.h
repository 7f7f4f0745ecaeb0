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

/// A change of seat in the helicopter takes the eyes this many frames; out to the far seat outside
/// it takes twice as long.
inline constexpr int32_t kHelicopterSeatChangeFrames = 50;

/// Where the eyes are `blend` of the way from one seat to another, 0 to 1 and a little past it.
/// Between the cabin and below the hull they go out of the door and round the hull, never through
/// it; elsewhere straight.
_sVector3d helicopterSeatOnTheWay(const _sVector3d& from, const _sVector3d& to, float blend);

enum ElephantSeat : int32_t {
    kElephantMounting = -1, ///< The eyes stay where they are, or where its rising takes them.
    kElephantNeck = 0,
    kElephantBack = 1,
    kElephantStanding = 2, ///< On its back, and it neither sways nor tilts.
};
