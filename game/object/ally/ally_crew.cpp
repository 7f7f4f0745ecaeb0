/*
 * Fills the jeep's rider slots, arms riders, and gives the mode handlers their route, steering and
 * gun helpers. A slot is a pointer in apCrew paired with a task id in aiCrewID: board writes both,
 * and crew hands out the pointer only while the id still finds a task. On a route, seekRouteFrame
 * has to run before steerAlongRoute, which aims from the frame it left in fRouteFrame.
 */
#include "engine/math/random.h"
#include "game/direction/items/timed_items.h"
#include "game/object/ally/vehicle_ally.h"
#include "game/object/character.h"
#include "game/object/sound_object.h"
#include "game/object/weapon_object.h"
#include "game/player/vehicle.h"
#include "game/score/effect_bridge.h"

#include <cmath>

namespace {

constexpr float kVoiceSeconds = 10;
constexpr char kRifle[] = "ny_fal.zfo";
constexpr float kRifleRadius = 5;
constexpr char kWrist[] = "j_wrist_R";
constexpr _sVector3d kGrip(0.1f, 0.9f, 1.8f);
constexpr float kRifleShotInterval = 0.25f;
constexpr float kRifleCueInterval = 0.1f;
constexpr _sVector3d kMuzzle(0, 25, 0);
constexpr CueId kCueMachineGun = 0xFF3300;
constexpr float kGunCueSeconds = 5;
constexpr float kGunCueInterval = 0.016f; ///< Below a frame: a cue every call.
constexpr int32_t kLookAhead = 5;         ///< Route frames.
constexpr float kRouteAccel = 1.5f;

} // namespace

// Overwrites the slot without looking at what was there, so a caller that may run again checks
// crew first. When no rider could be made it returns null and the slot stays as it was.
TObjAiAM* TVehicleAlly::board(int32_t slot, int32_t type, int32_t subtype) {
    TObjAiAM* rider = new_ObjAiAM(eAiAMTYPE(type), eAiAMTYPE_SUB(subtype));
    if (!rider)
        return nullptr;
    rider->setAttach(&mPosW, iSelfID);
    rider->body.setCollisionMode(kCollideLand);
    rider->aiMode = TObjAiAM::AIMODE_ACT01;
    apCrew[slot] = rider;
    aiCrewID[slot] = rider->taskId;
    return rider;
}

void TVehicleAlly::boardSpeaking(int32_t slot, int32_t type, int32_t subtype, const char* voice) {
    TObjAiAM* rider = board(slot, type, subtype);
    if (rider && voice)
        g_NewObjSound(rider->taskId, &rider->body.mPosW, voice, kVoiceSeconds);
}

// apCrew can still point at a rider that has ended, so the id is looked up before the pointer is
// given out.
TObjAiAM* TVehicleAlly::crew(int32_t slot) const {
    return _sIdManager::get(aiCrewID[slot]) ? apCrew[slot] : nullptr;
}

void TVehicleAlly::boardRouteCrew(const char* thirdVoice) {
    board(1, AIAMTYPE_HUMAN01, AIAMTYPE_SUB_00);
    boardSpeaking(4, AIAMTYPE_HUMAN02, AIAMTYPE_SUB_00, "FES_019.adx");
    board(5, AIAMTYPE_HUMAN02, AIAMTYPE_SUB_01);
    boardSpeaking(3, AIAMTYPE_HUMAN02, AIAMTYPE_SUB_02, thirdVoice);
}

void TVehicleAlly::armRider(TObjAiAM& rider) {
    // A model without the wrist holds no rifle.
    const _sSceneNode* wrist = rider.sequencer.getSceneNode(kWrist);
    if (!wrist)
        return;
    auto* rifle = new TObjArms(kRifle, kRifleRadius);
    rifle->setAttach(&wrist->mtxW, rider.taskId);
    // Reads from right to left: the turn about X comes first, then Z, then the shift to the grip.
    rifle->body.mAttachOffset = _sMatrix34::fromTranslation(kGrip) *
                                _sMatrix34::rotationZ(_sMath::PI / 2) *
                                _sMatrix34::rotationX(_sMath::PI / 2);
    rifle->attachMode = TObjBase::ATTACHMODE_CAP;
    rifle->lifeTimer = TObjBase::kUnlimited;
    rifle->shotInterval = kRifleShotInterval;
    rifle->cueInterval = kRifleCueInterval;
    // Kept as an id so that procAiChaseSpline can look the rifle up later, or find it gone.
    rider.weaponId = rifle->taskId;
}

// Callers must check g_pVehicle first. A negative z means the jeep is behind the ride.
_sVector3d TVehicleAlly::relativeToRide() const {
    const _sMatrix34 ride =
        _sMatrix34::fromTranslation(g_pVehicle->getPos()) * g_pVehicle->getRotation();
    return ride.inverseUnmirrored().transformPoint(mPosW.translation());
}

void TVehicleAlly::seekRouteFrame() {
    const _sVector3d at = mPosW.translation();
    // The last closer frame wins, not the nearest: the first distance is kept.
    const float first = horizontalDistance(at, getSplinePos(fRouteFrame));
    // The bound keeps the look-ahead point of the searched frames on the route. With distances 10,
    // 6, 3, 8, 12 from the current frame on, the one at 8 is chosen, as it is the last under 10.
    for (float frame = fRouteFrame + 1; frame <= fRouteFrameEnd - kLookAhead; frame += 1) {
        if (horizontalDistance(at, getSplinePos(frame)) < first)
            fRouteFrame = frame;
    }
}

float TVehicleAlly::steerAlongRoute() {
    const float angle = getRotateDiff(getSplinePos(fRouteFrame + kLookAhead));
    steerTo(angle);
    // Only stores the throttle; the caller judges by the returned angle whether to call drive.
    fAccel = kRouteAccel;
    return angle;
}

void TVehicleAlly::directionShot(const _sVector3d& target) {
    fShotTimer -= 1.0f / 60;
    fShotSoundTimer -= 1.0f / 60;
    if (fShotTimer <= 0) {
        // A draw of 0.5 gives 0.175 seconds, so the next shot comes 11 calls later.
        fShotTimer = _sRandom::getRandMT_F32() * 0.05f + 0.15f;
        if (g_pFandrell) {
            const _sVector3d muzzle = mPosW.transformPoint(kMuzzle);
            const int32_t slot =
                g_pFandrell->set(g_pFandrell->machineGunDataNo, muzzle,
                                 target - mPosW.translation(), EffectPlacement::MOVE_POS_DIR, 0);
            if (SEffectSlot* started = g_pFandrell->slotAt(slot))
                started->persistent = 0;
        }
    }
    if (fShotSoundTimer <= 0) {
        fShotSoundTimer = kGunCueInterval;
        (new TDirectionAudio)->initSubtitle(kCueMachineGun, kGunCueSeconds, 0);
    }
}
