/*
 * Keeps a body's shape and its place in the body manager's grid. Each `calc` takes the body out of
 * its old cells, gives it a new number and links it into the cells now under it, ready for the
 * manager's pass.
 */
#include "game/collision/body_module.h"

#include "game/collision/body_manager.h"

HVZBodyCollisionModule::HVZBodyCollisionModule() {
    for (HVZCollisionLink& link : links_) {
        link.setManager(g_pBodyCollisionManager);
        link.m_pData = this;
    }
}

void HVZBodyCollisionModule::initSphere(float radius) {
    shape_ = Shape::Sphere;
    radius_ = radius;
    isEnabled_ = true;
}

void HVZBodyCollisionModule::initCapsule(float radius, const _sVector3d& dirSeg) {
    initSphere(radius);
    shape_ = Shape::Capsule;
    dirSeg_ = dirSeg;
}

void HVZBodyCollisionModule::setRadius(float radius) {
    if (shape_ != Shape::NoShape)
        radius_ = radius;
}

_sVector3d HVZBodyCollisionModule::getPos() const {
    return matrix_ ? matrix_->transformPoint(m_vecCenter) : m_vecCenter;
}

_sVector3d HVZBodyCollisionModule::getDirSeg() const {
    return matrix_ ? matrix_->transformDirection(dirSeg_) : dirSeg_;
}

void HVZBodyCollisionModule::calc() {
    // Unlinking comes before the early returns, so a disabled body leaves the grid as well.
    while (linkCount_ > 0)
        links_[--linkCount_].unlink();
    state_ = kUnlinked;
    m_iPushNum = 0;
    // Only the body manager that it was made with can link it.
    if (!isEnabled_ || !g_pBodyCollisionManager ||
        links_[0].getManager() != g_pBodyCollisionManager)
        return;

    id_ = g_pBodyCollisionManager->publishID();
    // The old bits stand for last frame's numbers, which now belong to other pairs.
    processed_.reset();
    HVZSIndexRange range;
    if (g_pBodyCollisionManager->getIndexRange(this, range) <= 0)
        return;
    // A body over 5 by 5 cells gets three full columns and one cell of the fourth, then its 16
    // links are used up.
    for (CellWalk cell(range); linkCount_ < kMaxLinks && cell.advance();)
        links_[linkCount_++].setLink(cell.x, cell.z);
    state_ = kLinked;
}
