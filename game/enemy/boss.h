#pragma once

#include "game/enemy/enemy.h"
#include "game/enemy/life_meter.h"
#include "game/enemy/sight.h"

class HVZEnemyBossModules;

/// An enemy with sights, phases and a life meter. Its death is not scored.
class HVZEnemyBossBase : public HVZEnemyBase {
public:
    HVZEnemyBossBase() { setBeginDeathCtrlBit(kDeathNoScore); }

    HVZEnemyBossModules& getBossModules() const;

    virtual void beginSightTimeUpFunc() {}
    virtual void hitSightFunc(int32_t /*sight*/, bool /*broken*/) {}
    virtual void calcSightFunc() {}
    virtual void calcPhaseFunc() {}
    virtual void initPhaseFunc() {}
    virtual void initSubPhaseFunc() {}
    virtual void terminatePhaseFunc() {}
    virtual void terminateSubPhaseFunc() {}
    virtual void beginEventFunc() {}
    virtual void endEventFunc() {}
};

/// A boss's own timed sights: it applies the shots at them and calls the boss's sight hooks.
class HVZEnemySightModule : public HVZSightTimeModule {
public:
    explicit HVZEnemySightModule(HVZEnemyBossBase* boss) : boss_(*boss) {}

    /// A time as the difficulty stretches it; 720 frames at most.
    static int32_t getAdjustSightTime(int32_t frames);

    void calc() override;
    /// The first marker that is on, or null.
    const SSight* getEnableSight() const;

    /// Hits on the first marker that no shot has made; the automatic player raises it.
    int32_t hitFlag = 0;

private:
    void hit(int32_t index, float power, const _sVector3d& flight);

    HVZEnemyBossBase& boss_;
};

/// Which part of its fight a boss is in. A change takes effect at once, through the boss's hooks.
class HVZEnemyPhaseModule {
public:
    static constexpr int32_t kNoPhase = -1;

    explicit HVZEnemyPhaseModule(HVZEnemyBossBase* boss) : boss_(*boss) {}

    void calc();
    /// Begins with sub-phase 0.
    void setPhase(int32_t phase);
    void setSubPhase(int32_t subPhase);
    /// The phase rests during an event.
    void setEvent(bool on);

    int32_t getPhase() const { return phase_; }
    int32_t getSubPhase() const { return subPhase_; }

private:
    HVZEnemyBossBase& boss_;
    int32_t phase_ = kNoPhase;
    int32_t subPhase_ = kNoPhase;
    bool inEvent_ = false;
};

class HVZEnemyBossModules : public HVZEnemyModules {
public:
    explicit HVZEnemyBossModules(HVZEnemyBossBase* boss)
        : HVZEnemyModules(boss), sight(boss), phase(boss), lifeMeter(boss) {}

    HVZEnemySightModule sight;
    HVZEnemyPhaseModule phase;
    HVZEnemyLifeMeterModule lifeMeter;

protected:
    void calcModules() override;
};

inline HVZEnemyBossModules& HVZEnemyBossBase::getBossModules() const {
    return static_cast<HVZEnemyBossModules&>(getModules());
}

/// As `EnemyTask`, for a boss.
template <class T>
using BossTask = EnemyTask<T, HVZEnemyCollisionModelModule, HVZEnemyBossBase, HVZEnemyBossModules>;
