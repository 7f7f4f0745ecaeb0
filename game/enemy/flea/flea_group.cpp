/*
 * Makes a swarm of fleas and leads each along a shared route of points. `calc`, meant to run once
 * a frame, clears the slots of ended fleas, adds new ones up to the start count, and then gives
 * each holding flea its next leg or, past the last point, sends it at the screen. Group and fleas
 * point at each other, so whichever goes first has to cut the link on both sides.
 */
#include "game/enemy/flea/flea_group.h"

#include "engine/math/random.h"
#include "engine/runtime/system.h"
#include "game/collision/check_module.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/flea/flea.h"

namespace {

constexpr float kSpread = 3;
// The strike point is somewhere in this part of the screen.
constexpr float kStrikeLeft = 0.1f;
// With `kStrikeLeft` the point falls between 10 and 90 percent of the width; the height runs from
// 20 to 80 percent.
constexpr float kStrikeWidth = 0.79999995f;
constexpr float kStrikeTop = 0.2f;
constexpr float kStrikeHeight = 0.6f;
/// The strike ends so far in front of the camera.
constexpr float kStrikeDepth = 10;
/// Each flea strikes within this many pixels of the group's point, both ways.
constexpr uint32_t kStrikeScatter = 128;
constexpr int32_t kMoveFrames = 25;
constexpr uint32_t kMoveFramesSpread = 10;
constexpr float kLegSpread = 9;
constexpr int32_t kCameraFleas = 3;
constexpr int32_t kCameraLead = 3;
constexpr int32_t kCameraOthers = 1;

// Gives -64 to 63 pixels. The remainder is made signed before the subtraction, which would
// otherwise wrap around below 64.
float scatter() {
    return float(int32_t(_sRandom::getRandMT_U32() % kStrikeScatter) - int32_t(kStrikeScatter / 2));
}

// Gives 25 to 34 frames, so that fleas do not jump in step.
int32_t moveFrames() {
    return kMoveFrames + int32_t(_sRandom::getRandMT_U32() % kMoveFramesSpread);
}

bool isOnTheWay(TEnemyFlea::Mode mode) {
    return mode == TEnemyFlea::kJumping || mode == TEnemyFlea::kAboutToJump ||
           mode == TEnemyFlea::kHolding;
}

} // namespace

FleaGroup::FleaGroup(int32_t startCount, const _sVector3d* route, int32_t routeCount) {
    init(startCount, route, routeCount);
}

FleaGroup::~FleaGroup() {
    for (int32_t slot = 0; slot < kMostFleas; ++slot) {
        if (TEnemyFlea* flea = fleas_[slot]) {
            flea->deleteEnemy();
            // `deleteEnemy` only marks the task to end. Without this the flea's destructor would
            // later call into a destroyed group.
            flea->setFleaGroup(nullptr);
        }
        fleas_[slot] = nullptr;
    }
}

void FleaGroup::init(int32_t startCount, const _sVector3d* route, int32_t routeCount) {
    // Too large a count leaves before anything is set and makes no flea.
    if (startCount > kMostFleas)
        return;
    fleaCount_ = liveCount_ = madeCount_ = deathCount_ = awayCount_ = 0;
    fleas_.fill(nullptr);
    spread_ = kSpread;
    startCount_ = startCount;
    // Only the pointer is kept: the route must outlive the group's use of it.
    route_ = route;
    routeCount_ = routeCount;
    const float x = _sRandom::getRandMT_F32();
    const float y = _sRandom::getRandMT_F32();
    // One point for the whole group. Its z is a share of the depth range, as `getUnProject`
    // expects: 10 / 1000 = 0.01 comes back as 10 units.
    strikePoint_ = {float(_sSystem::ulWindowSizeX) * (kStrikeLeft + kStrikeWidth * x),
                    float(_sSystem::ulWindowSizeY) * (kStrikeTop + kStrikeHeight * y),
                    kStrikeDepth / EnemyView::getDepthRange()};
    // The first flea appears at once; `calc` makes the others.
    makeFlea();
}

void FleaGroup::makeFlea() {
    // A route needs a start and a first target. `madeCount_` is also the next slot and does not go
    // down when a flea leaves, so slots are not refilled.
    if (madeCount_ >= kMostFleas || routeCount_ < 2)
        return;
    const float a = spread_ * (2 * _sRandom::getRandMT_F32() - 1);
    const float b = spread_ * (2 * _sRandom::getRandMT_F32() - 1);
    _sVector3d spawn = route_[0] + _sVector3d(a, 0, b);
    _sVector3d firstEnd;
    // The first leg is worked out before the spawn point is moved onto the ground, so its height
    // comes from the route.
    fiatDestination(&firstEnd, &spawn, &route_[1], false);
    if (hvzGetCollisionV(spawn, colli::kAll))
        spawn = nlGetColliPos();

    auto* flea = new TEnemyFlea(gEnemyManager_getCreateMatrixFromPos(spawn), nullptr);
    flea->setLegsNeeded(fiatJumpNum(&route_[0], &route_[1]));
    flea->setEndPos(firstEnd);
    flea->setDestination(1);
    flea->setJumpNum(1);
    flea->setMoveFrame(moveFrames());
    flea->startMove();
    flea->setFleaGroup(this);
    fleas_[madeCount_++] = flea;
    ++fleaCount_;
    ++liveCount_;
}

void FleaGroup::calc() {
    // Ended fleas go first, so `mode_move` does not meet them.
    for (int32_t slot = 0; slot < kMostFleas; ++slot) {
        TEnemyFlea* flea = fleas_[slot];
        if (flea && flea->isEnd()) {
            flea->deleteEnemy();
            removeFromSlot(slot);
        }
    }
    // The second condition also ends the loop when `makeFlea` declines and `madeCount_` stands
    // still.
    for (int32_t made = 0; madeCount_ < startCount_ && made < kMostMadePerFrame; ++made)
        makeFlea();
    mode_move();
}

void FleaGroup::removeFromSlot(int32_t slot) {
    // The flea may outlive the group, and must not come back to it.
    fleas_[slot]->setFleaGroup(nullptr);
    fleas_[slot] = nullptr;
    --fleaCount_;
    ++awayCount_;
}

// Called from the flea's destructor while it still holds a slot. Unlike the removal in `calc`, it
// lowers the live count too.
void FleaGroup::destMember(TEnemyFlea* flea) {
    for (int32_t slot = 0; slot < kMostFleas; ++slot) {
        if (fleas_[slot] == flea) {
            removeFromSlot(slot);
            --liveCount_;
        }
    }
}

void FleaGroup::mode_move() {
    int32_t leading = 0;
    for (TEnemyFlea* flea : fleas_) {
        if (!flea)
            continue;
        HVZEnemyCameraModule& camera = flea->getModules().camera;
        // The first three travelling fleas in slot order draw the camera most. The others drop to
        // 1, but a priority of 0 is left alone, so a flea that is sliding or dying stays out of
        // the camera's choice.
        if (leading < kCameraFleas && isOnTheWay(flea->getMode())) {
            camera.setPriority(kCameraLead);
            ++leading;
        } else if (camera.getPriority() != 0) {
            camera.setPriority(kCameraOthers);
        }

        if (flea->getMode() == TEnemyFlea::kHolding) {
            // Holding means a leg has just ended, so it is counted before the arrival test.
            const int32_t legs = flea->getLegsMade() + 1;
            flea->setLegsMade(legs);
            // A copy, because the destination may move on below while the next stretch is still
            // measured from this point.
            const _sVector3d point = route_[flea->getDestination()];
            // Both must hold: near the point, heights ignored, and enough legs made. Otherwise the
            // flea makes another leg to the same point.
            if (distance(flea->getPos().horizontal(), point.horizontal()) <= spread_ &&
                legs >= flea->getLegsNeeded()) {
                if (flea->getDestination() + 1 < routeCount_) {
                    flea->setDestination(flea->getDestination() + 1);
                    flea->setLegsMade(0);
                    flea->setLegsNeeded(fiatJumpNum(&point, &route_[flea->getDestination()]));
                } else {
                    // Past the last point: at the screen.
                    const float x = scatter();
                    const float y = scatter();
                    // Only arms the strike; `startMove` below starts it, and the leg set in
                    // between goes unused.
                    flea->attack(strikePoint_ + _sVector3d(x, y, 0));
                }
            }
            // Takes the route's height instead of the flea's, so bumps in the ground do not add up
            // over the legs.
            const _sVector3d from(flea->getPos().x, point.y, flea->getPos().z);
            _sVector3d end;
            // True for the last leg: with 3 needed, legs made of 0 and 1 give partial legs and 2
            // aims at the point itself.
            fiatDestination(&end, &from, &route_[flea->getDestination()],
                            flea->getLegsMade() + 1 >= flea->getLegsNeeded());
            flea->setMoveFrame(moveFrames());
            flea->setEndPos(end);
            flea->startMove();
        } else if (flea->getMode() == TEnemyFlea::kShotDead) {
            flea->startDeath();
            ++deathCount_;
            // Counted out here, so the later removal in `calc` leaves the live count alone.
            --liveCount_;
        }
    }
}

// Picks a random spot around the target and returns true if the leg ends on it, or false if it
// stops part of the way there.
bool FleaGroup::fiatDestination(_sVector3d* out, const _sVector3d* from, const _sVector3d* target,
                                bool arrived) {
    float radius = spread_;
    const float away = distance(from->horizontal(), target->horizontal());
    // Far from the target the circle grows by up to 1 unit, so the paths spread a little more.
    if (!arrived && away > kLegLength)
        radius += std::min(1.0f, 0.6f * away);
    const float angle = 2 * _sMath::PI * _sRandom::getRandMT_F32();
    const float k = _sRandom::getRandMT_F32() * radius;
    const _sVector3d p = *target + _sVector3d(std::sin(angle), 0, std::cos(angle)) * k;
    const _sVector3d v = p - *from;
    const float d = v.horizontal().length();
    if (arrived || d < kLegLength) {
        *out = p;
        return true;
    }
    // The random extra never carries the leg past the chosen spot. The end keeps the start's
    // height, and `startJump` looks for the ground there.
    const float leg = std::min(d, kLegLength + kLegSpread * _sRandom::getRandMT_F32());
    *out = *from + _sVector3d(v.x / d, 0, v.z / d) * leg;
    return false;
}

int32_t FleaGroup::fiatJumpNum(const _sVector3d* a, const _sVector3d* b) {
    // A distance of four leg lengths needs 4 legs; points closer than one still need 1.
    return std::max(_sMath::toInt(distance(*a, *b) / kLegLength), 1);
}
