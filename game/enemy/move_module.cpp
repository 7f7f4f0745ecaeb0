/*
 * Moves an enemy through the stage. In a frame, velocity and rotation are summed first,
 * processTransform() turns them into a new place (carried by another matrix, in free flight,
 * walking or clinging), and processPost() then measures the movement and clears the sums. The
 * collision calls leave their last result in shared state that nlGetColliNrm(), nlGetColliPos()
 * and nlGetColliResult() read, so another query between a test and its use would change the
 * outcome.
 */
#include "game/enemy/move_module.h"

#include "engine/math/quaternion.h"
#include "game/collision/collision_manager.h"
#include "game/enemy/enemy_modules.h"

#include <algorithm>

namespace {

constexpr float kGroundReach = 100;
constexpr int32_t kFramesWithoutGround = 60;
/// A step that rises from the surface by less than this is no jump.
constexpr float kJumpSpeed = 0.2f;
/// The y of the normal, below which a surface is a wall.
constexpr float kSteepest = 0.5f;
/// What an enemy keeps between its position and a wall.
constexpr float kWallGap = 1;

constexpr _sVector3d kUp = _sVector3d::unitPY;

// Takes out the part of v that points along the normal, which must have unit length: (1, -1, 0) on
// level ground becomes (1, 0, 0).
_sVector3d alongPlane(const _sVector3d& v, const _sVector3d& normal) {
    return v - normal * dot(v, normal);
}

} // namespace

void HVZEnemyMoveModule::init() {
    setPosition({});
    velocity = rotation = lastVelocity = delta = {};
    speed = 0;
    fall.setFalling(false);
    depend_ = {};
    framesWithoutGround_ = 0;
    onGround_ = hasMoved_ = false;
}

_sMatrix34& HVZEnemyMoveModule::world() const {
    return enemy_.getModules().so.getWorldMatrix();
}

void HVZEnemyMoveModule::setDependMatrix(const _sMatrix34* matrix) {
    // A new matrix becomes its own baseline, so taking it up moves nothing; setting the same one
    // again keeps the motion not yet followed.
    if (matrix && matrix != depend_.matrix)
        depend_.last = *matrix;
    depend_.matrix = matrix;
}

void HVZEnemyMoveModule::processTransform() {
    // Asked for before the skip test, so a push is fetched even in a frame that ignores it.
    const _sVector3d push = enemy_.getModules().body.takePush();
    if (std::exchange(skipTransform, false)) {
        onGround_ = false;
        return;
    }

    if (rotation != _sVector3d::zero) {
        // Built anew from two axes, or rounding would shear it over a long life.
        const _sMatrix34 turned = world().withoutScale() * _sMatrix34::rotationYXZ(rotation);
        world() = _sMatrix34::facing(turned.axisZ(), turned.axisY()).scaled(world().scale());
    }

    if (depend_.matrix && depend_.update && depend_.calc) {
        followDependMatrix();
    } else if (!g_pCollisionManager) {
        position += velocity + push;
        onGround_ = !airborne;
    } else if (airborne) {
        position += avoidWalls(velocity + push);
        onGround_ = false;
        fall.setFalling(false);
    } else if (transformMode_ != TRANSFORM_360) {
        walk(avoidWalls(velocity + push.horizontal()));
    } else if (const _sVector3d step = velocity + alongPlane(push, ground_.nrm); !cling(step)) {
        walk(step);
    }
    world().setTranslation(position);
}

void HVZEnemyMoveModule::followDependMatrix() {
    // The motion since the last frame: the current matrix times the inverse of the previous one.
    // Applied to the enemy's place, it turns and shifts the enemy about its carrier.
    const _sMatrix34 change = *depend_.matrix * depend_.last.inverseUnmirrored();
    world() = change * world().withTranslation(position);
    position = world().translation() + velocity;
    onGround_ = false;
    fall.setFalling(false);
}

_sVector3d HVZEnemyMoveModule::avoidWalls(const _sVector3d& step) const {
    const _sVector3d level = step.horizontal();
    if (sideMode_ == COLLISION_NONE || level.lengthSquared() <= _sMath::EPSILON)
        return step;

    const HVZEnemyModules& modules = enemy_.getModules();
    HVZCollisionCheckModule checker = modules.checker;
    checker.m_iColliMask = modules.checker.getSideMask() & ~colli::kWater;
    const float gap = kWallGap + (sideMode_ == COLLISION_BODY ? modules.body.getRadius() : 0);
    const bool atOwnHeight = airborne || probesWallsAtOwnHeight;
    const _sVector3d start = position + kUp * (atOwnHeight ? 0 : probeHeight);
    const auto isBlocked = [&](const _sVector3d& move) {
        // The ray reaches past the step by the gap: a step of 0.5 in line mode looks 1.5 ahead.
        const _sVector3d end = start + move + move.normalized({}) * gap;
        return checker.getCollisionL(end, start) != 0 && nlGetColliNrm().y < kSteepest;
    };
    if (!isBlocked(level))
        return step;

    const _sVector3d rise = step - level;
    // Reads the normal of the first hit, before isBlocked(slide) below can replace it. If the
    // slide is blocked too, as in a corner, just the vertical part of the step remains.
    _sVector3d slide = alongPlane(level, nlGetColliNrm().horizontal().normalized({}));
    if (collideMode_ == COLLIDEMOVE_DEFLECT)
        slide = slide.normalized({}) * level.length();
    return collideMode_ == COLLIDEMOVE_STOP || isBlocked(slide) ? rise : rise + slide;
}

void HVZEnemyMoveModule::walk(const _sVector3d& step) {
    // Decided with the old onGround_ and ground_, which the probe below replaces. A step that
    // rises from the surface by kJumpSpeed or more lets go of it, and gravity sets in.
    const bool keepsToGround = onGround_ && falls() && dot(step, ground_.nrm) < kJumpSpeed;
    const float startHeight = position.y;
    position += step;
    if (!falls())
        fall.setFalling(false);
    else if (!keepsToGround)
        position.y -= fall.accelerate();

    // Starts above the higher of the old and new heights, so a long drop cannot pass through a
    // floor between them.
    const _sVector3d top(position.x, std::max(startHeight, position.y) + probeHeight, position.z);
    const _sVector3d bottom = position - kUp * kGroundReach;
    onGround_ = false;
    if (!enemy_.getModules().checker.getCollisionL(bottom, top)) {
        // What swims, or sits on the water, is not lost for want of a river bed.
        watchForGround(hvzGetCollisionL(bottom, top, colli::kWater) != 0);
        return;
    }

    watchForGround(true);
    const float height = position.y - nlGetColliPos().y;
    // With probeHeight at 3, a walker 2 above the floor is set down on it, while a faller at the
    // same height goes on until it touches.
    if (height <= 0 || isLandingForced() || (keepsToGround && height <= probeHeight))
        land();
}

// A false answer sends the step to walk(): after a jump, with gravity off, or when no surface was
// within reach.
bool HVZEnemyMoveModule::cling(const _sVector3d& step) {
    const _sVector3d up = enemy_.getModules().so.getVecUp();
    if (!isLandingForced() && (!falls() || dot(step, up) >= kJumpSpeed))
        return false;

    const _sVector3d next = position + step;
    const _sVector3d lift = up * probeHeight;
    const _sVector3d ahead = alongPlane(step, up).normalized({});
    const bool moves = ahead != _sVector3d::zero;
    // Up a surface in front, along the one below, or round the edge that it has just passed.
    if (moves && clingTo(next + lift + ahead * kWallGap, position + lift))
        return true;
    if (clingTo(next - lift, next + lift))
        return true;
    if (moves && onGround_ && clingTo(position - lift - ahead * (2 * probeHeight), next - lift))
        return true;
    return isLandingForced() && clingTo(next - up * kGroundReach, next);
}

bool HVZEnemyMoveModule::clingTo(const _sVector3d& end, const _sVector3d& start) {
    if (!enemy_.getModules().checker.getCollisionL(end, start))
        return false;
    land();
    watchForGround(true);
    return true;
}

// Must follow a successful query with no other in between, since it takes the contact from the
// last result.
void HVZEnemyMoveModule::land() {
    ground_ = *nlGetColliResult();
    position = ground_.pos;
    onGround_ = true;
    fall.setFalling(false);
    if (transformMode_ == TRANSFORM_360)
        turnUpTo(ground_.nrm);
}

void HVZEnemyMoveModule::turnUpTo(const _sVector3d& normal) {
    // Gentle changes are left to the enemy, which may lean by more than one probe.
    const _sVector3d up = enemy_.getModules().so.getVecUp();
    // 0.9 is the cosine of about 26 degrees.
    if (dot(up, normal) < 0.9f)
        world() = _sMatrix34::fromQuaternion(_sQuaternion::fromArc(up, normal)) * world();
}

void HVZEnemyMoveModule::watchForGround(bool found) {
    framesWithoutGround_ = found ? 0 : framesWithoutGround_ + 1;
    if (framesWithoutGround_ >= kFramesWithoutGround)
        enemy_.setTerminate(true);
}

void HVZEnemyMoveModule::processPost() {
    // An enemy that places itself may not have had a position before its first frames.
    delta = hasMoved_ || lastPosition_ != _sVector3d::zero ? position - lastPosition_ : velocity;
    hasMoved_ = hasMoved_ || position != _sVector3d::zero;
    speed = delta.length();
    lastPosition_ = position;
    lastVelocity = std::exchange(velocity, {});
    rotation = {};
    skipGravity = forceLandingOnce = false;
    if (depend_.matrix)
        depend_.last = *depend_.matrix;
}
