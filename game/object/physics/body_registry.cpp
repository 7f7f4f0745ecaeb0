/*
 * Pushes overlapping bodies apart once a frame, by velocity alone. `add` creates the task on
 * demand; `calc` drops the bodies whose owner has ended, squeezes the rest and ends the task when
 * none are left. Partners come from a hashed grid rebuilt in each `calc`, while the impulse
 * functions scan the whole list.
 */
#include "game/object/physics/body_registry.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

using Registry = THvzObjModulePhysicsCoreTerminal;
using Body = Registry::Body;

constexpr float kPartnerRangeSquared = 10'000'000;
constexpr float kLeastOverlap = 0.00001f;

float overlapOf(const Body& a, const Body& b) {
    return a.fCollisionSqueezeR + b.fCollisionSqueezeR - getVecLength(a.position() - b.position());
}

} // namespace

Registry::THvzObjModulePhysicsCoreTerminal() : _acpTask(kLINK_END) {
    s_pPhysicsCoreTerminal = this;
    attachProc(kProcCalc, &Registry::calc);
}

// `calc` gives up the pointer before the task is destroyed, so it may already name a newer
// registry, which must stay.
Registry::~THvzObjModulePhysicsCoreTerminal() {
    if (s_pPhysicsCoreTerminal == this)
        s_pPhysicsCoreTerminal = nullptr;
}

void Registry::add(Body* body, TaskHandle owner) {
    if (!s_pPhysicsCoreTerminal)
        new Registry;
    std::vector<_sCell>& cells = s_pPhysicsCoreTerminal->cells_;
    // Inserting in front makes a lower index mean a newer body, as the partner search expects. The
    // indices in `buckets_` are stale until the next `fillBuckets`.
    cells.insert(cells.begin(), {body, owner});
    // `bucketAt` masks with the size minus 1, so the size must be a power of two: 3 bodies ask for
    // 12 buckets and get 16.
    s_pPhysicsCoreTerminal->buckets_.resize(std::bit_ceil(4 * cells.size()));
    ++s_iCountTotal;
}

void Registry::dellByTaskId(TaskHandle owner) {
    if (s_pPhysicsCoreTerminal)
        std::erase_if(s_pPhysicsCoreTerminal->cells_,
                      [&](const _sCell& cell) { return cell.iTaskID == owner; });
}

int32_t Registry::getCount() {
    return s_pPhysicsCoreTerminal ? int32_t(s_pPhysicsCoreTerminal->cells_.size()) : 0;
}

template <class Push>
void Registry::pushAround(const _sVector3d& centre, float radius, Push push) {
    if (!s_pPhysicsCoreTerminal)
        return;
    for (const _sCell& cell : s_pPhysicsCoreTerminal->cells_) {
        // The owner is looked up before `pCore` is read, because the body may be gone once its
        // owner's task has ended.
        if (_sIdManager::get(cell.iTaskID) &&
            distanceSquared(cell.pCore->position(), centre) <= radius * radius)
            push(*cell.pCore);
    }
}

void Registry::addV(const _sVector3d& velocity, const _sVector3d& centre, float radius) {
    pushAround(centre, radius, [&](Body& body) { body.vV += velocity; });
}

void Registry::addVPos(float speed, const _sVector3d& centre, float radius) {
    pushAround(centre, radius,
               [&](Body& body) { body.vV += (body.position() - centre).normalized() * speed; });
}

void Registry::addA(const _sVector3d& acceleration, const _sVector3d& centre, float radius) {
    pushAround(centre, radius, [&](Body& body) { body.vA += acceleration; });
}

void Registry::addAPos(float amount, const _sVector3d& centre, float radius) {
    pushAround(centre, radius,
               [&](Body& body) { body.vA += (body.position() - centre).normalized() * amount; });
}

void Registry::calc() {
    // Must come first: the steps below read every `pCore` without looking up its owner.
    std::erase_if(cells_, [](const _sCell& cell) { return !_sIdManager::get(cell.iTaskID); });
    calcCollisionNearly();
    if (cells_.empty()) {
        // From here on, `add` makes a new registry instead of filling the one that is ending.
        s_pPhysicsCoreTerminal = nullptr;
        terminate();
    }
}

void Registry::clearbCollisionSqueezeAll(bool value) {
    for (const _sCell& cell : cells_)
        cell.pCore->bCollisionSqueeze = value;
}

// `squeeze` records only a push stronger than the one already stored, so last frame's must not
// remain.
void Registry::clearvCollisionSqueezeAll() {
    for (const _sCell& cell : cells_)
        cell.pCore->vCollisionSqueeze = cell.pCore->vCollisionSqueezePos = {};
}

void Registry::cleariCollisionTaskIDAll() {
    for (const _sCell& cell : cells_)
        cell.pCore->iCollisionTaskID = kNoTask;
}

void Registry::calcCollisionNearly() {
    clearbCollisionSqueezeAll(false);
    clearvCollisionSqueezeAll();
    cleariCollisionTaskIDAll();
    fillBuckets();

    // A body has one partner: the nearest older one of another task or, failing that, the newest
    // body of all. So a lone pair is pushed twice a frame, which the tuning counts on.
    for (int32_t i = 0; i < std::ssize(cells_); ++i) {
        // Null means only that no older body of another task is near enough to touch. One farther
        // off but within `kPartnerRangeSquared` still rules out the fallback, which is why
        // `hasOlderCellInRange` is asked, last because it scans linearly. In a lone pair, cell 0
        // finds cell 1, then cell 1 falls back to cell 0.
        if (const _sCell* partner = getMostNearlyCellPre(i))
            squeeze(cells_[i], *partner);
        else if (i > 0 && overlapOf(*cells_[i].pCore, *cells_[0].pCore) > 0 &&
                 !hasOlderCellInRange(i))
            squeeze(cells_[i], cells_[0]);
    }
}

void Registry::fillBuckets() {
    squareSize_ = 1;
    // Bodies touch at no more than twice the largest radius, so touching ones are at most one
    // square apart. The starting 1 prevents a division by zero.
    for (const _sCell& cell : cells_)
        squareSize_ = std::max(squareSize_, 2 * cell.pCore->fCollisionSqueezeR);
    std::ranges::fill(buckets_, kNone);
    // Each cell becomes the head of its bucket: cells 0, 2 and 5 in one bucket link as 5, 2, 0,
    // `kNone`.
    for (int32_t i = 0; i < std::ssize(cells_); ++i)
        cells_[i].nextInBucket = std::exchange(bucketAt(cells_[i].pCore->position()), i);
}

// Distant squares can share a bucket, so callers must still test the distance. Column 2, row 1
// with 16 buckets gives 7921, masked to 1.
int32_t& Registry::bucketAt(const _sVector3d& position, int32_t dx, int32_t dz) {
    constexpr uint32_t kRowStride = 7919;
    const auto square = [&](float x) {
        // Rounding down puts an x of -3 into square -1 when squares are 4 wide, instead of sharing
        // square 0 with positive values.
        return uint32_t(_sMath::toInt(std::floor(x / squareSize_)));
    };
    return buckets_[(square(position.x) + dx + (square(position.z) + dz) * kRowStride) &
                    (buckets_.size() - 1)];
}

/// Looks only as far as bodies can touch: a partner beyond that would not be pushed anyway.
const Registry::_sCell* Registry::getMostNearlyCellPre(int32_t index) {
    const _sVector3d position = cells_[index].pCore->position();
    // Pairs compare by distance, then index. A body exactly at the limit therefore loses to
    // `kNone`, and of two equally near ones the newer wins.
    std::pair nearest(std::min(kPartnerRangeSquared, _sMath::square(squareSize_)), kNone);
    for (const int32_t dx : {-1, 0, 1}) {
        for (const int32_t dz : {-1, 0, 1}) {
            // A bucket runs from the oldest cell to the newest.
            for (int32_t i = bucketAt(position, dx, dz); i > index; i = cells_[i].nextInBucket) {
                if (cells_[i].iTaskID != cells_[index].iTaskID)
                    nearest = std::min(nearest,
                                       {distanceSquared(position, cells_[i].pCore->position()), i});
            }
        }
    }
    return nearest.second != kNone ? &cells_[nearest.second] : nullptr;
}

bool Registry::hasOlderCellInRange(int32_t index) const {
    const _sCell& cell = cells_[index];
    return std::any_of(cells_.begin() + index + 1, cells_.end(), [&](const _sCell& other) {
        return other.iTaskID != cell.iTaskID &&
               distanceSquared(cell.pCore->position(), other.pCore->position()) <
                   kPartnerRangeSquared;
    });
}

void Registry::squeeze(const _sCell& a, const _sCell& b) {
    const float overlap = overlapOf(*a.pCore, *b.pCore);
    if (!(overlap > kLeastOverlap))
        return;
    const _sVector3d apart = (a.pCore->position() - b.pCore->position()).normalized() * overlap;
    const _sVector3d middle = (a.pCore->position() + b.pCore->position()) * 0.5f;

    // Positions stay as they are, so the order of the pairs does not change any overlap within the
    // frame.
    const auto push = [&](Body& body, const _sCell& by, const _sVector3d& away) {
        const _sVector3d change =
            away * body.fCollisionSqueezePow * shareOfPush(body.fWeight, by.pCore->fWeight);
        body.bCollisionSqueeze = true;
        body.vV += change;
        // All pushes add up in `vV`, but only the frame's strongest is reported; among equals the
        // first stays.
        if (change.lengthSquared() > body.vCollisionSqueeze.lengthSquared()) {
            body.vCollisionSqueeze = change;
            body.vCollisionSqueezePos = middle;
            body.iCollisionTaskID = by.iTaskID;
        }
    };
    push(*a.pCore, b, apart);
    push(*b.pCore, a, -apart);
}
