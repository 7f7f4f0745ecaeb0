#pragma once

#include "engine/math/random.h"
#include "game/core/console.h"
#include "game/core/task_system.h"
#include "tests/game/object/physics/fixtures.h"

#include <random>

namespace test {

/// A task system with collision, whose frames a test runs; the generator starts from its seed.
struct PropWorld : CollisionWorld {
    PropWorld() {
        _sRandom::initRandMT(_sRandom::kDefaultSeed);
        g_dbgConsole.clear();
    }
    ~PropWorld() { tasks.terminateAll(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            tasks.execute();
    }
};

/// The same numbers as the game's generator, for the expected values.
struct Oracle {
    uint32_t u32() { return engine(); }
    /// As the game's: the share of the largest number, so 1 is possible.
    float f32() { return float(double(engine()) / double(std::mt19937::max())); }
    int32_t low16(int32_t count) { return int32_t(u32() & 0xFFFF) % count; }

    std::mt19937 engine{_sRandom::kDefaultSeed};
};

/// As a player's shot marks a module.
inline void shoot(HVZCollisionGridModule& module, const _sVector3d& at, float power = 10,
                  int32_t player = 0) {
    module.m_bHit = true;
    module.m_fHitPower = power;
    module.m_HitResult.pos = at;
    module.m_iHitPlayer = player;
}

} // namespace test
