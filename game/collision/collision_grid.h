#pragma once

#include "game/collision/cell_range.h"
#include "game/collision/collision_link.h"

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
    HVZCollisionLink* getFirstLink(int32_t id) const;
    HVZCollisionLink* getLandLink() const { return getFirstLink(getGridIDLand()); }
    HVZCollisionLink* getLinkTailPtr(int32_t id) const;

    // Each writes the cells under a box, and answers their number: 0 outside the grid.
    int32_t getIndexRangeMinMax(const HVZSRange& box, HVZSIndexRange& range) const;
    int32_t getIndexRangeMinMax(const _sVector3d& low, const _sVector3d& high,
                                HVZSIndexRange& range) const;

protected:
    HVZCollisionManagerBase(const HVZCollisionContext& context, bool hasLandCell);
    /// Sets every link free.
    ~HVZCollisionManagerBase();

    /// Where the cells lie now.
    CellLayout layout() const;

    const int32_t m_iGridIDLand; ///< Also the number of cells in the grid.

private:
    friend class HVZCollisionLink;

    bool hasCell(int32_t id) const { return id >= 0 && id < std::ssize(m_pLinkTbl); }

    HVZCollisionContext context_;
    std::vector<HVZCollisionLink> m_pLinkTbl; ///< The heads, by column * rows + row.
    std::shared_ptr<HVZCollisionManagerBase*> self_;
};

/// Moves the grids. While there is a ride, the collision manager does so every frame.
inline void hvzSetCollisionCenter(const _sVector3d& centre) {
    HVZCollisionManagerBase::s_vecCenter = centre;
}
