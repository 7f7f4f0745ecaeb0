/*
 * Holds the jeep up on four wheel rays, poses and draws the wheels, and throws cargo on hard
 * landings. Collision runs after the physics step: contactWheel measures the ground under a wheel,
 * adds spring to vV and damping to vA, and the summed torque goes to vAW for the next step.
 * Gimmick then turns the body, and poseWheels builds from the suspension the matrices that draw
 * puts on the bones.
 */
#include "engine/math/random.h"
#include "game/object/ally/vehicle_ally.h"
#include "game/object/physics/body_registry.h"
#include "game/object/prop/sphere_prop.h"
#include "game/score/effect_bridge.h"
#include "game/stage/bank_manager.h"

#include <cmath>

namespace {

/// In the jeep's axes, in the order of the wheel records.
constexpr _sVector3d kWheelOffsets[TVehicleAlly::kTireNum] = {
    {10, 0, 20}, {-10, 0, 20}, {10, 0, -20}, {-10, 0, -20}};
constexpr int32_t kFrontWheels = 2;
constexpr float kRayAbove = 16;
constexpr float kTorqueShare = 0.31830987f; ///< 1/pi.
constexpr float kHardLanding = -10;
constexpr char kTireEffect[] = "vehicle_car_tirefire.fdr";

/// The cargo that a hard landing throws, by a random number from 1 to 4.
constexpr const char* kCargo[] = {"ny_pbucket.zfo", "ny_manbag.zfo", "ny_pbucket.zfo",
                                  "ny_water.zfo"};
constexpr float kCargoScale = 5;
constexpr float kCargoSeconds = 3;

} // namespace

void TVehicleAlly::Collision() {
    bOnGround = false;
    _sVector3d torque;
    for (int32_t i = 0; i < kTireNum; ++i)
        contactWheel(aTire[i], kWheelOffsets[i], torque);
    // With four evenly loaded wheels the offsets cancel. With just the front two, each counted
    // once, they add up to 40 in z, and 40/pi = 12.7 is what vAW.x loses.
    vAW.x -= torque.z;
    vAW.z += torque.x;
}

void TVehicleAlly::contactWheel(STire& tire, const _sVector3d& offset, _sVector3d& torque) {
    const float reach = fWheelReach;
    const _sVector3d up = mPosW.axisY();
    tire.bContact = false;
    const _sVector3d wheel = mPosW.transformPoint(offset);
    const _sVector3d axle = wheel + up * reach;
    const _sVector3d start = wheel + up * (reach + kRayAbove);
    const _sVector3d end = wheel - up * reach;
    float ground = reach;
    if (colCheck.getCollisionL(end, start) != 0) {
        const _sVector3d hit = nlGetColliPos();
        const _sVector3d toAxle = axle - hit;
        // Positive when the axle is above the hit, negative when it is below. Ground level with
        // the wheel point gives 1.5 and so a ground of 0; ground 1 unit higher gives 0.5 and -1.
        const float distance = dot(toAxle, end - start) > 0 ? -toAxle.length() : toAxle.length();
        ground = distance - reach;
        if (ground <= -0.5f * reach && vV.y < kHardLanding)
            GimmickThrowObj();
        if (ground < -reach) {
            _sVector3d push = getVecNormalize(start - end) * (-ground - reach);
            const float length = push.length();
            // With a reach of 1.5 this caps the push at the reach: 2 units become 1.5.
            if ((length < 0.01f || length > 0.5f) && length > reach)
                push *= reach / length;
            // As the data has it: the push, already in world axes, is turned once more.
            mPosW.setTranslation(mPosW.translation() + mPosW.transformDirection(push));
            // Comes on top of the share added further down, so a wheel this deep counts twice.
            torque += offset * kTorqueShare;
            ground = -reach;
        }
        if (ground < 0) {
            const _sVector3d along = getVecNormalize(start - end);
            const float spring = -fSpring * ground * std::fabs(ground);
            // fSuspension still holds the last pass, so this measures how fast the wheel sinks.
            // Going from -0.5 to -1 gives 0.5 * 120 = 60, which the next step divides by 60.
            const float damper = (-ground - tire.fSuspension) * fDamper;
            if (iAIMode == kModeChaseSpline || iAIMode == kModeEscapeBoss) {
                vV.y += spring * along.y;
                vA.y += damper * along.y;
            } else {
                const _sVector3d normal = nlGetColliNrm();
                // PhysicsBasic cleared vA before this pass, so vA.y holds what the earlier wheels
                // added.
                vA.x += -normal.x * vA.y;
                vA.z += -normal.z * vA.y;
                vV += along * spring;
                vA += along * damper;
            }
            // The torque does not depend on how deep the wheel is.
            torque += offset * kTorqueShare;
        }
        tire.vContactPos = hit;
        tire.bContact = true;
        bOnGround = true;
    }
    // Without a hit ground is still the reach, so the wheel hangs 1.5 units low.
    tire.fSuspension = -ground;
}

void TVehicleAlly::Gimmick() {
    for (int32_t i = 0; i < kFrontWheels; ++i)
        aTire[i].fSteer = fSteer;
    // Grows with the forward speed, so a standing jeep gets no turn from it; the turn made by the
    // mode handlers is separate.
    mPosW *= _sMatrix34::rotationY(vVLocal.z / 20 * fSteer / 60);
    vALocal.x += -vVLocal.x * fGrip;
    poseWheels();
    startTireEffects();
}

void TVehicleAlly::poseWheels() {
    for (STire& tire : aTire) {
        tire.mSpin *= _sMatrix34::rotationX(vVLocal.z * -2 / _sMath::PI / 60);
        tire.mLocal = _sMatrix34::fromTranslation({0, tire.fSuspension, 0}) *
                      _sMatrix34::rotationY(tire.fSteer) * tire.mSpin;
    }
}

void TVehicleAlly::startTireEffects() {
    if (!bTireEffect)
        return;
    for (int32_t i = 0; i < kFrontWheels; ++i) {
        STire& tire = aTire[i];
        if (!tire.bContact || tire.fEffectTimer > 0) {
            // An interval of 10 runs down in ten frames, so a wheel in contact starts an effect
            // every 11th. The timer also falls in the air, so a landing after a long jump starts
            // one at once.
            tire.fEffectTimer -= 1;
            continue;
        }
        if (g_pFandrell) {
            const int32_t slot =
                g_pFandrell->set(bankEffect(kTireEffect), tire.vContactPos, tire.vContactPos,
                                 EffectPlacement::MOVE_POS_DIR, 0);
            if (SEffectSlot* started = g_pFandrell->slotAt(slot))
                started->persistent = 0;
        }
        tire.fEffectTimer = fTireEffectInterval;
    }
}

void TVehicleAlly::GimmickThrowObj() {
    if (!bThrowObj || TObjSphere::s_iCount > 1)
        return;
    // The mask keeps the number from turning negative, so the index stays within 0 to 3.
    const int32_t kind = int32_t(_sRandom::getRandMT_U32() & 0xFFFF) % 4;
    auto* cargo = new TObjSphere(kCargo[kind], kCargoScale, kShadeWaterNoSelf);
    HvzObjModulePhysicsCore& body = cargo->body;
    body.mPosW = mPosW;
    const float r1 = _sRandom::getRandMT_F32();
    const float r2 = _sRandom::getRandMT_F32();
    body.move(mPosW.transformDirection({r1 - 0.5f, 10, r2 * 10}));
    const _sVector3d moved = mPosW.translation() - mPosWOld.translation();
    const float rise = _sRandom::getRandMT_F32() * 10 + 30;
    // mPosWOld is the matrix from the end of the last frame. A move of 1.5 units gives 1.5 * 19.5
    // = 29.25, which is 65 percent of that motion in half units a second.
    body.vV = {moved.x * 60 * 0.5f * 0.65f, rise, moved.z * 60 * 0.5f * 0.65f};
    const float wx = _sRandom::getRandMT_F32() * 20 - 10;
    const float wy = _sRandom::getRandMT_F32() * 20 - 10;
    const float wz = _sRandom::getRandMT_F32() * 20 - 10;
    body.vW = {wx, wy, wz};
    body.setCollisionMode(kCollideLand);
    const float rebound = _sRandom::getRandMT_F32() * 0.2f - 0.1f + 0.8f;
    cargo->setParamAll(0.1f, 0.1f, 0.01f, rebound);
    body.fFriction = 0.9f;
    cargo->lifeTimer = kCargoSeconds;
    THvzObjModulePhysicsCoreTerminal::add(&body, cargo->taskId);
}

void TVehicleAlly::draw() {
    tree.mtxRoot = mPosW;
    tree.update();
    for (const STire& tire : aTire) {
        // A model without the wheel's bone leaves that wheel as it is.
        const _sSceneNode* node = tree.getNodeByName(tire.szNodeName);
        _sMatrix34* world = node ? tree.getNodeWorldMatrix(node->ulNumber) : nullptr;
        // Multiplies onto the bone's matrix from this frame, so it has to stay between update and
        // addScene.
        if (world)
            *world = *world * tire.mLocal;
    }
    tree.addScene();
}
