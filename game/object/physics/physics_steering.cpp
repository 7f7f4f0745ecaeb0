/*
 * Turns a body's matrix by a share of the way towards a wanted direction, and works out the
 * velocity of a jump and the spin of a rolling ball. The turns multiply the matrix on the right,
 * so the position stays put. A fraction of 1 goes the whole way at once, and a smaller one
 * repeated every frame eases in. The look-at methods all end in setLookAtDir, which aims first and
 * then levels the result.
 */
#include "engine/math/angle.h"
#include "game/object/physics/physics_core.h"
#include "game/object/physics/surroundings.h"

#include <algorithm>

using Body = HvzObjModulePhysicsCore;

void Body::turnTowards(const _sVector3d& from, const _sVector3d& to, float fraction) {
    _sVector3d axis;
    float angle;
    // The axis returned is the one that takes `to` to `from`, hence the minus sign below.
    getQuaternionRot(from, to, &axis, &angle);
    mPosW *= rotationInFrame(mPosW, axis, -angle * fraction);
}

void Body::setMatDir(const _sVector3d& axis, const _sVector3d& direction, float fraction) {
    turnTowards(mPosW.transformDirection(axis), direction, fraction);
}

void Body::setMatAxel(const _sVector3d& front, const _sVector3d& up, float fraction) {
    turnTowards(mPosW.axisZ(), front, fraction);

    const _sVector3d z = mPosW.axisZ();
    const _sVector3d across = mPosW.axisY() - getCrossDirToPoint({}, z, mPosW.axisY());
    const float angle = getRot(across, up);
    // getRot has no sign, so the cross product supplies it. With Z forward, `across` at +Y and
    // `up` at +X, it points along -Z and the roll is -90 degrees.
    const bool isAnticlockwise = getRot(z, cross(across, up)) < _sMath::kHalfPi;
    mPosW *= rotationInFrame(mPosW, z, (isAnticlockwise ? angle : -angle) * fraction);
}

void Body::setLookAt(const _sVector3d& target, const _sVector3d& front, const _sVector3d& up,
                     float turn, float roll) {
    setLookAtDir(target - position(), front, _sVector3d::unitPY, up, turn, roll);
}

void Body::setLookAtDir(const _sVector3d& direction, const _sVector3d& front,
                        const _sVector3d& worldUp, const _sVector3d& up, float turn, float roll) {
    setMatDir(front, direction, turn);

    const _sVector3d side = mPosW.transformDirection(cross(front, up));
    const bool isUpsideDown = getRot(worldUp, mPosW.transformDirection(up)) >= _sMath::kHalfPi;
    // Levelling the side axis takes out the roll. After a roll of 170 degrees the side is only 10
    // degrees off the horizontal, and without the flip the body would settle upside down.
    turnTowards(side, isUpsideDown ? -side.horizontal() : side.horizontal(),
                roll == kRollAsTurn ? turn : roll);
}

void Body::setLookAtVelocity(float turn, float roll) {
    setLookAt(position() + vV, _sVector3d::unitPZ, _sVector3d::unitPY, turn, roll);
}

void Body::setLookAtCamera(float turn, float roll) {
    if (const _sMatrix34* camera = gameCameraMatrix())
        setLookAt(camera->translation(), _sVector3d::unitPZ, _sVector3d::unitPY, turn, roll);
}

float Body::setTrajectoryJump(const _sVector3d& offset, float apex) {
    const float gravity = std::abs(vGravity.y);
    if (gravity == 0)
        return 0;
    // These formulas solve height = 2 * vV.y * t - gravity * t * t, which is why the horizontal
    // speed is halved too. Gravity 10, apex 10 and a level offset of 30 give rise 10, time 2 and
    // speed 7.5. A target above the apex becomes the apex.
    const float rise = std::sqrt(std::abs(std::max(apex, offset.y) * gravity));
    const float time = (std::sqrt(std::abs(rise * rise - offset.y * gravity)) + rise) / gravity;
    if (!(time > 0))
        return 0;
    vV = offset.horizontal().normalized() * (offset.horizontal().length() / time) * 0.5f;
    vV.y = rise;
    return time;
}

void Body::setSphereRotate() {
    constexpr float kShortestAxis = 0.01f;
    constexpr float kSmallestAngle = 0.001f;
    const _sVector3d previous = mPosWOld.translation();
    // A point one radius below the middle of the step. Seen from it, the angle between the old and
    // new centre is the roll, about step / radius for a short step.
    const _sVector3d contact = (position() + previous) * 0.5f - _sVector3d(0, fCollisionR, 0);
    const _sVector3d now = (position() - contact).normalized();
    const _sVector3d axis = cross(now, previous - contact);
    const float angle = _sMath::acos(getfRotIn(previous - contact, now));
    if (getVecLength(axis) >= kShortestAxis && angle >= kSmallestAngle)
        mRotSpin = rotationInFrame(mPosW, axis, -angle);
}

int32_t Body::getAngleDiff(int32_t a, int32_t b) {
    return _sMath::turnBetween(a, b);
}

int32_t Body::getAngleDiff(const _sVector3d& point) const {
    const _sVector3d toPoint = point - position();
    const _sVector3d front = mPosW.axisZ();
    // Adding PI measures from the direction opposite to the body's Z axis; height plays no part.
    return getAngleDiff(_sMath::radiansToAngle(_sMath::atan2(front.x, front.z) + _sMath::PI),
                        _sMath::atan2Angle(toPoint.x, toPoint.z));
}
