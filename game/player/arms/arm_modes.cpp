// How a request for an arm mode is judged and taken up.

#include "engine/math/random.h"
#include "game/core/console.h"
#include "game/core/game_state.h"
#include "game/player/arms/player_arms.h"
#include "game/player/player.h"

namespace {

/// A mode may begin this many frames before the arms are all the way up or down.
constexpr int32_t kNearlyStill = 3;

constexpr int32_t kEasingFrames = 10;
// Loaded into cueCountdown_ when a gun set begins, by side.
constexpr int32_t kFramesToCocking[kSideCount] = {27, 32};
// With a random value from 0 to 1, an oar stroke plays at 0.9 to 1.1 times normal speed; 0.5 gives
// 1.0.
constexpr float kSlowestStroke = 0.9f;
constexpr float kStrokeSpread = 0.2f;

// Accept stores the request. Ignore drops it but still answers true to the caller. Refuse drops
// it, logs it and answers false.
enum class Verdict { Accept, Ignore, Refuse };

// A gun set overrides whatever runs, and with no mode running everything passes. During a hit,
// further hits and reaches are dropped quietly, and only a grab gets through. A reach, an oar
// stroke or a slingshot shot gives way to hits alone, so a large hit is accepted during a stroke
// but ignored during a small hit.
Verdict judge(ArmMode running, int32_t wanted) {
    const bool isHit = wanted == kArmSmallHit || wanted == kArmLargeHit;
    if (running == kArmNone || wanted == kArmGunSet) {
        return Verdict::Accept;
    }
    switch (running) {
    case kArmSmallHit:
    case kArmLargeHit:
        if (isHit || wanted == kArmReach) {
            return Verdict::Ignore;
        }
        return wanted == kArmGrabbed ? Verdict::Accept : Verdict::Refuse;
    case kArmReach:
    case kArmOarStroke:
    case kArmSlingshotShot:
        return isHit ? Verdict::Accept : Verdict::Refuse;
    default:
        return Verdict::Refuse;
    }
}

void reportRefusal(ArmMode running, int32_t request) {
    g_dbgConsole.printf("illegal Ude Request   now : %d     req : %d \n", running, request);
}

bool isTool(GunMode mode) {
    return mode == kGunModeOar || mode == kGunModeSlingshot;
}

} // namespace

// Only the mode bits are judged, but the whole request is stored, because UdeExec still has to
// test kArmOnlyInPlay. An accepted request replaces one that is still waiting, together with its
// motions.
bool PlayerArms::setUdeModeReq(int32_t request, const ArmMotions& motions) {
    const Verdict verdict = judge(mode_, request & kArmModeBits);
    if (verdict == Verdict::Accept) {
        motions_ = motions;
        request_ = request;
    } else if (verdict == Verdict::Refuse) {
        reportRefusal(mode_, request);
    }
    return verdict != Verdict::Refuse;
}

// Stricter than judge: while a mode runs it refuses everything, even a hit or a gun set. An
// accepted request resets the stored motions.
void PlayerArms::requestAction(ArmMode mode) {
    if (mode_ == kArmNone) {
        setUdeModeReq(mode, {});
    } else {
        reportRefusal(mode_, mode);
    }
}

// A running step takes precedence, and from here a request is taken up only in Step::Idle; until
// the conditions hold it stays queued. The parts run last, so they already have the motions set
// above.
void PlayerArms::UdeExec() {
    if (step_ != Step::Idle) {
        runStep();
    } else if (player_.isInPlay() && hasRequest() && stance.raiseLeft <= kNearlyStill &&
               (!(request_ & kArmOnlyInPlay) || g_GameStatus == kGameStatusPlay)) {
        takeRequest();
    }
    for (acpUdeAnimMod& part : parts_) {
        part.exec();
    }
}

// Masking leaves the bare mode for the switch. A case that does not reach begin keeps request_
// set, so it is tried again in a later frame.
void PlayerArms::takeRequest() {
    request_ &= kArmModeBits;
    const auto mode = ArmMode(request_);
    switch (mode) {
    case kArmSmallHit:
        StartYarareS();
        break;
    case kArmLargeHit:
        StartYarareL();
        break;
    case kArmReach:
        // While shooting is not allowed nothing begins, and the reach stays queued.
        if (stance.mayShoot) {
            begin(mode, Step::ReachOut);
            parts_[kLeftArm].setMotion(motions_.left, false);
            stance.stroke = 0;
            easeLeftArm(false);
        }
        break;
    case kArmOarStroke:
    case kArmSlingshotShot:
        beginAction(mode);
        break;
    case kArmGesture:
    case kArmBorrowItem:
    case kArmBothHands:
    case kArmPerform:
    case kArmPerformToAim:
    case kArmGuideMap:
        if (stance.armsOut) {
            OffSight(); // The request waits until the weapon is down.
        } else {
            beginInterlude(mode);
        }
        break;
    case kArmGunSet:
        beginGunSet();
        break;
    case kArmGrabbed:
        begin(mode, Step::Grabbed);
        stance.stroke = 0;
        stance.setArmed(false);
        play(motions_, true);
        break;
    default:
        break;
    }
}

// Clearing the request here keeps UdeExec from starting the same mode again.
void PlayerArms::begin(ArmMode mode, Step step) {
    mode_ = mode;
    step_ = step;
    request_ = kArmNone;
}

void PlayerArms::beginAction(ArmMode mode) {
    begin(mode, mode == kArmOarStroke ? Step::Stroke : Step::Release);
    stance.stroke = 0;
    play(arm_motion::kToolAction, false);
    if (mode == kArmOarStroke) {
        // Drawn once for all parts, so both arms and the oar keep the same pace.
        const float speed = kSlowestStroke + kStrokeSpread * _sRandom::getRandMT_F32();
        for (acpUdeAnimMod& part : parts_) {
            part.setMotionSpeed(speed);
        }
    }
}

// The two modes that exchange the item run with no mode set, so any request may queue behind them.
void PlayerArms::beginInterlude(ArmMode mode) {
    // A copy, so putting the right arm or the item out of view leaves the requested motions_ as
    // they were.
    ArmMotions motions = motions_;
    switch (mode) {
    case kArmGesture:
        begin(mode, Step::Gesture);
        motions.right = arm_motion::kOutOfView.right;
        motions.item =
            gunMode_ == kGunModeOar ? arm_motion::kOarOutOfView.item : arm_motion::kOutOfView.item;
        break;
    case kArmBorrowItem:
        // For this mode motions_.right arrives holding an item, not a motion. The current item is
        // stored in its place, while the copy still supplies the new one to changeGmode; only
        // after that may the copy take a real motion.
        motions_.right = gunMode_;
        player_.changeGmode(motions.right, false);
        begin(kArmNone, Step::BorrowedItem);
        motions.right = arm_motion::kOutOfView.right;
        break;
    case kArmBothHands:
        begin(mode, Step::BothHands);
        motions.item = arm_motion::kOutOfView.item;
        break;
    case kArmGuideMap:
        player_.changeGmode(kGunModeGuideMap, false);
        begin(kArmNone, Step::GuideMap);
        break;
    default:
        begin(mode, Step::Perform);
        stance.mayShoot = false;
        break;
    }
    stance.armsOut = true;
    if (mode == kArmGesture || mode == kArmBothHands || mode == kArmGuideMap) {
        stance.transition = 0;
        stance.followsAim = false;
    }
    parts_[kLeftArm].setMotion(motions.left, true);
    parts_[kRightArm].setMotion(motions.right, true);
    // A gesture leaves the item's motion alone unless the item is the gun or the oar; with the
    // slingshot, only the two arms get a new motion.
    if (mode != kArmGesture || gunMode_ == kGunModeGun || gunMode_ == kGunModeOar) {
        parts_[kHeldItem].setMotion(motions.item, true);
    }
}

// The gun and the tools play a motion under Step::GunSet, and only the gun starts the cocking
// countdown. Any other item has nothing to play, so the mode is cleared and the stance armed at
// once.
void PlayerArms::beginGunSet() {
    resetOffset();
    hide();
    stance.armsOut = stance.followsAim = true;
    if (gunMode_ == kGunModeGun) {
        begin(kArmGunSet, Step::GunSet);
        play(arm_motion::kGunSet, true);
        cueCountdown_ = kFramesToCocking[side_];
    } else if (isTool(gunMode_)) {
        begin(kArmGunSet, Step::GunSet);
        play(arm_motion::kToolTakeUp, true);
    } else {
        clearMode();
        stance.setArmed(true);
        setKamae();
    }
}

// Only the left arm reacts and the stance is not disarmed, unlike in a large hit.
void PlayerArms::StartYarareS() {
    player_.GunMotorOffReq();
    begin(kArmSmallHit, Step::SmallHit);
    stance.stroke = 0;
    easeLeftArm(false);
    motions_.left = arm_motion::kSmallHit;
    parts_[kLeftArm].setMotion(motions_.left, true);
}

void PlayerArms::StartYarareL() {
    player_.GunMotorOffReq();
    begin(kArmLargeHit, Step::LargeHit);
    stance.stroke = 0;
    stance.setArmed(false);
    stance.armsOut = true;
    easeLeftArm(false);
    // With an item that is neither gun nor tool, the motions sent with the request are played.
    if (gunMode_ == kGunModeGun) {
        motions_ = arm_motion::kGunLargeHit;
    } else if (isTool(gunMode_)) {
        motions_ = arm_motion::kToolLargeHit;
        // Cancels the easing frames that easeLeftArm has just set, so it must come after that
        // call.
        stance.transition = 0;
    }
    play(motions_, true);
}

void PlayerArms::easeLeftArm(bool followsAim) {
    stance.transition = kEasingFrames;
    stance.followsAim = followsAim;
}
