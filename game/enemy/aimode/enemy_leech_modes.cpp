/*
 * Picks the handler for the leech's current mode and holds the modes in which it arrives, waits,
 * crawls up, hops and leaves. The usual path runs from entry through wait, gather and provoke to
 * the leap, while waitType chooses the kind of wait and gather, and type 2 leaps straight from its
 * wait. Gathering and the hanging wait move on only through takeSlotFor, so a leech carries on as
 * it is until the attack slot is open. The handlers share target, whose space depends on the mode,
 * and soundTask, which holds one sound at a time.
 */
#include "game/enemy/aimode/enemy_leech.h"
#include "game/object/object_base.h"
#include "game/object/sound_object.h"
#include "game/player/camera/camera.h"
#include "game/stage/enemy_arrange.h"

namespace {

using L = TEnemyLeech;

constexpr CueId kCueCrawl = 0xFF2B09;
constexpr float kCrawlCueLife = 1;
constexpr int32_t kLandMask = 256;
constexpr float kPressure = -100; ///< Presses a crawling leech onto its surface.
constexpr float kSurfaceTurn = 0.3f;
constexpr int32_t kSubSteps = 5; ///< Of the soft body in a frame; a step's push acts in one.
constexpr float kWaitNudge = 10;
constexpr float kSlowest = 0.1f; ///< Slower than this, it does not turn along its way.
constexpr float kHangDelay = 0.5f;
constexpr float kCameraGoalTurn = 0.02f;
constexpr float kCameraGatherTime = 2;
constexpr float kNearEnough = -35; ///< Camera-space depth nearer than which it may hop.
constexpr float kEscapeTime = 3;
constexpr int32_t kPointChoices = 8;
constexpr float kPointReach = 300;

bool onScreen(const _sVector3d& position) {
    return EnemyView::isInScreen(position, 0, 0, kEnemyCamera, 0);
}

_sVector3d horizontal(const _sVector3d& v) {
    return {v.x, 0, v.z};
}

} // namespace

void TEnemyLeech::procAiMode() {
    switch (currentMode) {
    case AIMODE_ENTRY:
        procAiModeEntry();
        break;
    case AIMODE_WAIT:
        // Types without a case of their own do not wait: they ask to gather on their first pass
        // here.
        switch (waitType) {
        case 0:
            procAiModeWaitStick();
            break;
        case 1:
        case 4:
            procAiModeWaitAdd();
            break;
        case 2:
            procAiModeWaitFly();
            break;
        default:
            requestMode(AIMODE_GATHER); // nothing to wait for
            break;
        }
        break;
    case AIMODE_GATHER:
        // The listed types crawl to a point fixed in the world; the rest, type 4 among them, crawl
        // to a point that moves with the camera.
        switch (waitType) {
        case 0:
        case 1:
        case 2:
        case 5:
        case 7:
            procAiModeGatherEC();
            break;
        default:
            procAiModeGatherCamera();
            break;
        }
        break;
    case AIMODE_PROVOKE:
        procAiModeProvoke();
        break;
    case AIMODE_TOATTACK:
        procAiModeTOAttack();
        break;
    case AIMODE_ATTACK:
        procAiModeAttack();
        break;
    case AIMODE_DAMAGE:
        procAiModeDamage();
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

// Takes back the last step and clears velocity and acceleration, so that no fall builds up while
// the leech is held.
void TEnemyLeech::freeze() {
    body.mPosW = body.mPosWOld;
    body.vV = {};
    body.vA = {};
}

// The push is added to vA and not set, so it belongs in a pass once; a second call would drive the
// chain upwards.
void TEnemyLeech::cancelChainGravity() {
    for (const auto& mass : chain.pMass)
        mass->vA -= mass->vGravity * float(kSubSteps);
}

void TEnemyLeech::writheBySpeed(float speed) {
    // Both values grow with speed and then hold: 5 gives 15 and 0.17, 10 gives 30 and 0.33, and
    // from 30 on it is 30 and 1. They meet at the limits without a jump.
    gimicMoveWrithe(speed < 10 ? 3 * speed : 30, speed < 30 ? speed / 30 : 1);
}

void TEnemyLeech::takeSlotFor(int32_t mode) {
    // Nothing is kept of a refused request. Callers ask again on each pass in which their own
    // condition still holds.
    if (!isAttackSlotOpen())
        return;
    requestMode(mode);
    takeAttackSlot(s_fAttackWaitTime);
}

void TEnemyLeech::stopSound() {
    // Reached through its handle alone: a sound that has ended is not touched.
    if (auto* sound = _sIdManager::getAs<TObjBase>(soundTask))
        sound->setTerminate(true);
    // Cleared even if no sound was found, so that keepCrawlSound sees an empty handle and starts a
    // new one.
    soundTask = kNoTask;
}

void TEnemyLeech::startCrawlSound() {
    // The old sound must end first: soundTask is about to be overwritten, and nothing else here
    // could stop it afterwards.
    stopSound();
    if (TObjSound* sound = g_NewObjSound(getTaskID(), &body.mPosW, kCueCrawl, kCrawlCueLife))
        soundTask = sound->taskId;
}

void TEnemyLeech::keepCrawlSound() {
    // The cue is started again whenever its task has ended, and also when an earlier start gave no
    // sound.
    if (!_sIdManager::get(soundTask))
        startCrawlSound();
}

void TEnemyLeech::procAiModeEntry() {
    body.setLookAtVelocity(0.2f, HvzObjModulePhysicsCore::kRollAsTurn);
    gimicMoveWrithe(10, 1);
    if (!justChanged && touching())
        requestMode(AIMODE_WAIT);
}

void TEnemyLeech::settleToWait() {
    if (justChanged) {
        const float x = _sRandom::range(-kWaitNudge, kWaitNudge);
        const float z = _sRandom::range(-kWaitNudge, kWaitNudge);
        body.vV = {x, 0, z};
    }
    // Tested on horizontal speed alone, so a leech falling straight down keeps its heading.
    if (horizontal(body.vV).length() > kSlowest)
        body.setLookAtVelocity(0.2f, HvzObjModulePhysicsCore::kRollAsTurn);
    if (!justChanged && touching())
        freeze(); // it stays stuck where it first touched
}

void TEnemyLeech::procAiModeWaitStick() {
    settleToWait();
    if (!onScreen(body.position()))
        secondTimer = 0; // only an unbroken time on the screen counts
    else if (secondTimer > waitThreshold)
        requestMode(AIMODE_GATHER);
}

void TEnemyLeech::procAiModeWaitAdd() {
    settleToWait();
    cancelChainGravity();
    gimicMoveWrithe(1, 1);
    // Counts the whole time in the mode, on the screen or off it, unlike the sticking wait.
    if (modeTime > waitThreshold)
        requestMode(AIMODE_GATHER);
}

void TEnemyLeech::procAiModeWaitFly() {
    // From the second pass on it is held in the air where it appeared.
    if (!justChanged)
        freeze();
    if (modeTime > kHangDelay && EnemyView::isInScreen(body.position(), -10))
        takeSlotFor(AIMODE_TOATTACK);
}

void TEnemyLeech::clingToSurface() {
    const _sVector3d down{0, -s_fHightStick, 0};
    _sVector3d hit;
    _sVector3d normal;
    if (body.getCollisionV(down, kLandMask, &hit, &normal)) {
        body.setMatDir(_sVector3d::unitPY, normal, kSurfaceTurn);
        // The turn has changed the pose, so the surface is probed again and the distance below
        // fits the new one.
        body.getCollisionV(down, kLandMask, &hit, &normal);
        const float distance = (hit - body.position()).length();
        // Brings the body to exactly its collision radius from the surface. With a radius of 5, a
        // distance of 7 moves it 2 down its own axis and a distance of 4 lifts it by 1.
        body.move(body.mPosW.axisY().normalized() * (body.fCollisionR - distance));
        // World gravity gives way to a push along the body's own down axis, which lets it hold on
        // to walls and slopes.
        body.vA.y -= body.vGravity.y;
        body.vALocal.y += kPressure;
    } else {
        // With no surface in reach it leans to the normal in vColNrm and keeps its gravity, so it
        // drops until it finds one.
        body.setMatDir(_sVector3d::unitPY, body.vColNrm, kSurfaceTurn);
    }
    cancelChainGravity();
}

void TEnemyLeech::crawlTowards(const _sVector3d& goal, float turn) {
    // It moves where it faces, so turning to the goal is what steers it. In the air it gets
    // neither drive nor steering and only turns along its way.
    if (touching()) {
        const _sVector3d forward = body.mPosW.transformDirection(_sVector3d::unitPZ);
        body.vV.x = forward.x * s_fGatherVelocity;
        body.vV.z = forward.z * s_fGatherVelocity;
        // The vertical part is added to the present speed, while x and z are replaced.
        body.vV.y += forward.y * s_fGatherVelocity;
        body.setLookAt(goal, _sVector3d::unitPZ, _sVector3d::unitPY, turn, 0);
    }
    const _sVector3d ahead = body.position() + horizontal(body.vV);
    body.setLookAt(ahead, _sVector3d::unitPZ, _sVector3d::unitPY, s_fGatherLookAtV, 0);
    writheBySpeed(body.vV.length());
}

void TEnemyLeech::procAiModeGatherCamera() {
    if (justChanged) {
        const float x = _sRandom::range(-2, 2);
        const float z = _sRandom::range(-35, -30);
        // A camera-space point 30 to 35 ahead, which is turned into a world position on each pass
        // below.
        target = _sMatrix34::fromTranslation({x, 0, z});
        startCrawlSound();
    }
    keepCrawlSound();
    // The goal moves with the camera.
    const _sVector3d goal = (gEnemyManager_getViewMatrixInv() * target).translation();
    const float distance = horizontal(goal - body.position()).length();
    const float depth = toCameraSpace(body.mPosW).translation().z;
    clingToSurface();
    crawlTowards(goal, kCameraGoalTurn);
    // Time can stand in for arrival, but depth cannot be waived: after two seconds a leech at
    // depth -32 may hop, while one at -40 crawls on.
    if ((distance < s_fGatherLength || modeTime > kCameraGatherTime) && depth > kNearEnough)
        takeSlotFor(AIMODE_PROVOKE);
}

void TEnemyLeech::procAiModeGatherEC() {
    if (justChanged) {
        // When no arranged point is found, it takes one 50 ahead of the camera. Either way target
        // is in world space and stays put when the camera moves on.
        if (HVZEnemyArrange_getMatrix(&target, "rly__lee", kPointChoices, kPointReach) == 0) {
            const float x = _sRandom::range(-3, 3);
            target = gEnemyManager_getViewMatrixInv() * _sMatrix34::fromTranslation({x, 0, -50});
        }
        startCrawlSound();
    }
    keepCrawlSound();
    const _sVector3d goal = target.translation();
    const float distance = horizontal(goal - body.position()).length();
    clingToSurface();
    crawlTowards(goal, s_fGatherLookAtTrg);
    // Depth does not matter here, so once s_fGatherTime is over it may hop from wherever it has
    // got to.
    if (distance < s_fGatherLength || modeTime > s_fGatherTime)
        takeSlotFor(AIMODE_PROVOKE);
}

void TEnemyLeech::procAiModeProvoke() {
    if (!onScreen(body.position())) {
        // The cave leech may hop from beyond the screen while it has land.
        if (waitType != 5 || !body.bCollision)
            setTerminate(true);
        // Leaves even when the leech is kept alive, so no part of the hop is set up or advanced
        // while it is off the screen.
        return;
    }
    if (justChanged) {
        target = body.mPosW;
        body.vV = {};
        body.vA = {};
        const _sVector3d hop{0, 0, 1};
        body.setTrajectoryJump(hop, std::max(0.0f, hop.y) + s_fPrvokeHight);
        takeAttackSlot(s_fAttackWaitTime);
    }
    // Clears the forward part of the jump on the entry pass as well, so the hop goes straight up
    // and lands where it began.
    body.vV.x = 0;
    body.vV.z = 0;
    gimicMoveWrithe(0, 0);
    // On the entry pass it still touches the ground it hops from, which must not count as the
    // landing.
    if (touching() && !justChanged)
        requestMode(AIMODE_TOATTACK);
    if (body.vV.y > 0) {
        // It rises with its underside to the players.
        const acpCamera* camera = TObjBase::getCamera(2);
        const _sVector3d eye = camera ? camera->getWorldMatrix().translation() : _sVector3d::zero;
        body.setLookAt(eye, -_sVector3d::unitPY, _sVector3d::unitPZ, 0.2f,
                       HvzObjModulePhysicsCore::kRollAsTurn);
    }
}

void TEnemyLeech::procAiModeEscape() {
    clingToSurface();
    body.setLookAtVelocity(0.3f, 0.1f);
    if (touching()) {
        const _sVector3d forward = body.mPosW.transformDirection(_sVector3d::unitPZ);
        const _sVector3d old = body.vV;
        // Averages the crawl speed with the old speed, so the gap halves on each touching pass. A
        // crawl part of 20 and an old speed of 10 give 15 here, but 25 in the vertical line below.
        body.vV.x = 0.5f * forward.x * s_fGatherVelocity + 0.5f * old.x;
        body.vV.z = 0.5f * forward.z * s_fGatherVelocity + 0.5f * old.z;
        // The upward part keeps all of the old as well: it rises the faster.
        body.vV.y = old.y + (0.5f * forward.y * s_fGatherVelocity + 0.5f * old.y);
    }
    writheBySpeed(body.vV.length());
    // This mode asks for no other: it ends with the leech removed, at the latest soon after
    // kEscapeTime.
    if (!EnemyView::isInScreen(body.position(), 3) || modeTime > kEscapeTime)
        setTerminate(true);
}
