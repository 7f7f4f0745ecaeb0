#pragma once

#include "content/kit/effect_builder.h"
#include "game/core/console.h"
#include "game/enemy/enemy.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/sample_enemy.h"
#include "game/player/player.h"
#include "tests/support/small_stage.h"

#include <gtest/gtest.h>

namespace test {

/// A stage with two players in play, and enemies that the test makes in front of the ride.
class EnemyStage : public ::testing::Test {
protected:
    void SetUp() override {
        // The default data has no death effect for spiders yet.
        kit::EffectBuilder effect;
        effect.addTrunk();
        for (const char* name : {"mn_dead_spider01", "mn_dead_spidern01"}) {
            stage.files.addEffect(content::Bank::None, name, effect.nativeData(),
                                  effect.resourceData());
        }
        stage.start(2);
        stage.runFrames(70); // until the guns are up and the players' grace at the start is over
    }

    /// A sample enemy at `offset` from the ride: x to the right, -z ahead.
    static HVZEnemyBase* spawn(const _sVector3d& offset, HVZEnemyOptionData* options = nullptr) {
        return spawnEnemy({.kind = kEnemySample, .offset = offset}, 0, options);
    }

    static _sMatrix34 placeAt(const _sVector3d& offset) {
        return *placementOf({.kind = kEnemySample, .offset = offset}, 0);
    }

    /// Whether the task of the enemy has ended.
    static bool hasEnded(TaskHandle task) { return _sIdManager::get(task) == nullptr; }

    static int countErrors(const std::string& text) {
        int count = 0;
        for (const std::string& line : g_dbgConsole.getErrors()) {
            count += line.find(text) != std::string::npos;
        }
        return count;
    }

    SmallStage stage;
};

} // namespace test
