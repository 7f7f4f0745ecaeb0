#include "game/enemy/aimode/enemy_dragonfly.h"
#include "game/object/object_base.h"
#include "game/object/sound_object.h"
#include "game/player/camera/camera.h"
#include "game/player/vehicle.h"

namespace {

using D = TEnemyDragonfly;

constexpr CueId kCueApproach = 0x093C4C06;
constexpr float kApproachCueLife = 5;
constexpr float kApproachCueGap = 1; ///< Seconds between approach cues.

constexpr float kFlightSpeed = 128;  ///< Of the fly-in and the escape.
constexpr float kRideShare = 0.5f;   ///< Of the ride's movement that the flight takes along.
constexpr float kArrived = 5;        ///< Nearer than this to the target counts as there.
constexpr float kLowClearance = -10; ///< Less height above the land than this...
constexpr float kLowRise = 10;       ///< ...keeps the flight from climbing by less than this.
constexpr float kBehindCamera = 10;
constexpr float kWaitCameraDelay = 0.4f; ///< Seconds on screen before a hover point may attack.
constexpr float kDartLift = 30;
constexpr float kAttackFrame = 59; ///< Where the approach and the attack animations end.
constexpr float kBiteFrame = 5;
constexpr float kAttackGiveUp = 20; ///< Seconds of approach.
constexpr float kEscapeGiveUp = 10;
constexpr float kAttackWeight = 10;
constexpr float kAttackSqueezeR = 12;
constexpr float kLeaveAfterBite = 30;
constexpr float kUprightSlack = 1; ///< Radians of tilt against the camera's up that are allowed.
constexpr float kUprightRate = 0.8f;
constexpr float kDeathGravity = -294;
constexpr float kDeathLift = 30;
constexpr float kDeathProbeHeight = 50;
constexpr float kDeathRadius = 3;
constexpr float kDeathRoll = 0.1f * _sMath::PI; ///< Radians a frame.

bool onScreen(const _sVector3d& position) {
    return EnemyView::isInScreen(position, 0, 0, kEnemyCamera, 0);
}

_sMatrix34 translationOnly(float x, float y, float z) {
    return _sMatrix34::fromTranslation({x, y, z});
}

} // namespace

void TEnemyDragonfly::procAiMode() {
    switch (currentMode) {
    case AIMODE_FRAMEIN:
        if (variety == 0)
            procAiModeFrameIn();
        break;
    case AIMODE_WAIT:
        if (variety == 0)
            procAiModeWait();
        else
            procAiModeWaitCamera();
        break;
    case AIMODE_DAMAGE:
        procAiModeDamage();
        break;
    case AIMODE_TOATTACK:
        procAiModeTOAttack();
        break;
    case AIMODE_ATTACK:
        procAiModeAttack();
        break;
    case AIMODE_ESCAPE:
        procAiModeEscape();
        break;
    case AIMODE_DEATH:
        procAiModeDeath();
        break;
    default:
        break;
    }
}

void TEnemyDragonfly::flyAlong(const _sVector3d& direction, float speed) {
    body.vV = rideVelocity() * kRideShare + getVecNormalize(direction) * speed;
}

_sVector3d TEnemyDragonfly::awayFromCamera() const {
    return -getVecNormalize(gEnemyManager_getViewMatrixInv().translation() - body.position());
}

void TEnemyDragonfly::procAiModeFrameIn() {
    if (justChanged) {
        const float x = _sRandom::range(-80, 80);
        const float y = _sRandom::range(-20, 20);
        const float z = s_fFrameInDepth + _sRandom::range(-200, 50);
        placement = translationOnly(x, y, z);
    }
    modules.so.requestSequence(flightSequence());
    _sVector3d d = fromCameraSpace(placement.translation()) - body.position();
    if (body.fLandHeight > kLowClearance && d.y < kLowRise)
        d.y = 0;
    flyAlong(d, kFlightSpeed);
    cancelGravity();
    const _sVector3d ride = g_pVehicle ? g_pVehicle->getPos() : _sVector3d::zero;
    body.move(ride - ridePositionBefore);
    body.setLookAtVelocity(0.2f, HvzObjModulePhysicsCore::kRollAsTurn);
    if (std::sqrt(d.x * d.x + d.z * d.z) < kArrived)
        requestMode(AIMODE_WAIT);
}

void TEnemyDragonfly::procAiModeWait() {
    if (justChanged) {
        const _sVector3d relative = toCameraSpace(*body.getmPosW()).translation();
        const float y = _sRandom::range(-10, 10);
        placement = translationOnly(relative.x, y, relative.z);
    }
    hoverOrReturn(false);
    tryAttackStart();
}

void TEnemyDragonfly::procAiModeWaitCamera() {
    if (justChanged)
        placement = *body.getmPosW();
    hoverOrReturn(true);
    if (!onScreen(body.position())) {
        secondTimer = 0;
        return;
    }
    if (secondTimer > kWaitCameraDelay)
        tryAttackStart();
}

void TEnemyDragonfly::hoverOrReturn(bool inWorld) {
    const float h = s_fWaitTimeHover;
    if (justChanged) {
        modeTime = _sRandom::range(h - 1, h + 1);
        waitState = -1;
    }
    if (modeTime < h) {
        modules.so.requestSequence(Sequence_FLY01);
        body.vV = {};
        body.vALocal = {};
        body.vA = {0, -body.vGravity.y, 0};
        if (!inWorld)
            funcCameraAttach(0.3f);
        body.setLookAtCamera(0.15f, HvzObjModulePhysicsCore::kRollAsTurn);
        waitState = 0;
        return;
    }
    modules.so.requestSequence(flightSequence());
    if (!inWorld && toCameraSpace(*body.getmPosW()).translation().z > kBehindCamera)
        beginTerminateFunc(); // drifted behind the players
    const _sVector3d target =
        inWorld ? placement.translation() : fromCameraSpace(placement.translation());
    const _sVector3d d = target - body.position();
    if (waitState == 0 || d.length() > s_fWaitR)
        flyAlong({d.x, 0.3f * d.y, d.z}, s_fWaitV);
    if (modeTime > h + 0.5f)
        modeTime = _sRandom::range(0, h); // hovers again from the next frame
    cancelGravity();
    if (!inWorld)
        funcCameraAttach(0.5f);
    body.setLookAtVelocity(0.15f, HvzObjModulePhysicsCore::kRollAsTurn);
    waitState = 1;
}

void TEnemyDragonfly::tryAttackStart() {
    if (!onScreen(body.position()) || !isAttackSlotOpen())
        return;
    requestMode(AIMODE_TOATTACK);
    takeAttackSlot(s_fAttackWaitTime);
}

void TEnemyDragonfly::procAiModeDamage() {
    if (justChanged) {
        _sMatrix34& world = *body.getmPosW();
        const _sVector3d at = world.translation();
        const float roll = _sRandom::range(-_sMath::kHalfPi, _sMath::kHalfPi);
        world = world * _sMatrix34::rotationZ(roll);
        const float pitch = _sRandom::range(-_sMath::kHalfPi, _sMath::kHalfPi);
        world = world * _sMatrix34::rotationX(pitch);
        world.setTranslation(at);
        body.vA = {};

        const _sVector3d h = getVecNormalize(collision.getHitPosition() - body.position());
        const float k = modules.life.isDamageLevelUp() ? -100.0f : -60.0f;
        body.vV = {h.x * k, 0, h.z * k};
        body.vV += awayFromCamera() * s_fDamageVeloPow;
        modules.so.requestSequence(Sequence_DAM01);
    }
    body.setLookAtVelocity(0.2f, HvzObjModulePhysicsCore::kRollAsTurn);
    if (modeTime > s_fDamageTime)
        requestMode(previousMode);
}

void TEnemyDragonfly::procAiModeTOAttack() {
    const bool climb = climbing;
    if (justChanged) {
        const float x = _sRandom::range(-3, 3);
        placement = translationOnly(x, 0, -10);
        modules.so.requestSequence(Sequence_ATTACK01);
        body.vV.y += kDartLift;
        takeAttackSlot(s_fAttackWaitTime);
    }
    _sVector3d d = fromCameraSpace(placement.translation()) - body.position();
    const float dist = d.length();
    const _sVector3d relative = toCameraSpace(*body.getmPosW()).translation();

    AnimationSequencer& so = modules.so;
    if (!justChanged) {
        const bool approaching =
            (so.hasSequenceRequest() && so.getRequestedSequence() == Sequence_ATTACK01) ||
            so.getCurrentSequence() == Sequence_ATTACK01;
        if (approaching) {
            // The approach animation's own movement is taken back out of the body.
            *body.getmPosW() = *body.getmPosW() * modules.so.getRootMotion().inverse();
            if (so.getCurrentSequence() == Sequence_ATTACK01 &&
                so.getCurrentFrame() >= kAttackFrame)
                so.requestSequence(climb ? Sequence_ATTACK02 : Sequence_ATTACK03);
        } else if (dist < s_fAttackMidLength) {
            so.requestSequence(climb ? Sequence_FLY03 : Sequence_FLY04);
            if (secondTimer >= kApproachCueGap) {
                g_NewObjSound(getTaskID(), body.getmPosW(), kCueApproach, kApproachCueLife);
                secondTimer = 0;
            }
        } else {
            so.requestSequence(climb ? Sequence_ATTACK02 : Sequence_ATTACK03);
        }
    }

    const bool offScreen = !EnemyView::isInScreen(body.position(), -3);
    float speed;
    if (dist < s_fAttackNeerLength) {
        speed = s_fAttackNeerSpeed;
        if (offScreen) {
            body.vV += awayFromCamera() * s_fDamageVeloPow;
            procAiActScreenRecover(s_fScreenRecoverSpeed);
        }
        body.setLookAtCamera(0.2f, 0.2f);
    } else if (dist < s_fAttackMidLength) {
        speed = s_fAttackMidSpeed;
        if (offScreen)
            procAiActScreenRecover(s_fScreenRecoverSpeed);
        body.setLookAtCamera(0.2f, 0.2f);
    } else if (dist < s_fAttackFarLength) {
        speed = s_fAttackFarSpeed;
        if (offScreen)
            procAiActScreenRecover(s_fScreenRecoverSpeed);
        body.setLookAtVelocity(0.15f, 0.05f);
        body.setLookAtCamera(0.1f, 0.2f);
    } else {
        speed = s_fAttackStartSpeed;
        body.setLookAtVelocity(0.15f, 0.05f);
        body.setLookAtCamera(0.05f, 0.2f);
    }

    if (body.fLandHeight > kLowClearance && d.y < kLowRise)
        d.y = 0;
    body.vV = body.vV * 0.9f + getVecNormalize(d) * (0.1f * speed);
    cancelGravity();
    body.vV += rideVelocity() * kRideShare;

    _sMatrix34& world = *body.getmPosW();
    const _sVector3d cameraUp = gEnemyManager_getViewMatrixInv().axisY();
    const float tilt = angleBetween(world.axisY(), cameraUp);
    if (tilt > kUprightSlack) {
        const _sVector3d axis = cross(world.axisY(), cameraUp);
        if (checkVecZero(axis)) {
            const _sVector3d at = world.translation();
            world = world * rotationInFrame(world, getVecNormalize(axis),
                                            kUprightRate * (tilt - kUprightSlack));
            world.setTranslation(at);
        }
    }

    funcCameraAttach(0.8f);

    if (relative.z >= s_fAttackHitDepth && onScreen(body.position()))
        requestMode(AIMODE_ATTACK);
    if (modeTime > kAttackGiveUp)
        requestMode(AIMODE_ESCAPE);
}

void TEnemyDragonfly::procAiActScreenRecover(float speed) {
    funcGoScreenCenter(speed);
}

void TEnemyDragonfly::procAiModeAttack() {
    if (!EnemyView::isInScreen(body.position(), 1)) {
        requestMode(AIMODE_ESCAPE);
        return;
    }
    AnimationSequencer& so = modules.so;
    if (justChanged) {
        if (HVZEnemyBase::getInAttackNum() != 0) {
            requestMode(AIMODE_ESCAPE);
            return;
        }
        so.blendEnabled = false;
        so.requestAdvanceAtEnd();
        const int32_t pick = int32_t(_sRandom::getRandMT_U32() % 3);
        so.requestSequence(Sequence_ATTACK04 + pick);
        body.vV = {};
        body.mRotSpin = _sMatrix34::unit;
        const acpCamera* camera = TObjBase::getCamera(2);
        const _sVector3d eye = camera ? camera->getWorldMatrix().translation() : _sVector3d::zero;
        body.setLookAt(eye, _sVector3d::unitPZ, _sVector3d::unitPY, 0.75f,
                       HvzObjModulePhysicsCore::kRollAsTurn);
        placement = toCameraSpace(*body.getmPosW());
        modules.attack.beginAttack();
        takeAttackSlot(std::nullopt);
        body.fWeight = kAttackWeight;
        body.fCollisionSqueezeR = kAttackSqueezeR;
    }
    cancelGravity();
    // It keeps its place on the screen however the camera moves.
    *body.getmPosW() = gEnemyManager_getViewMatrixInv() * placement;
    if (justChanged)
        return;
    if (modules.attack.isInAttack() && so.getCurrentFrame() > kBiteFrame) {
        const float roll = _sRandom::range(-1, 1);
        modules.attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_BITE,
                                 HVZEnemyAttackModule::ATTACK_POSTYPE_WORLD, body.position(), roll);
        modules.attack.endAttack();
    }
    if (so.getCurrentFrame() >= kAttackFrame) {
        body.vV += awayFromCamera() * kLeaveAfterBite;
        requestMode(AIMODE_ESCAPE);
    }
}

void TEnemyDragonfly::procAiModeEscape() {
    // The exit lies above and behind the camera as it looked when the escape began: it goes along
    // with the camera's place, but does not turn with it. An exit turned with the camera moved off
    // as the view turned after the fly, which circled the players out of reach until it was shot
    // or the escape gave up, and the view went round and round after it.
    const _sVector3d eye = fromCameraSpace(_sVector3d::zero);
    if (justChanged) {
        const float x = _sRandom::range(-50, 50);
        const float y = _sRandom::range(30, 50);
        const float z = _sRandom::range(10, 20);
        placement = _sMatrix34::fromTranslation(fromCameraSpace({x, y, z}) - eye);
    }
    const _sVector3d d = eye + placement.translation() - body.position();
    flyAlong(d, kFlightSpeed);
    cancelGravity();
    body.setLookAtVelocity(0.2f, HvzObjModulePhysicsCore::kRollAsTurn);
    modules.so.requestSequence(flightSequence());
    if (d.length() < kArrived || modeTime > kEscapeGiveUp)
        beginTerminateFunc();
}

void TEnemyDragonfly::procAiModeDeath() {
    AnimationSequencer& so = modules.so;
    if (justChanged) {
        body.vA = {};
        body.vW = {};
        body.vAW = {};
        body.vAWAdd = {};
        body.mRotAdd = _sMatrix34::unit;
        body.mRotSpin = _sMatrix34::unit;
        body.vGravity = {0, kDeathGravity, 0};
        body.vV += awayFromCamera() * s_fDeathVeloPow;
        body.vV.y += kDeathLift;
        body.fCollisionStartLength = kDeathProbeHeight;
        body.fCollisionR = kDeathRadius;
        so.blendEnabled = true;
        so.requestSequence(Sequence_DAM01);
    } else {
        so.requestSequence(Sequence_FLY02);
    }
    if (so.hasSequenceRequest() && so.getRequestedSequence() == Sequence_FLY02)
        body.setLookAtVelocity(0.2f, 0);
    _sMatrix34& world = *body.getmPosW();
    const _sVector3d at = world.translation();
    world = world * _sMatrix34::rotationZ(kDeathRoll);
    world.setTranslation(at);
    const float delay = float(modules.life.deathDelay);
    modules.so.setOpacity(1 - float(modules.life.getFramesDead()) / delay);
}
