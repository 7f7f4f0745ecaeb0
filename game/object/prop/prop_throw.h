#pragma once

#include "engine/math/matrix34.h"

// Where the props that a boss throws come from.
namespace prop_throw {

struct Origin {
    _sMatrix34 matrix; ///< The unit matrix when there is no such place.
    bool found;
    bool fromCamera;
};

/// The game camera's matrix; unit without a camera.
Origin cameraOrigin();
/// The current area's base; unit outside a stage.
Origin areaOrigin();
/// The camera or the area, by the lowest bit of one random number: odd is the camera.
Origin pickOrigin();
/// Three random numbers, each turned into [-1, 1).
_sVector3d randomSpin();

} // namespace prop_throw
