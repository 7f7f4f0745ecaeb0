#pragma once

#include "game/enemy/collision_module.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/so_module.h"

/// The files and tables of an animated enemy. Its recipe makes the default data from the same
/// record, so the two cannot drift apart.
struct EnemyData {
    EnemyKind kind;
    const char* model;
    std::span<const SSequence> sequences;
    std::span<const SAnimationTable> animations;
    std::span<const HVZEnemyCollisionModelModule::SDataTable> collisions;
    const char* const* sequenceNames = nullptr;
};
