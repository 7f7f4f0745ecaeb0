/*
 * Carries out the options attached to the steps of a sequence: a switch on the option's kind
 * moves, turns, strikes, plays sound or ends the spider. Motion goes mostly through the velocity
 * and rotation of the move module, while some cases write the world matrix themselves. Set-up
 * hangs on the first frame and is kept in members for later ones. Options also feed each other:
 * attackJump picks the screen target that hitPlayer strikes, and faceCamera captures the up vector
 * that bends the jump of the 360 types.
 */
#include "engine/runtime/system.h"
#include "game/collision/check_module.h"
#include "game/core/console.h"
#include "game/enemy/spider/spiders.h"
#include "game/player/camera/auto_camera.h"
#include "game/player/vehicle.h"
#include "game/sound/sound.h"

#include <cstring>

namespace {

constexpr float kFallOffDrop = 2.0f;
constexpr float kHitSlideMax = 1.0f;
constexpr float kHitReachFactor = 1.3f;
constexpr float kHitReachMargin = 2.0f;
constexpr float kThirtyDegrees = 0.5235988f;
constexpr float kJumpHandle = 15;
constexpr float kCaveEndHandle = -100;
constexpr int32_t kLandingPatience = 120;
constexpr float kLandingRetryHeight = 5;
constexpr float kTurnToPlayer = 512;
constexpr float kCameraEase = -0.1f;
// The four pushes add up to zero, so a full cycle sways the spider without drifting it to one
// side.
constexpr float kSwayPushes[] = {2, -1, -2, 1};
constexpr int32_t kLeftRightToggleFrame = 50;
// Lowest and highest x, then lowest and highest y, as shares of the way from the screen's centre
// to the edge of the attack area. These values span the whole area; {0, 1, -1, 1} would keep to
// its right half.
constexpr float kDefaultRegion[] = {-1, 1, -1, 1};

/// The push of a release, in the spider's axes, by its release sequence.
_sVector3d releaseOffsetOf(int32_t sequence) {
    // The caller subtracts the result from the velocity, so a positive y here pushes against the
    // spider's up axis and a positive z pushes it backward.
    if (sequence >= 30 && sequence <= 32)
        return {-0.3f, 11.66f, 9.13f};
    if (sequence == 33)
        return {0, 1.183f, -5.872f};
    return {};
}

const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

/// The matrix with the rotation of another, and its own translation.
void takeRotation(_sMatrix34& world, const _sMatrix34& rotation) {
    world = _sMatrix34::fromAxes(rotation.axisX(), rotation.axisY(), rotation.axisZ(),
                                 world.translation());
}

} // namespace

// Serves both as the depth at which a jump ends and as the base of hitPlayer's reach, so the two
// stay matched when a type's distance is tuned.
float TEnemySpiderBase::attackDstDistance() const {
    if (type_ == TYPE_WATER_A)
        return TEnemySpiderWA::s_fAttackDstDistance;
    if (is360Family())
        return TEnemySpider360::s_fAttackDstDistance;
    return s_fAttackDstDistance;
}

void TEnemySpiderBase::ebProcessAnimOptionDataFunc(const SAnimOptionData* option) {
    HVZEnemySOModule& so = modules.so;
    HVZEnemyMoveModule& move = modules.move;
    const bool first = so.isFirstFrame();
    _sMatrix34& world = so.getWorldMatrix();
    switch (option->kind) {
    case OPT_ATTACK_JUMP:
        attackJump(*option);
        break;
    case OPT_HOLD_TO_CAMERA:
        // The tie to the camera outlasts this option. OPT_RELEASE and OPT_FALL_OFF_VEHICLE are the
        // cases that cut it and turn gravity back on, so a sequence that holds on needs one of
        // them afterwards.
        move.setDependMatrix(&gEnemyManager_getViewMatrixInv());
        move.setEnableGravity(false);
        move.setEnableCalcDependMatrix(true);
        if (first) {
            setCameraPriority(0);
        } else {
            // From the second frame on, the spider's own motion is cleared, so that what moves it
            // is the camera's matrix.
            move.skipTransform = false;
            move.velocity = {};
            move.rotation = {};
        }
        break;
    case OPT_RIDE_VEHICLE: {
        // Without a vehicle the anchor is the origin; the offset is then the spider's own position
        // and it stays where it is.
        const _sVector3d anchor = g_pVehicle ? g_pVehicle->getPos() : _sVector3d::zero;
        if (first) {
            if (controlsCamera_)
                modules.camera.resetPriority();
            // Taken once and added to the vehicle's place from then on: with the vehicle at 100
            // and the spider at 103 the offset is 3, and a vehicle at 110 puts the spider at 113.
            rideOffset_ = move.position - anchor;
        }
        const _sVector3d at = rideOffset_ + anchor;
        // Matrix and move module both get the new place, or they would disagree about where the
        // spider is.
        world.setTranslation(at);
        move.moveTo(at);
        setCameraPriority(0);
        break;
    }
    case OPT_FALL_OFF_VEHICLE:
        move.setEnableCalcDependMatrix(false);
        move.setEnableGravity(true);
        // Assigned, not added: the fall starts at the ride's own velocity plus 2 downward,
        // whatever the spider was doing before.
        move.velocity = rideVelocity() - _sVector3d::unitPY * kFallOffDrop;
        break;
    case OPT_RELEASE:
        move.setEnableCalcDependMatrix(false);
        move.setEnableGravity(true);
        // The 360 types can hang at any angle, so they first take the camera's rotation. This has
        // to come before the push, which is turned into world space by that same matrix.
        if (first) {
            if (is360Family())
                takeRotation(world, gEnemyManager_getViewMatrixInv());
            move.velocity -= world.transformDirection(releaseOffsetOf(so.getCurrentSequence()));
        }
        break;
    case OPT_WALK_PUSH:
        if (type_ == TYPE_WATER_B)
            processWalkTranslation();
        break;
    case OPT_JUMP_IMPULSE:
        if (first) {
            move.velocity.y += s_fJumpSpeed;
            // One of the two sides at random. Taking the horizontal part keeps a tilted spider's
            // side push from changing the height of the jump.
            _sVector3d side = world.axisX() * s_fJumpSpeedTimes;
            if (_sRandom::getRandMT_U32() & 1)
                side = -side;
            jumpSideImpulse_ += side.horizontal();
        }
        break;
    case OPT_WAIT_FOR_LANDING:
        waitForLanding(*option);
        break;
    case OPT_COAST:
        if (first)
            so.holdFinished = true;
        // The clip may end before the spider lands. It then keeps its last velocity, and the
        // sequence moves on once it touches the ground.
        if (so.isCurrentAnimStop()) {
            move.velocity = move.lastVelocity;
            if (move.isOnGround())
                so.requestAdvance();
        }
        break;
    case OPT_HIT_SLIDE: {
        const float distance = getDistToCamera();
        // Close spiders do not slide. Between the near and far distances the slide grows evenly,
        // so halfway gives half of hitSlide_, and from the far distance on it is applied in full.
        if (distance > s_fHitSlideRatioNear) {
            const float r = std::clamp((distance - s_fHitSlideRatioNear) /
                                           (s_fHitSlideRatioFar - s_fHitSlideRatioNear),
                                       0.0f, kHitSlideMax);
            move.velocity += hitSlide_ * r;
        }
        break;
    }
    case OPT_DEATH_TUMBLE:
        deathTumble();
        break;
    case OPT_HIT_PLAYER_NOW:
        if (first)
            hitPlayer();
        break;
    case OPT_HIT_PLAYER_AT:
        if (so.isCurrentFrame(option->value))
            hitPlayer();
        break;
    case OPT_FACE_PLAYER:
        turnToward(gEnemyManager_getCamPos(), int32_t(kTurnToPlayer));
        break;
    case OPT_FACE_CAMERA:
        if (so.getCurrentFrame() >= option->value)
            faceCamera(*option);
        break;
    case OPT_SNAP_TO_CAMERA: {
        // The spider's rotation as seen from the camera; its negative undoes it in one frame,
        // where rotateTowardCamera takes a tenth of it at a time.
        const _sMatrix34 relative = gEnemyManager_getViewMatrix() * world;
        _sVector3d angles;
        getRotYXZ(&relative, angles);
        move.rotation = -angles;
        break;
    }
    case OPT_FORCE_LANDING:
        if (type_ != TYPE_STAGE5)
            move.forceLandingOnce = true;
        break;
    case OPT_SIDE_DAMPING:
        // Leaves y alone, so the damping does not slow a fall or a jump.
        move.velocity.x *= s_fSideMoveRatio;
        move.velocity.z *= s_fSideMoveRatio;
        break;
    case OPT_SOUND:
        if (so.isCurrentFrame(option->value))
            hvzAudio_request3d_add_base(CueId(option->parameter), 0, getPosition());
        break;
    case OPT_MUSIC:
        if (so.isCurrentFrame(option->value))
            test_request_bgm(hvzSoundGetStageBGMFileName(int32_t(option->parameter)), 0, 0);
        break;
    case OPT_HOLD_UNTIL_SEEN:
        holdUntilSeen(*option);
        break;
    case OPT_WALK_SWAY: {
        if (first)
            swayFactor_ = _sRandom::range(0.5f, 1.5f);
        move.velocity += so.getVecFront() * (rideSpeed() + 0.3f);
        // Adding the id puts neighbouring spiders out of step: at count 10, id 5 gives 15 % 4 = 3
        // and a push of 1, while id 6 gives 0 and a push of 2.
        const uint32_t k = (_sSystem::ulCount + uint32_t(getID())) % 4;
        move.velocity += so.getVecLeft() * kSwayPushes[k];
        break;
    }
    case OPT_WALK_LEFT_RIGHT:
        move.velocity += so.getVecFront() * (rideSpeed() + 0.2f);
        // An exact match, so the change of pose comes once per run of the animation. A pose other
        // than 10 becomes 10, which also brings in a spider that had neither of the two.
        if (so.getFramesInAnimation() == kLeftRightToggleFrame) {
            poseSequence_ = poseSequence_ == 10 ? 11 : 10;
            swayFactor_ = _sRandom::range(0.5f, 1.5f);
        }
        break;
    case OPT_END:
        if (so.isCurrentFrame(option->value)) {
            setTerminate(true);
            setCameraPriority(0);
        }
        break;
    case OPT_SET_LIFE:
        if (first)
            modules.life.setLifeMax(option->value, true);
        break;
    default:
        break;
    }
}

// Unprojected anew on each call, so the end of the jump stays at the same spot on the screen while
// the camera moves. The z of the target is the depth.
_sVector3d TEnemySpiderBase::attackJumpEnd() const {
    _sVector3d end;
    getUnProjectXYZ(&end, &attackScreenTarget_);
    return end;
}

// The first frame chooses the target and the clip's speed; later frames put the spider on a curve
// from its start to that target. Until the clip reaches option.value the spider is left where it
// is.
void TEnemySpiderBase::attackJump(const SAnimOptionData& option) {
    HVZEnemySOModule& so = modules.so;
    const _sVector3d camera = gEnemyManager_getCamPos();
    if (so.isFirstFrame()) {
        const float width = float(_sSystem::ulWindowSizeX);
        const float height = float(_sSystem::ulWindowSizeY);
        const float cx = width / 2;
        const float cy = height / 2;
        if (s_bAttackCenter) {
            attackScreenTarget_ = {cx, cy, 0};
        } else {
            // option.data is read as four floats in the order of kDefaultRegion, with no length
            // check, so a table must supply all four.
            const float* region =
                option.data ? static_cast<const float*>(option.data) : kDefaultRegion;
            // With a width of 1280, a left edge at 200 and region[0] = -0.5, the lowest x is 640 -
            // 0.5 * 440 = 420.
            const float x = _sRandom::range(cx + (cx - s_fAttackPosSX) * region[0],
                                            cx + (s_fAttackPosEX - cx) * region[1]);
            const float y = _sRandom::range(cy + (cy - s_fAttackPosSY) * region[2],
                                            cy + (s_fAttackPosEY - cy) * region[3]);
            attackScreenTarget_ = {x, y, 0};
        }
        // Both branches leave z at 0, and attackJumpEnd needs the depth, so this has to stand
        // before its first call below.
        attackScreenTarget_.z = attackDstDistance();
        attackStartOffset_ = getPosition() - camera;
        attackEndOffset_ = attackJumpEnd() - camera;
        // Fits the clip to the wanted attack time: 60 frames of clip in 30 frames of play run at
        // speed 2.
        so.setFrameSpeed(so.getFrameCount() / float(s_iAttackFrameNumber));
    }
    if (so.getCurrentFrame() < option.value)
        return;

    // The start is kept relative to the camera, so the whole curve travels with the player.
    const _sVector3d start = camera + attackStartOffset_;
    const _sVector3d end = attackJumpEnd();
    const bool guidesCamera =
        type_ == TYPE_WATER_A || type_ == TYPE_360 || type_ == TYPE_360P || type_ == TYPE_STAGE5;
    if (guidesCamera && so.getCurrentSequenceCategory() != kSequenceAppearAttack)
        hvzSetAutoCamTarget(end, 1.0f, 0, HVZEnemyCameraModule::kHighestPriority);

    // The clip stops as it reaches its last frame and moves on before that frame is placed, so
    // the last frame placed lies within one frame's step of it. The cave spider comes in along
    // its end handle, from 100 beyond its end: a flight timed to the clip's last frame would
    // leave it clinging some 6 units short, out of reach of its own blow whenever it jumps away
    // from the middle of the picture. Its flight is timed to the last frame placed instead.
    float lastFrame = so.getFrameCount() - 1;
    if (type_ == TYPE_CAVE)
        lastFrame -= so.getFrameSpeed();
    float t = std::clamp(so.getCurrentFrame() / std::max(lastFrame, 1.0f), 0.0f, 1.0f);
    // Makes these two types leap early and slow down toward the end: a quarter of the time brings
    // them to t = 0.5.
    if (type_ == TYPE_COMMON || type_ == TYPE_WATER_B)
        t = std::sqrt(t);

    _sVector3d h0, h1;
    switch (type_) {
    case TYPE_COMMON:
    case TYPE_WATER_B:
        h0 = {0, s_fAttackBezier0Y, 0};
        h1 = {0, s_fAttackBezier1Y, 0};
        break;
    case TYPE_WATER_A:
        h0 = {0, TEnemySpiderWA::s_fAttackBezier0Y, 0};
        h1 = {0, TEnemySpiderWA::s_fAttackBezier1Y, 0};
        break;
    case TYPE_CAVE:
        h0 = so.getVecUp() * kJumpHandle;
        h1 = gEnemyManager_getViewMatrixInv().axisZ() * kCaveEndHandle;
        break;
    default: {
        // The captured up is used for one frame and its flag cleared; after that the current up
        // applies until faceCamera captures again. Normalising takes out the model's scale, which
        // would otherwise lengthen the handles.
        const _sVector3d up = upCaptured_ ? capturedUp_.normalized() : so.getVecUp();
        upCaptured_ = false;
        h0 = up * TEnemySpider360::s_fAttackBezier0Y;
        h1 = up * TEnemySpider360::s_fAttackBezier1Y;
        break;
    }
    }
    _sVector3d point;
    getBezierPos(&point, start, end, t, h0, h1);
    // The velocity is the whole step from here to the curve point, so an error in one frame is
    // made good in the next. Gravity is skipped because it would pull the spider off the curve.
    modules.move.velocity = point - modules.move.position;
    modules.move.skipGravity = true;
}

// Lets the sequence go on when the spider stands on the ground, when the ground is near enough
// below, when it has waited too long, or when no ground is found. The last two keep a spider from
// hanging in its falling pose for good.
void TEnemySpiderBase::waitForLanding(const SAnimOptionData& option) {
    HVZEnemySOModule& so = modules.so;
    HVZEnemyMoveModule& move = modules.move;
    if (so.isFirstFrame() && is360Family())
        takeRotation(so.getWorldMatrix(), gEnemyManager_getViewMatrixInv());
    auto advance = [&] {
        // Reset on each way out, so the next landing starts with its full patience.
        landingWait_ = 0;
        so.requestAdvance();
    };
    if (move.isOnGround()) {
        advance();
        return;
    }
    const _sVector3d at = move.position;
    if (modules.checker.getCollisionV(at)) {
        // With option.value 20 a spider at height 50 moves on once the ground lies at 30 or
        // higher. The counter rises just in frames where the ground is still too far, and the
        // 121st of those ends the wait.
        if (nlGetColliPos().y >= at.y - option.value || ++landingWait_ > kLandingPatience)
            advance();
        return;
    }
    g_dbgConsole.printf("cannot get collision %s line:%d\n%f %f %f %f\n", baseName(__FILE__),
                        __LINE__, at.x, at.y, at.z, move.fall.getSpeed());
    // The second probe, from 5 higher, serves the log alone; the sequence advances whether it hits
    // or not.
    if (modules.checker.getCollisionV(at + _sVector3d::unitPY * kLandingRetryHeight))
        g_dbgConsole.printf("recovered y=%f\n", nlGetColliPos().y);
    advance();
}

// Adds a velocity of its own while the body falls. In the air that velocity gains scaled gravity
// and the pelvis spins; on the ground it fades and the body is levelled.
void TEnemySpiderBase::deathTumble() {
    HVZEnemyMoveModule& move = modules.move;
    HVZEnemySOModule& so = modules.so;
    move.velocity += tumbleVelocity_;
    if (move.isOnGround()) {
        // Loses a tenth per frame, so after ten frames about 35% of the slide is left.
        tumbleVelocity_ *= 0.9f;
        _sVector3d angles;
        getRotYXZ(&so.getWorldMatrix(), angles);
        // Takes back pitch and roll and leaves the heading, so the body comes to lie level facing
        // as it fell.
        move.rotation = {-angles.x, 0, -angles.z};
        return;
    }
    tumbleVelocity_.y -= HVZEnemyMoveModule::kGravity * s_fDeathGravTimes;
    tumbleAngles_ += tumbleAxis_ * tumbleSpeed_;
    if (!so.isCurrentAnimStop()) {
        if (_sMatrix34* pelvis = so.getNodeLocalMatrix("j_pelvis"))
            *pelvis = *pelvis * _sMatrix34::rotationYXZ(tumbleAngles_);
    }
}

// Strikes at the target of the last attackJump, provided the spider is still near the camera. The
// kind of blow follows from the type and the running sequence; types not named below keep the
// plain blow at the spider's own roll.
void TEnemySpiderBase::hitPlayer() {
    const _sMatrix34& world = modules.so.getWorldMatrix();
    // For an attack distance of 10 the limit is 15. The slack allows for a spider that has not
    // quite come to the end of its jump.
    const float limit = kHitReachFactor * attackDstDistance() + kHitReachMargin;
    if (distance(gEnemyManager_getCamPos(), world.translation()) > limit) {
        g_dbgConsole.printf("%s%d:hitAttack canceled\n", getName(), getID());
        return;
    }
    using Attack = HVZEnemyAttackModule;
    // The tilt of the spider's up axis, 0 when upright. Slashes add or take 30 degrees, so their
    // marks lean with the body.
    const float roll = _sMath::atan2(world(0, 1), world(1, 1));
    const int32_t sequence = modules.so.getCurrentSequence();
    Attack::ATTACK_TYPE attack = Attack::ATTACK_TYPE_BLOW;
    float angle = roll;
    auto slash = [&](float turn) {
        attack = Attack::ATTACK_TYPE_SLASH;
        angle = roll + turn;
    };
    if (type_ == TYPE_COMMON) {
        // These numbers are places in this type's own sequence table; inserting or moving a
        // sequence there means changing them here.
        if (sequence == 23)
            attack = Attack::ATTACK_TYPE_BITE;
        else if (sequence == 24)
            slash(kThirtyDegrees);
        else if (sequence == 25)
            slash(-kThirtyDegrees);
        else if (sequence == 26)
            attack = Attack::ATTACK_TYPE_SPLAT;
    } else if (type_ == TYPE_WATER_A) {
        if (sequence == 38 || sequence == 39)
            attack = Attack::ATTACK_TYPE_SPLAT;
        else if (sequence == 40)
            slash(kThirtyDegrees);
        else if (sequence == 41)
            slash(-kThirtyDegrees);
    } else if (type_ == TYPE_WATER_B) {
        if (sequence == 18 || sequence == 20 || sequence == 23)
            slash(kThirtyDegrees);
        else if (sequence == 19 || sequence == 21 || sequence == 24)
            slash(-kThirtyDegrees);
        else if (sequence == 22)
            attack = Attack::ATTACK_TYPE_SPLAT;
    }
    modules.attack.hitAttack(attack, Attack::ATTACK_POSTYPE_SCREEN, attackScreenTarget_, angle);
}

void TEnemySpiderBase::faceCamera(const SAnimOptionData& option) {
    HVZEnemySOModule& so = modules.so;
    _sMatrix34& world = so.getWorldMatrix();
    if (is360Family()) {
        if (so.isFirstFrame()) {
            // Captured once, so that the roll does not feed on the matrix this method itself
            // rewrites each frame.
            capturedUp_ = world.axisY();
            upCaptured_ = true;
        }
        const _sVector3d up = gEnemyManager_getViewMatrix().transformDirection(capturedUp_);
        // The roll that keeps the captured up in the camera's picture: an up of (0, 1) gives 0,
        // and an up pointing left, (-1, 0), gives 90 degrees.
        const float roll = _sMath::atan2(-up.x, up.y);
        // The new matrix starts from the camera's axes, so the spider's scale and place are saved
        // from the old one and put back.
        const _sVector3d scale{world.axisX().length(), world.axisY().length(),
                               world.axisZ().length()};
        _sMatrix34 faced = gEnemyManager_getViewMatrixInv() * _sMatrix34::rotationZ(roll);
        faced.setTranslation(world.translation());
        setMatrixScale(&faced, scale);
        so.setWorldMatrix(&faced);
        return;
    }
    rotateTowardCamera(world * _sMatrix34::rotationY(option.value), kCameraEase);
}

// With a gain of -0.1 a spider 0.5 radians off turns back by 0.05 this frame, so the turn eases
// out as it nears the camera's direction.
void TEnemySpiderBase::rotateTowardCamera(const _sMatrix34& world, float gain) {
    const _sMatrix34 relative = gEnemyManager_getViewMatrix() * world;
    _sVector3d angles;
    getRotYXZ(&relative, angles);
    modules.move.rotation = angles * gain;
}

// Freezes the clip at its first frame until the spider has been on screen, then gives it back the
// speed it had. A spider that never comes into view stays frozen.
void TEnemySpiderBase::holdUntilSeen(const SAnimOptionData& option) {
    HVZEnemySOModule& so = modules.so;
    if (so.isFirstFrame()) {
        savedFrameSpeed_ = so.getFrameSpeed();
        so.setFrameSpeed(0);
        seen_ = released_ = false;
        framesSeen_ = 0;
    }
    if (isOnScreen())
        seen_ = true;
    // Once seen, it counts on even if it leaves the screen. The counter is compared before it
    // rises: a value of 30 releases on the 31st frame from first sight, and 0 releases in the very
    // frame it is seen.
    if (!released_ && seen_ && framesSeen_++ >= int32_t(option.value)) {
        so.setFrameSpeed(savedFrameSpeed_);
        released_ = true;
    }
}
