/*
 * Pushes apart bodies that overlap in space, looking only at pairs that share a grid cell. `calc`
 * walks the chains that the bodies' own `calc` has filled, `resolve` drops pairs already done and
 * shares out the push by priority, and `touch` picks the test for the two shapes. The tests reduce
 * each pair to two points and a sum of radii for `separate`, whose push points from the first body
 * to the second. No body is moved here; pushes add up in the bodies for their owners to apply.
 */
#include "game/collision/body_manager.h"

#include "engine/math/math2.h"

namespace {

using Body = HVZBodyCollisionModule;
using Shape = Body::Shape;

// Each body stores itself in `m_pData` of its links when it is constructed, which is what makes
// this cast valid.
Body* bodyOf(const HVZCollisionLink* link) {
    return static_cast<Body*>(link->m_pData);
}

/// What moves `second` away from `first` until they are `reach` apart, if they are closer.
bool separate(const _sVector3d& first, const _sVector3d& second, float reach, _sVector3d& push) {
    const float gap = distance(first, second);
    // Bodies that only just meet do not count as touching, and a gap that is not a number fails
    // the test too.
    if (!(reach > gap))
        return false;
    // With a gap of 2 and a reach of 3, the offset is scaled by 1/2 and so becomes a push of
    // length 1. Points that coincide give no direction and would divide by zero, so they part
    // along z by the full reach.
    push =
        gap > _sMath::EPSILON ? (second - first) * ((reach - gap) / gap) : _sVector3d(0, 0, reach);
    return true;
}

_sVector3d nearestOnAxis(const Body* capsule, const _sVector3d& point) {
    _sVector3d nearest;
    _sMath2::getPointToSegment(point, capsule->getPos(), capsule->getDirSeg(), &nearest);
    return nearest;
}

void addPush(Body* body, const _sVector3d& push) {
    body->m_vecPush += push;
    ++body->m_iPushNum;
}

} // namespace

HVZBodyCollisionManager::HVZBodyCollisionManager(const HVZCollisionContext& context)
    : _acpTask(kLINK_FRONT), HVZCollisionManagerBase(context, false) {
    g_pBodyCollisionManager = this;
    attachProc(kProcCalc, &HVZBodyCollisionManager::calc);
}

HVZBodyCollisionManager::~HVZBodyCollisionManager() {
    // A newer manager may have taken the global over, and it must stay registered.
    if (g_pBodyCollisionManager == this)
        g_pBodyCollisionManager = nullptr;
}

void HVZBodyCollisionManager::calc() {
    // The switch stops the pushes but not the `resetID` below, so numbering starts afresh either
    // way.
    for (int32_t cell = 0; s_bEnable && cell < m_iGridIDLand; ++cell) {
        for (const HVZCollisionLink* first = getFirstLink(cell); first; first = first->next()) {
            // A plant is skipped as the first of a pair but still met as the second, so two plants
            // never push each other.
            if (bodyOf(first)->getPriority() == Body::kPrioPlant)
                continue;
            // Starting behind `first` meets each pair once per cell. A pair that shares several
            // cells comes up again, and `resolve` sorts that out.
            for (const HVZCollisionLink* second = first->next(); second; second = second->next())
                resolve(bodyOf(first), bodyOf(second));
        }
    }
    resetID();
}

void HVZBodyCollisionManager::resolve(Body* a, Body* b) {
    _sVector3d push;
    // Asking one side is enough because both are marked together below. Only contacts are marked,
    // so a pair that does not touch is tested again in each cell it shares.
    if (a->getProcessed(b->getID()) || !touch(a, b, push))
        return;
    a->setProcessed(b->getID());
    b->setProcessed(a->getID());
    a->setState(Body::kTouched);
    b->setState(Body::kTouched);

    // An idle body (3) against an attacking one (5) ranks `kLower`, so `a` takes the whole push
    // and `b` none. Between equals a push of 1 becomes 0.5 each way, which still parts them by 1.
    const Comparison rank = cmpPriority(a, b);
    if (rank == kEqual)
        push *= 0.5f;
    if (rank != kHigher)
        addPush(a, -push);
    if (rank != kLower)
        addPush(b, push);
}

bool HVZBodyCollisionManager::touch(const Body* a, const Body* b, _sVector3d& push) {
    // `NoShape` needs no case, since `getIndexRange` gives such a body no cells and it is never
    // linked.
    const bool secondIsSphere = b->getShape() == Shape::Sphere;
    if (a->getShape() == Shape::Sphere)
        return secondIsSphere ? chkSphereSphere(a, b, push) : chkSphereCylinder(a, b, push);
    if (!secondIsSphere)
        return chkCylinderCylinder(a, b, push);
    // The sphere has to go first, so the bodies are swapped and the push moves `a`. Negating it
    // restores the direction that `resolve` expects.
    const bool touches = chkSphereCylinder(b, a, push);
    push = -push;
    return touches;
}

int32_t HVZBodyCollisionManager::getIndexRange(const Body* body, HVZSIndexRange& range) const {
    if (body->getShape() == Shape::NoShape)
        return 0;
    const _sVector3d start = body->getPos();
    // The axis may point towards lower coordinates, hence the componentwise minimum and maximum
    // below. A capsule at x 10 with an axis of -4 and radius 1 covers x 5 to 11.
    const _sVector3d end = body->getShape() == Shape::Capsule ? start + body->getDirSeg() : start;
    const _sVector3d reach = _sVector3d::one * body->getRadius();
    return getIndexRangeMinMax(componentMin(start, end) - reach, componentMax(start, end) + reach,
                               range);
}

auto HVZBodyCollisionManager::cmpPriority(const Body* a, const Body* b) -> Comparison {
    if (a->getPriority() == b->getPriority())
        return kEqual;
    return a->getPriority() < b->getPriority() ? kLower : kHigher;
}

bool HVZBodyCollisionManager::chkSphereSphere(const Body* a, const Body* b, _sVector3d& push) {
    return separate(a->getPos(), b->getPos(), a->getRadius() + b->getRadius(), push);
}

bool HVZBodyCollisionManager::chkSphereCylinder(const Body* sphere, const Body* capsule,
                                                _sVector3d& push) {
    const _sVector3d centre = sphere->getPos();
    return separate(centre, nearestOnAxis(capsule, centre),
                    sphere->getRadius() + capsule->getRadius(), push);
}

bool HVZBodyCollisionManager::chkCylinderCylinder(const Body* a, const Body* b, _sVector3d& push) {
    const _sVector3d startA = a->getPos();
    const _sVector3d startB = b->getPos();
    const _sVector3d axisA = a->getDirSeg();
    const _sVector3d axisB = b->getDirSeg();
    _sVector3d onA;
    _sVector3d onB;
    if (!_sMath2::getCrossSegment(&startA, &axisA, &startB, &axisB, &onA, &onB)) {
        // Between parallel axes, or an axis and a point, going across and back finds the nearest.
        onB = nearestOnAxis(b, startA);
        // This starts from the `onB` just found, so the two steps cannot change places.
        onA = nearestOnAxis(a, onB);
    }
    return separate(onA, onB, a->getRadius() + b->getRadius(), push);
}
