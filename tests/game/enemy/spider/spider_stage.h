#pragma once

#include "game/enemy/spider/spiders.h"
#include "game/player/player.h"
#include "tests/game/enemy/enemy_stage.h"

namespace test {

/// The enemy stage, with spiders made in front of the ride.
class SpiderStage : public EnemyStage {
protected:
    using Spider = TEnemySpiderBase;

    void TearDown() override { Spider::s_bInitAtOnce = false; }

    static Spider* spawnSpider(EnemyKind kind, const _sVector3d& offset) {
        return dynamic_cast<Spider*>(spawnEnemy({.kind = kind, .offset = offset}, 0));
    }

    /// One that has been set up.
    Spider* readySpider(EnemyKind kind, const _sVector3d& offset) {
        Spider* spider = spawnSpider(kind, offset);
        EXPECT_TRUE(stage.runUntil([&] { return spider->isInitialized(); }, 40));
        return spider;
    }

    /// A stage's spider command: its number and integers, and its floats.
    static void command(std::initializer_list<int32_t> ints,
                        std::initializer_list<float> floats = {}) {
        int32_t p[3] = {};
        float v[3] = {};
        std::copy(ints.begin(), ints.end(), p);
        std::copy(floats.begin(), floats.end(), v);
        EnemySpiderCommand(p, v);
    }

    static float lifeOfPlayers() { return g_pPlayer1->getLife() + g_pPlayer2->getLife(); }
};

} // namespace test
