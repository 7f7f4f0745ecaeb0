/*
 * Measures a placement's translation against the camera that TkEnv holds as current. The range
 * test works on the squared distance from the first function; the view test hands a sphere and the
 * view matrix to TkScreen.
 */
#include "effect/kernel/fdk_culling.h"

#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"
#include "effect/kernel/tk_screen.h"

std::optional<float> _fdkCameraDistanceSq(const WdMatrix& placement) {
    const TkCamera* camera = TkEnv::currentCamera();
    if (!camera) {
        return std::nullopt;
    }
    return distanceSquared(*camera->GetPosition(), placement.translation());
}

bool _fdkIsOutOfView(const WdMatrix& placement, float radius) {
    const TkCamera* camera = TkEnv::currentCamera();
    if (!camera) {
        return false;
    }
    const WdMatrix view = camera->viewMatrix();
    const KfVector center(placement.translation(), 0);
    return !TkScreen::CheckInnerSphere(&view, &center, radius);
}

bool _fdkIsOutOfRange(const WdMatrix& placement, float farSq, float nearSq) {
    const std::optional<float> distance = _fdkCameraDistanceSq(placement);
    // Both limits are squares: with `farSq` 10000, a squared distance of 14400 is culled and
    // exactly 10000 is not.
    return distance && ((farSq > 0 && *distance > farSq) || (nearSq > 0 && *distance < nearSq));
}
