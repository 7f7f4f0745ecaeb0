/*
 * Runs a boss's sights and phases and reports each change through the boss's hooks. Shots and
 * granted hits both end in one hit routine, which takes life from a marker and starts the effect.
 * Sights are worked before phases, so a phase hook sees what this frame's shots did.
 */
#include "game/enemy/boss.h"

#include "game/core/game_param.h"
#include "game/player/player.h"

#include <algorithm>

namespace {

constexpr int32_t kLongestSightTime = 720;
constexpr float kGrantedHitPower = 10;

} // namespace

int32_t HVZEnemySightModule::getAdjustSightTime(int32_t frames) {
    // At a rate of 1.5, 600 frames would become 900 and are cut to 720.
    return std::min(_sMath::toInt(float(frames) * g_GameParam.getBossSightTimeRate()),
                    kLongestSightTime);
}

void HVZEnemySightModule::calc() {
    if (!isON())
        return;
    for (int32_t i = 0; i < getSightNum(); ++i) {
        if (const HVZCollisionNoModelModule* shot = checkCollisionNoModel(i)) {
            HitComboOso(shot);
            hit(i, shot->m_fHitPower, shot->m_vecHit);
        }
    }
    // The grants are cleared even when no marker is on, so they do not carry over to a later one.
    // They land together on one marker: 3 grants hit once with power 30.
    if (const int32_t granted = std::exchange(hitFlag, 0); granted > 0 && getEnableSight())
        hit(int32_t(getEnableSight() - sights_.data()), kGrantedHitPower * float(granted), {});

    HVZSightTimeModule::calc();
    boss_.calcSightFunc();
    // Asked again because the hook just called may have switched the sights off. They go off
    // before the time-up hook, so that it can start new ones.
    if (isON() && isValid() && isTimeUp()) {
        setOFF();
        boss_.beginSightTimeUpFunc();
    }
}

void HVZEnemySightModule::hit(int32_t index, float power, const _sVector3d& flight) {
    const bool broke = decLife(power, index);
    hvzGetColliPosRef() = sights_[index].position; // Where the effect goes.
    boss_.setHit(broke ? kHitEffectSightBreak : kHitEffectSightHit, flight);
    boss_.hitSightFunc(index, broke);
}

const HVZSightBase::SSight* HVZEnemySightModule::getEnableSight() const {
    const auto found =
        std::find_if(sights_.begin(), sights_.end(), [](const SSight& sight) { return sight.on; });
    return found == sights_.end() ? nullptr : &*found;
}

void HVZEnemyPhaseModule::calc() {
    if (phase_ != kNoPhase && !inEvent_)
        boss_.calcPhaseFunc();
}

void HVZEnemyPhaseModule::setPhase(int32_t phase) {
    // The sub-phase ends first, while getPhase still answers the old phase; the init hooks already
    // see the new one. Setting the current phase again restarts it.
    setSubPhase(kNoPhase);
    if (phase_ != kNoPhase)
        boss_.terminatePhaseFunc();
    phase_ = phase;
    if (phase_ != kNoPhase) {
        boss_.initPhaseFunc();
        setSubPhase(0);
    }
}

void HVZEnemyPhaseModule::setSubPhase(int32_t subPhase) {
    if (subPhase_ != kNoPhase)
        boss_.terminateSubPhaseFunc();
    subPhase_ = subPhase;
    if (subPhase_ != kNoPhase)
        boss_.initSubPhaseFunc();
}

void HVZEnemyPhaseModule::setEvent(bool on) {
    if (std::exchange(inEvent_, on) == on)
        return;
    if (on)
        boss_.beginEventFunc();
    else
        boss_.endEventFunc();
}

void HVZEnemyBossModules::calcModules() {
    HVZEnemyModules::calcModules();
    sight.calc();
    phase.calc();
    lifeMeter.calc();
}
