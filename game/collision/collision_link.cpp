/*
 * Splices links into and out of ring-shaped chains, with the head of each chain as its fixed node.
 * The overloads of setLink only work out a cell number, and the one that takes the number does the
 * linking. Cell and module kind together choose the ring, so m_pModule has to be set before the
 * link is.
 */
#include "game/collision/collision_link.h"

#include "game/collision/collision_manager.h"
#include "game/collision/collision_module.h"

HVZCollisionLink::HVZCollisionLink(HVZCollisionManagerBase* manager) {
    setManager(manager ? manager : g_pCollisionManager);
}

void HVZCollisionLink::setManager(HVZCollisionManagerBase* manager) {
    m_pManager = manager ? manager->self_ : nullptr;
}

HVZCollisionLink* HVZCollisionLink::setLink(int32_t id) {
    unlink();
    HVZCollisionManagerBase* const grid = getManager();
    HVZCollisionLink* const head = grid ? grid->chainFor(id, sightClass()) : nullptr;
    if (!head)
        return nullptr;
    // In an empty chain the head is its own predecessor, so the answer is then the head and not
    // null.
    HVZCollisionLink* const tail = head->m_pPrev;
    insertAfter(tail);
    cell_ = id;
    order_ = ++grid->linkOrder_;
    return tail;
}

HVZCollisionLink* HVZCollisionLink::setLink(int32_t x, int32_t z) {
    return setLink(getManager() ? getManager()->getGridIDFromXZ(x, z) : kNoCell);
}

HVZCollisionLink* HVZCollisionLink::setLink(const _sVector3d& position) {
    return setLink(getManager() ? getManager()->getGridIDFromPos(position) : kNoCell);
}

HVZCollisionLink* HVZCollisionLink::setLink() {
    return setLink(getManager() ? getManager()->getGridIDLand() : kNoCell);
}

HVZCollisionLink* HVZCollisionLink::unlink() {
    // Read first, because the link points to itself afterwards. That state also makes a second
    // unlink change nothing.
    HVZCollisionLink* const following = next();
    m_pPrev->m_pNext = m_pNext;
    m_pNext->m_pPrev = m_pPrev;
    m_pPrev = m_pNext = this;
    cell_ = kNoCell;
    return following;
}

void HVZCollisionLink::rejoin() {
    HVZCollisionManagerBase* const grid = getManager();
    if (!grid || m_pNext == this)
        return;
    const int32_t cell = cell_;
    HVZCollisionLink* const head = grid->chainFor(cell, sightClass());
    unlink();
    // The link keeps its old order_ and goes in by it: in a chain of 3, 7 and 9, a link of order 5
    // passes 9 and 7 and lands after 3. forEachLinkSeenBy merges the chains by this rising order.
    HVZCollisionLink* before = head->m_pPrev;
    while (!before->isHead_ && before->order_ > order_)
        before = before->m_pPrev;
    insertAfter(before);
    cell_ = cell;
}

int32_t HVZCollisionLink::sightClass() const {
    return m_pModule ? m_pModule->sightClass() : 0;
}

void HVZCollisionLink::insertAfter(HVZCollisionLink* before) {
    m_pPrev = before;
    m_pNext = before->m_pNext;
    m_pPrev->m_pNext = m_pNext->m_pPrev = this;
}
