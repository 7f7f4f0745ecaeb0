/*
 * Passes collision queries on to the collision manager and answers 0 when there is none. The
 * member functions hand over the checker itself, so that its settings govern the query. The free
 * functions borrow the manager's own checker, put their mask into it and then take the same route.
 */
#include "game/collision/check_module.h"

#include "game/collision/collision_manager.h"

namespace {

/// The collision manager's own checker, with the mask; null without a manager.
const HVZCollisionCheckModule* ownCheckerWith(int32_t mask) {
    if (!g_pCollisionManager)
        return nullptr;
    // The mask stays in the shared checker after the query, and its other settings apply to these
    // queries unchanged.
    g_pCollisionManager->m_CheckModule.m_iColliMask = mask;
    return &g_pCollisionManager->m_CheckModule;
}

} // namespace

int32_t HVZCollisionCheckModule::getCollisionL(const _sVector3d& end,
                                               const _sVector3d& start) const {
    return g_pCollisionManager ? g_pCollisionManager->getCollisionL(this, end, start) : 0;
}

int32_t HVZCollisionCheckModule::getCollisionV(const _sVector3d& point) const {
    return g_pCollisionManager ? g_pCollisionManager->getCollisionV(this, point) : 0;
}

void HVZCollisionCheckModule::getCollisionSearchInit() const {
    // Starting a search uses none of this checker's settings; they come in with each step.
    hvzGetCollisionSearchInit();
}

int32_t HVZCollisionCheckModule::getCollisionSSearchNext(const _sVector3d& centre,
                                                         float radius) const {
    return g_pCollisionManager ? g_pCollisionManager->getCollisionSSearchNext(this, centre, radius)
                               : 0;
}

int32_t HVZCollisionCheckModule::getCollisionCCHSearchNext(const _sVector3d& centre,
                                                           float radius) const {
    return g_pCollisionManager
               ? g_pCollisionManager->getCollisionCCHSearchNext(this, centre, radius)
               : 0;
}

int32_t hvzGetCollisionL(const _sVector3d& end, const _sVector3d& start, int32_t mask) {
    // Null here means that there is no manager, which gives the same 0 as a miss.
    const HVZCollisionCheckModule* const checker = ownCheckerWith(mask);
    return checker ? checker->getCollisionL(end, start) : 0;
}

int32_t hvzGetCollisionV(const _sVector3d& point, int32_t mask) {
    const HVZCollisionCheckModule* const checker = ownCheckerWith(mask);
    return checker ? checker->getCollisionV(point) : 0;
}

void hvzGetCollisionSearchInit() {
    if (g_pCollisionManager)
        g_pCollisionManager->getCollisionSearchInit();
}

int32_t hvzGetCollisionSSearchNext(const _sVector3d& centre, float radius, int32_t mask) {
    // The mask is written again at every step, because any other free query in between would have
    // left its own in the shared checker.
    const HVZCollisionCheckModule* const checker = ownCheckerWith(mask);
    return checker ? checker->getCollisionSSearchNext(centre, radius) : 0;
}

int32_t hvzGetCollisionCCHSearchNext(const _sVector3d& centre, float radius, int32_t mask) {
    const HVZCollisionCheckModule* const checker = ownCheckerWith(mask);
    return checker ? checker->getCollisionCCHSearchNext(centre, radius) : 0;
}
