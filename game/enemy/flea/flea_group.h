#pragma once

#include "engine/math/vector3.h"

#include <array>
#include <cstdint>

class TEnemyFlea;

/// Fleas that travel together along a route of pass points. It makes them near the first point a
/// few a frame, moves each leg by leg to the next point with some scatter, and past the last sends
/// them at a common point of the screen. Not a task: its manager owns it and steps it.
///
/// A flea that struck and left stays in the live count, so only a group shot to the last flea
/// sees its last one die.
class FleaGroup {
public:
    static constexpr int32_t kMostFleas = 100;
    static constexpr int32_t kMostMadePerFrame = 5;
    /// The longest leg runs about this far, and a little more.
    static constexpr float kLegLength = 20;

    /// `route` has at least two points and outlives the group. More than `kMostFleas` makes none.
    FleaGroup(int32_t startCount, const _sVector3d* route, int32_t routeCount);
    /// Asks the fleas that are left to end.
    ~FleaGroup();
    FleaGroup(const FleaGroup&) = delete;
    FleaGroup& operator=(const FleaGroup&) = delete;

    void init(int32_t startCount, const _sVector3d* route, int32_t routeCount);
    void makeFlea();
    /// Removes the fleas that have ended, makes more and moves the rest.
    void calc();
    void mode_move();
    /// The end of a flea's next leg from `from` toward `target`; true when it lands at the point.
    bool fiatDestination(_sVector3d* out, const _sVector3d* from, const _sVector3d* target,
                         bool arrived);
    /// Legs allowed between two points: one for every `kLegLength`, at least one.
    static int32_t fiatJumpNum(const _sVector3d* a, const _sVector3d* b);
    /// For a flea that is destroyed while it holds a slot.
    void destMember(TEnemyFlea* flea);

    int32_t getFleaNum() const { return fleaCount_; }
    int32_t getFleaLiveNum() const { return liveCount_; }
    int32_t getFleaStartNum() const { return startCount_; }
    int32_t getFleaDeathNum() const { return deathCount_; }
    int32_t getFleaAwayNum() const { return awayCount_; }
    int32_t getFleaMadeNum() const { return madeCount_; }
    /// Pixels, and a share of the depth range.
    const _sVector3d& getStrikePoint() const { return strikePoint_; }

private:
    void removeFromSlot(int32_t slot);

    float spread_ = 3;
    std::array<TEnemyFlea*, kMostFleas> fleas_{};
    int32_t routeCount_ = 0;
    const _sVector3d* route_ = nullptr;
    int32_t fleaCount_ = 0;
    int32_t liveCount_ = 0;
    int32_t madeCount_ = 0;
    int32_t startCount_ = 0;
    int32_t deathCount_ = 0;
    int32_t awayCount_ = 0;
    _sVector3d strikePoint_;
};
