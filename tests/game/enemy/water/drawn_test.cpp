// The frog, the water bug and the water strider are drawn where they stand.

#include "game/enemy/frog/frog.h"
#include "game/enemy/water/strider.h"
#include "game/enemy/water/water_bug.h"
#include "tests/game/enemy/water/pond_stage.h"
#include "tests/support/screenshot.h"

#include <cstdlib>

namespace {

using test::PondStage;
using test::Screenshot;

TEST_F(PondStage, EachWaterEnemyIsDrawnWhereItStands) {
    auto* frog = new TEnemyFrog(_sMatrix34::fromTranslation({-25, 5, -70}), nullptr,
                                TEnemyFrog::kMachineGunFrog);
    frog->setAttackWait(100000);
    // Its attack slot holds the others back: none leaps out of its place, or out of the view.
    frog->getModules().attack.beginAttack();
    auto* bug = static_cast<TEnemyLethocerus*>(
        new_EnemyLethocerus(_sMatrix34::fromTranslation({30, 20, -80}), nullptr));
    ASSERT_TRUE(stage.runUntil([&] { return bug->isRunning(); }, 70));
    // Made once the bug is up, whose start takes up to 63 frames: a strider's first strokes carry
    // it along its first heading, towards the camera, out of the view within a second.
    auto* strider =
        static_cast<TEnemyGerris*>(new_EnemyGerris(_sVector3d(30, kSurface, -140), nullptr));
    ASSERT_TRUE(stage.runUntil([&] { return strider->isRunning(); }, 70));
    stage.runFrames(2);
    const Screenshot all = stage.draw();
    if (const char* folder = std::getenv("HVZ_SCREENSHOTS"))
        all.savePng(std::string(folder) + "/water_enemies.png");

    for (HVZEnemyBase* enemy : std::initializer_list<HVZEnemyBase*>{frog, bug, strider}) {
        const _sVector3d at = EnemyView::project(*enemy->getCenterPos());
        enemy->drawEnabled = false;
        stage.runFrames(1);
        const Screenshot without = stage.draw();
        enemy->drawEnabled = true;
        stage.runFrames(1);
        const Screenshot with = stage.draw();
        EXPECT_GT(with.differingAround(without, int(at.x), int(at.y), 60), 300) << enemy->getName();
    }
    frog->getModules().attack.endAttack();
}

TEST_F(PondStage, TheWaterBugAndTheStriderAreHitWhereTheyAreDrawn) {
    HVZEnemyBase* enemies[] = {
        new_EnemyLethocerus(_sMatrix34::fromTranslation({40, 20, -80}), nullptr),
        new_EnemyGerris(_sVector3d(70, kSurface, -100), nullptr)};
    stage.runFrames(70);
    for (HVZEnemyBase* enemy : enemies) {
        enemy->setNoDamageMode(false);
        stage.cabinet.setTrigger(0, true);
        EXPECT_TRUE(stage.runUntil(
            [&] {
                const _sVector3d sight = EnemyView::project(*enemy->getCenterPos());
                stage.cabinet.aim(0, sight.x, sight.y);
                return enemy->isDead();
            },
            600))
            << enemy->getName();
        stage.cabinet.setTrigger(0, false);
        stage.runFrames(2);
    }
}

} // namespace
