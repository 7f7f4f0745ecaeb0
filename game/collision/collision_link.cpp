#include "game/collision/collision_link.h"

#include "game/collision/collision_manager.h"

HVZCollisionLink::HVZCollisionLink(HVZCollisionManagerBase* manager) {
    setManager(manager ? manager : g_pCollisionManager);
}

void HVZCollisionLink::setManager(HVZCollisionManagerBase* manager) {
    m_pManager = manager ? manager->self_ : nullptr;
}

HVZCollisionLink* HVZCollisionLink::setLink(int32_t id) {
    unlink();
    HVZCollisionLink* const tail = getManager() ? getManager()->getLinkTailPtr(id) : nullptr;
    if (tail) {
        m_pPrev = tail;
        m_pNext = tail->m_pNext;
        m_pPrev->m_pNext = m_pNext->m_pPrev = this;
    }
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
    HVZCollisionLink* const following = next();
    m_pPrev->m_pNext = m_pNext;
    m_pNext->m_pPrev = m_pPrev;
    m_pPrev = m_pNext = this;
    return following;
}
