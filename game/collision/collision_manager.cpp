/*
 * Answers collision queries by walking the links in the grid cells under the query's shape, then
 * those in the land cell. Segment and vertical queries do the whole walk in one call and gather
 * their hits in hits_. Searches give one hit per call and keep their place in search_, so
 * getCollisionSearchInit comes first, and the caller repeats the call with the same arguments
 * until it answers 0. There is one search_, so a manager runs one search at a time.
 */
#include "game/collision/collision_manager.h"

#include "game/collision/body_manager.h"
#include "game/collision/collision_object.h"
#include "game/collision/grid_module.h"
#include "game/collision/polygon_data.h"
#include "game/player/vehicle.h"

#include <utility>

HVZCollisionManager::HVZCollisionManager(const HVZCollisionContext& context)
    : _acpTask(kLINK_FRONT), HVZCollisionManagerBase(context, true, true) {
    g_pCollisionManager = this;
    attachProc(kProcCalc, &HVZCollisionManager::calc);
}

// The global may already be cleared by delete_CollisionManager, or belong to a newer manager that
// must stay registered.
HVZCollisionManager::~HVZCollisionManager() {
    if (g_pCollisionManager == this)
        g_pCollisionManager = nullptr;
}

// s_vecCenter is static, so this one task moves the body grid as well. Without a vehicle it leaves
// the grids where they are.
void HVZCollisionManager::calc() {
    if (g_pVehicle)
        s_vecCenter = g_pVehicle->getPos();
}

template <class Test>
void HVZCollisionManager::collectHits(const Checker* checker, const HVZSIndexRange& range,
                                      Test test) {
    const auto tryLink = [&](const HVZCollisionLink& link, const HVZCollisionModule* skipped) {
        if (link.m_pModule == skipped || !link.m_pModule->maySee(checker))
            return;
        const int32_t type = test(*link.m_pModule, link.m_pData);
        // One shared bit is enough to drop a hit: type 6 under a pass mask of 4 is not added. The
        // add has to follow its test at once, because the next module to hit overwrites the shared
        // result record.
        if (type != 0 && !(checker && (type & checker->m_iPassMask)))
            hits_.add(link.m_pData);
    };
    hits_.clear();
    if (!checker || checker->m_bCheckObject) {
        const HVZCollisionModule* const own = checker ? checker->m_pOwnModule : nullptr;
        for (CellWalk cell(range); cell.advance();) {
            forEachLinkSeenBy(getGridIDFromXZ(cell.x, cell.z), HVZCollisionModule::maskOf(checker),
                              [&](const HVZCollisionLink& link) { tryLink(link, own); });
        }
    }
    if (!checker || checker->m_bCheckLand) {
        // The checker's own module is not left out here, so it can still be hit through a link in
        // the land cell.
        for (const HVZCollisionLink* link = getLandLink(); link; link = link->next())
            tryLink(*link, nullptr);
    }
}

// The points are copies, because callers pass the last hit's position, which the query overwrites.

int32_t HVZCollisionManager::getCollisionL(const Checker* checker, _sVector3d end,
                                           _sVector3d start) {
    HVZSIndexRange range;
    getIndexRangeL(end, start, range);
    collectHits(checker, range, [&](HVZCollisionModule& module, void* data) {
        return module.getCollisionL(checker, end, start, data);
    });
    // Segments are passed end first; swapping the two would still compile, but turn this vector
    // round.
    return hits_.report(checker, end - start);
}

int32_t HVZCollisionManager::getCollisionV(const Checker* checker, _sVector3d point) {
    HVZSIndexRange range;
    getIndexRangeV(point, range);
    collectHits(checker, range, [&](HVZCollisionModule& module, void* data) {
        return module.getCollisionV(checker, point, data);
    });
    return hits_.report(checker, point);
}

int32_t HVZCollisionManager::getCollisionSSearchNext(const Checker* checker,
                                                     const _sVector3d& centre, float radius) {
    return getCollisionSearchNextCommon(
        {&HVZCollisionModule::getCollisionSSearchNext, checker, centre, radius});
}

int32_t HVZCollisionManager::getCollisionCCHSearchNext(const Checker* checker,
                                                       const _sVector3d& centre, float radius) {
    return getCollisionSearchNextCommon(
        {&HVZCollisionModule::getCollisionCCHSearchNext, checker, centre, radius});
}

// Works in two stages, cells and then land, and m_bDoneObject keeps later steps out of the first.
// Neither stage applies m_pOwnModule or m_iPassMask as collectHits does; the checker is only
// handed on to the module.
int32_t HVZCollisionManager::getCollisionSearchNextCommon(const SearchQuery& query) {
    const Checker* const checker = query.checker;
    if ((!checker || checker->m_bCheckObject) && !search_.m_bDoneObject) {
        if (const int32_t type = searchGrid(query)) {
            // m_pLink still stands on the link that was hit, since the walk moves on only after a
            // miss. Land hits are returned without this report.
            g_hvzColliResult.m_pModule->reportHit(checker, query.centre, search_.m_pLink->m_pData);
            return type;
        }
        search_.m_bDoneObject = true;
    }
    if (checker && !checker->m_bCheckLand)
        return 0;
    // A null link means that the land is not started yet, as searchGrid leaves null when it runs
    // out. It is null again after the last land link, so a call after the final 0 would walk the
    // land anew.
    const bool resume = search_.m_pLink != nullptr;
    if (!resume)
        search_.m_pLink = getLandLink();
    return getCollisionSearchNextCommon_loop_dolink(query, resume);
}

int32_t HVZCollisionManager::searchGrid(const SearchQuery& query) {
    // The cells are worked out once, in the first step; a centre changed midway would be tested
    // against the old cells.
    if (!search_.cells) {
        HVZSIndexRange range;
        getIndexRangeS(query.centre, query.radius, range);
        search_ = {.cells = CellWalk(range)};
    }
    // Takes up the link of the last hit. The first step has none, so this gives 0 at once and the
    // loop enters the first cell.
    int32_t type = getCollisionSearchNextCommon_loop_dolink(query, true);
    while (type == 0 && search_.cells->advance()) {
        search_.m_pLink = getFirstLink(getGridIDFromXZ(search_.cells->x, search_.cells->z));
        type = getCollisionSearchNextCommon_loop_dolink(query, false);
    }
    return type;
}

int32_t HVZCollisionManager::getCollisionSearchNextCommon_loop_dolink(const SearchQuery& query,
                                                                      bool resume) {
    // The reference keeps the position in search_, and only the first link is resumed. After a hit
    // in A, the next call resumes A, and if that gives 0, starts B afresh. Links must not be moved
    // or destroyed between steps, because the walk goes on from the stored one.
    for (HVZCollisionLink*& link = search_.m_pLink; link; link = link->next()) {
        const int32_t type = (link->m_pModule->*query.step)(
            query.checker, query.centre, query.radius, link->m_pData, std::exchange(resume, false));
        if (type != 0)
            return type;
    }
    return 0;
}

int32_t HVZCollisionManager::getIndexRangeL(const _sVector3d& end, const _sVector3d& start,
                                            HVZSIndexRange& range) const {
    return getIndexRangeMinMax(HVZSRange::between(end, start), range);
}

int32_t HVZCollisionManager::getIndexRangeV(const _sVector3d& point, HVZSIndexRange& range) const {
    range = layout().cellOf(point);
    return range.count();
}

int32_t HVZCollisionManager::getIndexRangeS(const _sVector3d& centre, float radius,
                                            HVZSIndexRange& range) const {
    return getIndexRangeMinMax(HVZSRange::around(centre, radius), range);
}

int32_t HVZCollisionManager::getIndexRangeLColObj(const HVZPlt::CollisionObject& object,
                                                  const _sMatrix34& matrix,
                                                  HVZSIndexRange& range) const {
    const int32_t count = getIndexRangeL(matrix.transformPoint(object.m_vecAllmin),
                                         matrix.transformPoint(object.m_vecAllmax), range);
    if (count <= HVZCollisionGridModule::kMaxLinks)
        return count;
    // Three columns by two rows make 6, over the limit of 4, so the range becomes its first cell
    // while the answer is 4. In this case the answer is not the number of cells in the range.
    range.maxX = range.minX;
    range.maxZ = range.minZ;
    return HVZCollisionGridModule::kMaxLinks;
}

int32_t HVZCollisionManager::getIndexRangeLColDivObj(const HVZPlt::CollisionDivObject& land,
                                                     const _sVector3d& end, const _sVector3d& start,
                                                     HVZSIndexRange& range) {
    // These indices count the land's own cells and must not be passed to getGridIDFromXZ, which
    // numbers those of the moving grid.
    range = land.layout().cellsOf(HVZSRange::between(end, start));
    return range.count();
}

int32_t HVZCollisionManager::getIndexRangeVColDivObj(const HVZPlt::CollisionDivObject& land,
                                                     const _sVector3d& point,
                                                     HVZSIndexRange& range) {
    range = land.layout().cellOf(point);
    return range.count();
}

int32_t HVZCollisionManager::getIndexRangeSColDivObj(const HVZPlt::CollisionDivObject& land,
                                                     const _sVector3d& centre, float radius,
                                                     HVZSIndexRange& range) {
    range = land.layout().cellsOf(HVZSRange::around(centre, radius));
    return range.count();
}

int32_t HVZCollisionManager::getColPolNum(HVZPlt::CollisionObject* object) {
    return object ? int32_t(nl::polygonCount(object->polygons())) : 0;
}

void new_CollisionManager() {
    new HVZCollisionManager(CollisionManagerContext);
    new HVZBodyCollisionManager(BodyCollisionManagerContext);
}

void delete_CollisionManager() {
    // The global is cleared before terminate runs, so whatever that calls no longer finds the
    // manager through it, and a second call here does nothing.
    if (g_pCollisionManager)
        std::exchange(g_pCollisionManager, nullptr)->terminate();
    if (g_pBodyCollisionManager)
        std::exchange(g_pBodyCollisionManager, nullptr)->terminate();
}
