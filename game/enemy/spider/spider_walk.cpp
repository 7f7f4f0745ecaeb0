/*
 * Steers a walking spider and fits it to the ground. AImoveToWorldPos turns it toward a target and
 * sets translationCommand_, and ebProcessActionFunc turns that command into a walk or turn action.
 * turnLimit bounds how sharply it may turn, and bendsRound uses the same bound to tell whether a
 * point can be reached without circling it. While the spider lives and stands on the ground,
 * alignToSurface tilts it to the slope.
 */
#include "engine/math/angle.h"
#include "game/enemy/spider/spider_base.h"

namespace {

constexpr float kArrival = 10;
constexpr float kCaveArrival = 30;
/// A spider on its way to a target for this long, in transform mode 2, counts as there once it
/// stands over it.
constexpr int32_t kClingArrivalFrames = 300;
constexpr float kClingArrivalSquared = 10;
constexpr float kBaseAimAhead = 30;
constexpr int32_t kTurnGainPerApproachFrame = 16;
constexpr float kCommandDeadZone = 0.01f;
constexpr float kProbeRadius = 5;
constexpr float kProbeBelow = 10;
constexpr float kProbeAbove = 3;

// The motion speed follows x / 26 plus the ride's speed / 1.2037038 by 5% a frame.
constexpr float kMotionEase = 0.05f;
constexpr float kMotionPerX = 1.0f / 26;
constexpr float kMotionRide = 1.2037038f;

} // namespace

// Returns true on arrival, without turning any further; otherwise it sets the forward command,
// turns by one frame's share and returns false.
bool TEnemySpiderBase::AImoveToWorldPos(const _sVector3d& target, bool alongBaseDirection) {
    HVZEnemyMoveModule& move = modules.move;
    const bool clings = move.getTransformMode() == HVZEnemyMoveModule::TRANSFORM_360;
    _sVector3d d = target - move.position;
    // A walker on the ground cannot close a gap in height, so that gap must not count. A clinging
    // one can, and keeps all three axes.
    if (!clings)
        d.y = 0;
    const float dist = d.length();
    const float threshold = type_ == TYPE_CAVE ? kCaveArrival : kArrival;

    bool arrived = false;
    switch (aiMode_) {
    case AI_MOVE_TO_TARGET:
        if (clings && framesInMode_ > kClingArrivalFrames) {
            const _sVector3d up = modules.so.getVecUp();
            // Takes out the part of the way along the spider's up axis, so what counts is the
            // distance within the surface it stands on: under about 3.2 units, the root of 10.
            arrived = (d - up * dot(d, up)).lengthSquared() < kClingArrivalSquared;
        }
        arrived = arrived || dist < threshold;
        break;
    case AI_TO_ATTACK:
    case AI_ATTACK:
        arrived = dist < threshold;
        break;
    default:
        arrived = move.isDeltaDistance(dist);
        break;
    }
    if (arrived) {
        // This type keeps its walking command on arrival, so it does not stop at the target.
        if (type_ == TYPE_CAVE)
            translationCommand_.z = translationGain_.z * moveSpeedFactor_;
        return true;
    }

    _sVector3d aim = target;
    if (alongBaseDirection) {
        const _sVector3d base = gEnemyManager_getBaseDirection();
        const float along = dot(d, base);
        // A target behind the base direction loses its backward part: with base (0, 0, 1), a way
        // of (3, 0, -8) becomes (3, 0, 0), and the spider goes sideways instead of turning round.
        if (along < 0)
            aim = move.position + d - base * along;
        // Near the target the aim slides ahead, by 20 at a distance of 10, so the heading swings
        // to the base direction instead of jerking about a close point.
        if (dist < kBaseAimAhead)
            aim += base * (kBaseAimAhead - dist);
    }
    translationCommand_.z = translationGain_.z * moveSpeedFactor_;
    turnToward(aim, turnLimit());
    return false;
}

// Grows with the frames spent in the mode, so a spider that circles its target turns ever tighter.
// With a base of 100, 5 approach frames and 40 frames in the mode it is 100 + 80 + 40 = 220.
int32_t TEnemySpiderBase::turnLimit() const {
    return baseTurnLimit_ + kTurnGainPerApproachFrame * modules.attack.getToAttackFrames() +
           framesInMode_;
}

bool TEnemySpiderBase::bendsRound(const _sVector3d& target, float pace) const {
    const float turn = _sMath::angleToRadians(turnLimit());
    // Without pace or turn there is no circle to speak of, and the division below would fail.
    if (pace <= 0 || turn <= 0)
        return false;
    // Turning as fast as it may, it walks a circle of this radius; a point inside the circle on
    // its side stays inside it, and is walked round, whichever way the spider turns to it.
    const float radius = pace / turn;
    const _sVector3d d = target - getPosition();
    const float side = dot(d, modules.so.getVecLeft());
    const float ahead = dot(d, modules.so.getVecFront());
    // The circle's centre lies one radius to the side, which reduces the test to this form. For
    // radius 10, a point 5 aside and 5 ahead is inside (50 < 100), and one 5 aside and 10 ahead is
    // not (125).
    return side * side + ahead * ahead < 2 * radius * std::fabs(side);
}

void TEnemySpiderBase::turnToward(const _sVector3d& target, int32_t limit) {
    const int32_t angle = getAngleDiff(modules.so.getWorldMatrix(), target);
    modules.move.rotation.y += _sMath::angleToRadians(std::clamp(angle, -limit, limit));
}

void TEnemySpiderBase::easeMotionSpeed(float x) {
    const float target = x * kMotionPerX + rideSpeed() / kMotionRide;
    // With x = 26 and no ride the target is 1; starting from 0 the speed goes 0.05, 0.0975 and so
    // on.
    motionSpeed_ += (target - motionSpeed_) * kMotionEase;
}

void TEnemySpiderBase::ebProcessActionFunc() {
    HVZEnemySOModule& so = modules.so;
    // An action of higher priority, such as an attack or a death, must not be cut short by
    // walking.
    if (so.getCurrentActionPriority() > 0 || !modules.move.isOnGround())
        return;
    // Walking is tested first, so a spider told to walk and turn at once plays the walk.
    if (translationCommand_.z > kCommandDeadZone)
        so.requestAction(ACT_NORMAL_WALK_FORWARD, 0);
    else if (translationCommand_.z < -kCommandDeadZone)
        so.requestAction(ACT_NORMAL_WALK_BACKWARD, 0);
    else if (rotationCommand_.y > kCommandDeadZone)
        so.requestAction(ACT_NORMAL_TURN_LEFT, 0);
    else if (rotationCommand_.y < -kCommandDeadZone)
        so.requestAction(ACT_NORMAL_TURN_RIGHT, 0);
}

void TEnemySpiderBase::ebProcessMotionFunc() {
    // A dead spider is left alone here, so that the tilt does not work against deathTumble.
    if (getLife() <= 0)
        return;
    if (modules.move.isOnGround())
        alignToSurface();
    esbProcessMotionFunc();
}

void TEnemySpiderBase::alignToSurface() {
    _sMatrix34& world = modules.so.getWorldMatrix();
    const _sVector3d up = modules.so.getVecUp();
    const _sVector3d front = modules.so.getVecFront();
    const _sVector3d at = modules.move.position;
    const int32_t probes = std::max(s_iIKColiCheckNum, 1);
    // Spreads the probes evenly round the spider; four of them stand 90 degrees apart.
    const _sMatrix34 step = _sMatrix34::rotationY(_sMath::PI2 / float(probes));

    // The ground normal goes in as one vote beside the probes, which softens the effect of a
    // single odd hit.
    _sVector3d normal = modules.move.getGroundNormal();
    _sVector3d offset = front * kProbeRadius;
    for (int32_t i = 0; i < probes; ++i) {
        const _sVector3d foot = at + offset;
        // Reaches from 10 below the foot to 3 above it along the spider's own up, so it also works
        // on walls. The normal must be read before the next probe replaces it.
        if (modules.checker.getCollisionL(foot - up * kProbeBelow, foot + up * kProbeAbove)) {
            normal += nlGetColliNrm();
        }
        offset = step.transformDirection(offset);
    }
    // Without a hit this is the ground normal, which has length 1 already.
    normal = normal.normalized(up);

    // Takes the part along the normal out of the old front, so the heading is kept while the body
    // tilts. If nothing is left, the old front stands in.
    const _sVector3d newFront = (front - normal * dot(front, normal)).normalized(front);
    const _sVector3d side = cross(normal, newFront);
    // The old axis lengths are put back on the new unit axes, or the model would lose its scale.
    world = _sMatrix34::fromAxes(side * world.axisX().length(), normal * world.axisY().length(),
                                 newFront * world.axisZ().length(), at);
}
