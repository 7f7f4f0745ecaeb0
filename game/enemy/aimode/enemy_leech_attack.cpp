/*
 * Carries a leech through its leap at the screen, the cling with its bites, and the throw
 * backwards when it is hurt or killed. Each handler does its set-up while justChanged holds, then
 * works on the body pass by pass and asks for the next mode through requestMode. The member target
 * is held in camera space here, first as the point to leap at and then as the pose to cling in, so
 * both follow the camera. Damage hands the leech back to its former mode or sends it off, while
 * death swells the model near the end of its delay.
 */
#include "game/enemy/aimode/enemy_leech.h"
#include "game/object/object_base.h"
#include "game/object/sound_object.h"
#include "game/player/camera/camera.h"

namespace {

constexpr CueId kCueHangingLeap = 0xFF2201;
constexpr CueId kCueLeap = 0x1F242B04;
constexpr CueId kCueApproach = 0x1F242B0A;
constexpr float kApproachVolume = 10;
constexpr CueId kCueCling = 0x4131802;
constexpr CueId kCueClingHere = 0x1F251908;

constexpr int32_t kHangingType = 2;
// Pushes on the chain masses are multiplied by this. enemy_leech_modes.cpp has its own copy for
// the same purpose, so the two must stay equal.
constexpr int32_t kSubSteps = 5;
constexpr float kHomingDepth = -20; ///< Nearer than this, the leap bends towards its goal.
constexpr float kHomingMost = 0.1f;
constexpr float kLeapGiveUp = 30;
constexpr float kBiteFrame = 20; ///< Of the attack animation, once a loop.
constexpr float kLetGoShare = 0.8f;
constexpr float kLetGoTime = 2;
constexpr float kClingWeight = 10;
constexpr float kClingSqueezeR = 6;
constexpr float kHangDown = -98; ///< The chain hangs from a clinging leech.
constexpr float kDamageProbeHeight = 10;
constexpr float kDeathRadius = 4;
constexpr float kDeathMassRadius = 2;
constexpr float kSwellStart = 0.8f; ///< Of the death delay.
// Added to the scale of 1, so the model ends at four times s_fScale.
constexpr float kSwellMost = 3;

// Takes a camera-space matrix to a world position; the rotation of the argument has no effect on
// the result.
_sVector3d fromCamera(const _sMatrix34& cameraSpace) {
    return (gEnemyManager_getViewMatrixInv() * cameraSpace).translation();
}

} // namespace

void TEnemyLeech::bite() {
    const float roll = _sRandom::getRandMT_F32() * 2 - 1;
    modules.attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_BITE,
                             HVZEnemyAttackModule::ATTACK_POSTYPE_WORLD,
                             modules.so.getNodeWorldMatrix(kHeadJoint)->translation(), roll);
}

void TEnemyLeech::procAiModeTOAttack() {
    const bool hanging = waitType == kHangingType;
    if (hanging && !EnemyView::isInScreen(body.position(), -3)) {
        requestMode(AIMODE_ESCAPE);
        return;
    }
    if (justChanged) {
        // Whatever crawl, fall or hop came before must not add to the jump set up below.
        body.vA = {};
        body.vV = {};
        _sVector3d offset;
        float apex;
        if (hanging) {
            const float x = _sRandom::range(-2, 2);
            const float y = _sRandom::range(-2.5f, -1.5f);
            target = _sMatrix34::fromTranslation({x, y, 0});
            body.vGravity.y = s_fAttackAeYc;
            offset = fromCamera(target) - body.position();
            // A goal below the leech gives an apex of 0, one 6 above it an apex of 6.
            apex = std::max(0.0f, offset.y);
        } else {
            const float x = _sRandom::range(-2, 2);
            const float y = _sRandom::range(-1, 0);
            target = _sMatrix34::fromTranslation({x, y, s_fAttackOffsetDepth});
            body.vGravity.y = s_fAttackAeYa;
            const float jx = _sRandom::range(-1, 1);
            const float jy = _sRandom::range(-1, 1);
            const float jz = _sRandom::range(-1, 1);
            // The random shift of up to 1 on each axis alters the take-off only. target stays
            // unshifted, so the homing further down pulls towards the true goal.
            offset = fromCamera(target) - body.position() + _sVector3d(jx, jy, jz);
            apex = std::max(0.0f, offset.y) + s_fAttackOffsetYtop;
        }
        body.setTrajectoryJump(offset, apex);
        for (const auto& mass : chain.pMass)
            mass->vGravity.y = s_fAttackAeYa;
        hvzAudio_request3d_add_base(hanging ? kCueHangingLeap : kCueLeap, 0, body.position());
        takeAttackSlot(s_fAttackWaitTime);
    }
    // Worked out anew on each pass, because the goal is fixed to the camera and moves through the
    // world with it.
    const _sVector3d d = fromCamera(target) - body.position();
    const _sVector3d relative = toCameraSpace(body.mPosW).translation();
    const float z = relative.z;
    if (z >= kHomingDepth) {
        // The leap bends towards the goal and keeps its speed.
        const float speed = body.vV.length();
        // Camera-space depth is negative ahead of the camera. At z = -20 the share f is 0, at -10
        // it is 0.05 and at 0 it reaches kHomingMost, so the pull grows smoothly as the leech
        // comes near.
        const float f = (1 - (-z) / -kHomingDepth) * kHomingMost;
        body.vV = body.vV * (1 - f) + getVecNormalize(d) * (speed * f);
    }
    body.setLookAtVelocity(0.2f, HvzObjModulePhysicsCore::kRollAsTurn);
    // Only horizontal speed counts, so a steep rise or fall does not make it writhe: a velocity of
    // (3, 40, 4) counts as 5.
    writheBySpeed(std::sqrt(body.vV.x * body.vV.x + body.vV.z * body.vV.z));
    // soundTask is shared with the crawl sound, so a crawl cue that is still alive holds this one
    // back. If no sound object is made, the handle stays dead and the next pass tries again.
    if (!_sIdManager::get(soundTask) && relative.length() < s_fAttackSoundDist) {
        if (TObjSound* sound =
                g_NewObjSound(getTaskID(), &body.mPosW, kCueApproach, kApproachVolume))
            soundTask = sound->taskId;
    }
    if (z >= s_fAttackHitDepth && EnemyView::isInScreen(body.position(), 3)) {
        requestMode(AIMODE_ATTACK);
        body.vV = {};
    }
    // The entry pass is left out because the leech may still be touching the surface it jumps
    // from.
    if (!justChanged && (modeTime > kLeapGiveUp || touching())) {
        // It met the ground or a wall instead of the screen.
        if (hanging)
            setTerminate(true);
        else
            requestMode(AIMODE_ESCAPE);
    }
}

void TEnemyLeech::procAiModeAttack() {
    if (!EnemyView::isInScreen(body.position(), 3)) {
        setTerminate(true);
        return;
    }
    HVZEnemySOModule& so = modules.so;
    if (justChanged) {
        hvzAudio_request_add_base(kCueCling, 0, false);
        const float depth = toCameraSpace(body.mPosW).translation().z;
        // Closes the gap between the present depth and the clinging depth by sliding along the
        // body's own Z axis.
        body.move(body.mPosW.axisZ().normalized() * (s_fAttackHitDepth - depth));
        const acpCamera* camera = TObjBase::getCamera(2);
        const _sMatrix34 eye = camera ? camera->getWorldMatrix() : _sMatrix34::unit;
        body.setLookAt(eye.transformPoint({0, 0, 10}), {0, -1, 0.2f}, _sVector3d::unitPZ, 1, 0);
        const float r = _sRandom::getRandMT_F32();
        // From here target is a whole pose and no longer a goal point, so it must be taken after
        // the move and the turn above. The twist about the body's Y axis lies within 18 degrees
        // either way; r = 0.75 gives 9.
        target = toCameraSpace(body.mPosW) * _sMatrix34::rotationY((r * 0.2f - 0.1f) * _sMath::PI);
        chain.setMassVvAll({});
        body.vV = {};
        bite();
        hvzAudio_request3d_add_base(kCueClingHere, 0, body.position());
        secondBite = false;
        takeAttackSlot(s_fAttackWaitTime);
        body.fWeight = kClingWeight;
        body.fCollisionSqueezeR = kClingSqueezeR;
    }
    body.vA.y -= body.vGravity.y;
    // It stays where it clings on the screen while the camera moves.
    body.mPosW = gEnemyManager_getViewMatrixInv() * target;
    body.vV = {};
    const float frame = so.getCurrentFrame();
    // With frames 19, 21, 22 the bite falls on 21 and secondBite blocks 22. Once the animation
    // loops back to frame 20 or less the flag clears, and the next pass beyond 20 bites again.
    if (frame > kBiteFrame && !secondBite && !justChanged) {
        // Once a loop; the first pass after the bite of the entry only begins the next attack.
        bite();
        // The bite is reported before its attack is closed, and a new attack is opened at once for
        // the next loop.
        modules.attack.endAttack();
        modules.attack.beginAttack();
        secondBite = true;
    }
    if (frame <= kBiteFrame)
        secondBite = false;
    // Takes the chain's own gravity away and pulls it along the body's negative Z axis instead, so
    // it hangs the same way on the screen however the camera tilts.
    const _sVector3d hang = body.mPosW.transformDirection({0, 0, kHangDown}) * float(kSubSteps);
    for (const auto& mass : chain.pMass)
        mass->vA += hang - mass->vGravity * float(kSubSteps);
    gimicMoveWrithe(10, 1);
    // Both limits must be met: in a 60-frame animation it lets go after frame 48, but in a later
    // loop if two seconds have not yet passed. Without an animation this test never lets go.
    if (so.getCurrentAnimation() && frame > kLetGoShare * so.getFrameCount() &&
        modeTime > kLetGoTime)
        requestMode(AIMODE_ESCAPE);
}

void TEnemyLeech::knockBack(float power, float lift, bool alsoChain) {
    // The inverse view matrix has the camera's position as its translation, so n points from the
    // leech to the camera and a negative factor throws it away from the players.
    const _sVector3d n =
        getVecNormalize(gEnemyManager_getViewMatrixInv().translation() - body.position());
    const float k = touching() ? s_fPowYbound : 1;
    body.vV = n * (-power * k);
    // Added after the scaling, so s_fPowYbound does not change the lift. The chain's second mass
    // gets neither the scaling nor the lift.
    body.vV.y += lift;
    if (HvzObjModuleMass* second = chain.getMass(1); alsoChain && second)
        second->vV = n * -power;
}

void TEnemyLeech::procAiModeDamage() {
    if (justChanged) {
        body.fCollisionStartLength = kDamageProbeHeight;
        chain.setPramCollisionStartLength(kDamageProbeHeight);
        knockBack(s_fDamageVeloPow, s_fDamageVeloPowY, true);
    }
    body.setLookAtVelocity(0.2f, HvzObjModulePhysicsCore::kRollAsTurn);
    // A leech still in the air stays in this mode however long it takes, since the crawling modes
    // need a surface.
    if (!justChanged && modeTime > s_fDamageTime && touching()) {
        // One knocked off the screen does not resume its cling, and the hanging kind does not go
        // back to its wait or leap; both crawl away. Others take up the mode they were in.
        const bool giveUp = previousMode == AIMODE_ATTACK || waitType == kHangingType;
        requestMode(giveUp ? AIMODE_ESCAPE : previousMode);
    }
}

void TEnemyLeech::procAiModeDeath() {
    if (justChanged) {
        body.fFriction = 0;
        body.fReserveC = 0;
        body.fCollisionR = kDeathRadius;
        body.fCollisionStartLength = 1;
        for (const auto& mass : chain.pMass) {
            mass->fFriction = 0;
            mass->fReserveC = 0;
            mass->fCollisionR = kDeathMassRadius;
            mass->fCollisionStartLength = 1;
        }
        knockBack(s_fDeathVeloPow, s_fDeathVeloPowY, false);
    }
    body.setLookAtVelocity(0.2f, 0);
    const float delay = float(modules.life.deathDelay);
    const float count = float(modules.life.getFramesDead());
    const float start = kSwellStart * delay;
    // The second test also rules out a division by zero, as a delay of 0 makes start 0 too.
    if (count > start && delay > start) {
        // Begins at exactly s_fScale, so the model does not jump in size. With a delay of 60,
        // start is 48; at frame 54 the factor is 2.5 and at 60 it is 4.
        const float swell = ((count - start) / (delay - start) * kSwellMost + 1) * s_fScale;
        modules.so.setScaleVector(_sVector3d::one * swell);
    }
}
