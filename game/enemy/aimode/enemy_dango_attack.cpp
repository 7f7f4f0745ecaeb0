/*
 * Carries a curled bug through its run at the screen, its reaction to hits and its end. TOATTACK
 * launches the bug, then adds pushes to its velocity each frame until it is near enough to the
 * eye; ATTACK holds it on the screen for a moment, flings it back and asks for TOATTACK again.
 * Hits change the velocity in place, and a hard one on a white ball also rewrites previousMode and
 * modeTime, which the push, speed and no-damage helpers read. Depths are camera-space z: negative
 * in front of the eye, so a positive z push brings the ball nearer.
 */
#include "game/core/game_state.h"
#include "game/enemy/aimode/enemy_dango.h"
#include "game/object/look_at_target.h"
#include "game/object/prop/sphere_prop.h"
#include "game/player/camera/game_camera.h"
#include "game/score/effect_bridge.h"
#include "game/stage/bank_manager.h"

namespace {

using B = TEnemyDango;

constexpr CueId kCueJump = 0xFF2D04;
constexpr CueId kCueHit = 0x4131800;
constexpr int32_t kBumpEffect = 19;
constexpr int32_t kGroundEffect = 18;
constexpr int32_t kEffectCooldown = 20;
constexpr float kShakeFrames = 30;
constexpr float kShakeWaves = 30;
constexpr float kShakeScale = 0.05f;
// Compared with the squeeze times 60, so a squeeze longer than 5 units counts as hard.
constexpr float kHardPush = 300;
constexpr float kHardImpact = 40;
constexpr float kStickTime = 0.2f;
constexpr float kRestick = 0.5f; ///< After a stick, so long before it can stick again.
constexpr float kClingWeight = 10;
constexpr float kClingSqueezeR = 6;
constexpr float kGiveUpTime = 5;
constexpr float kGiveUpSpeed = 50;
constexpr float kDeep = -100;
constexpr float kWhiteCapAfterKnock = 150;
/// So long wholly out of the picture, a knocked white ball is lost to the fight.
constexpr int32_t kKnockedOutFrames = 45;
/// So long out of the picture, a white ball that was never knocked sets off at the screen again.
constexpr int32_t kAsideFrames = 45;
constexpr const char* kDeathEffect = "ny_dead_isopoda01.fdr";
constexpr const char* kPieceCrash = "ny_hit_dragonfly01.fdr";

/// The pieces that a dead bug falls into, and where they come from.
struct Piece {
    const char* joint;
    int32_t shape;
    float scale;
    // Shift along the piece's own Y axis, applied after its quarter turn.
    float lift;
    float modelOffset;
};
constexpr Piece kPieces[] = {
    {"i_pelvis_mass_01", 0, 5, 2, 0},  {"i_spine_7_mass_02", 1, 6, 4, 0},
    {"i_spine_6_mass_03", 2, 6, 4, 2}, {"i_spine_5_mass_04", 2, 6, 4, 2},
    {"i_spine_4_mass_05", 2, 6, 4, 2}, {"i_spine_3_mass_06", 2, 6, 4, 2},
    {"i_spine_2_mass_07", 2, 6, 4, 2}, {"i_spine_1", 2, 6, 4, 2},
};

bool bothPlayers() {
    return IsPlayerInGame(0) && IsPlayerInGame(1);
}

/// A push in the camera's axes.
_sVector3d cameraPush(const _sVector3d& v) {
    // Turns the vector without moving it, so {0, 0, 20} is a push of 20 towards the eye wherever
    // the camera stands.
    return gEnemyManager_getViewMatrixInv().transformDirection(v);
}

} // namespace

// Velocity added per frame towards the eye while the ball has contact. Variety 0 with one player
// gets 20 at 1.2 seconds and depth -120, but 0 at depth -90, where it rolls on by itself.
float TEnemyDango::windPush(float depth) const {
    switch (variety) {
    case 0: {
        const float delay = bothPlayers() ? 0.8f : 1;
        return modeTime > delay && depth < s_fAttackWindLength ? s_fAttackWindPow : 0;
    }
    case 1:
        return depth < -60 ? s_fAttackWindPow : 0;
    case kVarietyWhite: {
        // The negative margin asks for the whole ball inside the picture; a positive one accepts a
        // ball that merely overlaps the edge.
        const bool wholly = EnemyView::isInScreen(body.position(), -body.fCollisionR);
        // A hard hit restarts modeTime, so the three seconds count from the last such knock. A
        // white ball without a knock gets no wind at all.
        if (modeTime <= 3 || previousMode != AIMODE_DAMAGE || !wholly)
            return 0;
        const bool far = depth < s_fAttackWindLength;
        // With a wind of 20 this gives 20 far and 16 near for two players, and 16 far and 4 near
        // for one.
        if (bothPlayers())
            return far ? s_fAttackWindPow_C : 0.8f * s_fAttackWindPow_C;
        return far ? 0.8f * s_fAttackWindPow_C : 0.2f * s_fAttackWindPow_C;
    }
    default:
        return modeTime > 1 && depth < s_fAttackWindLength ? 20 : 0;
    }
}

// The push for a ball that has nearly stopped. Unlike windPush it ignores depth, so it also frees
// a ball resting close to the eye. A white one gets 10 with two players and 2 with one.
float TEnemyDango::stallPush() const {
    switch (variety) {
    case 0:
        return s_fAttackWindPow;
    case kVarietyWhite:
        if (modeTime <= 3)
            return 0;
        return (bothPlayers() ? 0.5f : 0.1f) * s_fAttackWindPow_C;
    default:
        return 20;
    }
}

float TEnemyDango::speedCap() const {
    switch (variety) {
    case 1:
        return s_fAttackWindMaxV_B;
    case kVarietyWhite:
        // A hard knock gives a white ball about 112 (100 sideways, 50 up, 10 back). The usual cap
        // of 70 would cut that at once, so the higher one holds for 0.3 seconds.
        return previousMode == AIMODE_DAMAGE && modeTime < 0.3f ? kWhiteCapAfterKnock
                                                                : s_fAttackWindMaxV_C;
    case kVarietyPoint:
        return s_fAttackWindMaxV_E;
    default:
        return s_fAttackWindMaxV_A;
    }
}

// Runs each frame while the ball is closed, so it ends the protection as well as starting it. With
// two players the ball must also be deep: variety 0 at 0.3 seconds is protected at depth -120 but
// not at -90.
void TEnemyDango::noDamageWindows(float depth) {
    const auto window = [&](float alone, float both) {
        if (!bothPlayers())
            setNoDamageMode(modeTime < alone);
        else
            setNoDamageMode(modeTime < both && depth <= kDeep);
    };
    switch (variety) {
    case 0:
        window(0.1f, 0.4f);
        break;
    case kVarietyWhite:
        // Here modeTime counts from the knock, so the window follows each hard hit rather than the
        // launch.
        if (previousMode == AIMODE_DAMAGE)
            window(0.2f, 0.4f);
        break;
    case kVarietyPoint:
        window(0.4f, 0.8f);
        break;
    default:
        break; // what the rolling set stays
    }
}

void TEnemyDango::bumpEffects(float distance) {
    if (!body.bSphere || distance >= s_fAttackSoundDist)
        return;
    // Fades linearly with distance: at 50 of 100 the shake is the impact velocity times 0.025. The
    // distance test above keeps the factor positive.
    const _sVector3d shake = body.vColDV * ((1 - distance / s_fAttackSoundDist) * kShakeScale);
    set_CameraGameShakeWave(int32_t(kShakeFrames), kShakeWaves, shake);
    // The cooldown holds back the effects but not the shake. It is tested once for both, so a
    // single bump may start the two together.
    if (effectCooldown >= 1 || !g_pFandrell)
        return;
    if (body.vCollisionSqueeze.length() * 60 > kHardPush) {
        g_pFandrell->beginSpecialEffectP(kBumpEffect, body.vCollisionSqueezePos);
        effectCooldown = kEffectCooldown;
    }
    if (body.vColDV.length() > kHardImpact) {
        g_pFandrell->beginSpecialEffectP(kGroundEffect, body.vColPos);
        effectCooldown = kEffectCooldown;
    }
}

// Starts the run from rest: old velocity and acceleration are cleared, so calling it on a moving
// ball discards its motion.
void TEnemyDango::jumpAtTheScreen() {
    const float x = _sRandom::range(-2, 2);
    const float d = variety == kVarietyPoint ? s_fAttackOffsetDepthE : s_fAttackOffsetDepth;
    target = _sMatrix34::fromTranslation({x, 0, d});
    body.vGravity.y = isWhite() ? s_fAttackAeYC : s_fAttackAeY;
    body.vA = {};
    body.vALocal = {};
    body.vV = {};
    body.setTrajectoryJump(targetPoint() - body.position(), s_fAttackOffsetYtop);
    // Halved after the trajectory is set, so the jump falls short of the target and the later
    // pushes bring the ball on. A white one also loses its upward part and drops instead of
    // arcing.
    body.vV.x *= 0.5f;
    body.vV.z *= 0.5f;
    if (isWhite())
        body.vV.y = 0;
    // The spine's masses must fall at the same rate as the body, or the two would pull against
    // each other.
    for (const auto& mass : spine.pMass)
        mass->vGravity.y = body.vGravity.y;
    hvzAudio_request3d_add_base(kCueJump, 0, body.position());
}

void TEnemyDango::procAiModeTOAttack() {
    // A ball flung back by ATTACK arrives here still rolled. Jumping again would wipe out the
    // velocity of the fling.
    if (justChanged && !isRolled())
        jumpAtTheScreen();
    if (justChanged)
        takeSlot();
    const _sVector3d d = targetPoint() - body.position();
    const _sVector3d c = toCameraSpace(body.mPosW).translation();
    if (justChanged)
        return;
    // Until the bug has closed up there is no steering, no speed cap and no attack; the give-up
    // test below still applies.
    if (gimicMarumari(true)) {
        bumpEffects(c.length());
        const bool offScreen = !EnemyView::isInScreen(body.position(), 0);
        if (!isWhite() && offScreen) {
            funcGoScreenCenter(s_fScreenCenter);
            // Besides being drawn to the centre, the ball is pushed 4.5 per frame away from the
            // eye.
            body.vV += cameraPush({0, 0, -0.3f * s_fScreenCenter});
        }
        // Nothing pulls a knocked white ball back onto the screen. Three quarters of a second
        // wholly out of the picture, where no one can see or shoot it, and it leaves the fight
        // rather than rolling on until it drops off the land. Flung back from beside the eye, it is
        // still out.
        const bool knocked = previousMode == AIMODE_DAMAGE || framesKnockedOut > 0;
        const bool knockedOut =
            isWhite() && knocked && !EnemyView::isInScreen(body.position(), body.fCollisionR);
        // A single frame with part of the ball back in the picture starts the count afresh.
        framesKnockedOut = knockedOut ? framesKnockedOut + 1 : 0;
        if (framesKnockedOut > kKnockedOutFrames)
            setTerminate(true);
        // Nor does anything steer one that was never knocked once it has set off. Pushed aside by
        // another as it curled up, it rolled out of the picture beside the players, where it came
        // to rest in the rock, or struck beside the eye and was flung away to roll off the land
        // far off, while a stand waited for it. Three quarters of a second with its middle out of
        // the picture, and it sets off at the players again as it first did.
        const bool aside = isWhite() && !knocked && offScreen;
        framesAside = aside ? framesAside + 1 : 0;
        if (framesAside > kAsideFrames) {
            framesAside = 0;
            jumpAtTheScreen();
        }
        // In the air the ball keeps its path; the two pushes below need something to roll on.
        const bool onLand = body.bLand || body.bWall || body.bSphere;
        if (onLand)
            body.vV += cameraPush({0, 0, windPush(c.z)});
        // Stalled means within 10 of the target's height and slower than about 17. The wind is
        // already in vV: a push of 20 on a resting ball gives 400, over the limit of 300, so the
        // two do not add up then.
        if (std::fabs(d.y) < 10 && body.vV.lengthSquared() < 300 && onLand)
            body.vV += cameraPush({0, 0, stallPush()});
        // Applied after all the pushes, so their sum cannot exceed it.
        const float cap = speedCap();
        if (body.vV.length() > cap)
            body.vV = getVecNormalize(body.vV) * cap;
        if (c.z >= s_fAttackHitDepth) {
            // A ball just flung off the screen may still be within hit depth. It must wait half a
            // second, or it would stick again at once.
            if (previousMode != AIMODE_ATTACK) {
                stopLoopSound();
                requestMode(AIMODE_ATTACK);
            } else if (modeTime > kRestick) {
                requestMode(AIMODE_ATTACK);
            }
        }
        noDamageWindows(c.z);
    }
    // The depth test keeps this from replacing an attack requested above in the same frame.
    if (modeTime > kGiveUpTime && body.vV.length() < kGiveUpSpeed && c.z < s_fAttackHitDepth)
        requestMode(AIMODE_GATHER);
}

// Sticks, then flings. If the ball is too far outside the picture on its first frame, it goes
// straight to the fling and no bite lands.
void TEnemyDango::procAiModeAttack() {
    if (modeTime <= kStickTime && EnemyView::isInScreen(body.position(), 0.5f * body.fCollisionR)) {
        if (justChanged) {
            stopLoopSound();
            hvzAudio_request_add_base(kCueHit, 0, false);
            const float depth = toCameraSpace(body.mPosW).translation().z;
            // Brings the ball to the hit depth: at depth -20 the shift is -5 along the body's own
            // Z axis.
            body.move(body.mPosW.axisZ().normalized() * (s_fAttackHitDepth - depth));
            const float turn = _sRandom::range(-0.1f * _sMath::PI, 0.1f * _sMath::PI);
            // Taken after the shift, since this camera-relative pose places the ball on every
            // later frame of the stick. The turn is at most 18 degrees either way.
            target = toCameraSpace(body.mPosW) * _sMatrix34::rotationY(turn);
            spine.setMassVvAll({});
            body.vV = {};
            HVZEnemyAttackModule& attack = modules.attack;
            // The whole attack begins and ends within the first frame, so one stick gives one
            // bite.
            attack.beginAttack();
            const float roll = _sRandom::range(-1, 1);
            attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_BITE,
                             HVZEnemyAttackModule::ATTACK_POSTYPE_WORLD, body.position(), roll);
            attack.endAttack();
            takeSlot();
            body.fWeight = kClingWeight;
            body.fCollisionSqueezeR = kClingSqueezeR;
        }
        // Cancels gravity while the ball clings.
        body.vA.y -= body.vGravity.y;
        // The ball stays at its place on the screen while the camera moves.
        body.mPosW = gEnemyManager_getViewMatrixInv() * target;
        body.vV = {};
        return;
    }
    // Clears what the stick put into vA, so that it does not carry over into the flight.
    body.vA = {};
    body.vALocal = {};
    // About 224 in length, far above the speed caps. TOATTACK cuts it down from its second frame,
    // so the direction matters more than the size.
    body.vV = cameraPush({0, 100, -200}); // flung up and away
    if (!isWhite()) {
        const float x = _sRandom::range(-30, 30);
        const float y = _sRandom::range(-10, 0);
        const float z = _sRandom::range(-30, 30);
        body.vV += {x, y, z};
    }
    const float ax = _sRandom::range(-0.1f * _sMath::PI, 0.1f * _sMath::PI);
    body.mRotSpin = body.mRotSpin * _sMatrix34::rotationX(ax);
    const float az = _sRandom::range(-0.1f * _sMath::PI, 0.1f * _sMath::PI);
    body.mRotSpin = body.mRotSpin * _sMatrix34::rotationZ(az);
    requestMode(AIMODE_TOATTACK);
}

// Compares the two points as projected on the screen. A hit left of the body's middle gives +push,
// one to the right gives -push, and an exact centre hit counts as left.
float TEnemyDango::awayFromHit(float push) const {
    const _sVector3d hit = collision.getHitPosition();
    const _sVector3d bodyOnScreen = EnemyView::project(body.position());
    const _sVector3d hitOnScreen = EnemyView::project(hit);
    return bodyOnScreen.x >= hitOnScreen.x ? push : -push;
}

// An ordinary hit nudges the bug; one that raises the damage level knocks it hard or, while it
// gathers unrolled, sends it to attack. During a no-damage window neither happens.
void TEnemyDango::beginDamageFunc() {
    if (isNoDamageMode())
        return;
    body.fCollisionStartLength = 10;
    spine.setPramCollisionStartLength(10);
    // Points from the body to the hit, so the negative factors below drive the bug away from it.
    const _sVector3d dir = getVecNormalize(collision.getHitPosition() - body.position());
    HVZEnemyLifeModule& life = modules.life;
    const bool both = bothPlayers();
    if (life.isDamageLevelUp()) {
        if (isRolled() && isWhite()) {
            // The mode stays the same, but its clock restarts and the previous mode is marked as
            // damage. That opens the higher speed cap and the no-damage window, and holds back the
            // wind for three seconds.
            modeTime = 0;
            body.vA = {};
            body.vALocal = {};
            previousMode = AIMODE_DAMAGE;
            const float s = awayFromHit(100);
            const float a = _sRandom::range(-1, 1);
            const float b = _sRandom::range(-1, 1);
            body.vV = cameraPush({s, 0, -10}) + _sVector3d(a, 50, b);
        } else if (isRolled() && variety == kVarietyPoint) {
            // The vertical speed is kept, so a knock does not break off a fall or a bounce.
            const _sVector3d push = cameraPush({awayFromHit(200), 0, -10});
            body.vV.x = push.x;
            body.vV.z = push.z;
        } else if (isRolled()) {
            body.vV += dir * -s_fDamageVeloPowManmaru;
            body.vV.y += s_fDamageVeloPowY;
        } else if (currentMode == AIMODE_GATHER) {
            body.setLookAt(gEnemyManager_getCamPos(), _sVector3d::unitPZ, _sVector3d::unitPY, 0.7f,
                           0.3f);
            requestMode(AIMODE_TOATTACK);
            body.vV = {};
        }
        // Also reached when no branch above applied, so the next level has to be earned from zero
        // in every case.
        life.resetDamageAccumulation();
        return;
    }
    const _sVector3d knock = _sVector3d(dir.x, 0.8f * dir.y, dir.z) * -s_fDamageVeloPowNormal;
    switch (variety) {
    // Hits slow it without driving it far back: at 21 towards the eye, one player's hit leaves -4,
    // and further hits do nothing until it comes on again.
    case kVarietyWhite:
        // Only while it comes at the camera.
        if (gEnemyManager_getViewMatrixInv().inverseRotate(body.vV).z > 20)
            body.vV += cameraPush({0, 0, both ? -10.0f : -25.0f});
        break;
    case 0:
        body.vV += knock;
        body.vV += cameraPush({0, 0, both ? -20.0f : -35.0f});
        break;
    case kVarietyPoint:
        // Goes into the acceleration, where the other varieties change their velocity directly.
        body.vA += cameraPush({awayFromHit(200), 0, both ? -10.0f : -25.0f});
        break;
    default:
        body.vV += knock;
        break;
    }
}

// Throws one piece from each listed joint. The joints are read from the bug's model, so its node
// matrices must still be there when this runs.
void TEnemyDango::scatterPieces() {
    const char* model = lookOf(variety).parts;
    const bool white = isWhite();
    for (const Piece& row : kPieces) {
        auto* piece = new TObjSphere(model, row.shape, row.scale, kShadeNoSelfToo);
        HvzObjModulePhysicsCore& pb = piece->body;
        pb.vModelOffset = {0, row.modelOffset, 0};
        piece->setLife(kPieceCrash, -1, 20);
        piece->life.bEnable = true;
        const float wx = _sRandom::range(-1, 1);
        const float wy = _sRandom::range(-1, 1);
        const float wz = _sRandom::range(-1, 1);
        pb.vW = {wx, wy, wz};
        pb.setCollisionMode(kCollideWaterAndSphere);
        pb.setCollisionType(0x500);
        pb.collisionCheck.m_bCheckObject = true;
        pb.bSlopeSlip = true;
        pb.fCollisionStartLength = 50;
        const float e = _sRandom::range(0.3f, 0.7f);
        piece->setParamAll(1, 0.005f, 0.01f, e);
        piece->lifeTimer = white ? _sRandom::range(0.3f, 1.5f) : _sRandom::range(0.5f, 1.5f);
        // The matrix has to be in place first: both the lift and the launch velocity are given in
        // the piece's own turned axes.
        pb.mPosW =
            *modules.so.getNodeWorldMatrix(row.joint) * _sMatrix34::rotationY(-_sMath::kHalfPi);
        pb.move(pb.mPosW.transformDirection({0, row.lift, 0}));
        const float a = _sRandom::range(-1, 1);
        // Mostly along the piece's own Y axis, with at most 1 sideways, so the pieces fly apart as
        // their joints point.
        const float h = white ? _sRandom::range(60, 70) : _sRandom::range(50, 60);
        const float b = _sRandom::range(-1, 1);
        pb.vV = pb.mPosW.transformDirection({a, h, b});
    }
}

void TEnemyDango::procAiModeDeath() {
    if (!s_bFlagDeathOso)
        return;
    if (justChanged) {
        scatterPieces();
        if (isWhite()) {
            // The camera keeps looking where the big bug burst, for a second.
            if (TObjLookAtTarget* look = TObjLookAtTarget::s_Create(
                    kNoTask, nullptr, TObjLookAtTarget::LOOKATTYPE_NORMAL, 1)) {
                look->body.mPosW = body.mPosW;
                look->body.fCollisionR = body.fCollisionR;
                // Without gravity the point hangs where the bug burst instead of falling and
                // dragging the view down.
                look->body.vGravity = {};
                look->cameraGroup = 4;
            }
        }
    }
    if (!g_pFandrell || !g_pBankManager)
        return;
    const int32_t effect = g_pBankManager->getFDDataNo(kDeathEffect, kLookupLoad);
    // A negative number means there is no effect to show; the pieces fly all the same.
    if (effect >= 0)
        g_pFandrell->set(effect, body.position(), _sVector3d::zero, EffectPlacement::MOVE_TYPE(1),
                         0);
}
