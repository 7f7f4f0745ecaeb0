// What the loops ask of a player between games and between stages.

#include "engine/runtime/system.h"
#include "game/core/arcade_system.h"
#include "game/core/backup.h"
#include "game/core/game_param.h"
#include "game/player/arms/player_arms.h"
#include "game/player/hud/player_hud.h"
#include "game/player/player.h"
#include "game/score/score_manager.h"

namespace {

/// The milliseconds since `counter`, which starts again.
int32_t takeTime(uint32_t& counter) {
    // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFF00 to 0x100 gives 512.
    const uint32_t now = _sSystem::getTime();
    return int32_t(now - std::exchange(counter, now));
}

} // namespace

void acpPlayer::init() {
    status_ = kPlayerIdle;
    life_ = kFullLife;
    hud_->gauge.delHpGauge();
    hud_->gauge.jumpTo(life_);
    hud_->gauge.forgetHold();
    hud_->delScore2D();
    arms_->reset();
    gunModeRequest_.reset();

    invulnerableFrames_ = voiceFrames_ = kidnapReturn_ = 0;
    isKidnapped_ = false;
    isManualInput = isAutomatic_ = false;
    autoPlayer_ = {};
    lastShot_ = LastShot::Off;
    lastShotFrames_ = 0;
    // This empties the effect but keeps its holder. `finalShot_.reset()` would free the holder,
    // and LastShootExec assigns through it.
    finalShot_->reset();
    carriedPoints = 0;
    initScore();
}

// Life, points and status are left alone, so a player carries them from stage to stage.
void acpPlayer::initStage() {
    hud_->gauge.OffHpGauge();
    g_PlayerBossMode = false;
    g_DefaultGunMode = kGunModeGun;
    isKidnapped_ = false;
    kidnapReturn_ = 0;
    arms_->load();
}

void acpPlayer::ToResultStage() {
    if (isInPlay()) {
        // The combo's bonus goes into the stage points, so this has to happen before the total is
        // shown below. The entering status then stops the gun from counting as that of a player in
        // play.
        resetCombo();
        status_ = kPlayerEntering;
    }
    hud_->gauge.OnHpGauge();
    hud_->calcScore2D(totalPoints());
    hud_->OnScore2D();
    deleteNotices();
    arms_->unload();
    GunMotorOffReq();
}

void acpPlayer::ToNextStage() {
    hideStanding();
    if (g_pScoreManager) {
        // The total is assigned, not added, so a repeated call cannot count it twice. Without a
        // score manager the old value stays.
        carriedPoints = g_pScoreManager->totalScore[side_];
    }
}

void acpPlayer::Totals() {
    if (status_ != kPlayerEntering && status_ != kPlayerInPlay) {
        return;
    }
    acpBackup::add_play_time(takeTime(g_GameParam.playCounter[side_]), side_);
    // Both sides share this clock, and each booking takes only the time since the last one. If it
    // started at 0 and the players book at 60 and 90 seconds, it adds 60 and then 30, not 150.
    acpBackup::add_totalplay_time(takeTime(g_GameParam.totalCounter));
    if (acpSystem::getPlayerGamePlay(uint8_t(side_)) == acpSystem::kPlayContinue) {
        acpBackup::add_continue_num_separate(side_);
    } else {
        acpBackup::add_play_num_separate(side_);
    }
    // A partner counts as playing together in any status but idle, even on offer to continue.
    if (partner().isInGame()) {
        acpBackup::add_play_num_togather();
    }
}

// Skips the game over countdown. The offer is deleted separately because deleteDisplays leaves it
// up.
void acpPlayer::toOver() {
    arms_->unload();
    arms_->reset();
    setEndLastShoot();
    GunMotorOffReq();
    hud_->offer.delContinue();
    deleteDisplays();
    status_ = kPlayerIdle;
}

void acpPlayer::hideStanding() {
    hud_->gauge.OffHpGauge();
    hud_->OffScore2D();
}

void acpPlayer::deleteNotices() {
    hud_->delCombo2D();
    hud_->delComboBonus2D();
    hud_->delKidnap2D();
    delXShot2D();
}

void acpPlayer::deleteDisplays() {
    Stance& stance = arms_->stance;
    stance.raiseLeft = stance.raiseLength = stance.stroke = 0;
    hud_->delSight();
    hud_->gauge.delHpGauge();
    hud_->delScore2D();
    deleteNotices();
}
