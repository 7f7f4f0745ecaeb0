/*
 * Keeps a set of screen markers and passes them to the effect system behind `g_pFandrell`, doing
 * without it when it is null. `initStruct` makes the markers and registers them, and `del`
 * unregisters them. In between, `calc` follows the matrix or the position, projects each marker
 * and shows it, but only after `setON` and until `setOFF`.
 */
#include "game/enemy/sight.h"

#include "game/enemy/enemy_view.h"
#include "game/score/effect_bridge.h"

#include <algorithm>

void HVZSightBase::init(const _sMatrix34* matrix) {
    initStruct(1);
    matrix_ = matrix;
    position_ = nullptr;
}

void HVZSightBase::init(const _sVector3d* position) {
    initStruct(1);
    // `place` looks at the matrix first, so one left from an earlier `init` would hide the new
    // position.
    matrix_ = nullptr;
    position_ = position;
}

void HVZSightBase::initStruct(int32_t count) {
    // The old markers' effects have to end before the vector that holds them is replaced. The
    // qualified call runs this class's version even if a derived class overrides `del`.
    HVZSightBase::del();
    sights_ = std::vector<SSight>(std::max(count, 0));
    counter_ = 0;
    for (SSight& sight : sights_) {
        sight.color = _sColor8::green;
        sight.type = kSightOneShot;
        // One point of life lets `isValid` and `setON` count a new marker before `initLife` is
        // called.
        sight.value = sight.valueMax = 1;
        if (g_pFandrell)
            g_pFandrell->initSight(&sight);
    }
}

void HVZSightBase::del() {
    for (SSight& sight : sights_) {
        if (g_pFandrell)
            g_pFandrell->delSight(&sight);
    }
    sights_.clear();
    on_ = false;
}

void HVZSightBase::calc() {
    if (!on_)
        return;
    ++counter_;
    for (int32_t i = 0; i < int32_t(sights_.size()); ++i) {
        // `show` uses the screen radius that `place` works out, so the order matters.
        place(i);
        show(sights_[i], 1, 100);
    }
}

void HVZSightBase::place(int32_t index) {
    SSight& sight = sights_[index];
    // A matrix turns the offset with it, while a position takes it along the world axes. With
    // neither, the marker stays where it was.
    if (matrix_)
        sight.position = matrix_[index].transformPoint(sight.offset);
    else if (position_)
        sight.position = *position_ + sight.offset;
    sight.screenPos = getProject(sight.position);
    sight.screenRadius = getProjectLength(sight.position, sight.radius);
}

void HVZSightBase::show(SSight& sight, float scale, float percent) {
    if (g_pFandrell)
        g_pFandrell->calcSight(&sight, sight.screenRadius * scale, percent);
}

void HVZSightBase::setON() {
    on_ = true;
    // A marker without life stays hidden even when the group is switched on.
    for (SSight& sight : sights_)
        sight.on = sight.value > 0;
}

void HVZSightBase::setOFF() {
    on_ = false;
    for (SSight& sight : sights_) {
        sight.on = false;
        // `calc` does nothing once the group is off, so the effect is told here.
        show(sight, 1, 0);
    }
}

void HVZSightBase::setRadius(float radius) {
    for (SSight& sight : sights_)
        sight.radius = radius;
}

void HVZSightBase::setColor(_sColor8 color) {
    for (SSight& sight : sights_)
        sight.color = color;
}

void HVZSightBase::setOffset(_sVector3d offset) {
    for (SSight& sight : sights_)
        sight.offset = offset;
}

void HVZSightBase::initLife(float life) {
    for (SSight& sight : sights_)
        sight.value = sight.valueMax = life;
}

void HVZSightBase::setLife(float life) {
    // Leaves `valueMax` alone, so the life can be read as a part of the maximum.
    for (SSight& sight : sights_)
        sight.value = life;
}

void HVZSightBase::setSightType(int32_t type) {
    // Out-of-range types go to the nearest valid one: -1 becomes 0 and 7 becomes 4.
    for (SSight& sight : sights_)
        sight.type = std::clamp(type, 0, kSightTypeCount - 1);
}

bool HVZSightBase::isValid() const {
    return std::any_of(sights_.begin(), sights_.end(),
                       [](const SSight& sight) { return sight.value > 0; });
}

float HVZSightBase::getProjectLength(const _sVector3d& position, float length) const {
    return EnemyView::projectLength(length, EnemyView::project(position).z);
}

_sVector3d HVZSightBase::getProject(const _sVector3d& position) const {
    return EnemyView::project(position);
}

HVZSightBase::SSight* HVZSightBase::getSight(int32_t index) {
    // The cast turns a negative index into a huge one, so a single comparison covers both ends.
    return uint32_t(index) < sights_.size() ? &sights_[index] : nullptr;
}

const HVZSightBase::SSight* HVZSightBase::getSight(int32_t index) const {
    return uint32_t(index) < sights_.size() ? &sights_[index] : nullptr;
}
