#pragma once

#include "engine/math/fwd.h"

#include <array>
#include <cstdint>

class HVZCollisionGridModule;

/// The hit points of a shootable object. It reads the hits from the object's collision module, and
/// shows damage and death at the object's matrix. The owner calls `calc` every frame, before the
/// collision module's own.
class HvzObjModuleLife {
public:
    static constexpr int32_t kNoCue = -1;

    /// The name of an effect's file, or empty. A longer name than fits is cut.
    class EffectName {
    public:
        EffectName(const char* name = "");
        const char* c_str() const { return text_.data(); }

    private:
        std::array<char, 64> text_{};
    };

    /// Props that come out at death.
    struct Spawn {
        int32_t iDeathOsoType = -1; ///< An `eOBJOSOTYPE`, or -1 for none.
        int32_t iDeathOsoSub = -1;
        int32_t iDeathOsoNum = -1;
    };

    ~HvzObjModuleLife() { finish(); }

    void init() { *this = {}; }
    /// Enables the module. Negative hit points never run out.
    void set(const HVZCollisionGridModule* collision, float hp, const char* crashEffect,
             int32_t deathCue, const _sMatrix34* matrix);
    void setHP(float hp) { fHP = fHPMax = hp; }
    void setPow(float a, float b, float c) { fPow = {a, b, c}; }
    /// Death hurts the enemies within `radius`.
    void setEnemyPow(float power, float radius);
    /// A slot other than 0, 1 and 2 is ignored.
    void setDeathOso(int32_t slot, int32_t type, int32_t sub, int32_t count);

    void calc();
    /// With `bCrashOnFinish`, an object that has not died breaks all the same, once.
    void finish();

    bool isDeath() const { return bDeath; }
    /// Hit in this frame. It stays true after death.
    bool isDamage() const { return bDamage; }
    bool isAttachOff() const { return bAttachOff && bHit; }

    bool bEnable = false;
    float fHP = 1;
    float fHPMax = 1;
    int32_t iSpare = -1;          ///< Nothing reads it.
    float fInvincibleTime = 0.2f; ///< Seconds.
    bool bDeath = false;
    bool bDamage = false;
    bool bHit = false;       ///< Ever.
    bool bAttachOff = false; ///< The object lets go of what holds it at the first hit.
    bool bCrashOnFinish = false;

    const HVZCollisionGridModule* pCollision = nullptr;
    const _sMatrix34* pMatrix = nullptr;
    EffectName szCrashEffect;
    int32_t iDeathCue = kNoCue;
    EffectName szDamageEffect;
    int32_t iDamageCue = kNoCue;
    std::array<float, 3> fPow{}; ///< Kept for the owner.
    float fEnemyDamagePow = 0;
    float fEnemyDamageRadius = 0;
    std::array<Spawn, 3> spawns;

private:
    void die();
    void crash();
    void show(const EffectName& effect, int32_t cue) const;
};
