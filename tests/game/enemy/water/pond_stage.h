#pragma once

#include "content/kit/modelling.h"
#include "game/collision/collision_type.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "tests/game/enemy/enemy_stage.h"

#include <map>

namespace test {

/// Level ground ahead of the ride, with a pond on its right: x from 20 to 220, z from -20 to
/// -320, its surface `kSurface` above the ground. Every blow at the players is written down.
class PondStage : public ::testing::Test {
protected:
    static constexpr float kSurface = 12; /// Deeper than a frog counts as shallow.
    static constexpr float kShore = 20;

    explicit PondStage(int players = 2) : players_(players) {}

    void SetUp() override {
        stage.addArea("pond").set.land(
            kit::box({200, 0.2f, 300}).moved({120, kSurface - 0.1f, -170}),
            colli::kWater | colli::kWaterSurface);
        // The frogs' blows would end the game long before their swarm.
        stage.everyFrame = [] {
            for (const Side side : kSides) {
                if (acpPlayer* player = playerOf(side))
                    player->plusLife(acpPlayer::kFullLife);
            }
        };
        stage.start(players_);
        stage.runFrames(70); // until the guns are up and the players' grace at the start is over
        g_pEnemyManager->damageWatch = [this](float damage, const HVZEnemyBase* enemy) {
            blows.push_back({damage, enemy ? enemy->getTaskID() : kNoTask});
        };
    }

    struct Blow {
        float damage;
        TaskHandle enemy;
    };

    /// How many blows each enemy has struck.
    std::map<TaskHandle, int> blowsByEnemy() const {
        std::map<TaskHandle, int> count;
        for (const Blow& blow : blows)
            ++count[blow.enemy];
        return count;
    }

    static bool hasEnded(TaskHandle task) { return _sIdManager::get(task) == nullptr; }

    SmallStage stage;
    std::vector<Blow> blows;

private:
    int players_;
};

} // namespace test
