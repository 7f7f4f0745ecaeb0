/*
 * Picks and runs a fish's mode in each frame, up to the attack. ebProcessAIFunc() turns the
 * requested mode into the current one, keeps its time and lets procAiMode() call the handler for
 * that mode and variety. On the usual path a fish waits, then provokes: it steers under water,
 * leaps whenever it breaks the surface and, with its leaps used up, asks to attack. Varieties 3
 * and 6 pass through GATHER first, where the former ends. `placement` carries the place to hold or
 * steer for between frames, camera-relative except in procAiModeProvokeG().
 */
#include "game/core/console.h"
#include "game/enemy/aimode/enemy_fish_micro.h"
#include "game/player/camera/camera.h"
#include "game/player/vehicle.h"
#include "game/stage/enemy_arrange.h"

namespace {

using F = TEnemyFishMicro;

constexpr int32_t kVarietySchool = 3;
constexpr int32_t kVarietyPairs = 4;
constexpr int32_t kVarietySprint = 5; ///< Leaps as the pairs do, without keeping pace.
constexpr int32_t kVarietyVillage = 6;

constexpr float kNormalDepth = 80; ///< Ahead of the screen's middle, where Normal swims.
constexpr float kNormalPull = 5;
constexpr float kLeapOutRise = 10;
constexpr float kLeapOutSpread = 10;
constexpr float kProvokePull = 5;
constexpr float kVillagePull = 0.5f;
constexpr float kVillageApexExtra = 10;
constexpr float kHalfScreenX = 680;   ///< The fixed half-width that decides the fish's side.
constexpr float kRideToVelocity = 30; ///< A movement per frame as the body's velocity.
constexpr float kSchoolGiveUp = 5;
constexpr float kKick = 5;
constexpr float kArrivedDepth = 3; ///< A village fish this near the surface provokes at once.

constexpr const char* kVillageLeaps[] = {"rly__fshz01villa01a_a01", "rly__fshz01villa01a_b01",
                                         "rly__fshz01villa01a_c01", "rly__fshz01villa01a_d01"};
// Index of the last entry above. A longer table needs it changed too, and the scatter in
// procAiModeProvokeG() counts down from the same 3.
constexpr int32_t kLastVillageLeap = 3;
constexpr int32_t kPointChoices = 8;
constexpr float kPointReach = 300;

_sVector3d horizontal(const _sVector3d& v) {
    return {v.x, 0, v.z};
}

/// The world point of a screen point at a distance before the camera; none while the camera has
/// no depth range.
std::optional<_sVector3d> screenPointAt(float x, float y, float distance) {
    const acpCamera* camera = gEnemyManager_getCam();
    if (!camera || camera->fFar == camera->fNear)
        return std::nullopt;
    // Depth as a share of the range from near to far: with planes at 1 and 1001, a distance of 81
    // gives 0.08.
    const _sVector3d screen{x, y, (distance - camera->fNear) / (camera->fFar - camera->fNear)};
    _sVector3d world;
    EnemyView::getUnProject(&world, &screen, &_sMatrix34::unit);
    return world;
}

} // namespace

void TEnemyFishMicro::ebProcessAIFunc() {
    // A handler's request is seen here one frame later, and justChanged is then true for one call.
    // Asking for the current mode again does not repeat its set-up.
    if (requestedMode == currentMode) {
        justChanged = false;
        modeTime += kFrameTime;
    } else {
        previousMode = currentMode;
        currentMode = requestedMode;
        modeTime = 0;
        justChanged = true;
    }
    // Done before procAiMode(), so that a mode entered now can still set a gravity of its own, as
    // ESCAPE does. The slot is kept from TOATTACK into ATTACK.
    if (holdsAttackSlot && !isAttackMode(requestedMode)) {
        body.vGravity.y = s_fDefAeY;
        giveBackAttackSlot();
    }
    procAiMode();
    // Each leap in PROVOKE sets modeTime back to between 0 and 1, so there the limit runs from the
    // last leap.
    if (modeTime > s_fAliveTime)
        setTerminate(true); // nothing lasts this long in one mode
}

void TEnemyFishMicro::procAiMode() {
    switch (currentMode) {
    case AIMODE_NORMAL:
        procAiModeNormal();
        break;
    case AIMODE_WAIT:
        if (variety == kVarietySchool)
            procAiModeWaitD();
        else if (variety == kVarietyVillage)
            procAiModeWaitG();
        else
            procAiModeWaitA();
        break;
    case AIMODE_GATHER:
        if (variety == kVarietySchool)
            procAiModeGatherD();
        else
            procAiModeGatherA();
        break;
    case AIMODE_PROVOKE:
        if (variety == kVarietyVillage)
            procAiModeProvokeG();
        else if (variety == kVarietyPairs || variety == kVarietySprint)
            procAiModeProvokeStage5();
        else
            procAiModeProvokeStage2();
        break;
    case AIMODE_TOATTACK:
        procAiModeTOAttack();
        break;
    case AIMODE_NOATTACK:
        procAiModeNOAttack();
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

// Turns the fish about its own vertical axis by mixing the first and third columns; the second
// column and the position stay. Both old values are read first, because each new one needs both.
void TEnemyFishMicro::procGimickSwim(float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    _sMatrix34& m = body.mPosW;
    for (int row = 0; row < 3; ++row) {
        const float a = m(row, 0);
        const float b = m(row, 2);
        m(row, 0) = c * a - s * b;
        m(row, 2) = s * a + c * b;
    }
}

void TEnemyFishMicro::swimWiggle() {
    // At the default frequency of 10 a full swing lasts 0.2 seconds, with its peak of 1.5 at 0.05
    // seconds. The turn is made on the matrix itself, and the look-at call follows it to work from
    // the turned fish.
    procGimickSwim(s_fGimickSwimAmp * std::sin(_sMath::PI * modeTime * s_fGimickSwimFrq));
    body.setLookAtVelocity(0.8f, HvzObjModulePhysicsCore::kRollAsTurn);
}

// The push grows with depth: by default 20 under the surface adds 100 and 0.5 adds 2.5, so a deep
// fish comes up hard and a shallow one gently.
void TEnemyFishMicro::liftUnderWater() {
    if (body.bWater)
        body.vA.y += s_fUperUnderWater * body.fWaterDepth;
}

void TEnemyFishMicro::procAiModeNormal() {
    if (justChanged)
        modelSlot = kSlotNormal;
    const _sVector2d size = windowSize();
    // Without a target the fish gets no pull in this frame and just goes on turning.
    if (const auto target = screenPointAt(size.x / 2, size.y / 2 - 1, kNormalDepth))
        body.vA += getVecNormalize(horizontal(*target - body.position())) * kNormalPull;
    body.setLookAtVelocity(0.2f, HvzObjModulePhysicsCore::kRollAsTurn);
}

void TEnemyFishMicro::procAiModeWaitA() {
    if (justChanged) {
        modelSlot = kSlotNormal;
        placement = toCameraSpace(body.mPosW);
    }
    // modeTime is 0 in the first frame, so even a wait of 0 spends one frame here.
    if (modeTime > waitTime)
        requestMode(AIMODE_PROVOKE);
    // It keeps its place in the picture, whatever the body did this frame.
    body.mPosW = gEnemyManager_getViewMatrixInv() * placement;
}

void TEnemyFishMicro::procAiModeWaitD() {
    if (justChanged)
        modelSlot = kSlotNormal;
    liftUnderWater();
    swimWiggle();
    if (!body.bWater)
        requestMode(AIMODE_GATHER);
    if (modeTime > kSchoolGiveUp)
        setTerminate(true);
}

void TEnemyFishMicro::procAiModeWaitG() {
    if (justChanged)
        modelSlot = kSlotNormal;
    liftUnderWater();
    body.setLookAtVelocity(0.1f, 0);
    if (!body.bWater) {
        const float u1 = _sRandom::getRandMT_F32();
        const float u2 = _sRandom::getRandMT_F32();
        // Two separate angles give each axis up to 5 either way, so fish that surface together
        // drift apart.
        body.vV.x += kKick * std::cos(_sMath::PI2 * u1);
        body.vV.z += kKick * std::sin(_sMath::PI2 * u2);
        requestMode(AIMODE_GATHER);
    }
    if (modeTime > kSchoolGiveUp)
        setTerminate(true);
}

void TEnemyFishMicro::procAiModeGatherA() {
    // A village fish's anchor is a world matrix, and is still taken as camera-relative here.
    const _sVector3d target = (gEnemyManager_getViewMatrixInv() * placement).translation();
    body.vA += getVecNormalize(horizontal(target - body.position()));

    TEnemyFishMicro* older = this->older();
    TEnemyFishMicro* newer = this->newer();
    // The fish with no older neighbour leads. Once the group behind it is gathering, or if nobody
    // is behind it, it releases itself and the group; a lone fish goes on in its first frame here.
    if (!older) {
        const bool inGatherOrDeath =
            requestedMode == AIMODE_GATHER || requestedMode == AIMODE_DEATH;
        if (inGatherOrDeath && (!newer || newer->getAIModeGroup(groupNumber, AIMODE_GATHER))) {
            if (requestedMode != AIMODE_DEATH) {
                requestMode(AIMODE_GATHER);
                externalSet = true;
            }
            if (newer)
                newer->setAIModeGroup(groupNumber, AIMODE_GATHER);
        }
    }
    if (older && older->requestedMode == AIMODE_PROVOKE)
        externalSet = true;
    // A released fish still waits until its older neighbour has left GATHER, so the first goes,
    // then the second, then the third. A dying neighbour does not hold it up, and a village fish
    // less than 3 deep does not wait its turn.
    if (externalSet && (!older || older->requestedMode != AIMODE_GATHER ||
                        (variety == kVarietyVillage && body.fWaterDepth < kArrivedDepth)))
        requestMode(AIMODE_PROVOKE);
    body.setLookAtVelocity(0.2f, HvzObjModulePhysicsCore::kRollAsTurn);
}

void TEnemyFishMicro::procAiModeGatherD() {
    if (justChanged) {
        body.vA = {};
        body.vV = {};
        const float x = _sRandom::range(-10, 10);
        const float y = _sRandom::range(0, 10);
        const float z = _sRandom::range(-10, 10);
        // The apex is 15 above the higher of start and target: y 4 gives 19.
        const float apex = y > 0 ? y + 15 : 15;
        body.setTrajectoryJump({x, y, z}, apex);
        body.setLookAtVelocity(1, HvzObjModulePhysicsCore::kRollAsTurn);
    }
    swimWiggle();
    // The hop starts at the surface, so depth is ignored for the first half second; otherwise the
    // water that the fish is leaving could end it.
    if (modeTime > kSchoolGiveUp || (modeTime > 0.5f && body.fWaterDepth >= 0.3f))
        setTerminate(true); // back in the water
}

void TEnemyFishMicro::procAiModeProvokeStage(bool keepsPaceWithRide) {
    if (justChanged) {
        _sVector3d screen;
        const _sVector3d at = body.position();
        EnemyView::getProject(&screen, &at, kEnemyCamera, &_sMatrix34::unit);
        rightSide = screen.x >= kHalfScreenX;
        const float x = _sRandom::range(-kLeapOutSpread, kLeapOutSpread);
        const float y = _sRandom::range(-kLeapOutSpread, kLeapOutSpread);
        const float z = _sRandom::range(-kLeapOutSpread, kLeapOutSpread);
        const _sVector3d leapOut = at + _sVector3d(x, y + kLeapOutRise + body.fWaterDepth, z);
        placement = toCameraSpace(_sMatrix34::fromTranslation(leapOut));
    }
    // In the water the fish steers and rises, in the one frame when it has just left the water it
    // leaps, and later in the air just the wiggle acts. Each leap hence needs a fall back into the
    // water before the next.
    if (body.bWater) {
        liftUnderWater();
        const _sVector3d target = fromCameraSpace(placement.translation());
        const _sVector3d toTarget = horizontal(target - body.position());
        if (keepsPaceWithRide) {
            body.vV += getVecNormalize(toTarget) * kProvokePull;
        } else if (const float length = toTarget.length(); length > 0) {
            body.vV += toTarget * (kProvokePull / length); // right below it: no steering
        }
    } else if (body.bWaterOld) {
        // A random phase keeps the swarm's wiggles out of step.
        modeTime = _sRandom::range(0, 1);
        body.vA = {};
        // With leapCount 3 the fish crosses three times and asks to attack at the fourth exit.
        if (leapCount < 1)
            askToAttack();
        else
            leapAcross(keepsPaceWithRide);
    }
    swimWiggle();
}

void TEnemyFishMicro::askToAttack() {
    // The slot goes with the answer: two fish that ask in one frame cannot both have the last.
    if (s_iAttackNum < s_iAttackNumMax) {
        takeAttackSlot(std::nullopt);
        requestMode(AIMODE_TOATTACK);
    } else {
        requestMode(AIMODE_NOATTACK);
    }
}

void TEnemyFishMicro::leapAcross(bool keepsPaceWithRide) {
    const _sVector2d size = windowSize();
    const float half = size.x / 2;
    // Aims at the other half: in a window 1280 wide with a band of 0.5, a fish on the right goes
    // for 320 and one on the left for 960.
    const float x = rightSide ? half - half * s_fPrvokeWideBand : half + half * s_fPrvokeWideBand;
    const int32_t steps = s_iPrvokeNum + 1 != 0 ? s_iPrvokeNum + 1 : 1;
    // Each leap ends nearer the screen. With a depth of -60 and three leaps a step is 15, so
    // leapCount 3, 2 and 1 give 75, 60 and 45.
    const float depth = (-s_fApperDepth / float(steps)) * float(leapCount) + s_fAttackDepth;
    std::optional<_sVector3d> target = screenPointAt(x, size.y / 2, depth);
    // Returns before leapCount is lowered, so the leap is not used up and is tried again at the
    // next exit.
    if (!target)
        return;
    target->y = body.position().y;

    const float r = s_fPrvokeRandom;
    const float ox = _sRandom::range(-r, r);
    const float oy = _sRandom::range(-r, r);
    const float oz = _sRandom::range(-r, r);
    const _sVector3d offset{target->x - body.position().x + ox, oy,
                            target->z - body.position().z + oz};
    body.vV = {};
    body.setTrajectoryJump(offset, offset.y + s_fPrvokeHight);
    const float vx = _sRandom::range(-r, r);
    const float vy = _sRandom::range(-r, r);
    const float vz = _sRandom::range(-r, r);
    body.vV += {vx, vy, vz};
    if (keepsPaceWithRide) {
        const _sVector3d ride = rideVelocity();
        body.vV.x += kRideToVelocity * ride.x;
        body.vV.z += kRideToVelocity * ride.z;
    }
    body.setLookAtVelocity(1, HvzObjModulePhysicsCore::kRollAsTurn);
    // Back in the water, the fish steers for this point, which moves along with the camera.
    placement = toCameraSpace(_sMatrix34::fromTranslation(*target));
    rightSide = !rightSide;
    --leapCount;
}

void TEnemyFishMicro::procAiModeProvokeG() {
    if (justChanged) {
        // A world matrix from here on, so the fish holds to a place in the stage and not in the
        // picture.
        placement = body.mPosW;
        leapIndex = 0;
        rightSide = false;
        body.setLookAtVelocity(0.9f, 0.9f);
        body.setLookAtVelocity(0.9f, 0.9f);
    }
    if (body.bWater) {
        liftUnderWater();
        const _sVector3d toTarget = horizontal(placement.translation() - body.position());
        body.vV += getVecNormalize(toTarget) * kVillagePull;
        body.setLookAtVelocity(0.3f, 0.1f);
        return;
    }
    if (body.bWaterOld) {
        modeTime = _sRandom::range(0, 1);
        body.vA = {};
        // An index outside 0 to 2 picks the last entry, so the table is not overrun.
        const int32_t leap =
            leapIndex >= 0 && leapIndex < kLastVillageLeap ? leapIndex : kLastVillageLeap;
        if (leap == kLastVillageLeap) {
            leapIndex = -1;
            requestMode(AIMODE_TOATTACK);
        }
        _sMatrix34 point;
        const bool found =
            HVZEnemyArrange_getMatrix(&point, kVillageLeaps[leap], kPointChoices, kPointReach) > 0;
        // With leapCount 3 the third leap brings leapIndex to 3 and asks for TOATTACK, whose
        // set-up replaces this leap's velocity in the next frame.
        if (++leapIndex >= leapCount)
            requestMode(AIMODE_TOATTACK);
        if (found)
            placement = point;
        else
            g_dbgConsole.errPrintf("NO ENECON  rly__fsh\n"); // it leaps at its last point
        const _sVector3d aim = placement.translation();
        // leapIndex is already raised here, so the scatter is 3, 2 and 1 for the first three
        // leaps, and the aim gets tighter.
        const float e = float(3 - leapIndex + 1);
        const float ox = _sRandom::range(-e, e);
        const float oy = _sRandom::range(-e, e);
        const float oz = _sRandom::range(-e, e);
        const _sVector3d offset{aim.x - body.position().x + ox, oy, aim.z - body.position().z + oz};
        body.vV = {};
        // The height of `aim` is left out: the leap ends at the fish's own height plus the
        // scatter, with an apex 35 above that by default.
        body.setTrajectoryJump(offset, offset.y + s_fPrvokeHight + kVillageApexExtra);
        const float vx = _sRandom::range(-e, e);
        const float vy = _sRandom::range(-e, e);
        const float vz = _sRandom::range(-e, e);
        body.vV += {vx, vy, vz};
        body.setLookAtVelocity(0.9f, 0.9f);
        body.setLookAtVelocity(0.9f, 0.9f);
    }
    body.setLookAtVelocity(0.3f, 0.1f);
}
