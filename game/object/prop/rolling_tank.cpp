/*
 * Moves a heavy rolling tank and handles its death. initTank sets up body, life and collision;
 * after that moveAsTank does the work of a step: water, gather pull, radius, physics, rolling,
 * tipping and sound, in that order, because the later parts read the contact that the physics step
 * has just found. The collision reads its matrix from mDraw, which placeDraw derives from the
 * body, so placeDraw belongs after the movement and before relinkCollision. payIfDead reports the
 * death once.
 */
#include "game/object/prop/rolling_tank.h"

#include "game/object/camera_point.h"
#include "game/object/physics/body_registry.h"
#include "game/object/prop/prop_motion.h"
#include "game/object/prop/set_piece.h"
#include "game/object/sound_object.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/render/shadow_flags.h"
#include "game/score/score_manager.h"
#include "game/stage/bank_manager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kStartHP = 100;
constexpr float kWaterLife = 11; ///< Seconds.
constexpr float kSinkingLife = 10;
constexpr float kSinkingBuoyancy = 50;
constexpr float kDrownDepth = 30;
constexpr float kSqueezeShare = 1.25f;
constexpr float kGatherNear = 50;
constexpr float kGatherStop = 20; ///< Nearer than this the pull stops.
constexpr float kGatherOffset = 25;
constexpr float kGatherBlend = 0.05f;
constexpr float kWaterRoll = 0.05f;
// The tipping limits are 27 and 153 degrees from the contact normal.
constexpr float kTipFrom = 0.15f * _sMath::PI;
constexpr float kTipTo = 0.85f * _sMath::PI;
constexpr float kRollSoundSeconds = 0.25f;
constexpr int32_t kPoints = 100;
constexpr CueId kCueBlast = 0x9511709;
constexpr CueId kCueBlastEcho = 0x951170A;
constexpr float kClampHeight = 100;

// The contact flags come from the body's last step, so the answer can differ before and after
// body.calc().
bool touches(const HvzObjModulePhysicsCore& body) {
    return body.bLand || body.bWall || body.bSphere;
}

} // namespace

TObjRollingTank::~TObjRollingTank() {
    finish();
}

void TObjRollingTank::setLife(const char* crashEffect, int32_t deathCue, float hp) {
    life.szCrashEffect = crashEffect;
    life.iDeathCue = deathCue;
    life.setHP(hp);
}

// Also called by the destructor, so it may run twice. The sound is looked up by its handle because
// it can end by itself, which would leave pRollSound dangling.
void TObjRollingTank::finish() {
    collision.unlink();
    if (auto* sound = _sIdManager::getAs<TObjBase>(iRollSoundID))
        sound->setTerminate(true);
}

void TObjRollingTank::initTank(const char* model, float scale, const char* collisionFile,
                               const _sMatrix34* lifeMatrix) {
    body.init();
    mDraw = _sMatrix34::unit;
    life.init();
    // Starting values only: setLife replaces the hit points, effect and cue, and therefore has to
    // come after initTank.
    life.set(&collision, kStartHP, "", HvzObjModuleLife::kNoCue, lifeMatrix);
    life.setPow(50, 50, 300);
    setStateShadowCaster(model, false);

    // Without polygons there is nothing to bind or link.
    if (HVZPlt::CollisionObject* polygons = loadOsoCollision(collisionFile)) {
        collision.initObject(polygons, 0);
        hasCollision_ = true;
    }
    // The module keeps the address of mDraw, so it follows later changes of the matrix, and the
    // tank must stay where it is in memory.
    collision.setMatrixPtr(&mDraw, 0);
    body.collisionCheck.m_pOwnModule = &collision;
    body.fCollisionR = scale;
    body.fCollisionSqueezeR = kSqueezeShare * scale;
    body.vModelOffset = {};
    fUprightR = kUprightRadius;
    fBaseR = scale;
    pRollSound = nullptr;
    iRollSoundID = kNoTask;
    nameAfterTask();
}

void TObjRollingTank::moveAsTank(const Tuning& tuning, bool gather, const _sVector3d& gatherPoint) {
    targetLost = body.bAttachEnd;
    if (body.bWater) {
        // A timer of 40 is cut to 11, and the tank starts to sink once it has fallen below 10.
        lifeTimer = std::min(lifeTimer, kWaterLife);
        // The unlimited timer, -1, counts as nearly over: the tank sinks at once.
        if (lifeTimer < kSinkingLife)
            body.fBuoyancy = kSinkingBuoyancy;
    }
    if (body.fWaterDepth > kDrownDepth)
        setTerminate(true);
    prop_motion::splashOnEntry(body, false);
    // Comes before the physics step, so that the changed velocity takes effect in the same step.
    if (gather)
        gatherTowards(tuning, gatherPoint);

    // Angle between the contact normal and the tank's own axis, 0 when upright. It is measured
    // before the step, so the normal is that of the previous one.
    const Turn tilt(body.vColNrm, body.mPosW.axisY());
    const float radiusBefore = body.fCollisionR;
    // The target radius is fUprightR when upright, fBaseR at 45 degrees and 2 * fBaseR - fUprightR
    // when lying: 10, 8 and 6 for a base of 8. Each step goes half of the remaining way, so an
    // upright tank that starts at 8 has 9, then 9.5.
    body.fCollisionR =
        0.5f * radiusBefore + 0.5f * (fBaseR + (fUprightR - fBaseR) * std::cos(2 * tilt.angle));
    body.fCollisionSqueezeR = kSqueezeShare * body.fCollisionR;
    body.calc();
    if (touches(body))
        body.move(body.vColNrm * (radiusBefore - body.fCollisionR));
    if (touches(body) || body.bWater)
        roll();
    // Near 0 or 180 degrees the tank is left standing; in between it is turned onto its side.
    if (touches(body) && tilt.angle > kTipFrom && tilt.angle < kTipTo)
        tipOver(tilt.axis, tilt.angle);
    keepRollingSound(tuning.rollCue);
}

void TObjRollingTank::gatherTowards(const Tuning& tuning, const _sVector3d& gatherPoint) {
    const _sVector3d toPoint = gatherPoint - body.position();
    if (const acpCamera* camera = gameCamera()) {
        const _sVector3d eye = camera->vEye;
        const _sVector3d fromEye(body.position().x - eye.x, 0, body.position().z - eye.z);
        const float reachSquared =
            _sMath::square(gatherPoint.x - eye.x) + _sMath::square(gatherPoint.z - eye.z);
        // Farther from the camera than the point is: pulled back by the root of the difference,
        // not by the difference of the distances.
        const float beyond = fromEye.lengthSquared() - reachSquared;
        // The test keeps the root from a negative number and the normalisation from a zero vector,
        // since a body right at the eye gives no positive difference.
        if (beyond > _sMath::EPSILON)
            body.move(-getVecNormalize(fromEye) * std::sqrt(beyond));
    }
    if (toPoint.lengthSquared() <= _sMath::square(kGatherStop))
        return;
    const float distance = toPoint.length();
    // Between 20 and 25 units this speed is negative.
    const float speed = distance >= kGatherNear
                            ? tuning.gatherSpeed
                            : (distance - kGatherOffset) * tuning.gatherNearFactor;
    // The pull is horizontal; vV.y is left alone, so falling and floating go on as before.
    const _sVector3d along = getVecNormalize({toPoint.x, 0, toPoint.z});
    // Each call takes 5 percent of the wanted speed and keeps 95 percent of the old: from rest
    // towards 100 the speed becomes 5, then 9.75.
    body.vV.x = (1 - kGatherBlend) * body.vV.x + kGatherBlend * speed * along.x;
    body.vV.z = (1 - kGatherBlend) * body.vV.z + kGatherBlend * speed * along.z;
}

// Takes the roll from the angle that the centre has swept around the contact point: a centre 10
// units away that moves 1 unit sideways turns by about 0.1 radians.
void TObjRollingTank::roll() {
    const _sVector3d contact = body.vColPos;
    const _sVector3d before = getVecNormalize(body.mPosWOld.translation() - contact);
    const _sVector3d after = getVecNormalize(body.position() - contact);
    const _sVector3d axis = cross(before, after);
    // Rounding can push the dot product of two unit vectors slightly past 1, where the arc cosine
    // is undefined.
    float angle = _sMath::acos(std::clamp(dot(before, after), -1.0f, 1.0f));
    // The axis is as long as the sine of the angle, so without noticeable movement it is too short
    // to give a direction. mRotSpin then keeps its value.
    if (getVecLength(axis) < 0.01f || angle < 0.001f)
        return;
    if (body.bWater)
        angle *= kWaterRoll;
    body.mRotSpin = rotationInFrame(body.mPosW, axis, angle);
}

void TObjRollingTank::tipOver(const _sVector3d& axis, float tilt) {
    // Turns by a tenth of what is missing to 90 degrees: 3 degrees at a tilt of 60, and -3 at 120,
    // so the tank settles on its side from either end.
    const _sMatrix34 turn = rotationInFrame(body.mPosW, axis, 0.1f * (_sMath::PI / 2 - tilt));
    body.mPosW *= turn;
    body.mRotAdd *= turn;
}

// The sound lives for a quarter of a second unless contact renews it. A short hop therefore keeps
// the same sound, while a longer one lets it run out and the next landing starts a new one.
void TObjRollingTank::keepRollingSound(CueId cue) {
    TObjBase* const sound = _sIdManager::getAs<TObjBase>(iRollSoundID);
    if (!touches(body)) {
        if (!sound) {
            pRollSound = nullptr;
            iRollSoundID = kNoTask;
        }
        return;
    }
    if (sound) {
        sound->lifeTimer = kRollSoundSeconds;
        return;
    }
    pRollSound = g_NewObjSound(taskId, &body.mPosW, cue, kRollSoundSeconds);
    iRollSoundID = pRollSound ? pRollSound->taskId : kNoTask;
}

bool TObjRollingTank::isInSightRange(bool sightOn, const _sVector3d& gatherPoint) const {
    return sightOn && (gatherPoint - body.position()).lengthSquared() <
                          _sMath::square(life.fEnemyDamageRadius);
}

bool TObjRollingTank::payIfDead() {
    // Stands before the death test, so the shot that kills counts for the combo too.
    if (life.isDamage())
        HitComboOso(&collision);
    if (!life.isDeath() || paid_)
        return false;
    // A later call finds the life still empty, and this flag keeps it from paying again.
    paid_ = true;
    if (g_pScoreManager)
        g_pScoreManager->setScoreOther(&collision, kPoints);
    hvzAudio_request3d_add_base(kCueBlast, 0, body.position(), false, false);
    hvzAudio_request3d_add_base(kCueBlastEcho, 0, body.position(), false, false);
    setTerminate(true);
    return true;
}

void TObjRollingTank::relinkCollision() {
    if (hasCollision_)
        collision.calc();
}

void TObjRollingTank::clampToLand() {
    _sVector3d ground;
    if (body.getCollisionY(kClampHeight, colli::kLand, &ground, nullptr)) {
        _sVector3d at = body.position();
        // Puts the centre one radius above the land, whether it was higher or lower: ground at 3
        // and a radius of 8 give 11. Where no land is found the height stays, but the camera point
        // is offered all the same.
        at.y = ground.y + body.fCollisionR;
        body.setPosition(at);
    }
    offerCameraPoint(*this, body.position());
}

void TObjRollingTank::placeDraw() {
    mDraw = prop_motion::modelMatrix(body);
}

void TObjRollingTank::blastAround(const _sVector3d& point, float speed, float up, float radius) {
    THvzObjModulePhysicsCoreTerminal::addVPos(speed, point, radius);
    THvzObjModulePhysicsCoreTerminal::addV({0, up, 0}, point, radius);
}

void TObjRollingTank::setThrownParams() {
    setParamAll(0.1f, 0.005f, 0.1f, 0.5f);
    body.fReserveC = 0;
    body.fFriction = 0;
    // Holds until moveAsTank lowers it to 50 for a tank that is sinking.
    body.fBuoyancy = 200;
    body.collisionCheck.m_bCheckObject = true;
}
