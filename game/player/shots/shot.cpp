/*
 * Holds what the shots share: ageing, aiming from camera space, and the effects of a hit. A shot
 * calls growOlder once per unfrozen frame and tests for hits while the answer is Flying. The mark
 * and the impact read the global result of the last collision test, so they must be called before
 * another test replaces it.
 */
#include "game/player/shots/shot.h"

#include "game/collision/bullet_mark.h"
#include "game/core/game_param.h"
#include "game/player/aim.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "game/score/effect_bridge.h"
#include "game/stage/bank_manager.h"

#include <algorithm>

PlayerShot::PlayerShot(int32_t side, float power, int32_t delay, int32_t life)
    : side_(side), delay_(delay), life_(life) {
    m_iColliMask = colli::kShotMask;
    m_uReportFlag = kRecordsHit | (side == kSide2P ? kSecondPlayer : 0);
    m_fAttack = power * g_GameParam.getPlayerAttackRate();
}

PlayerShot::Age PlayerShot::growOlder() {
    // A delay of 2 and a life of 3 give Waiting twice, Flying three times, then Spent. The delay
    // drops before the return, so a caller that reads delay_ sees the frames still to wait.
    if (delay_ > 0) {
        --delay_;
        return Age::Waiting;
    }
    return life_-- > 0 ? Age::Flying : Age::Spent;
}

_sVector3d PlayerShot::fromView(const _sVector3d& direction) {
    return gameCamera() ? gameCamera()->getBaseRotation().transformDirection(direction) : direction;
}

_sVector3d PlayerShot::launch(const _sVector3d& aim, float speed) {
    // The ride's velocity is added after scaling, so speed is relative to the ride and not to the
    // world.
    return fromView(aim.normalized(_sVector3d::unitNZ) * speed) + rideVelocity();
}

int32_t PlayerShot::heightBand() const {
    // The bottom edge gives 0.755, the centre 1.5 and the top edge 2.245. The clamp keeps a sight
    // beyond the edges within the tables of three cues that this indexes.
    return std::clamp(_sMath::toInt(1.49f * gan_v[side_].y / windowSize().y + 1.5f), 0, 2);
}

void PlayerShot::flashAtMuzzle(const char* file, const _sVector3d& direction) const {
    if (!g_pFandrell) {
        return;
    }
    const int32_t number = g_pFandrell->set(bankEffect(file), &muzzleOf(side_), direction,
                                            hvzFandrell::MOVE_PPOS_DIR, 0);
    if (SEffectSlot* slot = effectSlot(number)) {
        slot->persistent = 0;
    }
}

// The mark lies across the shot, so one that comes in square leaves none.
void PlayerShot::leaveMark(const acpCollisionData& flight, int32_t type) {
    const _sVector3d way = flight.end - flight.start;
    // The path and its reflection lie in one plane with the surface normal, so their cross product
    // runs along the surface. A shot that comes in square is reflected onto its own line, and the
    // product vanishes.
    const _sVector3d across = cross(way, reflect(way, nlGetColliNrm()).normalized() / 2);
    if (across.lengthSquared() > _sMath::EPSILON) {
        TBulletMarkManager::addBulletMark(across.normalized(), type);
    }
}

void PlayerShot::showImpact(int32_t weapon, int32_t type) {
    if (g_pFandrell) {
        g_pFandrell->beginWeaponHitEffectP(weapon, colli::surfaceOf(type), nlGetColliPos());
    }
}
