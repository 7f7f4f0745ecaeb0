/*
 * Sets up a small stage with a plant boss and gives the tests their eyes and hands: a callback
 * that counts the players' blows and heals them, a list of the boss's children, and a shooter that
 * aims at whatever sight is showing. The callback runs the test's own frameHook last, so a hook
 * sees the blows of its frame already counted. startStage leaves the boss still growing; start
 * also waits until it is ready.
 */
#pragma once

#include "game/core/front_draw.h"
#include "game/enemy/plant/plant_arm_a.h"
#include "game/enemy/plant/plant_arm_b.h"
#include "game/enemy/plant/plant_boss.h"
#include "game/enemy/plant/plant_flower.h"
#include "game/enemy/plant/plant_seed.h"
#include "tests/game/enemy/enemy_stage.h"

#include <algorithm>
#include <vector>

namespace test {

/// A stage with the plant boss in it, grown and ready.
class PlantStage : public ::testing::Test {
protected:
    /// Starts the stage and makes the boss, but does not wait for it.
    void startStage(int players) {
        // The players take the blows, but stay in the fight.
        stage.everyFrame = [this] {
            for (acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
                if (!player)
                    continue;
                // The life is compared once a frame, so several hits on a player in one frame
                // count as one blow.
                if (player->getLife() < lastLife[player == g_pPlayer2])
                    ++blows[player == g_pPlayer2];
                if (player->getLife() < acpPlayer::kFullLife)
                    player->plusLife(acpPlayer::kFullLife);
                // Read back after the healing, so that the next frame compares with the healed
                // life. Otherwise a later, smaller loss could go unnoticed.
                lastLife[player == g_pPlayer2] = player->getLife();
            }
            if (frameHook)
                frameHook();
        };
        stage.start(players);
        stage.runFrames(70);
        boss = static_cast<TEnemyBossPlant*>(spawnEnemy({.kind = kEnemyBossPlant}, 0));
        ASSERT_NE(boss, nullptr);
        bossTask = boss->getTaskID();
    }

    void start(int players) {
        startStage(players);
        ASSERT_TRUE(stage.runUntil([&] { return boss->isReady(); }, 60));
    }

    void TearDown() override {
        // The manager is a single shared instance, and a volley left over from one test would
        // reach into the next.
        if (SeedManager::instance())
            SeedManager::deleteInstance();
    }

    // Asks by handle, because the pointer may no longer be followed once the boss has ended.
    bool bossLives() const { return _sIdManager::get(bossTask) != nullptr; }

    /// Every child, arms A first.
    std::vector<HVZEnemyBase*> children() const {
        // Slots without a child are kept as null, so callers must check each entry. The order also
        // sets which sight shootSights takes first.
        std::vector<HVZEnemyBase*> all;
        all.reserve(TEnemyBossPlant::kArmACount + boss->armBCount());
        for (int32_t i = 0; i < TEnemyBossPlant::kArmACount; ++i)
            all.push_back(boss->armA(i).child);
        for (int32_t i = 0; i < boss->armBCount(); ++i)
            all.push_back(boss->armB(i).child);
        all.push_back(boss->flowerL().child);
        all.push_back(boss->flowerS().child);
        return all;
    }

    TEnemyPlantArmA* armA(int32_t slot) const {
        // Null when the slot is empty, as the cast passes a null child on.
        return dynamic_cast<TEnemyPlantArmA*>(boss->armA(slot).child);
    }

    /// Aims each player's gun at the first sight that shows on the screen, or else at the first
    /// that shows at all, and fires.
    void shootSights() {
        std::vector<_sVector3d> sights;
        for (HVZEnemyBase* child : children()) {
            if (_sVector3d target; child && child->debug_get_sight_pos(target))
                sights.push_back(EnemyView::project(target));
        }
        // The boss's own sight comes last, so it is shot only when no child's sight is preferred.
        if (_sVector3d target; boss && boss->debug_get_sight_pos(target))
            sights.push_back(EnemyView::project(target));
        const auto onScreen = [](const _sVector3d& at) {
            // A point behind the camera can still land within the screen's width and height, so
            // its depth is checked too. The right and lower edges lie outside.
            return at.z > 0 && at.x >= 0 && at.x < front::kScreenSize.x && at.y >= 0 &&
                   at.y < front::kScreenSize.y;
        };
        const auto seen = std::find_if(sights.begin(), sights.end(), onScreen);
        const bool found = !sights.empty();
        for (int side = 0; side < 2; ++side) {
            if (found) {
                // Both players aim at the same sight. With none showing, the guns stay where they
                // are and both triggers are let go.
                const _sVector3d& aim = seen != sights.end() ? *seen : sights.front();
                stage.cabinet.aim(side, aim.x, aim.y);
            }
            stage.cabinet.setTrigger(side, found);
        }
    }

    SmallStage stage;
    // May be empty. A test that ends the boss or the stage clears it first if it follows the boss
    // pointer.
    std::function<void()> frameHook;
    int blows[2] = {};
    float lastLife[2] = {acpPlayer::kFullLife, acpPlayer::kFullLife};
    TEnemyBossPlant* boss = nullptr;
    TaskHandle bossTask = kNoTask;
};

} // namespace test
