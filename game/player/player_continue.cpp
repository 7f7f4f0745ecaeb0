// Starting, dying, the offer to continue and game over.

#include "engine/runtime/system.h"
#include "game/core/arcade_system.h"
#include "game/core/backup.h"
#include "game/core/coin.h"
#include "game/core/game_param.h"
#include "game/core/outputs.h"
#include "game/player/arms/player_arms.h"
#include "game/player/hud/hud_trunks.h"
#include "game/player/hud/player_hud.h"
#include "game/player/player.h"
#include "game/score/cut_scene_player.h"
#include "game/sound/cues.h"

#include <algorithm>

namespace {

using hud::kContinueUnits;
using hud::kUnitsPerCount;

/// The trigger does nothing until then, so a player who died shooting sees the offer.
constexpr int32_t kHurryFrom = 583;

/// While the other player plays on, only the last counts are heard.
constexpr int32_t kTickFrom = 240;

constexpr int32_t kGameOverFrames = 120;
// Reaches the cap after about 25 continues.
constexpr float kPenaltyPerContinue = 0.02f;
constexpr float kMaxPenalty = 0.5f;

} // namespace

// Serves both a fresh start and a continue, so the old `status_` must be read before it is
// overwritten with entering below. Life and grace are renewed in both cases; only a continue
// raises the penalty.
void acpPlayer::setStart() {
    isStartRequested_ = false;
    life_ = kFullLife;
    hud_->gauge.jumpTo(life_);
    invulnerableFrames_ = kGraceFrames;
    voiceFrames_ = 0;
    if (status_ == kPlayerIdle) {
        if (hud_->initSight()) {
            arms_->OffSight();
        }
        hud_->gauge.initHpGauge();
        hud_->initScore2D(totalPoints());
    } else {
        hud_->offer.delContinue();
        initCombo();
        continuePenalty_ = std::min(continuePenalty_ + kPenaltyPerContinue, kMaxPenalty);
    }

    kidnapReturn_ = 0;
    // One player's start ends the pause for both.
    g_bContinuePause = false;
    g_GameParam.PlayCounterReset(side_);
    status_ = kPlayerEntering;
    hud_->showSight(false);
    if (isCoinGame()) {
        g_pCoin->OnWait(side_);
        setJvsOutputStartButton(side_, 0);
    }
    // The partner's offer filled the screen while nobody played. This side now counts as playing
    // on, so the offer is rebuilt as a small notice; its count runs on unchanged.
    if (partner().status_ == kPlayerContinue) {
        partner().initContinue();
    }
}

// Totals must come before the status changes, because it books nothing for a player who is already
// on offer to continue.
void acpPlayer::die() {
    life_ = 0;
    if (isCoinGame()) {
        Totals();
        acpBackup::add_set_playerdead_area();
    }
    acpSystem::setGameContinue(side_ != kSide1P);
    status_ = kPlayerContinue;
    // Out in this frame, the side's counters go with its gauge and score, in the same picture.
    hud_->showCounters(false);
    arms_->OffSight();
    hideStanding();
    initContinue();
    arms_->stopMotions();

    acpPlayer& other = partner();
    // With nobody left playing, the game pauses and a partner already on offer gets a full count
    // again, so both counts run out together.
    if (!g_bContinuePause && !other.isPlayingOn()) {
        if (other.status_ == kPlayerContinue) {
            other.continueLeft_ = kContinueUnits;
        }
        g_bContinuePause = true;
        setJvsOutputOff(kOutputStartLamps);
    }
    continueLeft_ = kContinueUnits;
}

// There is one continue screen, so it takes the place of whatever the other player shows.
void acpPlayer::initContinue() {
    acpPlayer& other = partner();
    hud_->offer.delContinue();
    // Both offers are removed before one is shown. A partner who plays on leaves room for a notice
    // only; otherwise this player's full screen stands for both.
    const int32_t advice = ContinueDisplay::chooseAdvice();
    if (other.isInGame()) {
        other.hud_->offer.delContinue();
    }
    if (other.isPlayingOn()) {
        hud_->offer.showNotice();
        hud_->offer.chooseNotice(isCutScenePlaying());
    } else {
        hud_->offer.showScreen(advice);
    }
}

void acpPlayer::runContinue() {
    life_ = std::max(life_, 0.0f);
    updateDisplays();
    hud_->offer.calcContinue(kContinueUnits - continueLeft_);
    hud_->calcKidnap2D(isKidnapped_);

    // Only odd frames count, which makes one unit two frames long.
    if (_sSystem::ulCount % 2 != 0) {
        --continueLeft_;
        if (continueLeft_ != 0 && continueLeft_ % kUnitsPerCount == 0 &&
            (g_bContinuePause || continueLeft_ <= kTickFrom)) {
            hvzAudio_request_add_base(kCueTick);
        }
    }
    if (wasCoinInserted()) {
        continueLeft_ = kContinueUnits;
        initContinue();
    } else if (plcheckTrgOnShotB(true)) {
        if (continueLeft_ <= kHurryFrom) {
            skipCount();
            // Does nothing unless the partner is on offer too.
            partner().skipCount();
        }
    } else if (!g_bContinuePause) {
        hud_->offer.chooseNotice(isCutScenePlaying());
    }
    if (continueLeft_ <= 0) {
        giveUp();
    }
}

void acpPlayer::skipCount() {
    if (status_ == kPlayerContinue) {
        // Drops to the next lower whole count. If a count had 60 units, 583 would become 540 and
        // then 480; without taking off 1 first, an exact multiple would never move.
        continueLeft_ = std::max(continueLeft_ - 1, 0) / kUnitsPerCount * kUnitsPerCount;
        hvzAudio_request_add_base(kCueTick);
    }
}

void acpPlayer::LastStageContinueStop() {
    if (status_ == kPlayerContinue) {
        // The player gives up in the next runContinue, unless a coin refills the count there.
        continueLeft_ = 0;
    }
}

void acpPlayer::giveUp() {
    acpSystem::setGameOver(side_ != kSide1P);
    status_ = kPlayerGameOver;
    continueLeft_ = 0;
    gameOverLeft_ = kGameOverFrames;
    // The offer itself stays up, since runGameOver still draws it and deletes it at the end.
    deleteDisplays();
}

void acpPlayer::runGameOver() {
    hud_->offer.calcContinue(kContinueUnits - continueLeft_);
    if (--gameOverLeft_ <= 0) {
        acpSystem::setGameEnd(side_ != kSide1P);
        status_ = kPlayerIdle;
        hud_->offer.delContinue();
    }
}
