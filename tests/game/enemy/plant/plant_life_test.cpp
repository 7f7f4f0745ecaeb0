/*
 * Checks what the boss owns and what becomes of it: its children, its drum, and the seeds of a
 * volley. The tests end the boss, the drum or the whole stage at chosen moments and then look up
 * handles taken beforehand, since the objects themselves may be gone by then. Where a test must
 * first reach a late step, a frame hook fights its way there and sends the two stage commands on
 * which the boss waits.
 */
#include "game/object/prop/drum.h"
#include "tests/game/enemy/plant/plant_fixture.h"

namespace {

using test::PlantStage;

TEST_F(PlantStage, ABossThatEndsTakesItsChildrenAndItsDrumAndMakesRoomForAnother) {
    start(1);
    ASSERT_TRUE(boss->create_drumcan());
    const TaskHandle drum = boss->getDrumID();
    ASSERT_NE(_sIdManager::getAs<TObjOsoDrumcan>(drum), nullptr);
    std::vector<TaskHandle> tasks;
    for (HVZEnemyBase* child : children())
        tasks.push_back(child->getTaskID());
    _sIdManager::get(bossTask)->terminate();
    // The boss's global pointer and its drum must be gone as soon as the call returns, while the
    // children get two frames to notice.
    EXPECT_EQ(enemy_boss_plant, nullptr);
    EXPECT_EQ(_sIdManager::get(drum), nullptr);
    stage.runFrames(2);
    for (TaskHandle task : tasks)
        EXPECT_EQ(_sIdManager::get(task), nullptr) << "asleep or awake, each child ends";
    EXPECT_NE(spawnEnemy({.kind = kEnemyBossPlant}, 0), nullptr);
}

TEST_F(PlantStage, ABossEndedWhileItIsStillGrowingEndsWhatItHasMadeAndMakesRoomForAnother) {
    startStage(1);
    // Five frames are too few to finish growing, so some slots are still empty and the loop below
    // has to skip them.
    stage.runFrames(5);
    ASSERT_FALSE(boss->isReady());
    std::vector<TaskHandle> tasks;
    for (HVZEnemyBase* child : children()) {
        if (child)
            tasks.push_back(child->getTaskID());
    }
    ASSERT_FALSE(tasks.empty());
    _sIdManager::get(bossTask)->terminate(); // with no sound kept and no drum yet
    EXPECT_EQ(enemy_boss_plant, nullptr);
    stage.runFrames(2);
    for (TaskHandle task : tasks)
        EXPECT_EQ(_sIdManager::get(task), nullptr);
    // The second boss is also grown to the end, which shows that nothing left from the first one
    // stands in its way.
    boss = static_cast<TEnemyBossPlant*>(spawnEnemy({.kind = kEnemyBossPlant}, 0));
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(stage.runUntil([&] { return boss->isReady(); }, 60));
}

TEST_F(PlantStage, ADrumReportOnlyCountsForAPlantBossThatLives) {
    start(1);
    // The handle belongs to a living task, but not to a plant boss, so the report must be dropped.
    send_boss_plant(boss->armA(0).child->getTaskID(), true);
    EXPECT_FALSE(boss->isDrumHit()) << "an arm owns no drums";
    // The flag says whether the drum ran out of time: the same handle with true sets the time-out,
    // and with false takes it back.
    send_boss_plant(bossTask, true);
    EXPECT_TRUE(boss->isDrumHit());
    EXPECT_TRUE(boss->isDrumTimedOut());
    send_boss_plant(bossTask, false);
    EXPECT_FALSE(boss->isDrumTimedOut());

    // A second drum ends the first.
    ASSERT_TRUE(boss->create_drumcan());
    const TaskHandle first = boss->getDrumID();
    ASSERT_TRUE(boss->create_drumcan());
    EXPECT_NE(boss->getDrumID(), first);
    EXPECT_EQ(_sIdManager::get(first), nullptr);
    EXPECT_TRUE(boss->exist_drumcan());
    _sIdManager::get(bossTask)->terminate();
    // The handle is out of date now. There is nothing to check except that the call returns.
    send_boss_plant(bossTask, false); // nobody hears it
}

TEST_F(PlantStage, TheBossGivesItsDrumABlastOf300OnEnemiesAndLeavesTheOtherDrumsTheirs) {
    start(1);
    // The value is shared by all drums, so it is kept here and put back at the end for the tests
    // that follow.
    const float before = TObjOsoDrumcan::s_fDamagePow;
    // One value below 300, one equal and one above it, so a boss that only raised or only lowered
    // the shared power would fail. For 1000 its own drum must still get 300, and the shared value
    // must still read 1000 afterwards.
    for (const float shared : {50.0f, 300.0f, 1000.0f}) {
        TObjOsoDrumcan::s_fDamagePow = shared;
        ASSERT_TRUE(boss->create_drumcan());
        const auto* drum = _sIdManager::getAs<TObjOsoDrumcan>(boss->getDrumID());
        ASSERT_NE(drum, nullptr);
        EXPECT_EQ(drum->life.fEnemyDamagePow, 300) << shared;
        EXPECT_EQ(drum->life.fEnemyDamageRadius, 100) << shared;
        EXPECT_EQ(TObjOsoDrumcan::s_fDamagePow, shared) << "the other drums keep theirs";
    }
    TObjOsoDrumcan::s_fDamagePow = before;
}

TEST_F(PlantStage, ADrumThatGoesWithoutBeingShotIsRolledInAgain) {
    start(1);
    frameHook = [&] {
        // The shooting stops at mode 6, so that the drum of that mode is not shot before the test
        // removes it.
        if (boss->getMode() < 6)
            shootSights();
        if ((boss->getStep() == 22 && boss->getStageCommandCount() == 1) ||
            (boss->getStep() == 32 && boss->getStageCommandCount() == 2))
            EnemyBossPlantCommand(nullptr, nullptr);
    };
    ASSERT_TRUE(stage.runUntil([&] { return boss->getStep() == 34; }, 20000));
    frameHook = nullptr;
    const TaskHandle first = boss->getDrumID();
    ASSERT_NE(_sIdManager::get(first), nullptr);
    _sIdManager::get(first)->terminate(); // as if it had sunk
    // The step alone would not do, as it is already 34. Waiting for a drum as well makes sure that
    // a new one has come.
    ASSERT_TRUE(stage.runUntil([&] { return boss->getStep() == 34 && boss->exist_drumcan(); }, 10));
    EXPECT_NE(boss->getDrumID(), first);
}

/// Ends the whole stage at one point of the fight: nothing may be left behind.
class PlantStageEnds : public PlantStage, public ::testing::WithParamInterface<int32_t> {};

TEST_P(PlantStageEnds, EndingTheStageAtAnyPointOfTheFightLeavesNothingBehind) {
    const int32_t step = GetParam();
    start(1);
    frameHook = [&] {
        shootSights();
        if ((boss->getStep() == 22 && boss->getStageCommandCount() == 1) ||
            (boss->getStep() == 32 && boss->getStageCommandCount() == 2))
            EnemyBossPlantCommand(nullptr, nullptr);
    };
    ASSERT_TRUE(stage.runUntil([&] { return boss->getStep() == step; }, 20000));
    // Proves that there is a seed manager at this point, since the check after the stop would also
    // pass if there had never been one.
    if (step == 25) {
        ASSERT_NE(SeedManager::instance(), nullptr) << "in the middle of a volley";
    }
    // The hook follows the boss pointer, so it is taken away before the stage ends the boss.
    frameHook = nullptr;
    stage.stop();
    EXPECT_EQ(enemy_boss_plant, nullptr);
    EXPECT_EQ(SeedManager::instance(), nullptr);
    // The count of attacks in progress is shared by all enemies; an attack cut short must give its
    // place back.
    EXPECT_EQ(HVZEnemyAttackModule::getInAttackNum(), 0);
}

// The step becomes part of the test's name, as in Step25. Names within a suite must be unique, so
// no step may be listed twice.
INSTANTIATE_TEST_SUITE_P(EachMode, PlantStageEnds, ::testing::Values(4, 8, 13, 25, 29, 34),
                         [](const auto& info) { return "Step" + std::to_string(info.param); });

} // namespace
