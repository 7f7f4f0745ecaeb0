#pragma once

#include "game/collision/cell_range.h"
#include "game/collision/collision_link.h"
#include "game/collision/collision_type.h"

#include <array>
#include <vector>

struct HVZCollisionContext {
    int32_t m_iGridNumX;
    int32_t m_iGridNumZ;
    float m_fGridSize;      ///< The edge of a cell.
    int32_t m_iGridOffsetX; ///< Of the first column from the one that holds the centre.
    int32_t m_iGridOffsetZ;
};

inline constexpr HVZCollisionContext CollisionManagerContext{20, 20, 400.0f, -9, -9};
inline constexpr HVZCollisionContext BodyCollisionManagerContext{20, 20, 50.0f, -9, -9};

inline constexpr int32_t kNoCell = -1;

/// A grid of square cells in the horizontal plane that travels with the ride. Each cell holds a
/// chain of links, which their owners renew every frame.
class HVZCollisionManagerBase {
public:
    /// Shared by all grids.
    static inline _sVector3d s_vecCenter;

    /// The cell of a position, or `kNoCell` outside the grid.
    int32_t getGridIDFromPos(const _sVector3d& position) const;
    int32_t getGridIDFromXZ(int32_t x, int32_t z) const;
    /// The cell outside the grid that every query visits; `kNoCell` in a grid without one.
    int32_t getGridIDLand() const {
        return std::ssize(m_pLinkTbl) > m_iGridIDLand ? m_iGridIDLand : kNoCell;
    }

    // Null for a cell that the grid does not have; the first two also for an empty one.
    HVZCollisionLink* getFirstLink(int32_t id) const { return getFirstLink(id, 0); }
    /// Of one chain of the cell (`colli::sightClassOf`); all but class 0 only in a grid that
    /// keeps kinds apart, and not in the land cell.
    HVZCollisionLink* getFirstLink(int32_t id, int32_t sightClass) const;
    HVZCollisionLink* getLandLink() const { return getFirstLink(getGridIDLand()); }
    HVZCollisionLink* getLinkTailPtr(int32_t id) const;

    // Each writes the cells under a box, and answers their number: 0 outside the grid.
    int32_t getIndexRangeMinMax(const HVZSRange& box, HVZSIndexRange& range) const;
    int32_t getIndexRangeMinMax(const _sVector3d& low, const _sVector3d& high,
                                HVZSIndexRange& range) const;

    /// Calls `visit` with each link of the cell that a query with `mask` may find, in the order
    /// of a single chain: that in which they were set.
    template <class Visit>
    void forEachLinkSeenBy(int32_t id, int32_t mask, Visit visit) const;

protected:
    /// A grid that keeps kinds apart gives each cell a chain for each class of shape.
    HVZCollisionManagerBase(const HVZCollisionContext& context, bool hasLandCell,
                            bool keepsKindsApart = false);
    /// Sets every link free.
    ~HVZCollisionManagerBase();

    /// Where the cells lie now.
    CellLayout layout() const;

    const int32_t m_iGridIDLand; ///< Also the number of cells in the grid.

private:
    friend class HVZCollisionLink;

    bool hasCell(int32_t id) const { return id >= 0 && id < std::ssize(m_pLinkTbl); }
    /// The head of a chain; null where there is none.
    const HVZCollisionLink* headOf(int32_t id, int32_t sightClass) const;
    /// The head of the chain that a link of the class joins in the cell; null for no cell.
    HVZCollisionLink* chainFor(int32_t id, int32_t sightClass);

    HVZCollisionContext context_;
    std::vector<HVZCollisionLink> m_pLinkTbl; ///< The heads, by column * rows + row.
    /// Those of the classes after 0, by (column * rows + row) * (classes - 1) + class - 1.
    std::vector<HVZCollisionLink> kindChains_;
    uint64_t linkOrder_ = 0; ///< Of the last link set.
    std::shared_ptr<HVZCollisionManagerBase*> self_;
};

template <class Visit>
void HVZCollisionManagerBase::forEachLinkSeenBy(int32_t id, int32_t mask, Visit visit) const {
    std::array<HVZCollisionLink*, colli::kSightClasses> links;
    size_t chains = 0;
    for (int32_t sightClass = 0; sightClass < colli::kSightClasses; ++sightClass) {
        if ((mask & colli::sightOfClass(sightClass)) == 0)
            continue;
        if (HVZCollisionLink* const first = getFirstLink(id, sightClass))
            links[chains++] = first;
    }
    while (chains > 0) {
        size_t earliest = 0;
        for (size_t i = 1; i < chains; ++i) {
            if (links[i]->order_ < links[earliest]->order_)
                earliest = i;
        }
        HVZCollisionLink& link = *links[earliest];
        visit(link);
        if (!(links[earliest] = link.next()))
            links[earliest] = links[--chains];
    }
}

/// Moves the grids. While there is a ride, the collision manager does so every frame.
inline void hvzSetCollisionCenter(const _sVector3d& centre) {
    HVZCollisionManagerBase::s_vecCenter = centre;
}
