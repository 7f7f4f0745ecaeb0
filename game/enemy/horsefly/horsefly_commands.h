#pragma once

#include <cstdint>

/// The stage's orders for the horsefly swarm, as the set-up hands them over: `ints[0]` is one of
/// `HorseflyCommand`, `ints[1]` and `ints[2]` its integers, `floats` its three reals. Any other
/// number does nothing.
void EnemyHorseflyCommand(int32_t* ints, float* floats);

enum HorseflyCommand : int32_t {
    kHorseflyNothing = 0,
    kHorseflyGroupSize = 1,         ///< Flies that later groups take.
    kHorseflyCreateGroupEnable = 2, ///< Changes nothing.
    kHorseflyCreateGroup = 3,       ///< A group that starts after the frames of `ints[1]`.
    kHorseflyGroupTimer = 4,        ///< Frames around and of the attack; below 1 keeps one.
    kHorseflyFlyAway = 5,           ///< Sends the swarm along `floats`, for good.
    kHorseflyResetAim = 6,
    /// The aim type of flies made without options, and for "3D" its point: `floats` with a data
    /// id of 0 or less, else the arrangement point of enemy kind `floats[0]` and that data id.
    kHorseflySetAim = 7,
    kHorseflyGroupDepth = 8,     ///< The distance of the arrangement point of `ints[1]`, `ints[2]`.
    kHorseflyGroupCamera = 9,    ///< 0 switches every group's camera target off.
    kHorseflyManagerCamera = 10, ///< On, mode; `floats`: priority, type and radius.
    kHorseflyManagerCameraOffset = 11,
    kHorseflyAgainstSpiderBoss = 12,
};

/// `kHorseflyGroupCamera`'s only argument.
inline constexpr int32_t kHorseflyGroupCameraOff = 0;

void EnemyHorsefly_setGroupMemberNum(int32_t n);
void EnemyHorsefly_setCreateGroupEnable(int32_t);
void EnemyHorsefly_createGroup(int32_t wait);
void EnemyHorsefly_setGroupTimer(int32_t around, int32_t attack);
void EnemyHorsefly_setFlyAway(const float* dir);
/// Also before every stage.
void EnemyHorsefly_resetStaticParam();
void EnemyHorsefly_setStaticParam(const int32_t* ints, const float* floats);
void EnemyHorsefly_setGroupTgtZ(const int32_t* ints, const float*);
void EnemyHorsefly_setGroupCameraTgt(const int32_t* ints, const float*);
void EnemyHorsefly_setManagerCameraTgt(const int32_t* ints, const float* floats);
void EnemyHorsefly_setManagerCameraTgtVector(const int32_t*, const float* floats);
void EnemyHorsefly_setTgtBossSpider(const int32_t*, const float*);
