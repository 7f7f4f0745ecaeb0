#pragma once

#include "engine/math/vector3.h"
#include "game/enemy/enemy_kind.h"

#include <optional>

class HVZEnemyBase;

/// Applies an enemy's damage, starts its death and ends its task.
class HVZEnemyLifeModule {
public:
    /// While set, no enemy takes damage.
    static inline bool s_bNoDamage = false;

    explicit HVZEnemyLifeModule(HVZEnemyBase* enemy) : enemy_(*enemy) { init(); }
    void init();
    void initCharacter(const HVZEnemyParam& param);
    void calc();

    void setLifeMax(float maximum, bool alsoCurrent);
    /// For the next `calc`. `direction` is that of the blow.
    void addDamage(float damage, const _sVector3d& direction);
    /// Forgets what this frame's hits have left here.
    void clearPendingDamage();
    void resetDamageAccumulation();

    /// The enemy ends after so many more frames, dead or alive.
    void setLifeTimer(int32_t frames) { lifeTimer_ = frames; }
    void setTerminate(bool on) { terminateRequested_ = on; }
    /// For an enemy that nobody can see or hit: it leaves soon, so that the stage goes on.
    void abandon();
    /// Starts the fade, after which the enemy ends.
    void notifyDeathSequenceEnd() { fading_ = true; }
    /// 1 until the fade, then falling to 0.
    float getOpacity() const;

    /// How many of the kind's damage levels the current burst of hits has reached.
    int32_t getDamageLevel() const { return level_; }
    /// Whether this frame's damage has reached another.
    bool isDamageLevelUp() const { return levelUp_; }
    /// 0 up to and in the frame of the death.
    int32_t getFramesDead() const { return framesDead_; }
    /// What the last damage has taken.
    float getLastDamage() const { return lastDamage_; }

    float life;
    float lifeMax;
    float pendingDamage;
    _sVector3d hitVector; ///< Of the last frame with a hit.
    _sVector3d hitPosition;
    int32_t deathDelay; ///< Frames from the death to the end, at the latest; 600 at first.
    int32_t fadeFrames; ///< After the death sequence; 60 at first.

private:
    void calcAlive();
    void calcDead();
    void accumulate(float damage);
    void endTask();

    HVZEnemyBase& enemy_;
    const HVZEnemyParam* param_ = nullptr;
    std::optional<int32_t> lifeTimer_;
    std::optional<int32_t> abandonTimer_;
    float accumulated_ = 0;
    float lastDamage_ = 0;
    int32_t level_ = 0;
    int32_t framesUnhurt_ = 0;
    int32_t framesDead_ = 0;
    int32_t framesFading_ = 0;
    bool levelUp_ = false;
    bool fading_ = false;
    bool terminateRequested_ = false;
    bool ended_ = false;
};
