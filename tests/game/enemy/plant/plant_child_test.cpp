/*
 * Tests the free functions through which the arms and flowers are driven, mostly for what they
 * refuse and what they answer. These functions take a plain enemy pointer, so they have to check
 * the kind themselves, and they report through return values of 0 and 1 that do not mean the same
 * everywhere: for a sight request 1 means that something changed, for a flower's action only that
 * it was accepted. Most tests use the children of a grown boss; two make children without a slot
 * to see how they behave on their own.
 */
#include "tests/game/enemy/plant/plant_fixture.h"

namespace {

using test::PlantStage;

TEST_F(PlantStage, TheChildFunctionsRefuseNullAndOtherKinds) {
    start(1);
    HVZEnemyBase* armB = boss->armB(0).child;
    HVZEnemyBase* arm = boss->armA(0).child;
    __child_status status;
    // An arm B stands for the wrong kind: it is a real, living child, so only a check of its type
    // can turn it away.
    for (HVZEnemyBase* wrong : {static_cast<HVZEnemyBase*>(nullptr), armB}) {
        EXPECT_EQ(get_child_status_arm_a(wrong, &status), 0);
        EXPECT_EQ(set_child_sight_arm_a(wrong, 10, true), 0);
        EXPECT_EQ(set_wakeup_child_arm_a(wrong, 0), 0);
        EXPECT_EQ(set_next_child_arm_a(wrong, 0), 0);
        EXPECT_FALSE(get_child_active_arm_a(wrong));
        EXPECT_EQ(set_action_child_flower_l(wrong, 0), 0);
        EXPECT_EQ(set_wakeup_child_flower_s(wrong, 0), 0);
    }
    EXPECT_EQ(get_child_status_arm_b(arm, &status), 0);
    EXPECT_EQ(get_child_status_arm_a(arm, nullptr), 0);
    // Both flowers are of the same class, so the type alone does not tell them apart and the
    // function must look at the size as well.
    EXPECT_EQ(set_action_child_flower_s(boss->flowerL().child, 1), 0) << "the large is not small";
}

TEST_F(PlantStage, AChildStartsAsleepWithNoSightTimeAndNoActionBeforeItsFirstWakeUp) {
    // Starts the bare stage and not the fixture's start, so there is no boss for these children to
    // belong to.
    stage.start(1);
    auto* armA = static_cast<PlantChild*>(
        new_EnemyPlantArmA(_sMatrix34::unit, nullptr, nullptr, kNoTask, -1));
    auto* armB = static_cast<PlantChild*>(
        new_EnemyPlantArmB(_sMatrix34::unit, nullptr, nullptr, kNoTask, -1, 1.0f));
    auto* flower = static_cast<PlantFlower*>(
        new_EnemyPlantFlowerL(_sMatrix34::unit, nullptr, nullptr, kNoTask, -1));
    for (PlantChild* child : {armA, armB, static_cast<PlantChild*>(flower)}) {
        EXPECT_TRUE(child->isSleeping());
        EXPECT_EQ(child->getState(), 0);
        EXPECT_EQ(child->getSightTime(), -1);
        EXPECT_EQ(child->getSightResult(), 0);
        EXPECT_FALSE(child->isSightRequested());
        EXPECT_FALSE(child->next);
    }
    EXPECT_EQ(flower->getPendingAction(), -1);
    // Keeping no time and asking for no sight is no change yet.
    EXPECT_EQ(set_child_sight_arm_a(armA, -1, false), 0);
    EXPECT_EQ(set_child_sight_arm_b(armB, -1, false), 0);
    __child_status status;
    // Filled with values that a sleeping child does not have, so the checks below prove that the
    // function writes both fields.
    status.state = 5;
    status.sight_timer = true;
    ASSERT_EQ(get_child_status_arm_a(armA, &status), 1);
    // A sleeping child is reported as -1 here, although its own state is 0.
    EXPECT_EQ(status.state, -1);
    EXPECT_FALSE(status.sight_timer);
    // Handles are taken before the frame runs, because the children are gone after it and their
    // pointers may no longer be followed.
    std::vector<TaskHandle> tasks;
    for (PlantChild* child : {armA, armB, static_cast<PlantChild*>(flower)})
        tasks.push_back(child->getTaskID());
    stage.runFrames(1);
    for (TaskHandle task : tasks)
        EXPECT_EQ(_sIdManager::get(task), nullptr) << "without a boss each ends at once";
}

TEST_F(PlantStage, ASightRequestAnswersWhetherItChangedAnything) {
    start(1);
    auto* arm = armA(1); // asleep in the first mode
    ASSERT_TRUE(arm->isSleeping());
    EXPECT_EQ(set_child_sight_arm_a(arm, 120, true), 1);
    EXPECT_EQ(set_child_sight_arm_a(arm, 120, true), 0) << "the same request and time";
    // Keeping the time still counts as a change here, where 120 is kept. In the test above the
    // same -1 meets a kept time of -1 with no sight wanted, and the answer is 0.
    EXPECT_EQ(set_child_sight_arm_a(arm, -1, true), 1) << "-1 keeps the time";
    EXPECT_EQ(arm->getSightTime(), 120);
    EXPECT_EQ(set_next_child_arm_a(arm, 0), 0) << "a sleeping arm takes no order";
    EXPECT_FALSE(arm->next);
}

TEST_F(PlantStage, WakeUpsBeyondTheTablesAreRefused) {
    start(1);
    auto* arm = armA(1);
    const int32_t state = arm->getState();
    EXPECT_EQ(set_wakeup_child_arm_a(arm, 8), 0);
    EXPECT_TRUE(arm->isSleeping());
    EXPECT_EQ(arm->getState(), state);
    HVZEnemyBase* armB = boss->armB(0).child;
    // The third argument picks the lash. 2 and -1 are both outside the table, and the arm must
    // stay asleep after either.
    EXPECT_EQ(set_wakeup_child_arm_b(armB, 2, 2, 0), 0) << "only two lashes";
    EXPECT_EQ(set_wakeup_child_arm_b(armB, 2, -1, 0), 0);
    EXPECT_TRUE(dynamic_cast<PlantChild*>(armB)->isSleeping());
    auto* stray = static_cast<TEnemyPlantArmA*>(
        new_EnemyPlantArmA(_sMatrix34::unit, nullptr, nullptr, kNoTask, -1));
    // Wake-up 0 is refused because the arm was made with slot -1, which has no entry to start
    // from.
    EXPECT_FALSE(stray->reinit(0)) << "an arm of no slot";
    const TaskHandle task = stray->getTaskID();
    stage.runFrames(1);
    EXPECT_EQ(_sIdManager::get(task), nullptr) << "without a boss it ends at once";
}

TEST_F(PlantStage, OnlyTheDeathOfAnArmAGivesUpItsSlot) {
    start(1);
    // The same index 0 is reported for the three other kinds first, so a boss that looked only at
    // the index would empty the slot of arm A 0 too early.
    for (int32_t kind : {TEnemyBossPlant::kSlotArmB, TEnemyBossPlant::kSlotFlowerL,
                         TEnemyBossPlant::kSlotFlowerS}) {
        boss->dead_child(0, kind);
        EXPECT_NE(boss->armA(0).child, nullptr) << kind;
    }
    boss->dead_child(0, TEnemyBossPlant::kSlotArmA);
    EXPECT_EQ(boss->armA(0).child, nullptr);
}

TEST_F(PlantStage, ACountedWakeUpWithNoArmAsleepWakesNothing) {
    start(1);
    // Wakes all arms B by hand, so that the boss finds none asleep when it is asked to wake one,
    // whichever flag it gets.
    for (int32_t i = 0; i < boss->armBCount(); ++i) {
        ASSERT_EQ(set_wakeup_child_arm_b(boss->armB(i).child, 2, 0, 0), 1);
    }
    stage.runFrames(1);
    EXPECT_FALSE(boss->reset_child_arm_b(true));
    EXPECT_FALSE(boss->reset_child_arm_b(false));
}

TEST_F(PlantStage, FlowersTakeTheirActionsOnlyWhenTheyMakeADifference) {
    start(1);
    auto* large = dynamic_cast<PlantFlower*>(boss->flowerL().child);
    auto* small = dynamic_cast<PlantFlower*>(boss->flowerS().child);
    ASSERT_TRUE(large && small);
    ASSERT_FALSE(large->isSleeping());
    // Past their emergence, idle.
    ASSERT_TRUE(stage.runUntil(
        [&] { return boss->getStep() >= 3 && large->getState() == 16 && small->getState() == 16; },
        600));
    struct Case {
        PlantFlower* flower;
        int32_t action;
        int32_t state; ///< After the flower's next frame.
    };
    // The order matters, since each case starts from the state the one before left. The large
    // flower goes from idle to 19 by closing, stays there when closed again, opens to 1 and then
    // poses at 17. The small one ignores the pose and flinches at 18. An expected -2 means that
    // the state must not change.
    const Case cases[] = {
        {large, PlantFlower::kOpen, -2}, // only from closed: nothing changes
        {large, PlantFlower::kClose, 19}, {large, PlantFlower::kClose, 19},
        {large, PlantFlower::kOpen, 1},   {small, PlantFlower::kPose, -2},
        {large, PlantFlower::kPose, 17},  {small, PlantFlower::kFlinch, 18},
    };
    for (const Case& c : cases) {
        const int32_t before = c.flower->getState();
        // The answer is 1 even where the action will change nothing; whether it does shows only
        // after the next frame.
        EXPECT_EQ((c.flower == large ? set_action_child_flower_l
                                     : set_action_child_flower_s)(c.flower, c.action),
                  1);
        stage.runFrames(1);
        EXPECT_EQ(c.flower->getPendingAction(), -1) << "taken in its frame";
        EXPECT_EQ(c.flower->getState(), c.state == -2 ? before : c.state) << c.action;
    }
    // A battle wake-up restarts even an awake flower, and answers 0.
    EXPECT_EQ(set_wakeup_child_flower_l(large, 3), 0);
    EXPECT_EQ(large->getState(), 8);
    EXPECT_EQ(set_wakeup_child_flower_s(small, 0), 0) << "awake already";
}

} // namespace
