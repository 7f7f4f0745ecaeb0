#pragma once

#include "game/collision/model_module.h"
#include "game/object/object_base.h"
#include "game/object/physics/life.h"
#include "game/object/physics/physics_core.h"
#include "game/sound/cues.h"

class TObjSound;

/// A heavy cylinder that bosses hand to the players: it rolls with its motion, tips onto its side,
/// sinks, is pulled towards a gather point, and explodes when shot while its marker shows. The
/// drum and the gas cylinder differ in their markers, their models and what their end tells.
class TObjRollingTank : public TObjBase {
public:
    static constexpr float kUprightRadius = 10;

    ~TObjRollingTank() override;

    void setParamAll(float weight, float dampV, float dampW, float rebound) {
        body.setParamAll(weight, dampV, dampW, rebound);
    }
    void setLife(const char* crashEffect, int32_t deathCue, float hp);
    void setRESET() { life.fHP = life.fHPMax; }
    void setForcedAttachOff() { body.setForcedAttachOff(); }
    /// Takes the tank out of reach and stops its rolling sound.
    void finish();
    /// The parameters that both tanks are thrown with; they also land on other shapes.
    void setThrownParams();
    /// Every body within `radius` of the point is thrown away from it and upwards.
    static void blastAround(const _sVector3d& point, float speed, float up, float radius);

    HvzObjModulePhysicsCore body;
    HVZCollisionModelModule collision{1};
    HvzObjModuleLife life;
    _sVector3d vSightOffset;
    _sMatrix34 mDraw;
    float fBaseR = 0; ///< Lying, the radius is 2 * this less the upright one.
    float fUprightR = kUprightRadius;
    TObjSound* pRollSound = nullptr;
    TaskHandle iRollSoundID = kNoTask;

    struct Tuning {
        float gatherSpeed;      ///< Beyond 50 units of the gather point.
        float gatherNearFactor; ///< Times the distance less 25, nearer.
        CueId rollCue;
    };

protected:
    TObjRollingTank() = default;

    /// Body, life and collision as both tanks have them. Without its collision file the tank can
    /// be pushed but not shot.
    void initTank(const char* model, float scale, const char* collisionFile,
                  const _sMatrix34* lifeMatrix);
    /// Water, gather pull, radius, the body's step, rolling, tipping and the rolling sound.
    void moveAsTank(const Tuning& tuning, bool gather, const _sVector3d& gatherPoint);
    /// The marker shows while sights are allowed and the tank is within its blast of the point.
    bool isInSightRange(bool sightOn, const _sVector3d& gatherPoint) const;
    /// The shot that emptied the life: points, cues and the end, once. Answers whether it was.
    bool payIfDead();
    void relinkCollision();
    /// Keeps the tank on the land below, and offers it to the automatic camera.
    void clampToLand();
    void placeDraw();

private:
    void gatherTowards(const Tuning& tuning, const _sVector3d& gatherPoint);
    void roll();
    void tipOver(const _sVector3d& axis, float tilt);
    void keepRollingSound(CueId cue);

    bool hasCollision_ = false;
    bool paid_ = false;
};

/// The switches that a boss sets for all tanks of the class `T`.
template <class T>
class TankSwitches {
public:
    static inline float s_fDamageRadius = 100;
    static inline float s_fDamagePow = 300;
    static inline bool s_bSightOn = true; ///< The markers may show.
    static inline bool s_bGather = false; ///< The tanks are pulled towards `s_vGather`.
    static inline _sVector3d s_vGather;

    /// Ends the gathering with a blast that throws the bodies around the point away and up.
    static void setGatherPosImpact(float speed, float up, float radius) {
        s_bGather = false;
        TObjRollingTank::blastAround(s_vGather, speed, up, radius);
    }
};
