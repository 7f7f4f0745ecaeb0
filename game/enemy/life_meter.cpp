/*
 * Turns an enemy's life into the numbers of a life bar: calc() copies the life, lets a second
 * value trail behind a loss, and then hands the object to the score display if there is one.
 */
#include "game/enemy/life_meter.h"

#include "game/enemy/enemy_base.h"
#include "game/score/effect_bridge.h"

namespace {

constexpr int32_t kHoldFrames = 20;
constexpr int32_t kCloseFrames = 20;

} // namespace

HVZEnemyLifeMeterModule::HVZEnemyLifeMeterModule(HVZEnemyBase* enemy) : enemy_(*enemy) {
    if (g_pFandrell)
        g_pFandrell->initEnemyLifeMeter(this);
    setDispSwitch(true);
}

HVZEnemyLifeMeterModule::~HVZEnemyLifeMeterModule() {
    if (g_pFandrell)
        g_pFandrell->delEnemyLifeMeter(this);
}

void HVZEnemyLifeMeterModule::calc() {
    maxLife = enemy_.getLifeMax();
    if (life != enemy_.getLife())
        framesToSettle_ = kHoldFrames + kCloseFrames;
    life = enemy_.getLife();

    // A gain is matched at once. After a drop from 100 to 60 the trail stays at 100 for 20 calls,
    // then moves by -40/20, -38/19 and so on, reaching 60 on the last.
    if (trailingLife < life)
        trailingLife = life;
    else if (framesToSettle_ > 0 && framesToSettle_ <= kCloseFrames)
        trailingLife += (life - trailingLife) / float(framesToSettle_);
    if (framesToSettle_ > 0)
        --framesToSettle_;

    if (g_pFandrell)
        g_pFandrell->calcEnemyLifeMeter(this);
}

void HVZEnemyLifeMeterModule::setDispSwitch(bool on) {
    dispSwitch = on;
    if (g_pFandrell)
        g_pFandrell->switchEnemyLifeMeter(this);
}
