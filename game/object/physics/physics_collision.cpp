/*
 * Finds what a body touches after a step and corrects its position and velocity. Collision saves
 * the previous flags, clears the contact and runs the routines that the mode selects. These cast a
 * probe, copy the contact out of the checker's shared result, push the body out of the surface and
 * change its velocity. Water drag, buoyancy and ground braking go into vA instead, so they act at
 * the next integration. The const probes at the end use a checker of their own and leave the body
 * as it is.
 */
#include "game/object/physics/physics_core.h"

#include <algorithm>

namespace {

using Body = HvzObjModulePhysicsCore;

constexpr float kWaterProbeHeight = 1000;
constexpr float kLandBrake = 0.1f;
constexpr float kFarthestContact = 4096;

/// With `incoming` as `direction`, this is `direction` mirrored in the surface.
_sVector3d mirrored(const _sVector3d& normal, const _sVector3d& direction,
                    const _sVector3d& incoming) {
    // The double cross product is the part of the direction that lies in the surface, given a unit
    // normal. With normal (0, 1, 0) and direction (0.6, -0.8, 0) that part is (0.6, 0, 0);
    // doubled, less the incoming direction, it gives (0.6, 0.8, 0).
    return (cross(cross(normal, direction), normal) * 2 - incoming).normalized();
}

bool probeLand(const _sVector3d& start, const _sVector3d& end, int32_t mask, _sVector3d* hit,
               _sVector3d* normal) {
    // A local checker keeps the mask and search setting of the body's own one untouched.
    const HVZCollisionCheckModule checker{.m_iColliMask = mask, .m_bCheckObject = false};
    if (checker.getCollisionL(end, start) == 0)
        return false;
    if (hit)
        *hit = nlGetColliPos();
    if (normal)
        *normal = nlGetColliNrm().normalized();
    return true;
}

} // namespace

bool Body::Collision() {
    bLandOld = bLand;
    bWallOld = bWall;
    bSphereOld = bSphere;
    bWaterOld = bWater;
    // Without contact, a pass leaves the origin and an upward normal here, so the answer or the
    // flags must be read before these.
    vColPos = {};
    vColNrm = _sVector3d::unitPY;
    return bCollision = runCollisionMode();
}

bool Body::runCollisionMode() {
    const auto afterWater = [&](bool (Body::*routine)()) {
        const bool isOverWater = CollisionWater();
        // The routine stands on the left so that it runs even when water was found.
        return (this->*routine)() || isOverWater;
    };
    switch (iCollisionMode) {
    case kCollidePlane:
        return CollisionZero();
    case kCollideLand:
        return CollisionLand();
    case kCollideWater:
        return CollisionWater();
    case kCollideWaterAndLand:
        return afterWater(&Body::CollisionLand);
    case kCollidePath:
        return CollisionLandV();
    case kCollidePathElseLand:
        return CollisionLandV() || CollisionLand();
    case kCollideWaterAndPath:
        return afterWater(&Body::CollisionLandV);
    case kCollideWaterAndPathElseLand:
        return afterWater(&Body::CollisionLandV) || CollisionLand();
    case kCollideSphere:
        return CollisionLandS();
    case kCollideWaterAndSphere:
        return afterWater(&Body::CollisionLandS);
    default:
        // kCollideNothing ends here too: no routine runs and the previous answer is kept.
        return bCollision;
    }
}

bool Body::probeDown(float height, int32_t mask) {
    collisionCheck.m_iColliMask = mask;
    return collisionCheck.getCollisionV(position() + _sVector3d(0, height, 0)) != 0;
}

// Must follow a successful probe directly, because the next one may replace the shared result.
void Body::takeContact() {
    vColPos = nlGetColliPos();
    vColNrm = nlGetColliNrm().normalized();
}

void Body::brake(float factor) {
    // Gravity's negative y makes this oppose the horizontal velocity. With the default friction
    // 0.05 and gravity -98, a factor of 0.1 gives -0.49 times that velocity.
    vA += vV.horizontal() * fFriction * vGravity.y * factor;
}

bool Body::CollisionZero() {
    fLandHeight = position().y;
    bLand = fLandHeight < 0;
    if (bLand) {
        setPosition(position().horizontal());
        // Only a falling body bounces; one that already rises would otherwise be sent down again.
        // At the default rebound, -10 becomes 5.5.
        if (vV.y < 0)
            vV.y *= -fRebound;
        brake(kLandBrake);
    }
    return bLand;
}

bool Body::CollisionWater() {
    bWater = false;
    // Starts far overhead so that the surface is still found when the body is deep under it.
    if (!probeDown(fCollisionStartLength + kWaterProbeHeight, colli::kWater))
        return false;
    takeContact();
    fWaterDepth = vColPos.y + fCollisionR - position().y;
    bWater = fWaterDepth > 0;
    if (bWater) {
        // Grows from 0 at the surface to 1 when the whole diameter is under: radius 1 at depth 0.5
        // gives 0.25. A radius of 0 falls to the second case, so nothing is divided by zero.
        const float immersion = fWaterDepth < 2 * fCollisionR ? fWaterDepth / (2 * fCollisionR) : 1;
        vA.y += fBuoyancy * immersion;
        vA += vV * -fWaterResist * immersion;
    }
    // True says that there is water below the probe's start; bWater says whether the body reaches
    // into it.
    return true;
}

bool Body::CollisionLand() {
    if (!probeDown(std::max(fCollisionStartLength, fCollisionR), iCollisionType))
        return false;
    takeContact();

    const float height = position().y;
    const float restingHeight = vColPos.y + fCollisionR;
    // At the default gravity this is -98/60, about -1.63. A body at rest 1 above its resting
    // height counts as hovering and is set down, which keeps it from flickering between land and
    // air.
    const float stepOfFall = vGravity.y * kStep;
    const bool isInside = restingHeight > height;
    const bool hovers =
        std::abs(stepOfFall) > std::abs(vV.y) && restingHeight > height + stepOfFall;
    fLandHeight = restingHeight - height;
    bLand = isInside || hovers;
    if (!bLand)
        return true;

    setPosition({position().x, restingHeight, position().z});
    // A body that is inside the land but already rising is lifted out and keeps its velocity.
    if (!isInside || vV.y < 0) {
        // A hovering body gets the small hop that keeps it at rest.
        vV.y = (isInside ? vV.y : stepOfFall) * -fRebound;
        landOn(vColNrm);
    }
    return true;
}

void Body::landOn(const _sVector3d& normal) {
    // Uses the upward speed that the rebound has just set, so it must run after it. The normal's
    // horizontal part points downhill, and a friction of 1 stops the slide.
    if (bSlopeSlip)
        vV += normal.horizontal() * vV.y * (1 - fFriction);
    const bool followsPath = iCollisionMode == kCollidePath ||
                             iCollisionMode == kCollidePathElseLand ||
                             iCollisionMode == kCollideWaterAndPathElseLand;
    // In the path modes the brake is a sixth as strong: 1/60 against 0.1.
    brake(followsPath ? kStep : kLandBrake);
}

bool Body::CollisionLandV() {
    const _sVector3d direction = (position() - mPosWOld.translation()).normalized();
    // The sweep is lengthened at both ends: backwards so that it does not start on a surface,
    // forwards so that the body's radius counts.
    const _sVector3d start = mPosWOld.translation() - direction * fCollisionStartLength;
    const _sVector3d end = position() + direction * fCollisionR;
    collisionCheck.m_iColliMask = iCollisionType;
    bWall = collisionCheck.getCollisionL(end, start) != 0;
    if (!bWall)
        return false;

    takeContact();
    const _sVector3d beyond = end - vColPos;
    move(vColNrm * (getVecLength(beyond) * std::abs(getfRotIn(beyond, -vColNrm))));
    // The rebound scales the whole speed, along the surface as well as away from it: 10 becomes
    // 5.5 at the default.
    vV = mirrored(vColNrm, direction, direction) * getVecLength(vV) * fRebound;
    return true;
}

bool Body::CollisionLandS() {
    collisionCheck.m_iColliMask = iCollisionType;
    collisionCheck.getCollisionSearchInit();
    bSphere = false;
    float nearest = kFarthestContact;
    while (collisionCheck.getCollisionSSearchNext(position(), fCollisionR) != 0) {
        bSphere = true;
        // Of several contacts the nearest to the centre wins, and it is copied at once, before the
        // search goes on.
        if (const float length = getVecLength(nlGetColliPos() - position()); length < nearest) {
            nearest = length;
            takeContact();
        }
    }
    // This answer neither moves the body nor records a contact.
    if (!bSphere)
        return probeDown(fCollisionR, iCollisionType);
    deflect();
    return true;
}

void Body::deflect() {
    const _sVector3d toContact = (vColPos - position()).normalized();
    const _sVector3d beyond = position() + toContact * fCollisionR - vColPos;
    const float squareness = getfRotIn(beyond, -vColNrm);
    move(vColNrm * (getVecLength(beyond) * std::abs(squareness)));

    // Mirroring against the contact's direction lifts even a grazing body away from it.
    const _sVector3d before = vV;
    const float speed = getVecLength(before);
    vV = mirrored(vColNrm, before.normalized(), toContact) * speed;
    // Takes away the part of the bounce that the rebound does not return. Head-on at speed 10 with
    // a rebound of 0.55, the mirrored velocity of 10 loses 4.5 and leaves 5.5.
    vV -= vColNrm * (std::cos(getRot(vColNrm, -before)) * speed * (1 - fRebound));
    vV -= (vColNrm * (getVecLength(vV) * squareness) + vV) * fFriction * kStep;
    // Taken last, so it includes the loss to friction.
    vColDV = vV - before;
}

bool Body::getCollisionV(const _sVector3d& local, int32_t mask, _sVector3d* hit,
                         _sVector3d* normal) const {
    return probeLand(position(), mPosW.transformPoint(local), mask, hit, normal);
}

bool Body::getCollisionY(float height, int32_t mask, _sVector3d* hit, _sVector3d* normal) const {
    return probeLand(position() + _sVector3d(0, height, 0),
                     position() - _sVector3d(0, fCollisionR, 0), mask, hit, normal);
}

void Body::getCollisionTrans(_sVector3d* hit, _sVector3d* normal) const {
    // The normal is handed over as the checker left it, without the normalizing that probeLand
    // does; without a hit, nothing is written.
    if (probeLand(mPosWOld.translation(), position(), colli::kAll, hit, nullptr))
        *normal = nlGetColliNrm();
}
