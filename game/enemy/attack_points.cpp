/*
 * Lays out waiting places around the ride and lets enemies reserve them. Each calc builds a level
 * frame at the ride, moves the shared offset on, and works out each place's position and speed;
 * one place per call also looks for ground. Reservations are pointers to the enemy, compared but
 * never followed here. Changing the formation leaves them in force, so holders keep their index
 * while the place itself moves.
 */
#include "game/enemy/attack_points.h"

#include "game/collision/check_module.h"

#include <algorithm>

namespace {

// Middle first, then outwards, so that the lowest free index, which findFree answers, is the most
// central one of its row.
constexpr std::array<float, 5> kColumns = {0, 26, -26, 52, -52};
constexpr float kNearestRow = 110;
constexpr float kRowGap = 35;
constexpr float kGroundAbove = 40;
constexpr float kGroundBelow = 100;
constexpr int32_t kGroundMask = colli::kLand | colli::kEnemyLand | colli::kWater;

} // namespace

void AttackPoints::calc(const _sMatrix34& ride) {
    ahead_ = ride.axisZ().horizontal().normalized(ahead_);
    const _sMatrix34 frame = _sMatrix34::facing(-ahead_).withTranslation(ride.translation());
    moveOffset();

    for (int32_t i = 0; i < kAttackPositionCount; ++i) {
        Point& point = points_[i];
        const _sVector3d position = frame.transformPoint(layoutOf(i) + offset_);
        // The stored position includes the ground height, so it is taken off again before
        // comparing; otherwise a newly probed height would count as speed.
        const _sVector3d before = point.position - _sVector3d::unitPY * point.height;
        // Speed is the movement per call. After a change of formation it is zero once, so that the
        // jump to the new layout is not taken for movement.
        point.speed = placed_ ? position - before : _sVector3d::zero;
        point.position = position;
        // One probe per call spreads the collision queries: each place is renewed every 20 calls
        // and keeps its last height in between.
        if (i == nextProbe_)
            probeGround(point, position.y);
        point.position.y += point.height;
    }
    nextProbe_ = (nextProbe_ + 1) % kAttackPositionCount;
    placed_ = true;
}

// In the ride's frame -z is ahead. Index 7 at the default distance is column 2 of row 1, so -26
// across and 110 + 35 = 145 away: (-26, 0, -145) in front.
_sVector3d AttackPoints::layoutOf(int32_t index) const {
    const float across = kColumns[index % kColumns.size()];
    const float nearest = distance_ < 0 ? kNearestRow : float(distance_);
    const auto row = index / kColumns.size();
    const float away = nearest + kRowGap * float(row);
    switch (formation_) {
    case kFormationBack:
        return {across, 0, away};
    case kFormationLeft:
        return {-away, 0, across};
    case kFormationRight:
        return {away, 0, across};
    default:
        return {across, 0, -away};
    }
}

void AttackPoints::probeGround(Point& point, float rideHeight) {
    const _sVector3d top = point.position + _sVector3d::unitPY * kGroundAbove;
    const _sVector3d bottom = point.position - _sVector3d::unitPY * kGroundBelow;
    point.enabled = hvzGetCollisionL(bottom, top, kGroundMask) != 0;
    point.height = point.enabled ? nlGetColliPos().y - rideHeight : 0;
}

void AttackPoints::moveOffset() {
    const auto isHeld = [](const Point& point) { return point.holder != nullptr; };
    // Dividing what is left by the frames left gives even steps that end exactly on the goal: 30
    // over 3 frames goes 30/3, 20/2, 10/1.
    if (offsetFrames_ > 0)
        offset_ += (offsetGoal_ - offset_) / float(offsetFrames_--);
    else if (offset_ != _sVector3d::zero && std::none_of(points_.begin(), points_.end(), isHeld))
        setFormation(formation_, distance_);
}

void AttackPoints::setFormation(AttackFormation formation, int32_t distance) {
    formation_ = formation;
    distance_ = distance;
    offset_ = {};
    offsetFrames_ = 0;
    placed_ = false;
}

void AttackPoints::startOffset(const _sVector3d& offset, int32_t frames) {
    offsetGoal_ = offset;
    // At least one frame, since moveOffset ignores a count of 0 and the shift would never happen.
    offsetFrames_ = std::max(frames, 1);
}

int32_t AttackPoints::findFree() const {
    for (int32_t i = 0; i < kAttackPositionCount; ++i) {
        if (!points_[i].holder)
            return i;
    }
    return kNoAttackPosition;
}

int32_t AttackPoints::reserve(const HVZEnemyBase* enemy, int32_t index) {
    // An enemy that reserves its own place again succeeds.
    if (!exists(index) || (points_[index].holder && points_[index].holder != enemy))
        return kNoAttackPosition;
    points_[index].holder = enemy;
    return index;
}

void AttackPoints::release(const HVZEnemyBase* enemy, int32_t index) {
    if (exists(index) && points_[index].holder == enemy)
        points_[index].holder = nullptr;
}

void AttackPoints::releaseAll(const HVZEnemyBase* enemy) {
    for (int32_t i = 0; i < kAttackPositionCount; ++i)
        release(enemy, i);
}
