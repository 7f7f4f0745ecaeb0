/*
 * Holds a chain of links for each grid cell and converts world positions into cell numbers. The
 * main table has one chain head per cell, with room for a land cell after the last. A grid that
 * keeps kinds apart has a second table for the sight classes above 0. `headOf` checks the cell and
 * the class for both reading and linking.
 */
#include "game/collision/collision_grid.h"

// A grid of 10 by 8 has cells 0 to 79; with a land cell the table has 81 heads, and the land is
// number 80.
HVZCollisionManagerBase::HVZCollisionManagerBase(const HVZCollisionContext& context,
                                                 bool hasLandCell, bool keepsKindsApart)
    : m_iGridIDLand(context.m_iGridNumX * context.m_iGridNumZ), context_(context),
      m_pLinkTbl(m_iGridIDLand + hasLandCell),
      kindChains_(keepsKindsApart ? size_t(m_iGridIDLand) * (colli::kSightClasses - 1) : 0),
      self_(std::make_shared<HVZCollisionManagerBase*>(this)) {
    for (auto* heads : {&m_pLinkTbl, &kindChains_}) {
        for (HVZCollisionLink& head : *heads)
            head.isHead_ = true;
    }
}

// Emptying `self_` first means that holders of a copy find null instead of a grid that is gone.
HVZCollisionManagerBase::~HVZCollisionManagerBase() {
    *self_ = nullptr;
    for (auto* heads : {&m_pLinkTbl, &kindChains_}) {
        for (HVZCollisionLink& head : *heads) {
            // The links belong to their owners and may outlive the grid, so none may stay chained
            // to a head that is about to vanish.
            while (head.next())
                head.next()->unlink();
        }
    }
}

CellLayout HVZCollisionManagerBase::layout() const {
    const auto& [countX, countZ, size, offsetX, offsetZ] = context_;
    // The half cell puts cell centres, not edges, on multiples of the size. With the centre at 0,
    // size 10, offset -2 and 4 cells, the grid runs from -25 to 15, and cell 2 from -5 to 5.
    const auto edge = [size = size](int32_t cells) { return float(cells) * size - size * 0.5f; };
    const HVZSRange extent{s_vecCenter.x + edge(offsetX), s_vecCenter.z + edge(offsetZ),
                           s_vecCenter.x + edge(countX + offsetX),
                           s_vecCenter.z + edge(countZ + offsetZ)};
    return {extent, size, size, countX, countZ};
}

int32_t HVZCollisionManagerBase::getGridIDFromPos(const _sVector3d& position) const {
    const HVZSIndexRange cell = layout().cellOf(position);
    // Off the grid both indices are -1, which becomes `kNoCell`.
    return getGridIDFromXZ(cell.maxX, cell.maxZ);
}

int32_t HVZCollisionManagerBase::getGridIDFromXZ(int32_t x, int32_t z) const {
    const bool isInside = x >= 0 && x < context_.m_iGridNumX && z >= 0 && z < context_.m_iGridNumZ;
    // Numbers run along z first: with 8 rows, column 2 and row 3 make 19.
    return isInside ? x * context_.m_iGridNumZ + z : kNoCell;
}

const HVZCollisionLink* HVZCollisionManagerBase::headOf(int32_t id, int32_t sightClass) const {
    if (!hasCell(id) || sightClass < 0 || sightClass >= colli::kSightClasses)
        return nullptr;
    if (sightClass == 0)
        return &m_pLinkTbl[id];
    // The land cell has no chains by kind, only its main one.
    if (kindChains_.empty() || id >= m_iGridIDLand)
        return nullptr;
    // Class 0 is not in this table, so with three classes each cell would take two places, and
    // cell 5, class 2 would be at 11.
    return &kindChains_[size_t(id) * (colli::kSightClasses - 1) + size_t(sightClass - 1)];
}

HVZCollisionLink* HVZCollisionManagerBase::chainFor(int32_t id, int32_t sightClass) {
    const HVZCollisionLink* head = headOf(id, sightClass);
    // A class without its own chain goes into the main one; null is left only for a cell that does
    // not exist. `getFirstLink` has no such fallback, so readers must ask for class 0 there.
    return const_cast<HVZCollisionLink*>(head ? head : headOf(id, 0));
}

HVZCollisionLink* HVZCollisionManagerBase::getFirstLink(int32_t id, int32_t sightClass) const {
    const HVZCollisionLink* const head = headOf(id, sightClass);
    return head ? head->next() : nullptr;
}

HVZCollisionLink* HVZCollisionManagerBase::getLinkTailPtr(int32_t id) const {
    return hasCell(id) ? m_pLinkTbl[id].m_pPrev : nullptr;
}

int32_t HVZCollisionManagerBase::getIndexRangeMinMax(const HVZSRange& box,
                                                     HVZSIndexRange& range) const {
    range = layout().cellsOf(box);
    return range.count();
}

int32_t HVZCollisionManagerBase::getIndexRangeMinMax(const _sVector3d& low, const _sVector3d& high,
                                                     HVZSIndexRange& range) const {
    // Height is dropped, so bodies far above one another can share a cell.
    return getIndexRangeMinMax({low.x, low.z, high.x, high.z}, range);
}
