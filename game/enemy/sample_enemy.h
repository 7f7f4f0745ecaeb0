#pragma once

#include "game/enemy/enemy.h"

/// The smallest enemy there can be: it waits, flinches and dies, all as the framework has it.
class TEnemySample : public EnemyTask<TEnemySample> {
public:
    enum Sequence : int32_t { kWait, kDamage, kDead };

    TEnemySample(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
};

extern const EnemyData EnemySampleData;

HVZEnemyBase* new_EnemySample(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_EnemySample(const _sVector3d& position, const HVZEnemyOptionData* options);
