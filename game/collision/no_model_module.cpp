/*
 * Answers segment and vertical queries against one sphere, placed and scaled by its entry's
 * matrix, without polygons. Both queries compare the checker's mask with the sphere's type before
 * doing geometry, and on a hit both go through hitAt, which fills the shared result record and
 * ends in finishHit. init registers shape_ itself as entry 0, so later changes to its radius act
 * on the next query without a new registration.
 */
#include "game/collision/no_model_module.h"

#include "engine/math/math2.h"
#include "game/collision/collision_manager.h"

void HVZCollisionNoModelModule::init(const SData& shape) {
    HVZCollisionGridModule::init(this, 1);
    shape_ = shape;
    answerableTypes_ = shape.m_iColliType;
    initObject(&shape_, 0);
}

void HVZCollisionNoModelModule::setColliType(int32_t type) {
    // Read before the type changes, since the test below compares the old class with the new one.
    const int32_t before = sightClass();
    shape_.m_iColliType = answerableTypes_ = type;
    if (sightClass() != before)
        rejoinLinks();
}

int32_t HVZCollisionNoModelModule::getIndexRange(void*, const _sMatrix34* matrix,
                                                 HVZSIndexRange& range) const {
    const _sVector3d corner(shape_.m_fRadius, 0, shape_.m_fRadius);
    return g_pCollisionManager->getIndexRangeL(matrix->transformPoint(-corner),
                                               matrix->transformPoint(corner), range);
}

int32_t HVZCollisionNoModelModule::getCollisionL(const Checker* checker, const _sVector3d& end,
                                                 const _sVector3d& start, void* data) {
    if (!isSeenBy(checker))
        return 0;
    const _sMatrix34& matrix = *entryOf(data).m_pMatrix;
    const _sVector3d centre = matrix.translation();
    _sVector3d nearest;
    _sMath2::getPointToSegment(centre, start, end - start, &nearest);
    // The limit is exclusive: with radius 2 and a mean scale of 1.5, a nearest point exactly 3
    // away misses.
    if (!(distance(centre, nearest) < shape_.m_fRadius * matrix.meanScale()))
        return 0;
    return hitAt(nearest, centre, start);
}

int32_t HVZCollisionNoModelModule::getCollisionV(const Checker* checker, const _sVector3d& point,
                                                 void* data) {
    if (!isSeenBy(checker))
        return 0;
    const _sMatrix34& matrix = *entryOf(data).m_pMatrix;
    const _sVector3d centre = matrix.translation();
    const float radius = shape_.m_fRadius * matrix.meanScale();
    const float aside = (centre - point).horizontal().length();
    if (!(point.y > centre.y && aside < radius))
        return 0;
    // By the tangent, not the sine: near the middle the height lies far above the sphere.
    const float height = aside > 0 ? radius * _sMath::tan(_sMath::acos(aside / radius)) : radius;
    // With radius 5 and 3 aside, the height is 5 * tan(acos(0.6)), about 6.67.
    return hitAt({point.x, centre.y + height, point.z}, centre, point);
}

int32_t HVZCollisionNoModelModule::hitAt(const _sVector3d& position, const _sVector3d& centre,
                                         const _sVector3d& origin) {
    tagNL_COLLI_RESULT& result = s_nlColliResult;
    // isSeenBy has found a shared bit, so the type is not 0 and the flags read as a hit.
    result.hitFlag = result.hitFlag2 = shape_.m_iColliType;
    result.length2 = distanceSquared(origin, position);
    result.pos = position;
    result.nrm = (position - centre).normalized(_sVector3d::unitPZ);
    // Puts the plane through the hit: a normal of (0, 1, 0) at y = 7 gives -7.
    result.nrmD = -dot(position, result.nrm);
    return finishHit(nullptr, origin);
}
