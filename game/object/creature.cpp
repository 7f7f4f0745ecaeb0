/*
 * Holds what the ambient creatures share: a body that moves and a sphere that takes the hits, tied
 * together by sphereMatrix. The sphere gets the body's place only in linkSphere, so takeHits
 * measures a hit against where the sphere stood before that.
 */
#include "game/object/creature.h"

#include <utility>

namespace {

constexpr int32_t kProbeType = 0x500;    // land and enemies
constexpr int32_t kSphereType = 0x10800; // an item that shots pass through

} // namespace

void TObjCreature::initBody(float hitPoints, CueId deathCue) {
    body.init();
    body.collisionCheck.m_pOwnModule = &sphere;
    life.init();
    life.set(&sphere, hitPoints, "", int32_t(deathCue), &body.mPosW);
}

void TObjCreature::initCollision(float radius, int32_t collisionMode) {
    body.fCollisionR = radius;
    body.setCollisionType(kProbeType);
    body.collisionCheck.m_bCheckObject = true;
    body.setCollisionMode(collisionMode);
    sphere.init({radius, kSphereType});
    sphere.setMatrixPtr(&sphereMatrix, 0);
}

void TObjCreature::stepMode() {
    if (mode == previousMode) {
        modeChanged = false;
        modeTime += kFrameSeconds;
    } else {
        modeBefore = std::exchange(previousMode, mode);
        modeTime = 0;
        modeChanged = true;
    }
}

bool TObjCreature::takeHits() {
    life.calc();
    if (!life.isDamage())
        return false;
    // A surviving creature keeps its speed and gains 10 away from the hit: struck on its +x side,
    // vV.x drops by 10, however far out the hit lay.
    if (!life.isDeath()) {
        body.vA = {};
        // A hit at the very centre pushes straight down.
        body.vV += (sphere.m_HitResult.pos - sphereMatrix.translation()).normalized() * -kKnockBack;
    }
    return true;
}

void TObjCreature::linkSphere(float radius) {
    sphereMatrix = body.mPosW;
    sphere.setRadius(radius);
    sphere.calc();
}

// The offset is turned with the body before it is added, so the model stays in place on a tilted
// body.
_sMatrix34 TObjCreature::bodyModelMatrix() const {
    return body.mPosW.withTranslation(body.position() +
                                      body.mPosW.transformDirection(body.vModelOffset));
}
