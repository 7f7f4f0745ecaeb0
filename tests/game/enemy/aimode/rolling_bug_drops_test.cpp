// The drops that shots knock off a white rolling bug stuck to the screen, as the players see them.

#include "game/enemy/aimode/enemy_dango.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/enemy_view.h"
#include "game/score/effect_bridge.h"
#include "tests/game/core/picture_looks.h"
#include "tests/game/enemy/aimode/bug_drops.h"
#include "tests/game/enemy/enemy_stage.h"

#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

namespace {

using B = TEnemyDango;

/// How near the eye the nearest of the drops is that shots knock off the bug without hurting it.
float nearestHarmlessHit() {
    const int32_t drops = hvzFandrell::getDataNo("ny_hit_dragonfly01.fdr");
    float nearest = std::numeric_limits<float>::infinity();
    for (const SEffectSlot& slot : g_pFandrell->slots) {
        if (slot.holdsEffect() && slot.dataNo == drops) {
            nearest = std::min(nearest, distance(slot.pos, gEnemyManager_getCamPos()));
        }
    }
    return nearest;
}

class WhiteBugDrops : public test::EnemyStage {
protected:
    void TearDown() override {
        B::s_eVarietyCreate = 0;
        B::s_vCreateOffset = {};
    }

    /// Both players aim at the middle of the bug and hold their triggers.
    void shootAt(const B* bug) {
        const _sVector3d sight = EnemyView::project(bug->body.position());
        for (int side = 0; side < 2; ++side) {
            stage.cabinet.aim(side, sight.x, sight.y);
            stage.cabinet.setTrigger(side, true);
        }
    }
};

/// The bug is watched while it is so near the eye: stuck to the screen and flung off it.
constexpr float kNear = 60;
constexpr int kMostShootingFrames = 2 * 60;
/// Shots land on the ball stuck to the screen a hand's breadth from the eye, its near side.
constexpr float kHandsBreadth = 12;
/// Past this share of the picture, the players hardly see the ground or their sights for drops.
constexpr float kMostCovered = 0.25f;
/// The drops of the shots that land on it farther off show, all the same.
constexpr float kHitsSeen = 0.002f;

// The white bug rolls at the players and sticks to the screen, and they go on shooting it there
// and as it is flung off. Knocked just as it reaches the screen, it clings with its no-damage
// window still open, so that no shot hurts it: each knocks off its harmless teal drops a hand's
// breadth from the eye, which have no finer variant for close by. Drawn at their full size, they
// covered most of the picture. The game opens that window at the screen only while one player is
// in play; here both shoot it, for the most drops that may land there. Farther off, its drops
// must still be seen.
TEST_F(WhiteBugDrops, ShotsOnTheBugStuckToTheScreenLeaveThePictureOpen) {
    enemyKindEntry(kEnemyDango)
        .spawn({.kind = kEnemyDango, .offset = {0, 0, 120}, .variety = B::kVarietyWhite});
    B* bug = B::last();
    ASSERT_NE(bug, nullptr);
    const TaskHandle task = bug->getTaskID();
    // Unshot, so that nothing knocks it off its way to the screen.
    ASSERT_TRUE(stage.runUntil(
        [&] { return hasEnded(task) || bug->currentMode == B::AIMODE_ATTACK; }, 60 * 40));
    ASSERT_FALSE(hasEnded(task)) << "the bug was gone before it stuck to the screen";
    // As one knocked just as it reached the screen clings: no shot hurts it while it does.
    bug->setNoDamageMode(true);
    const float dropsBefore = test::bugDropsShare(stage.draw());
    ASSERT_LT(dropsBefore, kHitsSeen) << "the picture was teal before a shot";

    int stuckFrames = 0;
    float nearestHit = std::numeric_limits<float>::infinity();
    float mostCovered = 0;
    int mostCoveredAt = -1;
    // Shot from the moment it sticks until it is flung off the screen and away.
    for (int frame = 0; frame < kMostShootingFrames; ++frame) {
        shootAt(bug);
        stage.runFrames(1);
        if (hasEnded(task) || distance(bug->body.position(), gEnemyManager_getCamPos()) > kNear) {
            break;
        }
        stuckFrames += bug->currentMode == B::AIMODE_ATTACK;
        nearestHit = std::min(nearestHit, nearestHarmlessHit());
        const test::Screenshot shot = stage.draw();
        const float covered = test::bugDropsShare(shot);
        if (covered > mostCovered) {
            mostCovered = covered;
            mostCoveredAt = frame;
            test::keepScreenshot(shot, "white_bug_drops");
        }
    }
    for (int side = 0; side < 2; ++side) {
        stage.cabinet.setTrigger(side, false);
    }
    ASSERT_GT(stuckFrames, 5) << "the bug stuck to the screen for only " << stuckFrames
                              << " frames";
    ASSERT_LT(nearestHit, kHandsBreadth)
        << "no harmless shot landed on the bug nearer the eye than " << nearestHit;
    EXPECT_GT(mostCovered, kHitsSeen) << "no drop was seen";
    EXPECT_LT(mostCovered, kMostCovered)
        << "its drops covered " << mostCovered << " of the picture, " << mostCoveredAt
        << " frames after it stuck to the screen";
}

} // namespace
