// How a frog that is shot dead is thrown away from the camera.

#include "engine/math/angle.h"
#include "engine/math/random.h"
#include "game/core/math_util.h"
#include "game/enemy/frog/frog.h"
#include "game/object/physics/body_registry.h"
#include "game/player/camera/camera.h"
#include "game/player/player.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr CueId kCueDeathCroak = 0xFF4003;
constexpr float kParallel = 1.1920929e-7f;
constexpr float kPivotHeight = 7;
constexpr int32_t kFlightFrames = 60;
constexpr int32_t kBodyFrames = 90;
constexpr int32_t kCameraLetGo = 30;
constexpr int32_t kKeepsCameraRow = 4;
// A contact normal whose y is at or below this faces almost straight down, so bodyFall() takes it
// for a ceiling and the frog does not come to rest there.
constexpr float kCeiling = -0.9f;
constexpr _sVector3d kUp = _sVector3d::unitPY;

/// The sight of the player whose shot hit last, in window pixels; the middle without one.
_sVector2d sightOfShooter(int32_t side) {
    const acpPlayer* player = playerOf(side);
    return player ? player->getSightPos() : windowSize() / 2;
}

float randomSpin() {
    return 20 * _sRandom::getRandMT_F32() - 10;
}

bool isZero(const _sVector3d& v) {
    return std::fabs(v.x) < kParallel && std::fabs(v.y) < kParallel && std::fabs(v.z) < kParallel;
}

} // namespace

// The matrix is replaced whole, so callers set the translation afterwards. Parallel or zero-length
// inputs give no usable axis and skip the division: opposite directions get a half turn about x,
// which takes (0, 1, 0) to (0, -1, 0).
void rotateV(_sMatrix34& matrix, const _sVector3d& a, const _sVector3d& b) {
    const _sVector3d axis = cross(a, b);
    _sMatrix34 rotation;
    if (axis.lengthSquared() < kParallel) {
        if (dot(a, b) < 0)
            rotation = _sMatrix34::fromScale({1, -1, -1});
    } else {
        const float cosine = dot(a, b) / (a.length() * b.length());
        // Rounding can bring the quotient just past 1 for nearly parallel vectors, where acos has
        // no result.
        rotation = _sMatrix34::rotationAxis(axis.normalized(),
                                            _sMath::acos(std::clamp(cosine, -1.0f, 1.0f)));
    }
    matrix = rotation;
}

void TEnemyFrog::beginDeathFunc() {
    modules.move.fall.setFalling(true);
    // The old state has to be read before changeState() replaces it: a frog shot in mid leap still
    // has its attack running, which ends here.
    if (state_ == kLeap) {
        modules.attack.endAttack();
        leapEndFrame_ = lifeFrame_;
    }
    // Oar frogs fall as a simulated body from bodyStart() on; the others follow the fixed arc that
    // flightStart() lays out.
    changeState(type_ == kOarFrog ? kBodyStart : kFlightStart);
    modules.camera.resetPriority();
    modules.so.clearStack();
    // The framework's own death sequence, asked for next with the same priority, replaces this.
    const int32_t own = medium_ == kOnLand
                            ? kSeqDeadSc04
                            : kSeqDeadSc01 + int32_t((_sRandom::getRandMT_U32() & 255) % 3);
    modules.so.requestSequence(own);
}

// The three spins are degrees added per call, a tenth of that in water, so 13 becomes 1.3. The
// translation is taken out first and put back last so that the frog turns in place; any scale is
// dropped.
void TEnemyFrog::spin(_sMatrix34& matrix) const {
    const float share = medium_ == kInWater ? 0.1f : 1.0f;
    const auto radians = [&](float degrees) { return _sMath::degreesToRadians(degrees * share); };
    const _sVector3d at = matrix.translation();
    _sMatrix34 turned = matrix.withoutScale().rotationPart();
    turned = turned * _sMatrix34::rotationZ(radians(spinZ_));
    turned = turned * _sMatrix34::rotationY(radians(spinY_));
    turned = turned * _sMatrix34::rotationX(radians(spinX_));
    matrix = turned.withTranslation(at);
}

// Shared by bodyFall() and bodyRest(). The limit must be greater than fadeStart, as their
// difference divides the fade. With 90 and 45, frame 60 gives an opacity of 1 - 15/45, about 0.67,
// and frame 91 ends the frog.
void TEnemyFrog::deathTail(int32_t limit, int32_t fadeStart) {
    modules.so.setFrameSpeed(1);
    if (stateFrame_ >= kCameraLetGo && tuningRow_ != kKeepsCameraRow)
        modules.camera.setPriority(0);
    if (stateFrame_ >= fadeStart)
        modules.so.setOpacity(1 - float(stateFrame_ - fadeStart) / float(limit - fadeStart));
    if (stateFrame_ > limit) {
        setTerminate(true);
        changeState(kEnded);
    }
}

void TEnemyFrog::flightStart() {
    moveFrames_ = kFlightFrames;
    moveStart_ = getPosition();
    // A death without a shot, by a bomb or a test, throws the frog straight away from the camera.
    const _sVector3d away = (moveStart_ - gEnemyManager_getCamPos()).horizontal();
    // The fallbacks nest: the hit vector, then the way from the camera, then a fixed axis for a
    // frog right above or below the camera, where that way has no length.
    const _sVector3d direction =
        collision.getHitVector().normalized(away.normalized(_sVector3d::unitNZ));
    moveTarget_ = moveStart_ + direction * (type_ == kMachineGunFrog ? 80.0f : 130.0f);
    // The arc ends on what lies under the target, searched from 1000 above it to 1000 below: on
    // the land itself, or 15 under a water surface. Without a hit the target keeps its computed
    // height.
    const Probe below =
        probe(moveTarget_ + kUp * 1000, moveTarget_ - kUp * 1000, colli::kLand | colli::kWater);
    if (below.hit)
        moveTarget_ = below.point - kUp * (below.water ? 15.0f : 0.0f);
    const _sVector2d sight = sightOfShooter(collision.getHitPlayer());
    const _sVector2d size = windowSize();
    spinX_ = sight.x > size.x / 2 ? -13.0f : 13.0f;
    spinY_ = sight.y > size.y / 2 ? -10.0f : 10.0f;
    spinZ_ = 2;
    arcHeight_ = 50;
    changeState(kFlight);
}

void TEnemyFrog::flight() {
    if (stateFrame_ == 10)
        playCue(kCueDeathCroak, getPosition());
    modules.so.setFrameSpeed(1);
    if (stateFrame_ >= kCameraLetGo && tuningRow_ != kKeepsCameraRow)
        modules.camera.setPriority(0);
    // This comes to 54, so the fade fills the last tenth of the flight: frame 57 gives 1 - 3/6 =
    // 0.5.
    constexpr int32_t kFadeStart = kFlightFrames * 9 / 10;
    if (stateFrame_ >= kFadeStart)
        modules.so.setOpacity(1 -
                              float(stateFrame_ - kFadeStart) / float(kFlightFrames - kFadeStart));
    if (stateFrame_ > kFlightFrames) {
        setTerminate(true);
        changeState(kEnded);
    }
}

void TEnemyFrog::moveFlight() {
    const _sVector3d push = modules.body.takePush();
    // A push moves both ends alike, so the arc shifts without changing its shape or length.
    moveStart_ += push;
    moveTarget_ += push;
    // At frame 30 this is 0.5: the frog is halfway along and the sine adds the full arcHeight_ of
    // 50.
    const float t = std::min(float(stateFrame_) / float(kFlightFrames), 1.0f);
    const _sVector3d at =
        moveStart_ + (moveTarget_ - moveStart_) * t + kUp * (std::sin(_sMath::PI * t) * arcHeight_);
    _sMatrix34& world = modules.so.getWorldMatrix();
    spin(world);
    // The lift follows the frog's own up axis, so it has to come after spin(). The move module
    // gets the point without the lift.
    world.setTranslation(at + world.axisY() * kPivotHeight);
    // The arc alone carries the frog, through the ground too.
    modules.move.moveTo(at);
}

void TEnemyFrog::bodyStart() {
    HvzObjModulePhysicsCore& body = *deathBody_.init();
    deathBodyCollision_.init({3.0f, 0x700});
    deathBodyCollision_.initMatrixPtr(&body.mPosW, 0);
    body.collisionCheck.m_pOwnModule = &deathBodyCollision_;
    body.fCollisionR = body.fCollisionSqueezeR = 3;
    body.setCollisionMode(kCollideWaterAndSphere);
    // The latch enters the body once per frog, even if bodyStart() runs again.
    if (!std::exchange(deathBodyRegistered_, true))
        THvzObjModulePhysicsCoreTerminal::add(&body, getTaskID());
    // The factors below scale the values the body holds after init(), so init() has to come first.
    body.fWeight *= 100;
    body.fDampV = 0.04f;
    body.fWaterResist = 10;
    body.fDampW *= 10;
    body.fReserveB *= 10;
    body.fRebound *= 0.2f;
    body.fFriction = 0.6f;
    body.fReserveC *= 2;
    body.fBuoyancy = 100;
    body.vGravity.y *= 3;
    const float spinX = randomSpin();
    const float spinY = randomSpin();
    const float spinZ = randomSpin();
    body.vW = {spinX, spinY, spinZ};
    body.vA = {};
    body.mPosW = modules.so.getWorldMatrix().withoutScale().withTranslation(getPosition());

    const _sMatrix34& camera = gEnemyManager_getViewMatrixInv();
    const _sVector3d front = (-camera.axisZ()).normalized(_sVector3d::unitNZ);
    const _sVector3d up = camera.axisY().normalized();
    const _sVector3d right = cross(front, up).normalized(_sVector3d::unitPX);
    const _sVector2d sight = sightOfShooter(collision.getHitPlayer());
    const _sVector2d size = windowSize();
    // The throw goes away from the sight's side of the window: x = 0 adds a full right, the middle
    // nothing, x = size.x a full left. Vertically, y = 0 adds -0.7 of up and y = size.y adds 0.3.
    const _sVector3d direction =
        (front + up * (sight.y / size.y - 0.7f) + right * ((1 - sight.x / size.x) * 2 - 1))
            .normalized(front);
    body.vV = direction * 130;
    // These turn the model in moveBody(). The random vW above belongs to the body, from which
    // moveBody() reads only the position.
    spinX_ = sight.x > size.x / 2 ? -14.0f : 14.0f;
    spinY_ = sight.y > size.y / 2 ? -10.0f : 10.0f;
    spinZ_ = 5;
    moveFrames_ = float(kBodyFrames);
    changeState(kBodyFall);
}

// With newHeading the heading is worked out and stored; without it the stored one is used again,
// so a later call fits the frog to new ground without choosing another heading.
void TEnemyFrog::layOnGround(const _sVector3d& normal, const _sVector3d& at, bool newHeading) {
    _sMatrix34& world = modules.so.getWorldMatrix();
    rotateV(world, kUp, normal);
    // rotateV() has zeroed the translation, so the position goes in after it, and before
    // getAngleDiff() is handed this matrix.
    world.setTranslation(at);
    if (newHeading) {
        const _sVector3d axis = cross(kUp, normal);
        // On a slope the tilt axis gives the heading. On level ground that axis has no length to
        // divide by, so the camera's position decides.
        if (axis.lengthSquared() >= kParallel) {
            const float cosine = dot(axis, _sVector3d::unitNZ) / axis.length();
            corpseHeading_ = _sMath::acos(std::clamp(cosine, -1.0f, 1.0f));
        } else {
            corpseHeading_ = _sMath::angleToRadians(getAngleDiff(world, gEnemyManager_getCamPos()));
        }
    }
    world = world * _sMatrix34::rotationY(corpseHeading_);
    modules.so.clearStack();
    modules.so.requestSequence(kSeqDeadSc04);
}

void TEnemyFrog::bodyFall() {
    if (stateFrame_ == 10)
        playCue(kCueDeathCroak, getPosition());
    HvzObjModulePhysicsCore& body = deathBody_;
    if (body.bCollision) {
        playCue(kCueDeathCroak, getPosition());
        const _sVector3d normal = body.vColNrm;
        if (normal.y > kCeiling) {
            // A contact without a usable normal still ends the fall but leaves the pose as it is.
            if (!isZero(normal))
                layOnGround(normal, body.vColPos, true);
            modules.move.setEnableGravity(true);
            groundedLatch_ = false;
            // Falling and resting thus share one span of 90 frames: a landing on frame 40 leaves
            // 50 for the rest, and the fade does not start over.
            state_ = kBodyRest; // the frame count runs on
        }
    }
    if (body.vV.lengthSquared() < 80)
        body.vV = {};
    body.calc();
    deathBodyCollision_.calc();
    // In water the fade begins at once and takes all 90 frames; elsewhere it begins at frame 45.
    deathTail(kBodyFrames, medium_ == kInWater ? 0 : kBodyFrames / 2);
}

void TEnemyFrog::bodyRest() {
    HVZEnemyMoveModule& move = modules.move;
    // The latch lays the frog down once per touchdown, and again only after it has left the
    // ground. bodyFall() clears it so that the first contact counts.
    if (!groundedLatch_ && move.isOnGround()) {
        const _sVector3d normal = move.getGroundNormal();
        if (normal.y > kCeiling && normal != _sVector3d::zero)
            layOnGround(normal, deathBody_.vColPos, false);
    }
    groundedLatch_ = move.isOnGround();
    deathTail(kBodyFrames, medium_ == kInWater ? 0 : kBodyFrames / 2);
}

void TEnemyFrog::moveBody() {
    const _sVector3d at = deathBody_.position();
    _sMatrix34& world = modules.so.getWorldMatrix();
    spin(world);
    world.setTranslation(at + world.axisY() * kPivotHeight);
    modules.move.moveTo(at);
}
