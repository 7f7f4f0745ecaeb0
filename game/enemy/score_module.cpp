/*
 * Adds up the damage that each side does to an enemy and turns the totals, the last shooter and
 * the enemy's place on the screen into one death record for the score manager.
 */
#include "game/enemy/score_module.h"

#include "game/enemy/enemy_modules.h"
#include "game/player/camera/camera.h"
#include "game/score/score_manager.h"

void HVZEnemyScoreModule::addShot(int32_t side, float damage) {
    damage_[side] += damage;
    lastShooter_ = side;
    // Overwritten by each shot, so the report tells only whether the last one landed during an
    // attack.
    hitInAttack_ = enemy_.getModules().attack.isInAttack();
}

void HVZEnemyScoreModule::report() const {
    if (lastShooter_ < 0 || !g_pScoreManager)
        return;
    const float total = damage_[kSide1P] + damage_[kSide2P];
    const _sVector3d screen = EnemyView::project(*enemy_.getCenterPos());
    const float halfWidth = windowSize().x / 2;
    // With 30 damage from 1P and 10 from 2P the share is 0.75; with none it is 0, which avoids
    // dividing by zero. `screenX` runs from -1 at the left edge to 1 at the right: in a window
    // 1280 wide, x = 960 gives 0.5.
    const enemyDeathParam death = {
        .flags = hitInAttack_,
        .techScore = uint16_t(score),
        .score = score,
        .damageShare = total > 0 ? damage_[kSide1P] / total : 0,
        .screenX = (screen.x - halfWidth) / halfWidth,
        .depth = screen.z,
    };
    SetEnemyDeathParam(lastShooter_, &death);
}
