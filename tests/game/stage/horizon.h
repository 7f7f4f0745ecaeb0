#pragma once

#include "engine/math/color.h"
#include "game/player/camera/camera_manager.h"

// What the tests of the scenes' pictures share: the day's sky, and where the horizon comes in the
// picture.
namespace horizon {

/// The day's sky, pale blue: not the greens and browns of the trees, the grass or the ground.
inline bool isSky(const _sColor8& c) {
    return c.b > 170 && c.b > c.r + 40 && c.g > c.r + 15;
}

/// Where the horizon straight ahead of the camera comes in the picture, in rows from the top.
inline int horizonRowOf(int height) {
    const acpCamera& camera = cameraManager()->current();
    const _sVector3d ahead = (camera.vTarget - camera.vEye).horizontal().normalized();
    const _sVector3d far = camera.vEye + ahead * 5000;
    const _sVector3d at = camera.mtxProj.project(camera.mtxView.transformPoint(far));
    return int((1 - at.y) / 2 * float(height));
}

} // namespace horizon
