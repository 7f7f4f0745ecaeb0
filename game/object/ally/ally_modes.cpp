/*
 * Drives the jeep in three of its modes: along a route while the crew boards, along a route to its
 * end, and past the ride towards a point ahead of it. runMode calls the handler before
 * PhysicsBasic, so the accelerations it stores are spent in the same frame. A handler moves on by
 * writing iAIMode or iAIModeSub; countModes notices in the next frame and restarts the clocks.
 */
#include "engine/math/random.h"
#include "game/object/ally/vehicle_ally.h"
#include "game/object/character.h"
#include "game/object/weapon_object.h"
#include "game/player/vehicle.h"

#include <cmath>

namespace {

constexpr int32_t kRouteEndMargin = 6; ///< Frames before the route's last that end it.
constexpr float kAlongside = 16;
constexpr float kCreepKeep = 0.98f;
// With the jeep level with the ride, rel.z must be under -60 before it drives; 20 units higher,
// under -40.
constexpr float kBehindMargin = 60;
constexpr float kCourseOutTopSpeed = 45;
constexpr float kBoardingInterval = 0.5f; ///< Seconds.
constexpr int32_t kRouteCameraGroup = 3;
constexpr float kOvertakeSpeed = 300.0f / 60 * 0.5f; ///< Units a frame beside the physics.

} // namespace

void TVehicleAlly::procAiChaseSpline() {
    if (bAIModeChange) {
        if (TObjAiAM* armed = board(2, AIAMTYPE_HUMAN01, AIAMTYPE_SUB_02)) {
            armed->aiMode = TObjAiAM::AIMODE_ACT04;
            armed->attachMode = TObjBase::ATTACHMODE_KEEP;
            armRider(*armed);
        }
        board(1, AIAMTYPE_HUMAN01, AIAMTYPE_SUB_00);
    }
    if (g_pVehicle) {
        const _sVector3d rel = relativeToRide();
        seekRouteFrame();
        // A route ending at frame 99 is left at 93, which can be reached because seekRouteFrame
        // searches up to 94. Without a route the end is 0 and the mode is over at once.
        if (fRouteFrame >= fRouteFrameEnd - kRouteEndMargin)
            iAIMode = kModeChasePlayer;

        const float reach = s_fDistBrakingPlayerWithSpline;
        const float toRide = horizontalDistance(mPosW.translation(), g_pVehicle->getPos());
        // As the data has it: the height, not the depth, widens the braking distance.
        if (std::fabs(rel.y) < reach && toRide < reach - rel.y) {
            // At 50 units from the ride and a reach of 100 the share is 0.05, so 5 percent of the
            // horizontal speed goes each frame.
            const float share = (1 - toRide / reach) * 0.1f;
            vV.x -= vV.x * share;
            vV.z -= vV.z * share;
        }
        if (iAIMode == kModeChaseSpline) {
            const float angle = steerAlongRoute();
            if (std::sqrt(rel.x * rel.x + rel.z * rel.z) < kAlongside) {
                vV.x *= kCreepKeep;
                vV.z *= kCreepKeep;
            }
            if (std::fabs(angle) <= _sMath::PI / 2 && rel.z < rel.y - kBehindMargin)
                drive();
            else if (vVLocal.z > 0)
                brake();
        }
    }
    // Outside the ride check, so without a ride the jeep keeps its last steering.
    grip8();
    turn();

    const float t = fAIModeSubTime;
    switch (iAIModeSub) {
    case 0:
        if (t < s_fChaseSplineAct00) {
            if (g_pVehicle) {
                const float u1 = _sRandom::getRandMT_F32();
                const float u2 = _sRandom::getRandMT_F32();
                directionShot(
                    g_pVehicle->getWorldMatrix().transformPoint({u1 * 30 - 60, 0, u2 * 40 - 20}));
            }
        } else if (TObjAiAM* armed = crew(2)) {
            // The rifle takes over from the jeep's gun as this sub-mode ends; nothing here clears
            // the flag again.
            if (auto* rifle = _sIdManager::getAs<TObjArms>(armed->weaponId))
                rifle->firing = true;
        }
        if (t > kBoardingInterval && !crew(4))
            board(4, AIAMTYPE_HUMAN02, AIAMTYPE_SUB_00);
        iAutoCamGroup = fAIModeTime > s_fChaseSplineAct01 ? kRouteCameraGroup : 0;
        if (t > s_fChaseSplineAct00)
            ++iAIModeSub;
        break;
    case 1:
    case 2:
    case 3: {
        // One story character boards every half second.
        constexpr int32_t kSlots[] = {4, 5, 3};
        constexpr eAiAMTYPE_SUB kSubtypes[] = {AIAMTYPE_SUB_00, AIAMTYPE_SUB_01, AIAMTYPE_SUB_02};
        // Sub-modes 1, 2 and 3 fill slots 4, 5 and 3. Slot 4 may be taken since sub-mode 0, and
        // the crew check keeps a living rider from being replaced.
        const int32_t slot = kSlots[iAIModeSub - 1];
        if (!crew(slot))
            board(slot, AIAMTYPE_HUMAN02, kSubtypes[iAIModeSub - 1]);
        if (t > kBoardingInterval)
            ++iAIModeSub;
        break;
    }
    default:
        break;
    }
    offerCameraTarget();
}

void TVehicleAlly::procAiCourseOut() {
    if (bAIModeChange) {
        bTireEffect = true;
        boardRouteCrew(nullptr);
    }
    if (g_pVehicle) {
        seekRouteFrame();
        const float angle = steerAlongRoute();
        if (std::fabs(angle) > _sMath::PI / 2) {
            if (vVLocal.z > 0)
                brake();
        } else if (vVLocal.z < kCourseOutTopSpeed) {
            drive();
        }
    }
    grip8();
    turn();
    if (iAIModeSub == 0) {
        iAutoCamGroup = fAIModeTime > 0.8f && fAIModeTime < 3 ? kRouteCameraGroup : 0;
        offerCameraTarget();
    }
    // At the route's end the jeep comes to rest.
    if (fRouteFrame >= fRouteFrameEnd - kRouteEndMargin) {
        iAutoCamGroup = 0;
        // Cleared in each frame at the end, before PhysicsBasic adds that frame's acceleration, so
        // no speed builds up.
        vV = {};
    }
}

void TVehicleAlly::procAiEscapeBoss() {
    if (bAIModeChange) {
        bTireEffect = false;
        boardRouteCrew("DOR_010.adx");
    }
    if (!g_pVehicle)
        return;
    // Angles count 65536 to a turn, so 16384 is a quarter turn. Only the yaw is used, which keeps
    // the target from swinging with the ride's pitch and roll.
    const float heading = float(g_pVehicle->getAng().y) * _sMath::PI2 / 65536;
    const _sMatrix34 ride =
        _sMatrix34::fromTranslation(g_pVehicle->getPos()) * _sMatrix34::rotationY(heading);
    vTargetPos = ride.transformPoint(vTargetOffset);
    const _sVector3d rel = relativeToRide();
    const float angle = getRotateDiff(vTargetPos);
    steerTo(angle);
    const float distance = horizontalDistance(mPosW.translation(), vTargetPos);
    fAccel = 1.5f;
    if (std::fabs(angle) <= _sMath::PI / 2 && rel.z < rel.y - kBehindMargin) {
        if (distance > 60)
            drive();
        if (vVLocal.z >= 0 && distance < 60)
            ease(distance / 60);
        if (vVLocal.z < 0)
            brake();
    }

    const float t = fAIModeSubTime;
    switch (iAIModeSub) {
    case 0: {
        const float ahead = _sRandom::getRandMT_F32() * 10 - 5 + 200;
        // Takes effect in the next frame, as vTargetPos was already worked out from the old
        // offset.
        vTargetOffset = {120, 0, ahead};
        iAIModeSub = 1;
        break;
    }
    case 1:
        escapeOvertake(t, rel);
        break;
    case 2:
        escapeHold(t);
        break;
    case 3:
        terminate();
        break;
    default:
        break;
    }
}

// Shifts the position itself by 2.5 units a frame on top of the physics, leaving the height alone.
// It ends within 15 units of the target, once the jeep is less than 80 behind the ride, or after 8
// seconds.
void TVehicleAlly::escapeOvertake(float t, const _sVector3d& rel) {
    const _sVector3d at = mPosW.translation();
    const float before = horizontalDistance(at, vTargetPos);
    const _sVector3d way = getVecNormalize({vTargetPos.x - at.x, 0, vTargetPos.z - at.z});
    mPosW.setTranslation({at.x + way.x * kOvertakeSpeed, at.y, at.z + way.z * kOvertakeSpeed});
    turn();
    if (before < 15 || rel.z > -80 || t > 8) {
        iAIModeSub = 2;
        bThrowObj = false;
    }
}

void TVehicleAlly::escapeHold(float t) {
    if (t > 0) {
        pullTowardsTarget(1);
        turn();
        // The vertical speed stays, so gravity and the wheel springs go on working.
        vV.x = vV.z = 0;
    }
    if (t > 0.25f) {
        bEscSt1Boss = true;
        // Raised again in each later frame, even after getAdvance has cleared it. Nothing in this
        // mode moves on to sub-mode 3 by itself; setAIModeSub can.
        bAdvance = true;
    }
}
