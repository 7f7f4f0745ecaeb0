/*
 * Answers collision queries against the land by moving them into the land's frame, finding the
 * grid cells they cover and testing the polygons of those cells. Segment queries compare cells and
 * keep the nearest hit, while vertical ones look at a single cell. Sphere and CCH searches deliver
 * one hit per call and keep their place in m_Search between calls. A module made without a usable
 * grid has no linked_ land, and its queries answer 0.
 */
#include "game/collision/land_module.h"

#include "game/collision/collision_manager.h"
#include "game/collision/polygon_query.h"
#include "game/core/console.h"
#include "game/stage/bank_manager.h"

using HVZPlt::CollisionDivObject;

namespace {

/// Far more than any area has. It bounds the work that a broken file can ask of one query.
constexpr int64_t kMaxCells = 1 << 18;

// The product is taken in 64 bits, so huge counts cannot wrap round and pass the limit. A size
// that is not a number fails the comparison with 0.
bool hasUsableGrid(const CollisionDivObject& land) {
    return land.m_fGridSizeX > 0 && land.m_fGridSizeZ > 0 && land.m_iGridNumX > 0 &&
           land.m_iGridNumZ > 0 && int64_t(land.m_iGridNumX) * land.m_iGridNumZ <= kMaxCells;
}

} // namespace

HVZCollisionLandModule::HVZCollisionLandModule(const char* name)
    : HVZCollisionLandModule(peltrano::dynamicCast<CollisionDivObject>(bankObject(name)), name) {}

HVZCollisionLandModule::HVZCollisionLandModule(CollisionDivObject* land, const char* name) {
    if (!land || !hasUsableGrid(*land)) {
        g_dbgConsole.errPrintf("cannot get coldivobj(%s)\n", name);
        return;
    }
    m_pDivObj = linked_ = land;
    const int64_t cellCount = int64_t(land->m_iGridNumX) * land->m_iGridNumZ;
    // The table may be shorter than the grid says, so both bounds apply. Calling polygons() here
    // also gets the data of these cells checked before the first query.
    for (int64_t i = 0; i < cellCount && i < std::ssize(land->m_DataTbl); ++i) {
        if (const auto& cell = land->m_DataTbl[i])
            setColliMask(cell->polygons());
    }
    // Module and data are filled in before the link is set, so that a query which finds it has
    // both.
    m_Link.m_pModule = this;
    m_Link.m_pData = land;
    m_Link.setLink();
}

bool HVZCollisionLandModule::loadFromFile(const char* name) {
    peltrano::Object* const object = bankObject(name);
    // An unknown name leaves m_pDivObj as it was and answers false. linked_ is not touched in
    // either case.
    if (object)
        m_pDivObj = peltrano::dynamicCast<CollisionDivObject>(object);
    return object && m_pDivObj;
}

const int32_t* HVZCollisionLandModule::polygonsAt(const CellWalk& cell) const {
    const auto& table = linked_->m_DataTbl;
    // Cells lie row by row: in a grid 10 wide, column 3 of row 2 is entry 23.
    const int32_t index = cell.x + cell.z * linked_->m_iGridNumX;
    if (index >= std::ssize(table)) {
        g_dbgConsole.errPrintf("illegal idx[%d] size:%d\n", index, int(table.size()));
        return nullptr;
    }
    return table[index] ? table[index]->polygons() : nullptr;
}

// Each polygon test writes its hit into s_nlColliResult, so the best one is copied aside and put
// back before finishHit. Squared lengths are enough for the comparison, and on a tie the cell
// visited first wins.
int32_t HVZCollisionLandModule::getCollisionL(const Checker* checker, const _sVector3d& end,
                                              const _sVector3d& start, void*) {
    if (!linked_)
        return 0;
    const _sMatrix34 toLocal = inverseOf(m_pMatrix);
    const _sVector3d localEnd = toLocal.transformPoint(end);
    const _sVector3d localStart = toLocal.transformPoint(start);

    HVZSIndexRange range;
    HVZCollisionManager::getIndexRangeLColDivObj(*linked_, localEnd, localStart, range);
    std::optional<tagNL_COLLI_RESULT> best;
    for (CellWalk cell(range); cell.advance();) {
        const int32_t* const polygons = polygonsAt(cell);
        if (polygons && nlTypeCollisionL(&localEnd, &localStart, polygons, maskOf(checker)) != 0 &&
            (!best || nlGetColliLength2() < best->length2))
            best = s_nlColliResult;
    }
    if (!best)
        return 0;
    s_nlColliResult = *best;
    return finishHit(m_pMatrix, start);
}

int32_t HVZCollisionLandModule::getCollisionV(const Checker* checker, const _sVector3d& point,
                                              void*) {
    if (!linked_)
        return 0;
    HVZSIndexRange range;
    // The local point serves only to choose the cell; getCollisionVBase gets the original point
    // together with the matrix.
    HVZCollisionManager::getIndexRangeVColDivObj(*linked_,
                                                 inverseOf(m_pMatrix).transformPoint(point), range);
    CellWalk cell(range);
    const int32_t* const polygons = cell.advance() ? polygonsAt(cell) : nullptr;
    return polygons ? getCollisionVBase(checker, point, polygons, m_pMatrix) : 0;
}

int32_t HVZCollisionLandModule::getCollisionSSearchNext(const Checker* checker,
                                                        const _sVector3d& centre, float radius,
                                                        void*, bool resume) {
    return searchNext(nlTypeCollisionSSearchNext, maskOf(checker), centre, radius, resume);
}

int32_t HVZCollisionLandModule::getCollisionCCHSearchNext(const Checker* checker,
                                                          const _sVector3d& centre, float radius,
                                                          void*, bool resume) {
    return searchNext(nlTypeCollisionCCHSearchNext, maskOf(checker), centre, radius, resume);
}

// Shared by both searches, which differ in the step function they pass. A hit leaves m_Search in
// place, so the next call can go on in the same cell; running out of cells clears it, and the call
// after that starts afresh.
int32_t HVZCollisionLandModule::searchNext(SearchStep step, int32_t mask, const _sVector3d& centre,
                                           float radius, bool resume) {
    if (!linked_)
        return 0;
    if (!m_Search) {
        const _sVector3d local = inverseOf(m_pMatrix).transformPoint(centre);
        HVZSIndexRange range;
        HVZCollisionManager::getIndexRangeSColDivObj(*linked_, local, radius, range);
        m_Search = {local, CellWalk(range)};
        // A new search has no polygons set up yet, so there is nothing to resume, whatever the
        // caller asked for.
        resume = false;
    }
    // A resumed step looks for further hits in the current cell before the walk moves on. It uses
    // the stored local point, not the centre passed now.
    bool isHit = resume && step(&m_Search->m_vecPos, radius, mask) != 0;
    while (!isHit && m_Search->cell.advance()) {
        if (const int32_t* const polygons = polygonsAt(m_Search->cell)) {
            // The step function takes no polygons itself, so each cell's data has to be set up
            // before its first step.
            nlCollisionSearchInit(polygons);
            isHit = step(&m_Search->m_vecPos, radius, mask) != 0;
        }
    }
    if (isHit)
        return finishHit(m_pMatrix, centre);
    m_Search.reset();
    return 0;
}
