/*
 * Lets moving objects be hit through polygon data. Each grid entry holds a CollisionObject and a
 * matrix, and a query's data pointer leads back to that entry. The query methods fetch both from
 * it and leave the work to the shared base functions, so this module keeps no search state of its
 * own.
 */
#include "game/collision/model_module.h"

#include "game/collision/collision_manager.h"
#include "game/stage/bank_manager.h"

using HVZPlt::CollisionObject;

// Use this rather than setObject for a new shape, since it also passes the polygons to
// setColliMask. A null object unlinks the entry and leaves the mask as it was.
void HVZCollisionModelModule::initObject(CollisionObject* object, int32_t index) {
    setObject(object, index);
    if (object)
        setColliMask(object->polygons());
}

// A failed load does not keep the old shape: the entry is set to null and so unlinked.
bool HVZCollisionModelModule::loadObject(const char* name, int32_t index) {
    CollisionObject* const object = peltrano::dynamicCast<CollisionObject>(bankObject(name));
    initObject(object, index);
    return object != nullptr;
}

// There is no null check: entries without a shape are not linked, and clearing the shape unlinks
// at once. The cast relies on m_pObject having been stored as a CollisionObject pointer.
const int32_t* HVZCollisionModelModule::polygonsOf(void* data) {
    return static_cast<CollisionObject*>(entryOf(data).m_pObject)->polygons();
}

int32_t HVZCollisionModelModule::getCollisionL(const Checker* checker, const _sVector3d& end,
                                               const _sVector3d& start, void* data) {
    return getCollisionLBase(checker, end, start, polygonsOf(data), entryOf(data).m_pMatrix);
}

int32_t HVZCollisionModelModule::getCollisionV(const Checker* checker, const _sVector3d& point,
                                               void* data) {
    return getCollisionVBase(checker, point, polygonsOf(data), entryOf(data).m_pMatrix);
}

int32_t HVZCollisionModelModule::getCollisionSSearchNext(const Checker* checker,
                                                         const _sVector3d& centre, float radius,
                                                         void* data, bool resume) {
    return getCollisionSSearchNextBase(checker, centre, radius, polygonsOf(data),
                                       entryOf(data).m_pMatrix, resume);
}

int32_t HVZCollisionModelModule::getCollisionCCHSearchNext(const Checker* checker,
                                                           const _sVector3d& centre, float radius,
                                                           void* data, bool resume) {
    return getCollisionCCHSearchNextBase(checker, centre, radius, polygonsOf(data),
                                         entryOf(data).m_pMatrix, resume);
}

// The manager and both pointers are used unchecked, because SData::link tests them before it asks
// for the range.
int32_t HVZCollisionModelModule::getIndexRange(void* object, const _sMatrix34* matrix,
                                               HVZSIndexRange& range) const {
    return g_pCollisionManager->getIndexRangeLColObj(*static_cast<CollisionObject*>(object),
                                                     *matrix, range);
}
