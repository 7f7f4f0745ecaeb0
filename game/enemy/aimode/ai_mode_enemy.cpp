/*
 * Does the camera arithmetic for enemies that hover before the players, and the test for the last
 * of a kind. CameraAttach remembers a body's pose in the world and in camera axes, and the next
 * call compares the two to find how far the camera has carried it. goScreenCenter changes only
 * velocity, so it takes effect when the body is next stepped.
 */
#include "game/enemy/aimode/ai_mode_enemy.h"

#include "game/enemy/enemy_manager.h"
#include "game/player/camera/camera.h"

#include <algorithm>

namespace {

/// How far the body tilts, in radians, per unit that the camera carries it.
constexpr float kTiltPerUnit = 0.02f;

} // namespace

bool isAloneOfItsKind(const HVZEnemyBase& enemy) {
    const std::vector<HVZEnemyBase*>& enemies = gEnemyManager_getEnemyBasePtr();
    // The enemy itself is left out by address, dead ones do not count, and an empty list gives
    // true.
    return std::none_of(enemies.begin(), enemies.end(), [&](const HVZEnemyBase* other) {
        return other != &enemy && other->matches(enemy.getKind(), kAnyEnemyGroup) &&
               other->isAlive();
    });
}

_sMatrix34 toCameraSpace(const _sMatrix34& world) {
    // A flattened camera counts as unturned.
    return gEnemyManager_getViewMatrixInv().inverseUnmirrored() * world;
}

_sVector3d fromCameraSpace(const _sVector3d& point) {
    return gEnemyManager_getViewMatrixInv().transformPoint(point);
}

void CameraAttach::follow(HvzObjModulePhysicsCore& body, float rate) {
    // A stored offset no longer than 1 counts as nothing to carry; the call then only records the
    // pose.
    if (cameraRelative.translation().length() > 1) {
        const _sVector3d carried = fromCameraSpace(cameraRelative.translation());
        // For example, a camera shift of 10 along x at rate 0.5 moves the body by 5 but turns it
        // by 0.02 * 10 = 0.2 radians, as the tilt ignores `rate`.
        const _sVector3d d = carried - lastWorld.translation();
        body.move(d * rate);
        _sMatrix34& world = *body.getmPosW();
        const _sVector3d at = world.translation();
        world = world * _sMatrix34::rotationX(kTiltPerUnit * d.y);
        world = world * _sMatrix34::rotationY(kTiltPerUnit * d.x);
        world.setTranslation(at);
    }
    // Recorded after the move and tilt, so the next difference holds camera movement alone.
    lastWorld = *body.getmPosW();
    cameraRelative = toCameraSpace(lastWorld);
}

void goScreenCenter(HvzObjModulePhysicsCore& body, float rate) {
    const acpCamera* camera = gEnemyManager_getCam();
    // Equal planes would make the division below divide by zero.
    if (!camera || camera->fFar == camera->fNear)
        return;
    const float depth = toCameraSpace(*body.getmPosW()).translation().z;
    // Points ahead have negative z: with planes at 1 and 101, z = -51 gives (51 - 1) / 100 = 0.5.
    const float normalised = (-depth - camera->fNear) / (camera->fFar - camera->fNear);
    const _sVector2d half = windowSize() / 2;
    const _sVector3d screen{half.x, half.y, normalised};
    _sVector3d centre;
    EnemyView::getUnProject(&centre, &screen);
    body.vV += getVecNormalize(centre - body.position()) * rate;
}
