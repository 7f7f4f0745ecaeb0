#pragma once

#include "engine/math/matrix34.h"

#include <array>

class HVZEnemyBase;

/// On which side of the ride the attack positions lie.
enum AttackFormation : int32_t { kFormationFront, kFormationBack, kFormationLeft, kFormationRight };

inline constexpr int32_t kAttackPositionCount = 20;
inline constexpr int32_t kNoAttackPosition = -1;

/// The places where enemies wait for their turn: four rows of five that move with the ride, the
/// nearest and middlemost first. A place without ground is disabled. An index that names no place
/// is ignored, or reads as place 0.
class AttackPoints {
public:
    static constexpr int32_t kDefaultDistance = -1;

    /// Follows the ride, whose z axis points ahead.
    void calc(const _sMatrix34& ride);

    /// `distance` is that of the nearest row. Takes back any offset.
    void setFormation(AttackFormation formation, int32_t distance);
    /// Shifts all places over so many frames: x to the right, -z ahead. The shift lasts until no
    /// place is reserved any more.
    void startOffset(const _sVector3d& offset, int32_t frames);

    const _sVector3d& getBaseDirection() const { return ahead_; }
    const _sVector3d& getPosition(int32_t index) const { return at(index).position; }
    const _sVector3d& getSpeed(int32_t index) const { return at(index).speed; }
    bool isEnabled(int32_t index) const { return exists(index) && points_[index].enabled; }

    int32_t findFree() const;
    /// Answers `index`, or `kNoAttackPosition` when another enemy holds it.
    int32_t reserve(const HVZEnemyBase* enemy, int32_t index);
    void release(const HVZEnemyBase* enemy, int32_t index);
    void releaseAll(const HVZEnemyBase* enemy);

private:
    struct Point {
        _sVector3d position;
        _sVector3d speed;
        float height = 0; ///< Of the ground, above the ride.
        const HVZEnemyBase* holder = nullptr;
        bool enabled = true;
    };

    static bool exists(int32_t index) { return index >= 0 && index < kAttackPositionCount; }
    const Point& at(int32_t index) const { return points_[exists(index) ? index : 0]; }
    _sVector3d layoutOf(int32_t index) const;
    void moveOffset();
    void probeGround(Point& point, float rideHeight);

    std::array<Point, kAttackPositionCount> points_;
    _sVector3d ahead_ = _sVector3d::unitNZ;
    _sVector3d offset_;
    _sVector3d offsetGoal_;
    int32_t offsetFrames_ = 0;
    AttackFormation formation_ = kFormationFront;
    int32_t distance_ = kDefaultDistance;
    int32_t nextProbe_ = 0;
    bool placed_ = false;
};
