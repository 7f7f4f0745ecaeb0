#pragma once

#include "engine/math/vector3.h"
#include "game/core/task.h"

/// Releases a swarm of group frogs around a point, a few at a time, until so many have appeared,
/// and tells when the last of them is gone. A boss drives it:
///
///     FrogManager* frogs = FrogManager::getInstance();
///     frogs->init();
///     frogs->setAttackNum(20);
///     frogs->setPos(position);
///     frogs->startAttack();
///     ... // every frame: until frogs->isFinish()
///     FrogManager::deleteInstance();
class FrogManager : public _acpTask<FrogManager> {
public:
    static constexpr int32_t kMaxAlive = 7;

    /// Made on first use, idle until `startAttack`.
    static FrogManager* getInstance();
    static void deleteInstance();
    static FrogManager* instance() { return my; }

    ~FrogManager() override;

    void init();
    void setPos(const _sVector3d& position) { position_ = position; }
    void setAttackNum(int32_t count) { attackNum_ = count; }
    bool isFinish() const { return finished_; }
    void startAttack();
    void calc();

    /// The frames before the next release, as they stand.
    int32_t getSpawnWait() const { return spawnWait_; }
    int32_t getSpawnedNum() const { return spawned_; }
    /// The wait after the release of frog number `released` (from 0) of `count`.
    static int32_t spawnWaitAfter(int32_t released, int32_t count);
    /// Before every stage: the run of releases on one side starts again, so that the swarms of a
    /// stage do not depend on those of an earlier stage or game.
    static void resetStatics();

private:
    FrogManager();
    void release();

    static inline FrogManager* my = nullptr;
    /// Releases in a row to the one side and to the other; a run carries on into the next swarm of
    /// the stage.
    static inline int32_t random_p_num = 0;
    static inline int32_t random_m_num = 0;

    bool attackStarted_ = false;
    bool finished_ = false;
    int32_t maxAlive_ = kMaxAlive;
    int32_t spawnWait_ = 0;
    int32_t spawned_ = 0;
    _sVector3d position_;
    int32_t attackNum_ = 30;
};
