/*
 * Keeps the stance, the held item and the running mode in step as the arms are loaded, raised,
 * lowered or hidden. The gun mode decides which motions setKamae() plays, so it has to be set
 * first. put() reads the stance: with armsOut false, a positive raiseLeft still gets the arms
 * drawn on their way down, and zero takes them out at once.
 */
#include "game/player/arms/player_arms.h"

#include "game/core/game_state.h"
#include "game/player/player.h"

namespace {

constexpr _sVector3d kGripOffset[kSideCount] = {{-3.5f, -3.35f, -7}, {4, -3.35f, -7}};

} // namespace

PlayerArms::PlayerArms(acpPlayer& player) : player_(player), side_(player.getSide()) {
    resetOffset();
}

void PlayerArms::load() {
    resetOffset();
    gunMode_ = kGunModeGun;
    for (ArmPart part : {kLeftArm, kRightArm, kHeldItem}) {
        parts_[part].init(side_, part, gunMode_);
    }
    isLoaded_ = true;
    setKamae();
}

void PlayerArms::unload() {
    hide();
    clearMode();
    stance.followsAim = false;
    isLoaded_ = false;
    for (acpUdeAnimMod& part : parts_) {
        part.finish();
    }
}

void PlayerArms::reset() {
    // The length outlives the reset because isRaised() compares with a fifth of it: at 20 frames,
    // a raiseLeft of 0 is under 4, while with a length of 0 no arms would count as raised.
    stance = {.raiseLength = stance.raiseLength};
    clearMode();
    gunMode_ = kGunModeNone;
    isLoaded_ = false;
}

void PlayerArms::hold(GunMode mode) {
    clearMode();
    stance.setArmed(false);
    stance.raiseLeft = stance.stroke = stance.transition = stance.reload = 0;
    // A cut scene leaves the arms as they were, in or out; the guide map below brings them out
    // even then.
    stance.armsOut |= g_GameStatus != kGameStatusCutScene;
    cueCountdown_ = 0;
    // The old item is let go before the same part takes the new one; with kGunModeNone nothing
    // replaces it.
    parts_[kHeldItem].finish();
    gunMode_ = mode;

    switch (mode) {
    case kGunModeNone:
        stance.armsOut = false;
        setKamae();
        break;
    case kGunModeGuideMap:
        stance.armsOut = true;
        [[fallthrough]];
    case kGunModeGun:
    case kGunModeSlingshot:
        parts_[kHeldItem].init(side_, kHeldItem, mode);
        play(arm_motion::kOutOfView, true);
        break;
    case kGunModeOar:
        parts_[kHeldItem].init(side_, kHeldItem, mode);
        play(arm_motion::kOarOutOfView, true);
        break;
    }
}

void PlayerArms::setKamae() {
    switch (gunMode_) {
    case kGunModeNone:
    case kGunModeGuideMap:
        play(arm_motion::kOutOfView, true);
        break;
    case kGunModeGun:
        play(arm_motion::kGunReady, true);
        break;
    case kGunModeOar:
    case kGunModeSlingshot:
        play(arm_motion::kToolReady, true);
        break;
    }
}

void PlayerArms::OnSight() {
    stance.setArmed(gunMode_ != kGunModeNone);
    if (gunMode_ != kGunModeNone) {
        // The raise starts over at 20 frames even if the arms are partly up. Empty hands come out
        // unarmed and start no raise.
        stance.raiseLeft = stance.raiseLength = Stance::kRaiseFrames;
    }
    stance.armsOut = stance.followsAim = true;
    stance.stroke = stance.transition = stance.reload = 0;
}

void PlayerArms::OffSight() {
    if (mode_ != kArmNone) {
        clearMode();
    }
    stance.setArmed(false);
    stance.armsOut = false;
    stance.raiseLeft = stance.raiseLength = Stance::kRaiseFrames;
    stance.stroke = 0;
    player_.GunMotorOffReq();
}

void PlayerArms::hide() {
    stance.setArmed(false);
    stance.armsOut = false;
    stance.raiseLeft = stance.stroke = stance.transition = 0;
}

void PlayerArms::clearMode() {
    endMode();
    request_ = kArmNone;
}

void PlayerArms::play(const ArmMotions& motions, bool force) {
    parts_[kLeftArm].setMotion(motions.left, force);
    parts_[kRightArm].setMotion(motions.right, force);
    parts_[kHeldItem].setMotion(motions.item, force);
}

void PlayerArms::stopMotions() {
    for (acpUdeAnimMod& part : parts_) {
        part.stopMotion();
    }
}

void PlayerArms::setUdeDepthBias(int32_t on) {
    if (isLoaded_) {
        for (acpUdeAnimMod& part : parts_) {
            part.setModelDepthBias(on);
        }
    }
}

void PlayerArms::resetOffset() {
    offset_ = kGripOffset[side_];
}
