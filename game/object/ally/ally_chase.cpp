/*
 * Makes an allied vehicle chase a point held in the frame of the player's vehicle, then runs the
 * stage picked by iAIModeSub. Steering comes first, so it uses the vTargetOffset left by the
 * previous call, and what a stage writes takes effect on the next one. Stages share bAdvance,
 * raised when their talk or wait is over, and fAIModeSubTime, which the alongside stage rewinds to
 * pause its weaving.
 */
#include "engine/math/random.h"
#include "game/direction/items/timed_items.h"
#include "game/object/ally/vehicle_ally.h"
#include "game/object/character.h"
#include "game/player/vehicle.h"
#include "game/score/effect_bridge.h"
#include "game/sound/sound_files.h"
#include "game/sound/voices.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kNear = 60;
constexpr int32_t kChaseCameraGroup = 3;
constexpr char kBumpSound[] = "car_landing.adx";
constexpr int32_t kBumpVolume = -60;
constexpr float kBumpSpin = 120;

/// A subtitle with its spoken line.
void talk(int32_t line, float duration, float delay, const char* voice, float voiceDuration,
          float voiceDelay) {
    new TDirectionFandrell(kSubtitleFile, duration, delay, line, 0, 0);
    (new TDirectionSound)->initSubtitle(voice, voiceDuration, voiceDelay);
}

void playBump() {
    test_request_adx(kBumpSound, -1, 0, kBumpVolume, false);
}

} // namespace

void TVehicleAlly::procAiChasePlayer() {
    if (!g_pVehicle)
        return;
    const _sMatrix34 ride =
        _sMatrix34::fromTranslation(g_pVehicle->getPos()) * g_pVehicle->getRotation();
    const _sVector3d rel = relativeToRide();
    vTargetPos = ride.transformPoint(vTargetOffset);
    const float angle = getRotateDiff(vTargetPos);
    steerTo(angle);
    const float distance = horizontalDistance(mPosW.translation(), vTargetPos);
    const float ratio = distance / kNear;
    // Full acceleration is reached at 60 units; at 30 the ratio gives 0.5.
    fAccel = std::clamp(ratio, -1.0f, 1.0f);
    // With the target more than a quarter turn away, forward motion is braked first, and easing
    // waits until that motion has stopped or reversed.
    if (std::fabs(angle) > _sMath::PI / 2) {
        if (vVLocal.z <= 0)
            ease(ratio);
        if (vVLocal.z > 0)
            brake();
    } else {
        if (distance > kNear)
            drive();
        if (vVLocal.z >= 0 && distance < kNear)
            ease(ratio);
        if (vVLocal.z < 0)
            brake();
    }
    if (distance > 10)
        pullTowardsTarget(0.25f);

    // Copied before the switch, because the alongside stage may rewrite fAIModeSubTime while it
    // still works with this call's time.
    const float t = fAIModeSubTime;
    switch (iAIModeSub) {
    case 0:
        chaseKeepBehind(t);
        break;
    case 1:
        chaseFirstTalk(t);
        break;
    case 2:
        chaseAlongside(t, rel);
        break;
    case 3:
        chaseBesideArmed(t);
        break;
    case 4:
        chaseClosingTalk();
        break;
    default:
        break;
    }
    iAutoCamGroup = kChaseCameraGroup;
    offerCameraTarget();
}

void TVehicleAlly::chaseKeepBehind(float t) {
    if (bAIModeSubChange) {
        bThrowObj = false;
        vTargetOffset = {0, 0, -27.5f};
    }
    vAutoCamOffset = {0, 20, 0};
    if (horizontalDistance(mPosW.translation(), g_pVehicle->getPos()) < kNear) {
        vA.x += vV.x * 0.8f;
        vA.z += vV.z * 0.8f;
    }
    if (t < 2)
        vALocal.z -= vVLocal.z * 0.8f;
    // From 4 on the target swings up to 20 to either side: at t = 4, sin(8) is about 0.99, so x is
    // about -19.8. The extra pull ends here, leaving the caller's.
    if (t >= 4)
        vTargetOffset = {std::sin(2 * t) * -20, 0, fTargetOffsetZAlt};
    else
        pullTowardsTarget(0.5f);
}

void TVehicleAlly::chaseFirstTalk(float t) {
    if (bAIModeSubChange) {
        // A roll of 0.5 gives the middle of the spread, -55 to the side and 0 ahead.
        const float side = _sRandom::getRandMT_F32() * 6 - 3 - 55;
        const float ahead = _sRandom::getRandMT_F32() * 10 - 5;
        vTargetOffset = {side, 0, ahead};
        talk(149, 2, 0, hvzSoundGetADXFileName(149), 2, 0);
    }
    bAdvance = t > 2;
}

void TVehicleAlly::chaseAlongside(float t, const _sVector3d& rel) {
    vAutoCamOffset = {0, 17.5f, 0};
    if (t > 0) {
        // Equals -50 + 20 sin(t) - 20 sin(t / 2), so at t = pi the target is 70 out. At zero or
        // negative time this is skipped and the last target holds.
        vTargetOffset = {std::sin(-t) * -20 - 50 + std::sin(t * 0.5f) * -20, 0, 40};
        pullTowardsTarget(0.5f);
        if (t > 5)
            fAIModeSubTime = _sRandom::getRandMT_F32() * 2.5f - 2.5f;
    }
    // Latches on the way in, so one approach gives one bump; either bump clears it.
    if (!bApproach && rel.x > 1 - s_fDistPlayerJeepDiffX && rel.x < -40)
        bApproach = true;
    if (bApproach) {
        if (rel.z > -40 && rel.z < 40 && rel.x > -35)
            bumpFromRide();
        if (rel.x < -s_fDistPlayerJeepDiffX)
            pushBack();
    }

    TObjAiAM* const first = crew(4);
    TObjAiAM* const second = crew(3);
    if (bAIModeSubChange) {
        bAdvance = false;
        // Set after the weave above, so the entry target wins on the stage's first call.
        vTargetOffset = {-55, 0, _sRandom::getRandMT_F32() * 10 - 5 + 40};
        if (first) {
            first->requestAIMode(TObjAiAM::AIMODE_ACT04);
            talk(301, 2, 0, "FES_000.adx", 10, 0);
        }
        if (second)
            second->aiMode = TObjAiAM::AIMODE_ACT02;
        if (TObjAiAM* third = crew(5))
            third->aiMode = TObjAiAM::AIMODE_ACT02;
    }
    // The answer waits until the first speaker's act has run 2.5, longer than the 2 its subtitle
    // lasts. The previousAIMode test keeps the second from answering again after returning from
    // ACT04.
    const bool answers = !bAdvance && second && second->previousAIMode != TObjAiAM::AIMODE_ACT04 &&
                         second->aiMode == TObjAiAM::AIMODE_ACT02 && first &&
                         first->modeTime > 2.5f && first->aiMode == TObjAiAM::AIMODE_ACT04;
    if (answers) {
        second->requestAIMode(TObjAiAM::AIMODE_ACT04);
        talk(323, 2, 0, "DOR_000.adx", 10, 0);
    }
    if (second && second->aiMode == TObjAiAM::AIMODE_ACT04 && second->modeTime > 2)
        bAdvance = true;
}

void TVehicleAlly::bumpFromRide() {
    vAW.z += kBumpSpin;
    // A roll of 0.5 gives 7.5 plus s_fChasePlayerCollPow, applied outwards, to negative x.
    const float push = _sRandom::getRandMT_F32() * 5 + 5 + s_fChasePlayerCollPow;
    vALocal.x += push * -60;
    const float away = _sRandom::getRandMT_F32() * 5 + 10;
    vTargetOffset = {-55 - away, 0, 40};
    playBump();
    bApproach = false;
    // A roll of 0.5 gives -0.75, so the wider target set above stays until the time passes zero.
    fAIModeSubTime = _sRandom::getRandMT_F32() * 0.5f - 1;
    // Only the spark effect follows, so the bump itself works without g_pFandrell.
    if (!g_pFandrell)
        return;
    const _sVector3d ridePos = g_pVehicle->getPos();
    const _sVector3d middle = (mPosW.translation() + ridePos) * 0.5f + _sVector3d(0, 1, 0);
    const int32_t slot = g_pFandrell->set(g_pFandrell->hitDataNo[colli::kIron], middle,
                                          ridePos - middle, EffectPlacement::MOVE_POS_DIR, 0);
    if (SEffectSlot* started = g_pFandrell->slotAt(slot))
        started->persistent = 0;
}

// Mirrors bumpFromRide at the outer limit, with roll and push reversed, but leaves the target
// where it was.
void TVehicleAlly::pushBack() {
    vAW.z -= kBumpSpin;
    const float push = _sRandom::getRandMT_F32() * 5 + 5 + s_fChasePlayerCollPow;
    vALocal.x += push * 60;
    playBump();
    bApproach = false;
    fAIModeSubTime = _sRandom::getRandMT_F32() * 0.5f - 1;
}

void TVehicleAlly::chaseBesideArmed(float t) {
    if (bAIModeSubChange)
        bAdvance = false;
    TObjAiAM* const armed = crew(2);
    if (!armed) {
        vTargetOffset = {-60, 0, 42};
    } else {
        vTargetOffset = {-55, 0, 54};
        // The phase check keeps a phase that has already moved on from being set back to 1.
        if (armed->phase == 0 && t > 1)
            armed->phase = 1;
    }
    pullTowardsTarget(1);
    // Without the armed crew member there is nothing to wait for, so the stage ends at once.
    if (t > 4 || !armed)
        bAdvance = true;
}

void TVehicleAlly::chaseClosingTalk() {
    if (bAIModeSubChange) {
        if (TObjAiAM* driver = crew(1)) {
            // The driver's closing act plays in place, on the jeep.
            driver->sequencer.rootMotionOff = true;
            driver->requestAIMode(TObjAiAM::AIMODE_ACT05);
        }
        talk(298, 2, 0, hvzSoundGetADXFileName(298), 2, 0);
        // Delayed by 2, the length of the line before, so the two don't overlap.
        talk(150, 1, 2, hvzSoundGetADXFileName(150), 1, 2);
    }
    vTargetOffset = {-45, 0, _sRandom::getRandMT_F32() * 10 - 5 + 40};
    pullTowardsTarget(1);
}
