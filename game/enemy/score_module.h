#pragma once

#include "game/core/side.h"

#include <array>

class HVZEnemyBase;

/// Keeps who has hurt an enemy, and reports its death to the score manager.
class HVZEnemyScoreModule {
public:
    explicit HVZEnemyScoreModule(HVZEnemyBase* enemy) : enemy_(*enemy) {}

    void addShot(int32_t side, float damage);
    /// The kill is the last shooter's. An enemy that nobody has shot earns nothing.
    void report() const;

    int32_t score = 0;

private:
    HVZEnemyBase& enemy_;
    std::array<float, kSideCount> damage_{};
    int32_t lastShooter_ = -1;
    bool hitInAttack_ = false;
};
