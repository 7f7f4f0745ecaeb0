/*
 * Fires whatever the player holds while the trigger is down. `handleWeapon` runs the frame:
 * `pullTrigger` counts the reload down and passes control to `fireGun`, or to `useTool` for the
 * oar and the slingshot, and these start the shot tasks. `hasFired_` carries the result back and
 * decides whether the rumble motor runs.
 */
#include "engine/math/random.h"
#include "game/core/debug_context.h"
#include "game/player/arms/player_arms.h"
#include "game/player/player.h"
#include "game/player/shots/gun_shot.h"
#include "game/player/shots/oar_shot.h"
#include "game/player/shots/stone_shot.h"
#include "game/sound/cues.h"

#include <utility>

namespace {

constexpr int32_t kShotLife = 60;
constexpr int32_t kMissesAllowed = 8;

/// For how long the controller rumbles after a blow or a stone.
constexpr int32_t kToolRumbleFrames = 8;

/// A burst longer than this ends with the sound of its casings.
constexpr int32_t kCasingFrames = 10;
constexpr CueId YAKKYOU_AUDIO_TBL[] = {0x620501, 0x620502, 0x631101, 0x631102};

void swingOar(int32_t side) {
    constexpr int32_t kBackswing = 4;
    constexpr int32_t kLife = 10;
    if (g_PlayerBossMode) {
        new tskPlayerShotOar(kBackswing, kLife, 0, 0, 0, 10, side, true);
    } else {
        new tskPlayerShotOar(kBackswing, kLife, 10, 8, 13, 2.5f, side, false);
    }
}

void slingStone(int32_t side) {
    constexpr float kSpeed = 60;
    constexpr int32_t kDraw = 8;
    constexpr float kReachAbove = 4;
    new tskPlayerShotPachinko(kSpeed, kDraw, kShotLife, kReachAbove, side);
}

} // namespace

void acpPlayer::handleWeapon() {
    Stance& stance = arms_->stance;
    if (!stance.mayShoot) {
        awaitKidnapReturn();
    } else {
        stance.aims |= getGunMode() == kGunModeOar;
        if (isTriggerHeld_) {
            pullTrigger();
        }
    }
    if (hasFired_) {
        GunMotorOnReq();
    } else {
        GunMotorOffReq();
    }
}

void acpPlayer::pullTrigger() {
    // Runs before the check for a raised weapon, so the reload also passes while the arms are
    // busy.
    --arms_->stance.reload;
    if (!arms_->stance.isRaised() || !_acpTaskManager::current()) {
        return;
    }
    if (getGunMode() == kGunModeGun) {
        fireGun();
    } else if (getGunMode() == kGunModeOar) {
        useTool(kArmOarStroke, swingOar);
    } else if (getGunMode() == kGunModeSlingshot) {
        useTool(kArmSlingshotShot, slingStone);
    }
}

void acpPlayer::fireGun() {
    hasFired_ = true;
    // The first frame of a burst loads the counter with 10 and the next ten empty it, so the
    // casings fall due on the eleventh.
    if (!areCasingsDue_) {
        if (casingFrames_ <= 0) {
            casingFrames_ = kCasingFrames;
        } else {
            areCasingsDue_ = --casingFrames_ == 0;
        }
    }
    int32_t& reload = arms_->stance.reload;
    // The reload must drop below 0: after a shot with an interval of 3 it runs 2, 1, 0, -1, and
    // the fourth frame may fire.
    if (reload >= 0) {
        return;
    }
    if (++combo_.shotsSinceHit > kMissesAllowed) {
        resetCombo();
    }
    // The two guns never bark in the same frame.
    if (side_ == kSide2P && partner().hasJustShot()) {
        // Undoes this frame's countdown, so the next frame's brings the reload back below 0 and
        // tries again.
        ++reload;
        return;
    }
    new tskPlayerShotGun(g_fSpeed, kShotLife, g_fGanOffset, side_);
    reload = g_ctxDebug.shotInterval;
}

bool acpPlayer::hasJustShot() const {
    // The reload equals the interval only until the next countdown. With the trigger released
    // nothing counts down and the value would linger, hence the check that it is held.
    return canShoot() && isTriggerHeld_ && arms_->stance.reload == g_ctxDebug.shotInterval;
}

void acpPlayer::useTool(ArmMode action, void (*launch)(int32_t side)) {
    // The arm mode is the lock: while the arms play the action nothing more is launched, and the
    // reload only times the rumble.
    if (arms_->getMode() != action) {
        arms_->requestAction(action);
        arms_->stance.reload = kToolRumbleFrames;
        launch(side_);
    }
    hasFired_ = arms_->stance.reload > 0;
}

void acpPlayer::dropCasings() {
    // The flag is cleared even when the gun has been put away, so that no casings sound late.
    if (std::exchange(areCasingsDue_, false) && getGunMode() == kGunModeGun) {
        const uint32_t pick = _sRandom::getRandMT_U32() % std::size(YAKKYOU_AUDIO_TBL);
        hvzAudio_request_add_base(YAKKYOU_AUDIO_TBL[pick]);
    }
    casingFrames_ = 0;
}
