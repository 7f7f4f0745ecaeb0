#pragma once

#include "game/object/object_base.h"
#include "game/player/camera/auto_camera.h"

/// For `calc`: asks the automatic camera to look at a point, if the object is in a camera group.
inline void offerCameraPoint(const TObjBase& object, const _sVector3d& point) {
    constexpr float kWeight = 20;
    if (object.cameraGroup > 0)
        hvzSetAutoCamTarget(point, kWeight, 0, object.cameraGroup);
}
