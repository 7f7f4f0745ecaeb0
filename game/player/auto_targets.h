#pragma once

#include "engine/math/vector3.h"

#include <optional>

/// What the automatic player finds to shoot at among the enemies.
struct EnemyScan {
    std::optional<_sVector3d> target; ///< In the world.
    bool hasReplaced = false;         ///< The first enemy in front was passed over for another.
};

/// Takes the first enemy in front of the camera, then any on the player's side that is much
/// nearer; with `isEager`, at all nearer.
EnemyScan scanEnemies(int32_t side, bool isEager);

/// The last marker that a set piece shows.
std::optional<_sVector3d> scanProps();
