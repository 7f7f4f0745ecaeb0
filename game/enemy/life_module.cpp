/*
 * Keeps an enemy's life and decides when its task ends. Hits are summed by addDamage(); calc()
 * spends the sum once, starts the damage or death reaction, and after the death counts towards the
 * end. The timers and a requested termination are tested first, so they end a living enemy as
 * well. initCharacter() has to come before the first hit, since the burst levels are read from its
 * parameters.
 */
#include "game/enemy/life_module.h"

#include "engine/runtime/task.h"
#include "game/core/console.h"
#include "game/enemy/enemy_base.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t kAbandonedFrames = 300;

/// One frame of a timer that may not be running; answers whether it has run out.
bool countDown(std::optional<int32_t>& frames) {
    return frames && --*frames <= 0;
}

} // namespace

void HVZEnemyLifeModule::init() {
    life = lifeMax = 0;
    deathDelay = 600;
    fadeFrames = 60;
    clearPendingDamage();
    resetDamageAccumulation();
}

void HVZEnemyLifeModule::initCharacter(const HVZEnemyParam& param) {
    param_ = &param;
    setLifeMax(param.life, true);
}

void HVZEnemyLifeModule::setLifeMax(float maximum, bool alsoCurrent) {
    lifeMax = maximum;
    if (alsoCurrent)
        life = maximum;
}

void HVZEnemyLifeModule::addDamage(float damage, const _sVector3d& direction) {
    pendingDamage += damage;
    hitVector = direction;
}

void HVZEnemyLifeModule::clearPendingDamage() {
    pendingDamage = 0;
    hitVector = hitPosition = {};
}

void HVZEnemyLifeModule::resetDamageAccumulation() {
    levelUp_ = false;
    level_ = 0;
    accumulated_ = 0;
}

void HVZEnemyLifeModule::abandon() {
    abandonTimer_ = kAbandonedFrames;
}

// With fadeFrames at 60, a framesFading_ of 0 gives 59/60 and one of 59 gives 0. A fadeFrames of 0
// keeps the result at 1 and avoids the division.
float HVZEnemyLifeModule::getOpacity() const {
    // The colour step comes before this module's.
    return fading_ && fadeFrames > 0 ? 1 - float(framesFading_ + 1) / float(fadeFrames) : 1;
}

void HVZEnemyLifeModule::calc() {
    if (countDown(lifeTimer_) || countDown(abandonTimer_) || terminateRequested_)
        endTask();
    else if (enemy_.isDead())
        calcDead();
    else
        calcAlive();
}

void HVZEnemyLifeModule::calcAlive() {
    // Taken and cleared even when the hit is refused, so damage from a protected frame is not
    // saved up.
    float damage = std::exchange(pendingDamage, 0);
    const bool isHit = damage > 0 && life > 0 && !enemy_.isNoDamageMode() && !s_bNoDamage;
    levelUp_ = false;
    if (isHit) {
        enemy_.decLifeFunc(damage);
        // lastDamage_ is cut to the life that was left, while the burst counts the full blow: 50
        // damage against 30 life takes 30 and accumulates 50.
        lastDamage_ = std::min(damage, life);
        life -= lastDamage_;
        accumulate(damage);
    } else if (param_ && ++framesUnhurt_ > param_->damageWindow) {
        resetDamageAccumulation();
    }

    if (life <= 0)
        enemy_.beginDeath();
    else if (isHit)
        enemy_.beginDamage();
}

void HVZEnemyLifeModule::accumulate(float damage) {
    framesUnhurt_ = 0;
    accumulated_ += damage;
    const auto& levels = param_->damageLevels;
    // One blow may pass several levels: with levels 10, 20 and 40, a sum of 25 raises level_ from
    // 0 to 2. The levels must ascend.
    for (; level_ < int32_t(levels.size()) && accumulated_ >= levels[level_]; ++level_)
        levelUp_ = true;
}

void HVZEnemyLifeModule::calcDead() {
    pendingDamage = 0;
    levelUp_ = false;
    ++framesDead_;
    if (fading_)
        ++framesFading_;
    if (framesDead_ >= deathDelay || (fading_ && framesFading_ >= fadeFrames))
        endTask();
}

void HVZEnemyLifeModule::endTask() {
    if (std::exchange(ended_, true))
        return;
    enemy_.beginTerminateFunc();
    if (_sTask* task = _sIdManager::get(enemy_.getTaskID()))
        task->terminate();
    else
        g_dbgConsole.errPrintf("cannot get taskPtr from taskID\n");
}
