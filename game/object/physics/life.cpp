/*
 * Turns collision hits into lost hit points, damage effects and finally one death with its
 * effects, sound and props. `calc` reads the hit and either shows the damage or calls `die`.
 * `finish`, which the destructor also runs, can still break an object that never died, so the
 * matrix must remain valid until then if `bCrashOnFinish` is set.
 */
#include "game/object/physics/life.h"

#include "game/collision/grid_module.h"
#include "game/enemy/enemy_manager.h"
#include "game/object/prop/prop_factory.h"
#include "game/object/sound_object.h"
#include "game/score/effect_bridge.h"
#include "game/sound/cues.h"
#include "game/stage/bank_manager.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

using Life = HvzObjModuleLife;

constexpr CueId kCueCoins = 0x6B3C02;
constexpr float kCoinSoundLife = 5;
constexpr float kCoinSoundDelay = 0.050000004f;

} // namespace

Life::EffectName::EffectName(const char* name) {
    // Copies at most 63 characters into the zeroed array, so a terminator always remains.
    std::string_view(name ? name : "").copy(text_.data(), text_.size() - 1);
}

void Life::set(const HVZCollisionGridModule* collision, float hp, const char* crashEffect,
               int32_t deathCue, const _sMatrix34* matrix) {
    pCollision = collision;
    setHP(hp);
    pMatrix = matrix;
    szCrashEffect = crashEffect;
    iDeathCue = deathCue;
    bEnable = true;
}

void Life::setEnemyPow(float power, float radius) {
    fEnemyDamagePow = power;
    fEnemyDamageRadius = radius;
}

void Life::setDeathOso(int32_t slot, int32_t type, int32_t sub, int32_t count) {
    if (slot >= 0 && slot < std::ssize(spawns))
        spawns[slot] = {type, sub, count};
}

void Life::calc() {
    // Hits are ignored until the time runs out, and in the call that uses it up: the default 0.2
    // seconds lasts about 12 calls.
    if (fInvincibleTime > 0) {
        fInvincibleTime -= TObjBase::kFrameSeconds;
        return;
    }
    if (!bEnable)
        return;
    bEnable = pCollision != nullptr;
    bDamage = bEnable && pCollision->m_bHit;
    if (!bDamage)
        return;

    bHit = true;
    // Read before the subtraction: 5 points hit by 8 become -3, which must count as death and not
    // as unbreakable.
    const bool isBreakable = fHP >= 0;
    if (isBreakable)
        fHP -= pCollision->m_fHitPower;
    if (isBreakable && fHP <= 0)
        die();
    else if (pMatrix)
        show(szDamageEffect, iDamageCue);
}

void Life::die() {
    bDeath = true;
    // Stops later calls before they reach the hit points, so death happens once.
    bEnable = false;
    if (!pMatrix)
        return;
    const _sVector3d position = pMatrix->translation();
    if (fEnemyDamagePow != 0)
        gEnemyManager_damageEnemy(fEnemyDamagePow, &position, fEnemyDamageRadius);
    crash();
    // One sound plays however many slots hold coins.
    if (std::ranges::count(spawns, OBJOSOTYPE_COIN, &Spawn::iDeathOsoType) != 0)
        g_NewObjSound(*pMatrix, kCueCoins, kCoinSoundLife)->startDelay = kCoinSoundDelay;
}

void Life::finish() {
    // The flag is cleared first, so a second call does nothing. This way out skips the enemy
    // damage and the coin sound, and `bDeath` stays false.
    if (std::exchange(bCrashOnFinish, false) && !bDeath && pMatrix)
        crash();
}

// Callers must have checked `pMatrix`; this and `show` read it unconditionally when there is
// something to place.
void Life::crash() {
    show(szCrashEffect, iDeathCue);
    for (const Spawn& spawn : spawns) {
        for (int32_t i = 0; spawn.iDeathOsoType != -1 && i < spawn.iDeathOsoNum; ++i)
            newObjOso(eOBJOSOTYPE(spawn.iDeathOsoType), spawn.iDeathOsoSub, *pMatrix, nullptr,
                      kNoTask);
    }
}

void Life::show(const EffectName& effect, int32_t cue) const {
    if (*effect.c_str() != '\0' && g_pFandrell)
        g_pFandrell->setShortLived(bankEffect(effect.c_str()), pMatrix->translation());
    if (cue != kNoCue)
        hvzAudio_request3d_add_base(CueId(cue), 0, pMatrix->translation());
}
