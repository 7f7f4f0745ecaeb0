/*
 * Builds and updates one side's display from separate effects, each replaced or reset on its own.
 * Texts and numbers reach the effects through value arrays in g_pFandrell that both sides share,
 * so a method writes just the slots of its side_. The init methods make an effect and bind its
 * table, and the calc methods refresh values and hide what has run out. showCounters acts only on
 * a change, so a method that makes a counter, bonus or notice must itself check countersShown_.
 */
#include "game/player/hud/player_hud.h"

#include "game/core/arcade_system.h"
#include "game/player/hud/hud_trunks.h"
#include "game/player/player_types.h"
#include "game/stage/bank_manager.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int32_t kShownPerPoint = 100;
constexpr int32_t kScoreDigits = 8;
constexpr int32_t kHitsPerGrade = 10;
constexpr float kBonusFrames = 90;

/// A counter that is renewed skips so much of its entrance.
constexpr int32_t kComboEntranceFrames = 2;

OwnedEffect startDisplay(int32_t trunk) {
    return {bankEffect(kGameEffectFile), trunk};
}

// The pairs of trunks lie side by side, so a grade is a step of two: 25 hits are grade 2, which
// turns label 39 into 43. From 60 hits on, the last grade stays.
int32_t gradedTrunk(int32_t first, int32_t count) {
    return first + kSideCount * std::min(count / kHitsPerGrade, hud::kComboGrades - 1);
}

// Multiplied in 64 bits and capped before narrowing, since 30,000,000 points would give
// 3,000,000,000, more than int32_t holds.
int32_t shown(int32_t points) {
    return int32_t(std::min<int64_t>(int64_t(points) * kShownPerPoint, kMaxShownPoints));
}

} // namespace

PlayerHud::~PlayerHud() {
    if (g_pFandrell) {
        g_pFandrell->scoreValues[side_] = "";
        g_pFandrell->combBonusValues[side_] = "";
    }
}

bool PlayerHud::initSight() {
    if (sight_) {
        return false;
    }
    sightPosition_ = _sVector3d::zero;
    if (g_pFandrell) {
        // The effect gets the address of sightPosition_, and placeSight merely writes that member,
        // without a call on the effect.
        sight_ = OwnedEffect(g_pFandrell->set(hvzFandrell::getDataNo(kGameEffectFile),
                                              &sightPosition_, &_sVector3d::zero,
                                              hvzFandrell::MOVE_PPOS_PDIR, hud::kSight[side_]));
    }
    // Set to the opposite of the next call's argument, as calcSight touches the branches only when
    // the state changes.
    showsAim_ = false;
    calcSight(true);
    return true;
}

void PlayerHud::placeSight(float x, float y) {
    sightPosition_ = _sVector3d(x, y, 0) * (g_pFandrell ? g_pFandrell->screenScale : 1);
}

void PlayerHud::calcSight(bool aims) {
    if (std::exchange(showsAim_, aims) != aims) {
        sight_.showBranch(hud::kBranchSightArmed, aims);
        sight_.showBranch(hud::kBranchSightIdle, !aims);
    }
}

void PlayerHud::initScore2D(int32_t points) {
    delScore2D();
    score_ = startDisplay(hud::kScore[side_]);
    if (score_) {
        score_.bindText(g_pFandrell->scoreTable, g_pFandrell->scoreValues);
    }
    calcScore2D(points);
    OffScore2D();
}

void PlayerHud::calcScore2D(int32_t points) {
    if (score_) {
        gSetStrComma(scoreText_, shown(points), kScoreDigits);
        g_pFandrell->scoreValues[side_] = scoreText_;
    }
}

// shownCombo_ follows the count down to 0 as well, so a new combo that reaches the same number
// still starts a new counter. The value is written each frame, but the effects are made anew only
// when the count changes.
void PlayerHud::calcCombo2D(int32_t count) {
    if (std::exchange(shownCombo_, count) != count && count > 1) {
        initCombo2D(count);
    }
    if (count > 1 && comboNumber_) {
        g_pFandrell->combValues[side_] = count;
    }
}

void PlayerHud::initCombo2D(int32_t count) {
    // Read before delCombo2D drops the old counter. One that had run 30 frames lets the new one
    // skip 2, and one that had run a single frame lets it skip 1.
    const int32_t skipped = std::min(_sMath::toInt(comboNumber_.time()), kComboEntranceFrames);
    delCombo2D();
    comboLabel_ = startDisplay(gradedTrunk(hud::kComboLabel[side_], count));
    comboNumber_ = startDisplay(hud::kComboNumber[side_]);
    comboNumber_.advance(skipped);
    if (comboLabel_) {
        comboLabel_.bindText(g_pFandrell->combTable, g_pFandrell->combValues);
    }
    if (!countersShown_) {
        comboLabel_.setVisible(false);
        comboNumber_.setVisible(false);
    }
}

void PlayerHud::delCombo2D() {
    comboLabel_.reset();
    comboNumber_.reset();
}

void PlayerHud::showCounters(bool shown) {
    if (std::exchange(countersShown_, shown) == shown) {
        return;
    }
    const bool counts = shown && shownCombo_ > 1;
    comboLabel_.setVisible(counts);
    comboNumber_.setVisible(counts);
    // The effect outlives its 90 frames, merely hidden by calcComboBonus2D, so without the time
    // test an old bonus would come back here.
    bonus_.setVisible(shown && bonus_.time() <= kBonusFrames);
    for (const OwnedEffect& notice : crossShot_) {
        notice.setVisible(shown);
    }
}

void PlayerHud::initComboBonus2D(int32_t bonus, int32_t count) {
    delCombo2D();
    delComboBonus2D();
    bonus_ = startDisplay(gradedTrunk(hud::kComboBonus[side_], count));
    bonusCount_ = count;
    char digits[kNumberTextSize];
    gSetStrComma(digits, shown(bonus), 0);
    std::snprintf(bonusText_, sizeof bonusText_, "+%s", digits);
    if (bonus_) {
        bonus_.bindText(g_pFandrell->combBonusTable, g_pFandrell->combBonusValues);
    }
    if (!countersShown_) {
        bonus_.setVisible(false);
    }
    calcComboBonus2D();
}

void PlayerHud::calcComboBonus2D() {
    if (!bonus_) {
        return;
    }
    g_pFandrell->combBonusValues[side_] = bonusText_;
    // The texts of both sides come first and the hit counts after them, so the second side uses
    // slots 1 and 3.
    g_pFandrell->combBonusValues[kSideCount + side_] = bonusCount_;
    if (bonus_.time() > kBonusFrames) {
        bonus_.setVisible(false);
    }
}

void PlayerHud::initXShot2D(int32_t type) {
    if (type == kCrossKill || type == kCrossAssist) {
        crossShot_[side_] =
            startDisplay((type == kCrossKill ? hud::kCrossKill : hud::kCrossAssist)[side_]);
    } else if (type == kCrossShared) {
        // A shared shot puts a notice on both sides from this one display, which is why crossShot_
        // has two entries.
        for (Side side : kSides) {
            crossShot_[side] = startDisplay(hud::kCrossShared[side]);
        }
    }
    if (!countersShown_) {
        for (const OwnedEffect& notice : crossShot_) {
            notice.setVisible(false);
        }
    }
}

void PlayerHud::delXShot2D() {
    for (OwnedEffect& notice : crossShot_) {
        notice.reset();
    }
}

void PlayerHud::calcKidnap2D(bool isKidnapped) {
    // Zero means that nothing is due. The requests store the delay plus one, so a delay of 0 fires
    // on the next call. isKidnapped is read only when the count runs out, so a release during the
    // wait shows the release text.
    if (kidnapCountdown_ > 0 && --kidnapCountdown_ == 0) {
        const char* file = acpSystem::isHomeRegion() ? "ok_action_inst_Boss2p.fdr"
                                                     : "ok_ENGLISH_action_inst_Boss2p.fdr";
        kidnap_.reset();
        kidnap_ =
            OwnedEffect(bankEffect(file), (isKidnapped ? hud::kKidnapped : hud::kReleased)[side_]);
    }
}

void PlayerHud::delKidnap2D() {
    kidnap_.reset();
    kidnapCountdown_ = 0;
}
