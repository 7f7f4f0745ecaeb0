/*
 * Runs polygon queries in the frame of the shape and brings their hits back to the world. Each
 * base query takes its points through the inverse of the matrix, lets an nl function fill
 * s_nlColliResult, and ends in finishHit, which claims the hit for the module and converts it. The
 * virtual segment and vertical queries default to this path, while the virtual searches default to
 * no hit.
 */
#include "game/collision/collision_module.h"

#include "game/collision/polygon_data.h"
#include "game/collision/polygon_query.h"

int32_t HVZCollisionModule::getCollisionL(const Checker* checker, const _sVector3d& end,
                                          const _sVector3d& start, void* data) {
    return getCollisionLBase(checker, end, start, static_cast<int32_t*>(data), getMatrixPtr(0));
}

int32_t HVZCollisionModule::getCollisionV(const Checker* checker, const _sVector3d& point,
                                          void* data) {
    return getCollisionVBase(checker, point, static_cast<int32_t*>(data), getMatrixPtr(0));
}

int32_t HVZCollisionModule::getCollisionSSearchNext(const Checker*, const _sVector3d&, float, void*,
                                                    bool) {
    return 0;
}

int32_t HVZCollisionModule::getCollisionCCHSearchNext(const Checker*, const _sVector3d&, float,
                                                      void*, bool) {
    return 0;
}

void HVZCollisionModule::reportHit(const Checker*, const _sVector3d&, void*) {}

int32_t HVZCollisionModule::getCollisionLBase(const Checker* checker, const _sVector3d& end,
                                              const _sVector3d& start, const int32_t* polygons,
                                              const _sMatrix34* matrix) {
    const _sMatrix34 toLocal = inverseOf(matrix);
    const _sVector3d localEnd = toLocal.transformPoint(end);
    const _sVector3d localStart = toLocal.transformPoint(start);
    nlTypeCollisionL(matrix ? &localEnd : &end, matrix ? &localStart : &start, polygons,
                     maskOf(checker));
    return finishHit(matrix, start);
}

int32_t HVZCollisionModule::getCollisionVBase(const Checker* checker, const _sVector3d& point,
                                              const int32_t* polygons, const _sMatrix34* matrix) {
    const _sVector3d local = inverseOf(matrix).transformPoint(point);
    nlTypeCollisionV(matrix ? &local : &point, polygons, maskOf(checker));
    return finishHit(matrix, point);
}

int32_t HVZCollisionModule::getCollisionSSearchNextBase(const Checker* checker,
                                                        const _sVector3d& centre, float radius,
                                                        const int32_t* polygons,
                                                        const _sMatrix34* matrix, bool resume) {
    return searchNext(nlTypeCollisionSSearchNext, checker, centre, radius, polygons, matrix,
                      resume);
}

int32_t HVZCollisionModule::getCollisionCCHSearchNextBase(const Checker* checker,
                                                          const _sVector3d& centre, float radius,
                                                          const int32_t* polygons,
                                                          const _sMatrix34* matrix, bool resume) {
    return searchNext(nlTypeCollisionCCHSearchNext, checker, centre, radius, polygons, matrix,
                      resume);
}

int32_t HVZCollisionModule::searchNext(SearchStep step, const Checker* checker,
                                       const _sVector3d& centre, float radius,
                                       const int32_t* polygons, const _sMatrix34* matrix,
                                       bool resume) {
    const _sVector3d local = inverseOf(matrix).transformPoint(centre);
    // The polygons are handed over only here. Later steps go on from what the nl functions
    // remember, so a search begun on other polygons in between would lose the place.
    if (!resume)
        nlCollisionSearchInit(polygons);
    // The radius counts in the shape's units: under a matrix that doubles sizes, 10 reaches 20 in
    // the world.
    step(&local, radius, maskOf(checker));
    // Passing the unit matrix for null sends finishHit through its conversion, so length2 is
    // measured from the centre even for a shape without a matrix. Segment and vertical queries
    // pass null on and keep the length2 that the nl function left.
    return finishHit(matrix ? matrix : &_sMatrix34::unit, centre);
}

void HVZCollisionModule::setColliMask(int32_t* polygons) {
    nlSetColliMask(polygons, hvzSetColliMaskType);
}

int32_t HVZCollisionModule::finishHit(const _sMatrix34* matrix, const _sVector3d& origin) {
    tagNL_COLLI_RESULT& result = s_nlColliResult;
    // A miss leaves the previous hit in g_hvzColliResult, so the answer has to be checked before
    // that is read.
    if (result.hitFlag == 0)
        return 0;
    // Has to come before the conversion below, because the copy in m_Result stays in the shape's
    // own frame.
    hvzSetColliExResult(this, matrix ? matrix : &_sMatrix34::unit, result);
    if (matrix) {
        // Needs the local position, so it comes before result.pos is replaced. A hit that lands at
        // (3, 0, 4), measured from the zero point, gives 25, the square of the distance.
        result.length2 = distanceSquared(matrix->transformPoint(result.pos), origin);
        result.pos = matrix->transformPoint(result.pos);
        result.nrm = matrix->transformDirection(result.nrm);
        // Taken from the converted position and normal, so that dot(p, nrm) + nrmD is 0 for points
        // on the plane in the world. A hit at (0, 5, 0) with normal (0, 1, 0) gives -5.
        result.nrmD = -dot(result.pos, result.nrm);
    }
    return result.hitFlag;
}
