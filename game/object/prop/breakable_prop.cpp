/*
 * Ties the life and collision modules to the body's matrix by address, so both follow the body as
 * it moves. Call setLife after initLife, which resets the life module.
 */
#include "game/object/prop/breakable_prop.h"

void BreakableProp::setLife(const char* crashEffect, int32_t deathCue, float hp) {
    life.szCrashEffect = crashEffect;
    life.iDeathCue = deathCue;
    life.setHP(hp);
}

void BreakableProp::initLife(float hp, const char* crashEffect) {
    life.init();
    life.set(&collision, hp, crashEffect, HvzObjModuleLife::kNoCue, &body.mPosW);
}

void BreakableProp::initCollision(float radius, int32_t type) {
    body.collisionCheck.m_pOwnModule = &collision;
    collision.init({.m_fRadius = radius, .m_iColliType = type});
    collision.initMatrixPtr(&body.mPosW, 0);
}
