/*
 * Keeps two separate states for one enemy, approach and attack, each with its own flag and frame
 * counter. Each begin or end swaps its flag first and returns if nothing changed, so the counts
 * shared by all enemies move once per real change. After that come the body's priority and the
 * enemy's hook, which already sees the new state. A hit goes to the players through the enemy
 * manager, at a point on the screen.
 */
#include "game/enemy/attack_module.h"

#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/player/camera/camera.h"

#include <algorithm>

using Body = HVZBodyCollisionModule;

namespace {

constexpr float kEdgeMargin = 100;

// Brings each kind of position to pixels, at least 100 from the window's edges: in a window 1280
// wide, a projected x of 1500 becomes 1180.
_sVector3d screenPointOf(HVZEnemyAttackModule::ATTACK_POSTYPE type, _sVector3d position) {
    const _sVector2d size = windowSize();
    if (type == HVZEnemyAttackModule::ATTACK_POSTYPE_WORLD)
        position = EnemyView::project(position);
    else if (type != HVZEnemyAttackModule::ATTACK_POSTYPE_SCREEN || position == _sVector3d::zero)
        position = {size.x / 2, size.y / 2, 0};
    return {std::max(kEdgeMargin, std::min(position.x, size.x - kEdgeMargin)),
            std::max(kEdgeMargin, std::min(position.y, size.y - kEdgeMargin)), 0};
}

} // namespace

void HVZEnemyAttackModule::init() {
    // Ending through the regular methods, not by clearing the flags, keeps the shared counts right
    // when an enemy goes in the middle of an attack.
    endToAttack();
    endAttack();
    hasHit_ = false;
}

void HVZEnemyAttackModule::calc() {
    // A flag adds 1 while set and 0 otherwise, so each counter stands still at 0 outside its
    // state.
    approachFrames_ += approaching_;
    attackFrames_ += attacking_;
}

void HVZEnemyAttackModule::beginToAttack() {
    if (std::exchange(approaching_, true))
        return;
    ++approachingCount_;
    if (g_pEnemyManager)
        g_pEnemyManager->approaches.noteBeginning();
    enemy_.getModules().body.setPriority(Body::kPrioApproach);
    enemy_.beginToAttackFunc();
}

void HVZEnemyAttackModule::endToAttack() {
    if (!std::exchange(approaching_, false))
        return;
    --approachingCount_;
    approachFrames_ = 0;
    enemy_.getModules().body.setPriority(Body::kPrioIdle);
    enemy_.endToAttackFunc();
}

void HVZEnemyAttackModule::beginAttack() {
    if (std::exchange(attacking_, true))
        return;
    ++attackingCount_;
    hasHit_ = false;
    if (g_pEnemyManager)
        g_pEnemyManager->attacks.noteBeginning();
    enemy_.getModules().sound.requestSE(HVZEnemySoundModule::SE_ATTACK_START);
    enemy_.getModules().body.setPriority(Body::kPrioAttack);
    enemy_.beginAttackFunc();
}

bool HVZEnemyAttackModule::hitAttack(ATTACK_TYPE type, ATTACK_POSTYPE positionType,
                                     const _sVector3d& position, float roll) {
    // The swap uses up the one hit, so further calls do nothing until beginAttack or init clears
    // the flag.
    if (std::exchange(hasHit_, true))
        return false;
    enemy_.getModules().sound.requestSE(HVZEnemySoundModule::SE_ATTACK_HIT);
    gEnemyManager_requestDamage(damage, type, &enemy_, screenPointOf(positionType, position), roll);
    enemy_.hitAttackFunc();
    return true;
}

void HVZEnemyAttackModule::endAttack() {
    if (!std::exchange(attacking_, false))
        return;
    --attackingCount_;
    attackFrames_ = 0;
    enemy_.getModules().body.setPriority(Body::kPrioIdle);
    enemy_.endAttackFunc();
}
