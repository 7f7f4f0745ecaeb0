#pragma once

// What a caller of collision queries needs: the checker, the type words and the result.

#include "game/collision/collision_type.h"
#include "game/collision/polygon_result.h"

class HVZCollisionModule;

/// The asking side of collision: what a query looks for, and what it tells those whom it hits.
///
/// Each query answers a type word, or 0 for no hit or while there is no collision manager, and
/// leaves its hit in the result record (`nlGetColliPos`, `nlGetColliNrm` and so on).
class HVZCollisionCheckModule {
public:
    // Bits of m_uReportFlag
    static constexpr int32_t kRecordsHit = 1; ///< The module that is hit records it, as for a shot.
    static constexpr int32_t kSecondPlayer = 2;

    /// Follows the segment from `start` to `end` (note their order). The hits are reported to
    /// their modules, nearest first, up to the first that is not `colli::kThrough`; that one is the
    /// answer. If all are, the answer is 0 and the result holds the last.
    int32_t getCollisionL(const _sVector3d& end, const _sVector3d& start) const;
    /// The same, straight down from a point.
    int32_t getCollisionV(const _sVector3d& point) const;

    /// Begins a search. There is one at a time; take its steps, all with the same arguments, until
    /// one answers 0.
    void getCollisionSearchInit() const;
    /// The next polygon that the sphere touches.
    int32_t getCollisionSSearchNext(const _sVector3d& centre, float radius) const;
    /// The next polygon that the horizontal circle touches.
    int32_t getCollisionCCHSearchNext(const _sVector3d& centre, float radius) const;

    /// Segments and vertical probes pass over it; searches do not.
    const HVZCollisionModule* m_pOwnModule = nullptr;
    int32_t m_iColliMask = colli::kAll;
    /// Segments and vertical probes pass over the shapes whose type has any of these bits.
    int32_t m_iPassMask = 0;
    int32_t m_uReportFlag = 0;
    bool m_bCheckObject = true;  ///< Look at the shapes in the grid.
    bool m_bCheckLand = true;    ///< Look at the stage's land.
    bool m_bNearestOnly = false; ///< The nearest hit is the answer, even a `colli::kThrough`.
    float m_fAttack = 0;
    int32_t m_iShotID = 0;
    float m_fParam = 0;
};

// The same queries for a caller that has only a mask.
int32_t hvzGetCollisionL(const _sVector3d& end, const _sVector3d& start, int32_t mask);
int32_t hvzGetCollisionV(const _sVector3d& point, int32_t mask);
void hvzGetCollisionSearchInit();
int32_t hvzGetCollisionSSearchNext(const _sVector3d& centre, float radius, int32_t mask);
int32_t hvzGetCollisionCCHSearchNext(const _sVector3d& centre, float radius, int32_t mask);
