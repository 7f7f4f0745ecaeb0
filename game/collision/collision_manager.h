#pragma once

#include "game/collision/check_module.h"
#include "game/collision/collision_grid.h"
#include "game/collision/hit_list.h"
#include "game/core/task.h"

#include <optional>

namespace HVZPlt {
class CollisionDivObject;
class CollisionObject;
} // namespace HVZPlt

/// Answers queries from the shapes in the cells that they cover, and from the land. Most callers
/// ask through a `HVZCollisionCheckModule`, which describes the queries. A null checker finds all.
class HVZCollisionManager : public _acpTask<HVZCollisionManager>, public HVZCollisionManagerBase {
public:
    using Checker = HVZCollisionCheckModule;

    explicit HVZCollisionManager(const HVZCollisionContext& context);
    ~HVZCollisionManager() override;

    /// Moves the grids to the ride.
    void calc();

    int32_t getCollisionL(const Checker* checker, _sVector3d end, _sVector3d start);
    int32_t getCollisionV(const Checker* checker, _sVector3d point);
    void getCollisionSearchInit() { search_ = {}; }
    int32_t getCollisionSSearchNext(const Checker* checker, const _sVector3d& centre, float radius);
    int32_t getCollisionCCHSearchNext(const Checker* checker, const _sVector3d& centre,
                                      float radius);

    // Each writes the cells under a shape and answers their number.
    int32_t getIndexRangeL(const _sVector3d& end, const _sVector3d& start,
                           HVZSIndexRange& range) const;
    int32_t getIndexRangeV(const _sVector3d& point, HVZSIndexRange& range) const;
    int32_t getIndexRangeS(const _sVector3d& centre, float radius, HVZSIndexRange& range) const;
    /// The same as for a sphere.
    int32_t getIndexRangeCCH(const _sVector3d& centre, float radius, HVZSIndexRange& range) const {
        return getIndexRangeS(centre, radius, range);
    }
    /// Goes by two corners of the object's box. More than four cells shrink to the first, and
    /// count as four.
    int32_t getIndexRangeLColObj(const HVZPlt::CollisionObject& object, const _sMatrix34& matrix,
                                 HVZSIndexRange& range) const;

    // The same on the cells of an area's land, in the land's own frame. Its rows are as tall as
    // its cells are deep, and a land without cells has none under anything.
    static int32_t getIndexRangeLColDivObj(const HVZPlt::CollisionDivObject& land,
                                           const _sVector3d& end, const _sVector3d& start,
                                           HVZSIndexRange& range);
    static int32_t getIndexRangeVColDivObj(const HVZPlt::CollisionDivObject& land,
                                           const _sVector3d& point, HVZSIndexRange& range);
    static int32_t getIndexRangeSColDivObj(const HVZPlt::CollisionDivObject& land,
                                           const _sVector3d& centre, float radius,
                                           HVZSIndexRange& range);
    static int32_t getIndexRangeCCHColDivObj(const HVZPlt::CollisionDivObject& land,
                                             const _sVector3d& centre, float radius,
                                             HVZSIndexRange& range) {
        return getIndexRangeSColDivObj(land, centre, radius, range);
    }

    /// The number of polygons; 0 for null.
    static int32_t getColPolNum(HVZPlt::CollisionObject* object);

    /// What the queries with only a mask ask with. Each sets the mask, which stays.
    Checker m_CheckModule;

private:
    struct SearchQuery {
        decltype(&HVZCollisionModule::getCollisionSSearchNext) step;
        const Checker* checker;
        _sVector3d centre;
        float radius;
    };

    struct SSearchNext {
        bool m_bDoneObject = false;
        std::optional<CellWalk> cells;       ///< None until the first step.
        HVZCollisionLink* m_pLink = nullptr; ///< Where the last hit was; null between chains.
    };

    template <class Test>
    void collectHits(const Checker* checker, const HVZSIndexRange& range, Test test);
    int32_t getCollisionSearchNextCommon(const SearchQuery& query);
    int32_t searchGrid(const SearchQuery& query);
    /// Goes on along the chain of `m_pLink` to the next hit.
    int32_t getCollisionSearchNextCommon_loop_dolink(const SearchQuery& query, bool resume);

    HitList hits_;
    SSearchNext search_;
};

inline HVZCollisionManager* g_pCollisionManager = nullptr;

/// Makes the collision manager and the body collision manager, in the current task system.
/// Collision modules belong to the managers that exist when they are made.
void new_CollisionManager();
void delete_CollisionManager();
