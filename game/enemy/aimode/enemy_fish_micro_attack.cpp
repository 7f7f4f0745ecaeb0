/*
 * Runs the end of a fish's life: the leap that bites, the one that misses, the recoil, the fall
 * back and death. TOATTACK leads to ATTACK if the fish gets near the screen and to ESCAPE if not,
 * and ATTACK leads to ESCAPE; ESCAPE and NOATTACK then end the fish. Each mode sets itself up in
 * the frame with justChanged, and what it requests takes effect in the next frame. Depths are
 * camera-space z, negative before the camera and rising to 0 as the fish comes near.
 */
#include "game/enemy/aimode/enemy_fish_micro.h"
#include "game/object/sound_object.h"
#include "game/player/vehicle.h"

namespace {

constexpr int32_t kVarietyVillage = 6;

constexpr float kBiteDepth = -4; ///< Camera-space depth of the leap at the screen.
constexpr float kMissDepth = -8; ///< Of the leap that does not bite.
constexpr float kVillageBiteGravity = -40;
constexpr float kVillageMissGravity = -30;
constexpr float kRideToVelocity = 30; ///< A movement per frame as the body's velocity.
constexpr float kLeapGiveUp = 20;
constexpr float kMissGiveUp = 8;
constexpr float kSunk = 15; ///< Under water so deep, a fish that has given up is gone.
constexpr float kOpenMouth = 0.03f;
constexpr float kBiteTime = 0.1f;
constexpr float kRecoil = 10;
constexpr float kEscapeGravity = -98;
constexpr float kEscapeSpeed = 10;
constexpr float kEscapeGiveUp = 2;
constexpr float kTumble = 0.1f * _sMath::PI;
constexpr CueId kCueMiss = 0xff3f04;
constexpr float kMissCueLife = 5;
constexpr CueId kCueBite = 0x4131802;

bool onScreen(const _sVector3d& position) {
    return EnemyView::isInScreen(position, 0, 0, kEnemyCamera, 0);
}

/// A direction in the camera's axes, in the world.
_sVector3d cameraDirection(const _sVector3d& v) {
    return gEnemyManager_getViewMatrixInv().transformDirection(v);
}

} // namespace

float TEnemyFishMicro::cameraDepth() const {
    return toCameraSpace(body.mPosW).translation().z;
}

void TEnemyFishMicro::leapAtCamera(float depth) {
    const float x = _sRandom::range(-5, 5);
    const float y = _sRandom::range(-3, 3);
    placement = _sMatrix34::fromTranslation({x, y, depth});
    const _sVector3d offset = fromCameraSpace(placement.translation()) - body.position();
    body.vV = {};
    // Both callers set vGravity.y first, as the arc depends on it. By default the apex lies 5
    // above the higher of start and target: a target 12 up gives 17, one 8 down gives 5. The ride
    // is added afterwards, to x and z, which leaves the arc's height alone.
    body.setTrajectoryJump(offset, std::max(offset.y, 0.0f) + s_fAttackOffsetYtop);
    const _sVector3d ride = rideVelocity();
    body.vV.x += kRideToVelocity * ride.x;
    body.vV.z += kRideToVelocity * ride.z;
}

void TEnemyFishMicro::procAiModeTOAttack() {
    if (justChanged) {
        body.vGravity.y = variety == kVarietyVillage ? kVillageBiteGravity : s_fAttackAeY;
        leapAtCamera(kBiteDepth);
        modelSlot = kSlotOpen;
        // A village fish comes here without askToAttack() and gets its slot at this point.
        takeAttackSlot(std::nullopt);
        body.setLookAtVelocity(0.9f, 0.91f);
    }
    const float z = cameraDepth();
    body.setLookAtCamera(0.15f, 0.02f);
    // A fish still rising through the water has not fallen back, so the sign of vV.y counts too.
    const bool fellBack = body.bWater && body.vV.y <= 0;
    if (body.bLand || fellBack || modeTime > kLeapGiveUp || z >= 0)
        requestMode(AIMODE_ESCAPE);
    // Asked last, so that a bite wins over an escape in the same frame. With the default of -10, a
    // fish at -12 is too far and one at -9 bites.
    if (z >= s_fAttackHitDepth && onScreen(body.position()))
        requestMode(AIMODE_ATTACK);
}

void TEnemyFishMicro::procAiModeNOAttack() {
    if (justChanged) {
        body.vGravity.y = variety == kVarietyVillage ? kVillageMissGravity : s_fAttackAeY;
        leapAtCamera(kMissDepth);
        modelSlot = kSlotOpen;
        body.fBuoyancy = 0; // it sinks once it is back in the water
        g_NewObjSound(getTaskID(), &body.mPosW, kCueMiss, kMissCueLife);
    }
    body.setLookAtVelocity(0.8f, HvzObjModulePhysicsCore::kRollAsTurn);
    if (body.fWaterDepth >= kSunk || modeTime > kMissGiveUp)
        setTerminate(true);
}

void TEnemyFishMicro::procAiModeAttack() {
    // Tested before the set-up, so a fish that has left the screen makes no hit, even in its first
    // frame here.
    if (!onScreen(body.position())) {
        requestMode(AIMODE_ESCAPE);
        return;
    }
    if (justChanged) {
        HVZEnemyAttackModule& attack = modules.attack;
        attack.beginAttack();
        const float roll = _sRandom::range(-1, 1);
        attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_BITE,
                         HVZEnemyAttackModule::ATTACK_POSTYPE_WORLD, body.position(), roll);
        attack.endAttack();
        hvzAudio_request_add_base(kCueBite, 0, false);
        placement = toCameraSpace(body.mPosW);
        takeAttackSlot(std::nullopt);
    }
    cancelGravity();
    // It sticks to the screen while the camera moves.
    body.mPosW = gEnemyManager_getViewMatrixInv() * placement;
    if (modeTime > kOpenMouth)
        modelSlot = kSlotClosed;
    if (modeTime > kBiteTime)
        requestMode(AIMODE_ESCAPE);
}

void TEnemyFishMicro::procAiModeDamage() {
    if (justChanged) {
        modelSlot = kSlotDamage;
        body.vV = cameraDirection({0, 0, kRecoil});
    }
    // The mode lasts one frame. The one before it then starts afresh, with justChanged set and
    // modeTime 0, so a fish hit in TOATTACK jumps again.
    requestMode(previousMode);
}

void TEnemyFishMicro::procAiModeEscape() {
    if (justChanged) {
        modelSlot = kSlotNormal;
        // ebProcessAIFunc() resets the gravity along with the slot before it calls this, so the
        // value set here stands.
        body.vGravity.y = kEscapeGravity;
        body.vV = cameraDirection({0, 0, -kEscapeSpeed});
        body.fBuoyancy = 0;
    }
    if (body.fWaterDepth >= kSunk || modeTime > kEscapeGiveUp)
        setTerminate(true);
}

void TEnemyFishMicro::procAiModeDeath() {
    if (justChanged) {
        modelSlot = kSlotDamage;
        const float ax = _sRandom::range(-kTumble, kTumble);
        // Each angle is at most 18 degrees either way. Rotations do not commute, so the order x,
        // z, y is part of the result.
        body.mRotSpin = body.mRotSpin * _sMatrix34::rotationX(ax);
        const float az = _sRandom::range(-kTumble, kTumble);
        body.mRotSpin = body.mRotSpin * _sMatrix34::rotationZ(az);
        const float ay = _sRandom::range(-kTumble, kTumble);
        body.mRotSpin = body.mRotSpin * _sMatrix34::rotationY(ay);
        const float x = _sRandom::range(-50, 50);
        // Gives 20 to 80, so the fish is thrown upwards in the picture whatever the draw.
        const float y = _sRandom::range(-30, 30) + 50;
        body.vV = cameraDirection({x, y, -s_fDamageVeloPow});
        body.fBuoyancy = 0;
    }
    _sStandardModel& model = models_[modelSlot];
    model.enableForcedAlpha(true);
    const float delay = float(modules.life.deathDelay);
    // Frame 15 of a delay of 60 gives 0.75. The delay is a divisor and must not be 0; the
    // constructor sets it.
    model.setTransparency(1 - float(modules.life.getFramesDead()) / delay);
}
