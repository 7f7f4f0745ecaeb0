// Damage, kidnaps and the last shot.

#include "engine/runtime/system.h"
#include "game/core/coin.h"
#include "game/core/game_param.h"
#include "game/player/arms/player_arms.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/hud/player_hud.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/score/cut_scene_player.h"
#include "game/sound/cues.h"
#include "game/sound/voices.h"
#include "game/stage/bank_manager.h"
#include "game/stage/stage_manager.h"

#include <algorithm>
#include <cstring>

namespace {

struct Voice {
    const char* prefix; ///< Of the files of the player's spoken lines.
    CueId hurtOnEvenFrames;
    CueId hurtOnOddFrames;
    CueId death;
};

constexpr Voice kVoices[kSideCount] = {{"DUN_", 0xFF0903, 0xFF0902, 0xE0901},
                                       {"VEL_", 0xFF1503, 0xFF1502, 0xF1500}};

constexpr float kGraze = 10;
constexpr int32_t kGrazeGraceFrames = 5;
constexpr float kHeavyBlow = 25;
constexpr int32_t kVoiceFrames = 60;
constexpr float kLastLife = 1;

// Stands for no known end; endKidnap replaces it with the real delay.
constexpr int32_t kUntilReleased = 99999;
constexpr int32_t kKidnapInstructionDelay = 60;

// In camera space.
constexpr _sVector3d kFinalShotStart{0, -1.5f, -7};
constexpr _sVector3d kFinalShotVelocity{0, 0, -60};
constexpr int32_t kFinalShotDelay = 2;

OwnedEffect startFinalShot() {
    const acpCameraGame* camera = gameCamera();
    if (!camera || !g_pFandrell) {
        return {};
    }
    const _sMatrix34& axes = camera->getBaseRotation();
    // Offset and velocity are turned from camera space into the world. The ride's velocity is
    // added so that the shot keeps its speed relative to a moving vehicle.
    return OwnedEffect(g_pFandrell->set(
        bankEffect("mn_finalshot01.fdr"), camera->vEye + axes.transformDirection(kFinalShotStart),
        axes.transformDirection(kFinalShotVelocity) + rideVelocity(), hvzFandrell::MOVE_POS_DIR,
        0));
}

} // namespace

// Life may fall to zero or below here, but the status does not change. Damage of 9 after scaling
// gives 5 frames of grace, 10 gives 60.
void acpPlayer::decLife(float amount, bool keepAlive) {
    if (!isInPlay()) {
        return;
    }
    if (invulnerableFrames_ == 0) {
        const float damage = amount * g_GameParam.getPlayerDamageRate();
        invulnerableFrames_ = damage < kGraze ? kGrazeGraceFrames : kGraceFrames;
        life_ -= damage;
        // A kidnapped player, and anyone outside a coin game, keeps at least 1 life whatever the
        // caller asks.
        if (keepAlive || isKidnapped_ || !isCoinGame()) {
            life_ = std::max(life_, kLastLife);
        }
        flinch(damage);
        g_GameParam.DifficultyAdjustDown(damage);
    }
    // A hit ends the combo even when invulnerability has absorbed the damage.
    resetCombo();
}

void acpPlayer::flinch(float damage) {
    if (voiceFrames_ == 0 && !isCutScenePlaying()) {
        hvzAudio_request_add_base(getDamageSE());
        voiceFrames_ = kVoiceFrames;
    }
    // The cry above is independent of this: arms that are held, kidnapped or still waiting for the
    // weapon show no blow.
    if (isKidnapped_ || kidnapReturn_ != 0 || status_ != kPlayerInPlay) {
        return;
    }
    const GunMode item = getGunMode();
    if (item == kGunModeGun) {
        // Damage of exactly 25 is still a small hit.
        arms_->setUdeModeReq(damage > kHeavyBlow ? kArmLargeHit : kArmSmallHit, {});
    } else if (item == kGunModeOar || item == kGunModeSlingshot) {
        arms_->setUdeModeReq(kArmLargeHit, {});
    }
}

uint32_t acpPlayer::getDamageSE() const {
    const Voice& voice = kVoices[side_];
    // Asking for the cue has a side effect: it stops the player's spoken lines, so call this only
    // when the cry is really to be played.
    test_stop_se(voice.prefix, uint32_t(std::strlen(voice.prefix)));
    return _sSystem::ulCount % 2 == 0 ? voice.hurtOnEvenFrames : voice.hurtOnOddFrames;
}

uint32_t acpPlayer::getDeathSE() const {
    return kVoices[side_].death;
}

void acpPlayer::plusLife(float amount) {
    life_ = std::min(life_ + amount, kFullLife);
}

bool acpPlayer::startKidnap() {
    // Set before the arms are asked, so the kidnap holds even if they refuse the motion.
    isKidnapped_ = true;
    kidnapReturn_ = kUntilReleased;
    hud_->initStartKidnap2D(kKidnapInstructionDelay);
    return isInPlay() && arms_->setUdeModeReq(kArmGrabbed, arm_motion::kGrabbed);
}

void acpPlayer::endKidnap(int32_t frames) {
    isKidnapped_ = false;
    // With 3, the third awaitKidnapReturn brings the weapon back; 0 starts no countdown.
    kidnapReturn_ = frames;
    hud_->initEndKidnap2D(0);
}

void acpPlayer::awaitKidnapReturn() {
    // Acts once, on the step from 1 to 0, and then rests at 0.
    if (kidnapReturn_ > 0 && --kidnapReturn_ == 0) {
        arms_->clearMode();
        arms_->setKamae();
        arms_->OnSight();
    }
}

void acpPlayer::setStartLastShoot() {
    lastShot_ = LastShot::Start;
    arms_->OffSight();
    arms_->endMode();
    arms_->stance.armsOut = true;
}

void acpPlayer::setShootLastShoot() {
    if (lastShot_ != LastShot::Off) {
        lastShot_ = LastShot::Release;
    }
}

void acpPlayer::setEndLastShoot() {
    // toOver calls this with or without a last shot, so the stance is restored only if one was
    // running. The effect is dropped in either case.
    if (std::exchange(lastShot_, LastShot::Off) != LastShot::Off) {
        arms_->setKamae();
        arms_->stance.armsOut = false;
    }
    finalShot_->reset();
}

void acpPlayer::LastShootExec() {
    // Start leads to Aim, which waits until setShootLastShoot moves it to Release. Shot,
    // FollowThrough and Done then follow by themselves.
    switch (lastShot_) {
    case LastShot::Off:
    case LastShot::Done:
        lastShot_ = LastShot::Off;
        return;
    case LastShot::Start:
        arms_->play(arm_motion::kLastShotAim, true);
        lastShotFrames_ = 0;
        lastShot_ = LastShot::Aim;
        break;
    case LastShot::Aim:
        break;
    case LastShot::Release:
        arms_->play(arm_motion::kLastShotRelease, true);
        lastShot_ = LastShot::Shot;
        break;
    case LastShot::Shot:
        // The counter starts at 0 and must exceed 2, so the effect starts on the third call in
        // this state. Only side 0 launches it; the other side goes through the same states with an
        // empty effect.
        if (++lastShotFrames_ > kFinalShotDelay) {
            *finalShot_ = side_ == kSide1P ? startFinalShot() : OwnedEffect();
            lastShotFrames_ = 0;
            lastShot_ = LastShot::FollowThrough;
        }
        break;
    case LastShot::FollowThrough:
        // The left arm's motion decides when the follow-through is over.
        if (!arms_->part(kLeftArm).getMotionStatus()) {
            finishLastShot();
            return;
        }
        break;
    }
    // It takes both of them to draw the slingshot, playing or not.
    if (!isInPlay()) {
        isGunPut_ = false;
        put_sight();
    }
}

void acpPlayer::finishLastShot() {
    setEndLastShoot();
    set_advance();
    // Has to follow setEndLastShoot, which sets Off. The next LastShootExec turns Done into Off.
    lastShot_ = LastShot::Done;
    g_GameStatus = kGameStatusHeld;
    if (isInPlay()) {
        arms_->clearMode();
        arms_->OffSight();
        hideStanding();
        // Nothing is played after the last shot: no counter stays up through the ending.
        deleteNotices();
    }
}
