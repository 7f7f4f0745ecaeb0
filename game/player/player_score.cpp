/*
 * Turns hits into stage points and keeps each player's combo. Hits reach `countHit` through
 * `hitCombo` or `HitComboOso` and zero both waits, the one in shots and the one in frames. A combo
 * that is full or has waited too long goes through `resetCombo`, which pays its bonus and starts
 * afresh. Tech scores come in separately, cut by the continue penalty.
 */
#include "game/collision/grid_module.h"
#include "game/core/game_state.h"
#include "game/enemy/enemy_base.h"
#include "game/player/hud/player_hud.h"
#include "game/player/player.h"
#include "game/score/score_manager.h"

namespace {

struct ComboBonus {
    uint16_t limit; ///< The row pays for counts below this.
    uint16_t bonus;
};

constexpr ComboBonus COMBO_BONUS_TBL[] = {{10, 0},   {20, 10},  {30, 30},  {40, 50},
                                          {50, 100}, {60, 150}, {70, 200}, {80, 250},
                                          {90, 300}, {99, 400}, {100, 500}};

constexpr int32_t kFullCombo = 99;

// The first row above the count pays, so the limits must ascend: 25 hits pass 10 and 20 and earn
// 30. A full combo of 99 falls to the last row and earns 500.
int32_t bonusFor(int32_t count) {
    for (const ComboBonus& row : COMBO_BONUS_TBL) {
        if (count < row.limit) {
            return row.bonus;
        }
    }
    return 0;
}

} // namespace

void acpPlayer::initScore() {
    continuePenalty_ = 0;
    stagePoints = actionPoints = firstTechScore = 0;
    initCombo();
    // The last stage is rated together with the one before.
    if (g_pScoreManager && currentStage() != kLastStage) {
        g_pScoreManager->initCompatibility();
    }
}

void acpPlayer::setEnemyTechScoreAdd(int32_t value) {
    if (!isInPlay()) {
        return;
    }
    int32_t earned = _sMath::toInt(float(value) * (1 - continuePenalty_));
    // However large the penalty, a positive value still earns a point.
    if (earned == 0 && value > 0) {
        earned = 1;
    }
    if (firstTechScore == 0) {
        firstTechScore = earned;
    }
    stagePoints += earned;
}

void acpPlayer::hitCombo(HVZEnemyBase* enemy) {
    const HVZCollisionGridModule* shapes = enemy->getHitShapes();
    const int32_t serial = shapes ? shapes->m_iHitShotNo : 0;
    // One shot can report its hit more than once. A repeat keeps the combo waiting afresh but does
    // not raise the count.
    const bool isRepeat = serial == combo_.lastSerial;

    // On a boss only the sights count.
    if (enemy->getKind() >= kEnemyBossButterfly && (isRepeat || !enemy->wasHitOnSight())) {
        return;
    }
    if (isRepeat) {
        combo_.shotsSinceHit = combo_.framesSinceHit = 0;
    } else {
        combo_.lastSerial = serial;
        countHit();
    }
}

void HitComboOso(const HVZCollisionGridModule* module) {
    if (acpPlayer* shooter = playerOf(module->m_iHitPlayer)) {
        shooter->countHit();
    }
}

void acpPlayer::countHit() {
    combo_.shotsSinceHit = combo_.framesSinceHit = 0;
    if (++combo_.count >= kFullCombo) {
        resetCombo();
    }
}

void acpPlayer::ageCombo() {
    if (++combo_.framesSinceHit > kComboPatienceFrames) {
        resetCombo();
    }
}

void acpPlayer::resetCombo() {
    // Below 10 hits the bonus is 0, so the combo ends without points or display.
    if (const int32_t bonus = bonusFor(combo_.count)) {
        stagePoints += bonus;
        hud_->initComboBonus2D(bonus, combo_.count);
    }
    initCombo();
}
