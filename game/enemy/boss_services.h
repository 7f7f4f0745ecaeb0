#pragma once

// What other code expects of bosses that no stage has yet, and the helpers that bosses share.

#include "game/enemy/boss.h"

class TEnemyBossFrog : public HVZEnemyBossBase {
public:
    TaskHandle gasCylinder = kNoTask; ///< The one that it has thrown.
};

class TEnemyBossSpider : public HVZEnemyBossBase {
public:
    std::array<_sVector3d, 4> missileWaitPoints; ///< Where its spiders gather to be flung.
};

/// The pitch, yaw and roll of the matrix's axes, in radians.
void calc_max2ang(const _sMatrix34& matrix, _sVector3d& angles);

/// Writes the heading from `origin` to `point` into `angles.y`; answers their horizontal distance.
float get_angle_ppos_opos_Y(const _sVector3d& point, const _sVector3d& origin, _sVector3d& angles);

/// The name of the area so many ahead of the current one, from -3 to 3; empty when there is none.
const char* get_stage_part_name(int32_t slot);
