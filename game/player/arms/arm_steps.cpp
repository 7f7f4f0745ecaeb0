// How a running arm mode goes on. Each step lasts as long as the left arm's motion.

#include "game/core/game_param.h"
#include "game/player/arms/player_arms.h"
#include "game/player/player.h"
#include "game/sound/cues.h"

#include <algorithm>

namespace {

constexpr CueId kCueCocking[kSideCount] = {0x640700, 0x651300};
constexpr CueId kCueSlingDrawn[kSideCount] = {0x9190803, 0x9191403};
constexpr int32_t kFramesToSlingDrawn = 16;

} // namespace

// The cue counts down before the step is handled. Hits are looked for before requests are dropped:
// a hit asked for during a stroke, release or reload breaks it off, while other requests made then
// are lost.
void PlayerArms::runStep() {
    if (step_ == Step::Reload) {
        countDownToCue(kCueSlingDrawn[side_]);
    } else if (step_ == Step::GunSet && gunMode_ == kGunModeGun) {
        countDownToCue(kCueCocking[side_]);
    }

    switch (step_) {
    case Step::ReachOut:
    case Step::ReachBack:
        if (yieldsToHit()) {
            return;
        }
        stance.stroke = std::clamp(stance.stroke + (step_ == Step::ReachOut ? 1 : -1), 0,
                                   Stance::kStrokeFrames);
        break;
    case Step::Stroke:
    case Step::Release:
    case Step::Reload:
        if (yieldsToHit()) {
            return;
        }
        request_ = kArmNone;
        break;
    default:
        break;
    }
    if (hasLeftEnded()) {
        finishStep();
    }
}

void PlayerArms::countDownToCue(uint32_t cue) {
    // Zero is met only once: from 16, the cue sounds on the 16th call and the counter runs on
    // below zero in silence. A counter already at 0 goes to -1 and makes no sound.
    if (--cueCountdown_ == 0) {
        hvzAudio_request_add_base(cue);
    }
}

bool PlayerArms::yieldsToHit() {
    if (request_ == kArmSmallHit) {
        StartYarareS();
    } else if (request_ == kArmLargeHit) {
        StartYarareL();
    } else {
        return false;
    }
    return true;
}

// Steps with a second half go on to it here, with the mode still running; the others end the mode
// through finishMode(). Hits and reaches take the next motion number, so {4, 2, 2} is followed by
// {5, 3, 3}.
void PlayerArms::finishStep() {
    switch (step_) {
    case Step::SmallHit:
        step_ = Step::SmallHitRecovery;
        parts_[kLeftArm].setMotion(motions_.next().left, false);
        easeLeftArm(true);
        break;
    case Step::LargeHit:
        step_ = Step::LargeHitRecovery;
        play(motions_.next(), false);
        easeLeftArm(true);
        break;
    case Step::ReachOut:
        step_ = Step::ReachBack;
        parts_[kLeftArm].setMotion(motions_.next().left, false);
        stance.stroke = Stance::kStrokeFrames;
        easeLeftArm(true);
        break;
    case Step::Release:
        step_ = Step::Reload;
        play(arm_motion::kToolTakeUp, false);
        cueCountdown_ = kFramesToSlingDrawn;
        break;
    default:
        finishMode();
        break;
    }
}

void PlayerArms::finishMode() {
    // Taken before endMode() clears both, since the choice below depends on them.
    const Step last = step_;
    const ArmMode mode = mode_;
    endMode();
    switch (last) {
    case Step::SmallHitRecovery:
        request_ = kArmNone;
        parts_[kLeftArm].setMotion(arm_motion::kGunReady.left, false);
        break;
    case Step::LargeHitRecovery:
        // Further hits are dropped along with the one just over, but a request of another kind
        // stays.
        if (request_ == kArmSmallHit || request_ == kArmLargeHit) {
            request_ = kArmNone;
        }
        takeAim();
        break;
    case Step::ReachBack:
        stance.stroke = 0;
        setKamae();
        break;
    case Step::Stroke:
    case Step::Reload:
        stance.aims = true;
        setKamae();
        break;
    case Step::GunSet:
        takeAim();
        if (gunMode_ == kGunModeGun) {
            g_GameParam.gunSetPending = {};
        }
        break;
    case Step::Grabbed:
        stance.armsOut = false;
        play(arm_motion::kOutOfView, true);
        break;
    default:
        finishInterlude(last, mode);
        break;
    }
}

void PlayerArms::finishInterlude(Step last, ArmMode mode) {
    if (mode == kArmPerformToAim) {
        // Returning here skips OnSight(), which would start the raise over from 20 frames.
        stance.setArmed(true);
        setKamae();
        return;
    }
    if (last == Step::BothHands) {
        stance.followsAim = true;
    } else if (last == Step::Gesture) {
        stance.armsOut = false;
        stance.followsAim = true;
        request_ = kArmNone;
    } else if (last == Step::BorrowedItem) {
        // Here the right arm's entry in motions_ is read as a gun mode, not as a motion number.
        player_.changeGmode(motions_.right, false);
    } else if (last == Step::GuideMap) {
        player_.changeGmode(g_DefaultGunMode, false);
    }
    // While the game is held, the arms stay as the branch above left them. Otherwise OnSight()
    // brings them out again, even after a gesture has put them away.
    if (g_GameStatus != kGameStatusHeld) {
        setKamae();
        OnSight();
    }
}

void PlayerArms::takeAim() {
    stance.setArmed(true);
    stance.armsOut = true;
    setKamae();
}

// The request stays, so one made during the mode outlives it; clearMode() drops that too.
void PlayerArms::endMode() {
    mode_ = kArmNone;
    step_ = Step::Idle;
}
