#include "game/enemy/aimode/enemy_sphere.h"

#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/enemy_view.h"
#include "game/object/physics/vector_util.h"
#include "game/player/vehicle.h"
#include "game/score/effect_bridge.h"
#include "game/sound/voices.h"

namespace {

constexpr float kHitRadius = 8;
constexpr int32_t kHitType = 0x400;
constexpr int32_t kDeathDelayFrames = 60;

constexpr float kLeapReach = 200;   ///< Nearer than this to the ride, it leaps.
constexpr float kHitReach = 30;     ///< Falling nearer than this, it lands on the ride.
constexpr float kEscapeReach = 350; ///< Horizontally farther than this, it chases again.
constexpr float kRollPull = 0.5f;   ///< Of the distance to the ride, as acceleration.
constexpr float kFallPull = 1;
constexpr float kDeathSpin = 0.1f * _sMath::PI; ///< Radians a frame.
constexpr float kSplashSpeed = 30;
constexpr int32_t kSplashIn = 4;
constexpr int32_t kSplashOut = 5;
constexpr const char* kCrashSound = "car_landing.adx";
/// Land and water, which the ball collides with; a probe so deep under it finds them wherever
/// the stage has any below it.
constexpr int32_t kGroundMask = colli::kLand | colli::kWater;
constexpr float kGroundProbeDepth = 5000;
/// Falling faster than this, on the land or not, nothing holds it up: a sixth of a second's fall.
constexpr float kHeldUpFall = 16;
/// Fallen so far under where the land last held it up, it has dropped under the land: sliding
/// down the valley's side into a gap in its floor, it vanished in sight once 20 under.
constexpr float kFallOutOfSight = 200;

constexpr float kFrameTime = 1.0f / 60;

_sVector3d horizontal(const _sVector3d& v) {
    return {v.x, 0, v.z};
}

/// One draw mapped to [low, low + span).
float randomFrom(float low, float span) {
    return span * _sRandom::getRandMT_F32() + low;
}

const EnemyRegistration kRegistration({.kind = kEnemySphere, .create = new_Sphere});

} // namespace

TEnemySphere::TEnemySphere(const char* model, const _sMatrix34& /*matrix*/,
                           const HVZEnemyOptionData* options, float radius)
    : EnemyTask(kEnemySphere) {
    modules.so.initSceneObject(model, {});
    modules.move.airborne = true; // the body finds its own land

    body.init();
    body.setCollisionMode(kCollideWaterAndLand);
    body.bSlopeSlip = true;
    body.fCollisionR = radius;

    modules.life.deathDelay = kDeathDelayFrames;
    collision.init({kHitRadius, kHitType});
    collision.initMatrixPtr(&modules.so.getWorldMatrix(), 0);

    initOptionData(options);
}

void TEnemySphere::calc() {
    modules.move.skipTransform = true;
    modules.calc();
    body.calc();
    modules.so.setWorldMatrix(body.getmPosW());
    modules.so.updateTree();
}

void TEnemySphere::draw() {
    // The module set draws a model only once a sequence plays, and the rock has none: it queues
    // its model itself.
    if (drawEnabled)
        modules.so.draw();
    modules.draw();
}

std::optional<_sVector3d> TEnemySphere::toRide() const {
    if (!g_pVehicle)
        return std::nullopt;
    return g_pVehicle->getPos() - body.position();
}

void TEnemySphere::ebProcessAIFunc() {
    switch (mode) {
    case kModeNormal:
        procAiModeNormal();
        break;
    case kModeAttack:
        procAiModeAttack();
        break;
    case kModeEscape:
        procAiModeEscape();
        break;
    case kModeDeath:
        procAiModeDeath();
        break;
    default:
        break;
    }
    if (mode == previousMode) {
        justChanged = false;
        modeTime += kFrameTime;
    } else {
        previousMode = mode;
        justChanged = true;
        modeTime = 0;
    }
}

void TEnemySphere::procAiModeNormal() {
    const std::optional<_sVector3d> d = toRide();
    if (!d)
        return;
    if (d->length() < kLeapReach) {
        body.vV = rideVelocity();
        body.vV.y = randomFrom(80, 20);
        modules.attack.beginAttack();
        mode = kModeAttack;
    }
    body.vA += horizontal(*d) * kRollPull;
}

void TEnemySphere::procAiModeAttack() {
    const std::optional<_sVector3d> d = toRide();
    // On the land it is no longer rising, though each step leaves it a little of its fall as a
    // bounce upwards: a leap that came down short rolls on to the ride.
    if (!d || (body.vV.y > 0 && !body.bLand))
        return; // still rising
    if (d->length() < kHitReach) {
        test_request_adx(kCrashSound, kLoopAsFile, kRoutingFront, kVolumeFull, false);
        const float x = randomFrom(-60, 120);
        const float y = randomFrom(30, 20);
        const float z = randomFrom(30, 20);
        body.vV = g_pVehicle->getRotation().transformDirection({x, y, z});
        const float roll = randomFrom(-1, 2);
        modules.attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_BITE,
                                 HVZEnemyAttackModule::ATTACK_POSTYPE_WORLD, body.position(), roll);
        mode = kModeEscape;
        // It cannot strike again until it has rolled far off and comes back at the players: the
        // stage may turn the view to the rock over all else, and it held the view where the
        // blow had thrown it, against the valley's side beside the players, until the stand was
        // over.
        modules.camera.setPriority(-1);
    }
    body.vA += horizontal(*d) * kFallPull;
}

void TEnemySphere::procAiModeEscape() {
    const std::optional<_sVector3d> d = toRide();
    if (!d || horizontal(*d).length() <= kEscapeReach)
        return;
    modules.attack.endAttack();
    mode = kModeNormal;
    modules.camera.setPriority(HVZEnemyCameraModule::kHighestPriority + 1); // coming back at them
}

void TEnemySphere::procAiModeDeath() {
    body.vV.x = 0;
    body.vV.z = 0;
    body.vV.y = randomFrom(60, 20);
    *body.getmPosW() = *body.getmPosW() * _sMatrix34::rotationY(kDeathSpin);
}

void TEnemySphere::beginDamageFunc() {
    const _sVector3d n = getVecNormalize(collision.getHitPosition() - modules.move.position);
    body.vV += n * (modules.life.isDamageLevelUp() ? -100.0f : -30.0f);
    mode = kModeEscape;
    body.vV.y = randomFrom(20, 10);
}

void TEnemySphere::beginDeathFunc() {
    mode = kModeDeath;
    // Shot down, it flies up spinning out of the fight. The stage may turn the view to the rock
    // over all else: the view went up after it into the empty sky for the second that it rose,
    // while the next enemy came in below.
    modules.camera.setPriority(-1);
}

void TEnemySphere::ebProcessPostFunc() {
    HVZEnemyMoveModule& move = modules.move;
    move.delta = body.position() - move.position;
    move.position = body.position();
    move.speed = move.delta.length();
    if (body.bLand)
        rollOverContact();
    postSound();
    previousMode = mode;
    // Rolled or knocked off the edge of the land, beside the valley's side, it fell on under the
    // stage for as long as it lived, the view going down after it into the ground. It is gone
    // once it has dropped far under the land, or out of the picture; it may lie on the land
    // at the edge with nothing under its middle, and there it stays. Ended as soon as nothing was
    // under its middle, it vanished in sight as it lay on the edge. Sliding down the land's side
    // it touches the land, but nothing holds it up.
    const bool heldUp = body.bLand && body.vV.y > -kHeldUpFall;
    if (heldUp)
        landHeight = body.position().y;
    if (heldUp || hasGroundBelow())
        return;
    modules.camera.setPriority(-1);
    const _sVector3d p = body.position();
    if (!landHeight || p.y < *landHeight - kFallOutOfSight ||
        !EnemyView::isInScreen(p, body.fCollisionR))
        setTerminate(true);
}

bool TEnemySphere::hasGroundBelow() const {
    const _sVector3d p = body.position();
    return hvzGetCollisionL(p - _sVector3d(0, kGroundProbeDepth, 0), p, kGroundMask) != 0;
}

void TEnemySphere::rollOverContact() {
    const _sVector3d p = body.position();
    const _sVector3d q = body.mPosWOld.translation();
    const _sVector3d contact = (p + q) * 0.5f - _sVector3d(0, body.fCollisionR, 0);
    const _sVector3d a = getVecNormalize(p - contact);
    const _sVector3d b = getVecNormalize(q - contact);
    const _sVector3d axis = cross(a, b);
    const float theta = _sMath::acosClamped(dot(a, b) / (a.length() * b.length()));
    if (axis.length() < 0.01f || theta < 0.001f)
        return; // keeps turning by its last rolling step
    const _sMatrix34 toLocal = body.getmPosW()->rotationPart().inverseUnmirrored();
    const _sVector3d local = getVecNormalize(toLocal.transformDirection(axis));
    const float half = -theta / 2;
    const _sVector3d part = local * std::sin(half);
    body.mRotSpin = _sMatrix34::fromQuaternion({part.x, part.y, part.z, std::cos(half)});
}

void TEnemySphere::postSound() {
    if (body.bWater == body.bWaterOld || !g_pFandrell)
        return;
    if (body.vV.y < -kSplashSpeed)
        g_pFandrell->beginSpecialEffectPV(kSplashIn, body.position(), body.vV);
    else if (body.vV.y > kSplashSpeed)
        g_pFandrell->beginSpecialEffectPV(kSplashOut, body.position(), body.vV);
}

HVZEnemyBase* new_Sphere(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    auto* rock = new TEnemySphere(TEnemySphere::kModel, matrix, options, TEnemySphere::kRadius);
    rock->mode = TEnemySphere::kModeEscape;
    HvzObjModulePhysicsCore& body = rock->body;
    // Without a ride it waits at the origin.
    const _sMatrix34 ride =
        g_pVehicle ? _sMatrix34::fromTranslation(g_pVehicle->getPos()) * g_pVehicle->getRotation()
                   : _sMatrix34::unit;
    *body.getmPosW() = ride;
    const float r1 = _sRandom::getRandMT_F32();
    const float r2 = _sRandom::getRandMT_F32();
    body.move(ride.transformDirection({120 * r1 - 60, 10 * r2 + 40, 50}));
    const float vx = randomFrom(-30, 60);
    const float vy = randomFrom(10, 40);
    const float vz = randomFrom(-30, 60);
    body.vV = {vx, vy, vz};
    const float restitution = randomFrom(0.1f, 0.2f);
    rock->setParamAll(0.1f, 0.005f, 0.01f, restitution, 0.1f);
    rock->modules.so.setWorldMatrix(body.getmPosW());
    rock->modules.move.setPosition(body.position());
    return rock;
}

HVZEnemyBase* new_Sphere(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_Sphere(gEnemyManager_getCreateMatrixFromPos(position), options);
}
