#pragma once

// The tables of the walking spiders, one set per model.

#include "game/enemy/collision_module.h"
#include "game/object/sequence_tables.h"

inline constexpr size_t kSequenceSpiderSize = 66;
inline constexpr size_t kCollisionSpiderSize = 3;
extern const SSequence Sequence_Spider[kSequenceSpiderSize];
extern const char* const Sequence_Spider_NameTbl[kSequenceSpiderSize + 1];
extern const HVZEnemyCollisionModelModule::SDataTable Collision_Spider[kCollisionSpiderSize];
