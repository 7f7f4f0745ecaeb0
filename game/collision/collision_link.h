#pragma once

#include "engine/math/fwd.h"

#include <cstdint>
#include <memory>

class HVZCollisionManagerBase;
class HVZCollisionModule;

/// A node in the chain of one grid cell. Chains keep the order in which their links were set.
///
/// A link belongs to the grid that it was bound to. Without one, or once that grid is gone, it
/// stays unlinked.
class HVZCollisionLink {
public:
    /// Null binds it to the collision manager, if there is one.
    explicit HVZCollisionLink(HVZCollisionManagerBase* manager = nullptr);
    ~HVZCollisionLink() { unlink(); }
    HVZCollisionLink(const HVZCollisionLink&) = delete;
    HVZCollisionLink& operator=(const HVZCollisionLink&) = delete;

    void setManager(HVZCollisionManagerBase* manager);
    HVZCollisionManagerBase* getManager() const { return m_pManager ? *m_pManager : nullptr; }

    // Each moves the link to the end of a cell's chain, and answers the node before it. For a cell
    // that the grid does not have, it is left unlinked and the answer is null.
    HVZCollisionLink* setLink(int32_t id);
    HVZCollisionLink* setLink(int32_t x, int32_t z);
    HVZCollisionLink* setLink(const _sVector3d& position);
    /// The land cell.
    HVZCollisionLink* setLink();

    /// Answers the link that followed.
    HVZCollisionLink* unlink();
    /// Moves a linked link to the chain of its cell that its module's kind now calls for, in the
    /// place that the order of setting gives it there.
    void rejoin();
    /// Null at the end of the chain.
    HVZCollisionLink* next() const {
        return m_pNext == this || m_pNext->isHead_ ? nullptr : m_pNext;
    }

    HVZCollisionModule* m_pModule = nullptr; ///< What queries reach through this link.
    void* m_pData = nullptr;                 ///< Handed to the module with every query.

private:
    friend class HVZCollisionManagerBase;

    /// The chain of its cell that the link joins.
    int32_t sightClass() const;
    void insertAfter(HVZCollisionLink* before);

    // A chain is a ring through its cell's head, so that its end is at hand.
    HVZCollisionLink* m_pPrev = this;
    HVZCollisionLink* m_pNext = this;
    bool isHead_ = false;
    int32_t cell_ = -1;  ///< While linked.
    uint64_t order_ = 0; ///< Rises with every link set on the grid, so it rises along each chain.
    std::shared_ptr<HVZCollisionManagerBase* const> m_pManager; ///< The grid clears it as it ends.
};
