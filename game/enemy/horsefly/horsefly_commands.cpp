/*
 * Turns the stage's numbered orders into changes to the horsefly swarm. EnemyHorseflyCommand picks
 * a handler by ints[0]. Some handlers write static settings on the fly, group and manager classes;
 * others reach through the live manager, which may be null, or look up enemies directly. A group
 * reads its timers and depth when it is constructed and its size when it starts, so a setting must
 * arrive before that moment to count.
 */
#include "game/enemy/horsefly/horsefly_commands.h"

#include "engine/math/scalar.h"
#include "game/core/console.h"
#include "game/enemy/horsefly/horsefly.h"
#include "game/enemy/horsefly/horsefly_group.h"
#include "game/enemy/horsefly/horsefly_swarm.h"
#include "game/stage/enemy_arrange.h"

using Fly = TEnemyHorsefly;
using Group = TEnemyHorseflyGroup;
using Manager = TEnemyHorseflyGroupManager;

namespace {

const _sVector3d kAboveBoss{0, 50, 0};

Manager* swarm() {
    return Manager::s_pEnemyHorseflyGroupManager;
}

/// The position of the arrangement point that an enemy kind's data id names.
std::optional<_sVector3d> arrangementPoint(int32_t kind, int32_t dataId) {
    const char* key = nullptr;
    HVZEnemyArrange_getStrKey(kind, dataId, &key, nullptr);
    _sVector3d point;
    // A null key and a position call that answers 0 both give nullopt, so callers keep the value
    // they had.
    if (!key || HVZEnemyArrange_getPosition(&point, key, 1, kAnyDistance) == 0)
        return std::nullopt;
    return point;
}

} // namespace

void EnemyHorsefly_setGroupMemberNum(int32_t n) {
    // Read in init, not in create: a group that is still waiting takes the size in force when it
    // starts.
    Group::s_iMemberNum = n;
}

void EnemyHorsefly_setCreateGroupEnable(int32_t) {}

void EnemyHorsefly_createGroup(int32_t wait) {
    Group::create(wait);
}

void EnemyHorsefly_setGroupTimer(int32_t around, int32_t attack) {
    // Each group copies both times when constructed, so a change reaches later groups only.
    // Arguments 0 and 300 leave the circling time alone and set the attack to 300 frames.
    if (around >= 1)
        Group::s_iModeFlyAroundTimer = around;
    if (attack >= 1)
        Group::s_iModeAttackTimer = attack;
}

void EnemyHorsefly_setFlyAway(const float* dir) {
    if (Manager* manager = swarm()) {
        // Each group's destructor edits the list.
        const std::vector<Group*> groups = manager->getGroups();
        for (Group* group : groups)
            group->terminate();
    }
    // Written with or without a swarm, but the manager's constructor resets flag and direction, so
    // neither carries over to the next swarm.
    Manager::s_bFlyAway = true;
    // A vector too short to normalise falls back to the +Z unit; (3, 0, 4) has length 5 and
    // becomes (0.6, 0, 0.8).
    const _sVector3d direction(dir[0], dir[1], dir[2]);
    Manager::s_vecFlyAway =
        direction.lengthSquared() > _sMath::EPSILON ? direction.normalized() : _sVector3d::unitPZ;
}

void EnemyHorsefly_resetStaticParam() {
    Fly::s_AimTypeUser = Fly::AIMPOS_NONE;
    Fly::s_fOptionParam = 0;
    Fly::s_vecOptionParam = {};
    Fly::s_fPosTgtZ = Fly::s_fPosTgtZDefault;
}

void EnemyHorsefly_setStaticParam(const int32_t* ints, const float* floats) {
    Fly::s_AimTypeUser = Fly::AIMPOS_TYPE(ints[0]);
    if (Fly::s_AimTypeUser != Fly::AIMPOS_3D)
        return;
    const int32_t dataId = ints[1];
    // With a positive data id floats[0] is an enemy kind, otherwise an x coordinate. A failed
    // lookup keeps the earlier point, though the aim type is already 3D.
    if (dataId <= 0) {
        Fly::s_vecOptionParam = {floats[0], floats[1], floats[2]};
    } else if (const auto point = arrangementPoint(_sMath::toInt(floats[0]), dataId)) {
        Fly::s_vecOptionParam = *point;
    } else {
        g_dbgConsole.errPrintf("horsefly:StaticParam: cannot get AIMPOS_3D\n");
    }
}

void EnemyHorsefly_setGroupTgtZ(const int32_t* ints, const float*) {
    // Measured once, from the camera's present place. Groups copy the number when constructed, so
    // this order does not alter groups already made.
    if (const auto point = arrangementPoint(ints[0], ints[1]))
        Fly::s_fPosTgtZ = distance(*point, gEnemyManager_getCamPos());
}

void EnemyHorsefly_setGroupCameraTgt(const int32_t* ints, const float*) {
    if (ints[0] != 0) {
        g_dbgConsole.errPrintf("COMMAND:horsefly unknown command %d\n", ints[0]);
        return;
    }
    // Reaches only groups that have started; init switches the target on again for each later one.
    if (Manager* manager = swarm()) {
        for (Group* group : manager->getGroups())
            group->setHasCamTarget(false);
    }
}

void EnemyHorsefly_setManagerCameraTgt(const int32_t* ints, const float* floats) {
    // The reals arrive as priority, type, radius, the reverse of what setCamTarget takes: {3, 1,
    // 10} means radius 10, type 1, priority 3.
    if (Manager* manager = swarm())
        manager->setCamTarget(ints[0] != 0, ints[1], floats[2], _sMath::toInt(floats[1]),
                              _sMath::toInt(floats[0]));
}

void EnemyHorsefly_setManagerCameraTgtVector(const int32_t*, const float* floats) {
    if (Manager* manager = swarm())
        manager->setCamTargetVector(floats[0], floats[1], floats[2]);
}

void EnemyHorsefly_setTgtBossSpider(const int32_t*, const float*) {
    const HVZEnemyBase* boss = gEnemyManager_getEnemy(kEnemyBossSpider);
    if (!boss)
        return;
    for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy->getKind() != kEnemyHorsefly)
            continue;
        if (auto* fly = dynamic_cast<Fly*>(enemy))
            fly->aimAtEnemy(boss->getTaskID(), kAboveBoss);
    }
}

void EnemyHorseflyCommand(int32_t* ints, float* floats) {
    // Handlers that take arrays see the list without the order's number, so their ints[0] is
    // ints[1] here.
    const int32_t* arguments = ints + 1;
    switch (ints[0]) {
    case kHorseflyGroupSize:
        EnemyHorsefly_setGroupMemberNum(ints[1]);
        break;
    case kHorseflyCreateGroupEnable:
        EnemyHorsefly_setCreateGroupEnable(ints[1]);
        break;
    case kHorseflyCreateGroup:
        EnemyHorsefly_createGroup(ints[1]);
        break;
    case kHorseflyGroupTimer:
        EnemyHorsefly_setGroupTimer(ints[1], ints[2]);
        break;
    case kHorseflyFlyAway:
        EnemyHorsefly_setFlyAway(floats);
        break;
    case kHorseflyResetAim:
        EnemyHorsefly_resetStaticParam();
        break;
    case kHorseflySetAim:
        EnemyHorsefly_setStaticParam(arguments, floats);
        break;
    case kHorseflyGroupDepth:
        EnemyHorsefly_setGroupTgtZ(arguments, floats);
        break;
    case kHorseflyGroupCamera:
        EnemyHorsefly_setGroupCameraTgt(arguments, floats);
        break;
    case kHorseflyManagerCamera:
        EnemyHorsefly_setManagerCameraTgt(arguments, floats);
        break;
    case kHorseflyManagerCameraOffset:
        EnemyHorsefly_setManagerCameraTgtVector(arguments, floats);
        break;
    case kHorseflyAgainstSpiderBoss:
        EnemyHorsefly_setTgtBossSpider(arguments, floats);
        break;
    default:
        break;
    }
}
