#pragma once

#include "engine/math/matrix34.h"
#include "game/enemy/enemy_kind.h"

#include <optional>

class HVZEnemyBase;
class HVZEnemyOptionData;

/// A stage's order for enemies.
struct EnemySpawn {
    static constexpr int32_t kAtRide = 0;

    EnemyKind kind = kEnemySample;
    int32_t count = 1; ///< Up to 255.
    /// x to the right, y up (0 is on the ground), -z ahead of the ride; or in the axes of the
    /// arrangement point.
    _sVector3d offset = {};
    int32_t point = kAtRide; ///< Else the data id, from 1, in the kind's row of arrangement keys.
    int32_t group = 0;       ///< Up to 255.
    int32_t variety = 0;     ///< The kind's own: variety, tuning row, swarm type, aim or side.
    int32_t sequence = -1;   ///< To start in; -1 is the arrangement key's, or the default.
    /// The kind's own. Unless it says otherwise: the gap between neighbours, 0 for the usual.
    float value = 0;
};

/// Where the order puts its enemy number `index`. None, with a console line, when the arrangement
/// has no such point nearby.
std::optional<_sMatrix34> placementOf(const EnemySpawn& spawn, int32_t index);

/// Makes that enemy there. The order's start sequence is written into `options`, which may be null.
HVZEnemyBase* spawnEnemy(const EnemySpawn& spawn, int32_t index,
                         HVZEnemyOptionData* options = nullptr);

/// What the framework knows of one kind. All but the first two may be left out.
struct EnemyKindEntry {
    EnemyKind kind = kAnyEnemyKind;
    HVZEnemyBase* (*create)(const _sMatrix34&, const HVZEnemyOptionData*) = nullptr;

    /// Carries out a stage's order, within its group, in place of `spawnEnemy` for each index: for
    /// kinds that have statics to set, options to fill or negative varieties to obey.
    void (*spawn)(const EnemySpawn&) = nullptr;
    /// A stage's command: `ints` holds its number and two arguments, `floats` three more.
    void (*command)(int32_t* ints, float* floats) = nullptr;
    /// Whether more of this kind are to come, or a group of them is still at work. A stage that
    /// waits for the kind waits for this too.
    bool (*isBusy)() = nullptr;

    void (*initStatics)() = nullptr;  ///< At start-up.
    void (*resetStatics)() = nullptr; ///< Before every stage.
    void (*beginStage)() = nullptr;   ///< In `new_HVZEnemySetup`.
    void (*endStage)() = nullptr;     ///< In `delete_HVZEnemySetup`.
};

/// Enters a kind, from the source file that defines it:
///
///     const EnemyRegistration kSample({.kind = kEnemySample, .create = new_EnemySample});
struct EnemyRegistration {
    explicit EnemyRegistration(const EnemyKindEntry& entry);
};

/// An entry of nulls for a kind that has none, or is none.
const EnemyKindEntry& enemyKindEntry(int32_t kind);
/// Calls one of the last four operations for every kind that has it.
void notifyEnemyKinds(void (*EnemyKindEntry::*operation)());
