#pragma once

#include "game/core/side.h"

#include <memory>
#include <vector>

class acpPlayer;
struct acpCollisionData;

/// Owns both players, and knows the shots that are in flight.
class acpPlayerManager {
public:
    acpPlayerManager();
    ~acpPlayerManager();

    /// Makes two new players, or deletes them, and sets their globals.
    void init();
    void terminate();

    /// Newest first. The shots own these.
    std::vector<const acpCollisionData*> shots;

private:
    std::unique_ptr<acpPlayer> players_[kSideCount];
};

/// Null outside the game's lifetime.
inline acpPlayerManager* g_pPlayerManager = nullptr;
