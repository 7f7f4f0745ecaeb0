#pragma once

#include <cstdint>

/// How the players travel. Any other value walks, without footsteps and without a body.
enum RideKind : int32_t {
    kRideNone = -1, ///< Before the first frame.
    kRideWalk = 0,
    kRideJeep = 1,
    kRideBoat = 2,
    kRideTube = 3,
    kRideClimb = 4,
    kRideElephant = 5,
    kRideHelicopter = 6,
    kRideSpline = 7, ///< Exactly on the course.
};
