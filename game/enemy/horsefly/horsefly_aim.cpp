// The horsefly's aim and motion: what it steers for, and how it gets there in a frame.

#include "engine/runtime/interface.h"
#include "game/enemy/horsefly/horsefly.h"
#include "game/enemy/horsefly/horsefly_group.h"
#include "game/enemy/horsefly/horsefly_swarm.h"
#include "game/object/ally/vehicle_ally.h"
#include "game/player/camera/camera.h"
#include "game/player/vehicle.h"

using Manager = TEnemyHorseflyGroupManager;
using Group = TEnemyHorseflyGroup;

namespace {

/// A fly that follows the ally's jeep keeps above it, and trails it while groups are about.
constexpr float kAboveVehicle = 23;
constexpr float kAboveVehicleMore = 15;
constexpr float kTrailFrames = 30;
/// Late in the attack path members are pulled toward their points of it.
constexpr float kLatePath = 0.5f;
constexpr float kPathPull = 0.1f;
/// The drift of a member that follows from behind grows with how old its point of the path is.
constexpr float kAgeBoost = 2;
constexpr float kWallStandoff = 0.05f;

Manager* swarm() {
    return Manager::s_pEnemyHorseflyGroupManager;
}

} // namespace

_sVector3d TEnemyHorsefly::screenPoint(float x, float y, float depth) const {
    const _sVector3d screen(x, y, depth);
    _sVector3d world;
    getUnProjectXYZ(&world, &screen);
    return world;
}

bool TEnemyHorsefly::isTargetNext() const {
    return distance(target_, position_) < nextTargetDistance_;
}

void TEnemyHorsefly::getOffsetSpd(AIMPOS_TYPE type, _sVector3d* out) const {
    switch (type) {
    case AIMPOS_VEHICLE:
        *out = ally_ - previousAlly_;
        break;
    case AIMPOS_BACK:
        *out = gEnemyManager_getAttackPositionSpeed(0);
        break;
    default:
        *out = rideVelocity();
        break;
    }
}

void TEnemyHorsefly::calcTarget() {
    previousTarget_ = target_;
    previousSteering_ = steering_;
    if (!isAttacking() && aimState_ != AIMPOS_FLYAWAY &&
        (aimState_ == AIMPOS_NONE || isTargetNext()))
        takeNextAim();
    followFlyAway();

    _sVector3d frameVelocity;
    getOffsetSpd(aimType_, &frameVelocity);
    for (Aim& aim : aims_) {
        if (aim.type == AIMPOS_3D)
            aim.point += frameVelocity;
    }
    calcTargetByAimState();
    if (modules.checker.getCollisionL(target_, position_))
        target_ = hvzGetColliPosRef();
    calcDrift();

    steering_ = (target_ - position_).limited(steeringLimit_);
    keepFormation();
    velocity_ = (velocity_ + steering_).limited(speedLimit_);

    _sVector3d displacement = velocity_ + drift_;
    if (group_ && group_->getCalcMode() == Group::CALC_ATTACK) {
        const float u = float(group_->getModeTime() - group_->getMyRank(this)) /
                        float(std::max(group_->getModeTimeLimit(), 1));
        const float t = u > kLatePath ? kPathPull * u * u : 0;
        displacement += ((target_ - position_) - displacement) * t;
    }
    modules.move.moveTo(bounceOffScenery(position_, position_ + displacement));
    modules.move.velocity = _sVector3d::zero;
    if (isAttacking())
        calcAttackRun();
}

void TEnemyHorsefly::takeNextAim() {
    if (aims_.empty()) {
        aimState_ = AIMPOS_NONE;
        endEscape();
        return;
    }
    aimState_ = aims_.back().type;
    aimPoint_ = aims_.back().point;
    aims_.pop_back();
}

void TEnemyHorsefly::followFlyAway() {
    if (aimState_ == AIMPOS_FLYAWAY || !Manager::s_bFlyAway)
        return;
    aimState_ = AIMPOS_FLYAWAY;
    flyAwayDirection_ = Manager::s_vecFlyAway;
    endSound();
}

void TEnemyHorsefly::calcTargetByAimState() {
    switch (aimState_) {
    case AIMPOS_NONE:
        if (group_) {
            group_->getTgtPos(target_, group_->getMyRank(this));
        } else {
            calcTargetByAimType();
        }
        break;
    case AIMPOS_2D:
        target_ = screenPoint(aimPoint_.x, aimPoint_.y, s_fPosTgtZ);
        break;
    case AIMPOS_3D: {
        _sVector3d frameVelocity;
        getOffsetSpd(aimType_, &frameVelocity);
        aimPoint_ += frameVelocity;
        target_ = aimPoint_;
        break;
    }
    case AIMPOS_MOUSE:
        target_ = screenPoint(float(_sInterface::getMousePosX()),
                              float(_sInterface::getMousePosY()), s_fPosTgtZ);
        break;
    case AIMPOS_ENEMY:
        aimAtTargetEnemy();
        break;
    case AIMPOS_PLAYER:
        target_ = screenPoint(aimPoint_.x, aimPoint_.y, aimPoint_.z);
        break;
    case AIMPOS_FLYAWAY: {
        _sVector3d frameVelocity;
        getOffsetSpd(aimType_, &frameVelocity);
        target_ += frameVelocity + flyAwayDirection_;
        break;
    }
    default:
        break;
    }
}

/// A free fly with nothing queued.
void TEnemyHorsefly::calcTargetByAimType() {
    switch (aimType_) {
    case AIMPOS_3D:
        target_ = optionVector_ + jitter();
        break;
    case AIMPOS_VEHICLE: {
        previousAlly_ = ally_;
        ally_ = TVehicleAlly::getVecPos();
        target_ =
            ally_ + _sVector3d::unitPY * kAboveVehicle + _sVector3d::unitPY * kAboveVehicleMore;
        if (Manager* manager = swarm(); manager && !manager->getGroups().empty())
            target_ += (previousAlly_ - ally_) * kTrailFrames;
        target_ += jitter();
        break;
    }
    case AIMPOS_ENEMY:
        aimAtTargetEnemy();
        break;
    case AIMPOS_PLAYER:
        target_ = gEnemyManager_getCamPos();
        break;
    case AIMPOS_BACK:
        target_ = gEnemyManager_getAttackPosition(0) + optionVector_ + jitter();
        break;
    case AIMPOS_3DOFFSET_ABS:
    case AIMPOS_3DOFFSET_CAM:
        break;
    default:
        target_ = screenPoint(float(_sInterface::getMousePosX()),
                              float(_sInterface::getMousePosY()), s_fPosTgtZ);
        break;
    }
}

/// An enemy that has ended leaves the target where it was.
bool TEnemyHorsefly::aimAtTargetEnemy() {
    const HVZEnemyBase* enemy = _sIdManager::getAs<HVZEnemyBase>(targetEnemy_);
    if (!enemy)
        return false;
    target_ = enemy->getPosition() + targetEnemyOffset_;
    return true;
}

void TEnemyHorsefly::calcDrift() {
    if (group_) {
        if (aimType_ == AIMPOS_BACK) {
            drift_ = traceDrift(true);
        } else if (group_->getCalcMode() == Group::CALC_ATTACK && group_->getModeTime() > 1) {
            drift_ = target_ - previousTarget_;
        } else {
            drift_ = rideVelocity();
        }
        return;
    }
    switch (aimType_) {
    case AIMPOS_VEHICLE:
        drift_ = ally_ - previousAlly_;
        break;
    case AIMPOS_BACK:
        drift_ = traceDrift(false);
        break;
    default:
        drift_ = rideVelocity();
        break;
    }
}

/// The camera's motion at the point of its path nearest to the fly, which is looked for round the
/// last one found.
_sVector3d TEnemyHorsefly::traceDrift(bool scaledByAge) {
    const Manager* manager = swarm();
    _sVector3d speed;
    const int32_t age = manager ? manager->getNearestTraceSpd(&speed, position_, traceIndex_, 1)
                                : Manager::kNotFound;
    traceIndex_ = age;
    if (age == Manager::kNotFound)
        return _sVector3d::zero;
    if (!scaledByAge)
        return speed;
    return speed * (1 + kAgeBoost * float(age) / float(Manager::kTraceSlots));
}

void TEnemyHorsefly::keepFormation() {
    if (!group_ || isAttacking())
        return;
    const TEnemyHorsefly* ahead = group_->getPrev(this);
    if (!ahead)
        return;
    if (speedLimit_ > ahead->getMaxSpd())
        group_->swapPrev(this);
    const _sVector3d d = ahead->getPos() - position_;
    const float squared = d.lengthSquared();
    if (squared < s_fDistToGroupPrev * s_fDistToGroupPrev && squared > _sMath::EPSILON)
        steering_ -= d * (s_fBrakeToGroupPrev / std::sqrt(squared));
}

/// A step through scenery ends at the hit point plus twice the mirrored overshoot, no longer than
/// the speed limit, and the fly goes on in that direction. A bounce that would cross a second
/// surface, as off the ground into a wall, ends a little off that one instead: a fly left inside
/// scenery is not seen to cross it again and would go through.
_sVector3d TEnemyHorsefly::bounceOffScenery(const _sVector3d& from, _sVector3d to) {
    if (!modules.checker.getCollisionL(to, from))
        return to;
    const tagNL_COLLI_RESULT hit = *nlGetColliResult();
    const _sVector3d overshoot = to - hit.pos;
    const _sVector3d bounce =
        ((overshoot - hit.nrm * (2 * dot(overshoot, hit.nrm))) * 2).limited(speedLimit_);
    velocity_ = bounce;
    const _sVector3d off = hit.pos + hit.nrm * kWallStandoff;
    if (!modules.checker.getCollisionL(hit.pos + bounce, off))
        return hit.pos + bounce;
    return nlGetColliPos() + nlGetColliNrm() * kWallStandoff;
}

/// The fly keeps its screen spot and depth of the attack's start while the camera moves, and
/// closes on its attack point; it ends near the camera's near plane.
void TEnemyHorsefly::calcAttackRun() {
    const float r = float(modules.attack.getAttackFrames()) / float(attackFrames_);
    const _sMatrix34& view = gEnemyManager_getViewMatrix();
    if (r < _sMath::EPSILON) {
        getProject(&attackStart_, &position_);
        attackStart_.z = -view.transformPoint(position_).z;
    }
    const acpCamera* camera = gEnemyManager_getCam();
    const float nearPlane = camera ? camera->fNear : 0;
    const float z = view.transformPoint(position_).z;
    if (s_fAttackZ > -z - nearPlane) {
        if (isInScreen(position_, 0, 0, kEnemyCamera, 0))
            modules.attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_BITE,
                                     HVZEnemyAttackModule::ATTACK_POSTYPE_WORLD, position_, 0);
        setTerminate(true);
    }
    const _sVector3d start = screenPoint(attackStart_.x, attackStart_.y, attackStart_.z);
    modules.move.moveTo(start + (target_ - start) * r);
    modules.move.velocity = _sVector3d::zero;
}
