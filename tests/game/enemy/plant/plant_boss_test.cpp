/*
 * Checks the boss by itself in its opening: how it grows its children and where it stands, how its
 * life is held at a floor, how one arm goes from sight to lash, and how much of the picture it
 * fills. The growth test uses startStage to watch the boss before it is ready, while the others
 * use start and begin with a grown boss. Nobody shoots here, as no test sets a frame hook, so
 * sights run out and damage comes only from direct calls.
 */
#include "game/enemy/boss.h"
#include "game/stage/stage_manager.h"
#include "tests/game/enemy/plant/plant_fixture.h"

#include <cmath>

namespace {

using test::PlantStage;

TEST_F(PlantStage, GrowsItsChildrenOneAFrameAndShowsNothingUntilAllAreActive) {
    EXPECT_FALSE(EnemyBossPlantCommand(nullptr, nullptr)) << "there is no boss to count it";
    startStage(1);
    EXPECT_EQ(spawnEnemy({.kind = kEnemyBossPlant}, 0), nullptr) << "there is only one";
    // Accepted while the boss is still growing, yet the count is 1 at the end of the growth, so
    // this call leaves no trace in it.
    EXPECT_TRUE(EnemyBossPlantCommand(nullptr, nullptr));
    int made = 0;
    int frames = 0;
    while (!boss->isReady() && frames < 60) {
        int now = 0;
        for (HVZEnemyBase* child : children())
            now += child != nullptr;
        // Compares with the frame before: after 3 children the next frame may show 3 or 4, but not
        // 5.
        EXPECT_LE(now, made + 1) << "at most one a frame";
        made = now;
        EXPECT_FALSE(boss->getBossModules().lifeMeter.dispSwitch);
        stage.runFrames(1);
        ++frames;
    }
    ASSERT_TRUE(boss->isReady());
    EXPECT_GE(frames, 16);
    EXPECT_EQ(boss->getStageCommandCount(), 1) << "a command before it was ready is lost";
    for (HVZEnemyBase* child : children()) {
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->getModules().life.getLastDamage(), 0);
    }
    EXPECT_FALSE(boss->flowerL().status.state == -1) << "its flowers wake with it";

    // It stands in its place of the area, facing the camera.
    const _sMatrix34& world = boss->getModules().so.getWorldMatrix();
    const _sVector3d expected = currentAreaMatrix().transformPoint({0, 9, -346});
    EXPECT_NEAR(world.translation().x, expected.x, 0.01f);
    EXPECT_NEAR(world.translation().z, expected.z, 0.01f);
    // The height is dropped because the camera may be above or below the boss. A dot product over
    // 0.99 allows a turn of about 8 degrees.
    const _sVector3d toCamera = (gEnemyManager_getCamPos() - world.translation()).horizontal();
    EXPECT_GT(dot(world.axisZ().normalized(), toCamera.normalized()), 0.99f);
}

TEST_F(PlantStage, NoDamageTakesTheBossBelowTheFloorOfItsModeAndTheStalkItselfTakesNone) {
    start(1);
    const float full = boss->getLifeMax();
    // Two ways to hurt the boss are compared: damage given to its life module is ignored, while
    // add_damage counts.
    boss->getModules().life.addDamage(300, {}); // as a shot on the stalk would
    stage.runFrames(2);
    EXPECT_FLOAT_EQ(boss->getLife(), full);

    boss->add_damage(100);
    stage.runFrames(2);
    EXPECT_FLOAT_EQ(boss->getLife(), full - 100);
    // Far more than the boss has left, so the life stops at three quarters instead of reaching
    // zero, and the mode has not moved on two frames later.
    boss->add_damage(10000);
    stage.runFrames(2);
    EXPECT_FLOAT_EQ(boss->getLife(), 0.75f * full) << "the first mode's floor";
    EXPECT_EQ(boss->getMode(), 0);
}

TEST_F(PlantStage, AnUnshotSightOfTheFirstModeRunsOutAndItsArmLashesOnceAndHolds) {
    start(1);
    TEnemyPlantArmA* arm = armA(0);
    ASSERT_TRUE(stage.runUntil([&] { return arm->isSightRunning(); }, 600));
    EXPECT_EQ(boss->getStep(), 4);
    EXPECT_TRUE(armA(1)->isSleeping() && armA(4)->isSleeping()) << "only four grow at first";
    int frames = 0;
    // The wait above stops in the first frame in which the sight runs, so this loop counts its
    // whole time. The limit of 1000 only keeps a stuck sight from hanging the test.
    while (arm->isSightRunning() && frames < 1000) {
        stage.runFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, HVZEnemySightModule::getAdjustSightTime(280));
    const int blowsBefore = blows[0];
    ASSERT_TRUE(stage.runUntil(
        [&] {
            return arm->getCurrentSequence() == TEnemyPlantArmA::kAttack + 0 &&
                   arm->getCurrentFrame() >= 40;
        },
        60));
    EXPECT_EQ(arm->getState(), 3);
    int held = 0;
    // The arm stands at frame 40 for wait_attack frames and needs one more to reach 41, hence the
    // + 1 below.
    while (arm->getCurrentFrame() < 41 && held < 100) {
        stage.runFrames(1);
        ++held;
    }
    EXPECT_EQ(held, TEnemyPlantArmA::wait_attack + 1);
    EXPECT_EQ(blows[0], blowsBefore + 1) << "one lash, at frame 40";
    ASSERT_TRUE(stage.runUntil([&] { return arm->getState() == 1; }, 200));
    EXPECT_EQ(blows[0], blowsBefore + 1);
}

TEST_F(PlantStage, FillsTheSkyBeforeThePlayers) {
    start(1);
    stage.runFrames(300);
    const test::Screenshot shot = stage.draw();
    shot.savePng(::testing::TempDir() + "plant_boss.png");
    // Above the horizon the sky is blue; the plant is green.
    const int horizon = shot.height() / 2;
    // A pixel counts as plant when green leads blue by more than 10 and also beats red: (100, 120,
    // 105) counts, (100, 120, 112) does not. More than a sixteenth of the upper half must be such
    // pixels.
    const int plant = shot.countIn(0, 0, shot.width(), horizon,
                                   [](_sColor8 c) { return c.g > c.b + 10 && c.g > c.r; });
    EXPECT_GT(plant, shot.width() * horizon / 16);
}

} // namespace
