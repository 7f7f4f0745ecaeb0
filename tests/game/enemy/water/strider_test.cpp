/*
 * Runs whole stage frames with striders on water and watches how they share out attacks, take
 * damage, start up and leave. Idle striders compete through the group registry, the chosen one
 * holds the single attack slot, and its blow reaches the fixture's list and raises the group's
 * success count, which slows later attacks. The fixtures differ in the number of players, and so
 * in the sights there are to strike at. Strider pointers hold only while the task lives, so tests
 * that outlast a strider ask by its task handle. Tests that set the static attack type put it back
 * at their end.
 */
#include "game/enemy/water/group_root.h"
#include "game/enemy/water/strider.h"
#include "tests/game/enemy/water/pond_stage.h"

#include <gmock/gmock.h>

namespace {

using test::PondStage;
using Strider = TEnemyGerris;

constexpr int32_t kGroup = 7;

bool isAttacking(const Strider* strider) {
    return strider->getMode() == Strider::kAttacking ||
           strider->getMode() == Strider::kAttackingStraight;
}

/// Striders of one group on the pond, made as a stage order makes them.
std::vector<Strider*> makeGroup(const std::vector<_sVector3d>& places) {
    // The pointers are not owned: a strider ends as a task of the stage, and its pointer must not
    // be used after that.
    std::vector<Strider*> made;
    made.reserve(places.size());
    // The group number is set round the construction, since new_EnemyGerris takes no group
    // argument.
    HVZEnemyBase::beginGroupID(kGroup);
    for (const _sVector3d& at : places)
        made.push_back(static_cast<Strider*>(new_EnemyGerris(at, nullptr)));
    HVZEnemyBase::endGroupID();
    return made;
}

// Does the work of PondStage::hasEnded for the test at the end, which has no fixture to take it
// from.
bool ended(TaskHandle task) {
    return _sIdManager::get(task) == nullptr;
}

class OnePlayerPond : public PondStage {
protected:
    // The number goes through the constructor because SetUp starts the stage with it before the
    // test body runs.
    OnePlayerPond() : PondStage(1) {}
};

class EmptyPond : public PondStage {
protected:
    EmptyPond() : PondStage(0) {}
};

TEST_F(PondStage, OfThreeStridersOnlyTheNearestIdleOneAttacksAndTheyTakeTurns) {
    const std::vector<Strider*> striders =
        makeGroup({{60, kSurface, -90}, {110, kSurface, -140}, {160, kSurface, -200}});
    std::vector<TaskHandle> tasks;
    tasks.reserve(striders.size());
    for (const Strider* strider : striders)
        tasks.push_back(strider->getTaskID());
    // A strider sets up over several frames, and its member index is looked at only once it runs.
    ASSERT_TRUE(stage.runUntil([&] { return striders[0]->isRunning(); }, 10));
    for (const Strider* strider : striders)
        EXPECT_GE(strider->getMemberIndex(), 0);

    int attacks = 0;
    int mostAtOnce = 0;
    bool nearestFirst = false;
    std::vector<bool> wasAttacking(striders.size(), false);
    for (int frame = 0; frame < 3000 && attacks < 4; ++frame) {
        // Who stands nearest among the idle ones, as the registry saw it.
        int nearest = -1;
        float nearestDistance = 1e9f;
        for (size_t i = 0; i < striders.size(); ++i) {
            // Level distance from the eye, the measure by which the registry compares offers.
            const float d = (striders[i]->getPosition() - gameCamera()->vEye).horizontal().length();
            if (striders[i]->getMode() == Strider::kSkating && d < nearestDistance) {
                nearestDistance = d;
                nearest = int(i);
            }
        }
        // The nearest is worked out before this frame, because the strider chosen in it is no
        // longer skating afterwards and would drop out of the comparison.
        stage.runFrames(1);
        int now = 0;
        for (size_t i = 0; i < striders.size(); ++i) {
            const bool attacking = isAttacking(striders[i]);
            now += attacking;
            // Counts only the frame in which an attack begins; an attack lasting many frames still
            // counts once.
            if (attacking && !wasAttacking[i]) {
                ++attacks;
                if (attacks == 1)
                    nearestFirst = int(i) == nearest;
            }
            wasAttacking[i] = attacking;
        }
        mostAtOnce = std::max(mostAtOnce, now);
        EXPECT_LE(HVZEnemyAttackModule::getInAttackNum(), 1);
        // The slot has to be free again in the frame in which the attack mode ends, or the others
        // would be held back by nobody.
        if (now == 0) {
            EXPECT_EQ(HVZEnemyAttackModule::getInAttackNum(), 0) << frame;
        }
    }
    EXPECT_GE(attacks, 4);
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_TRUE(nearestFirst);
    // Three are enough for four attacks, since the loop stops as the fourth begins and that one
    // may not have struck yet.
    EXPECT_GE(blows.size(), 3u) << "each attack strikes while a sight is shown";
    for (const Blow& blow : blows)
        EXPECT_EQ(blow.damage, HVZEnemyParamTbl[kEnemyGerris].attackDamage);
    EXPECT_THAT(blowsByEnemy(), testing::Each(testing::Pair(testing::_, testing::Ge(1))));
    EXPECT_EQ(group_root->get_attack_success_count(kGroup, kEnemyGerris), int32_t(blows.size()));
}

TEST_F(OnePlayerPond, TwoSuccessesOfTheGroupHalveTheAttackSpeed) {
    const std::vector<Strider*> striders = makeGroup({{60, kSurface, -90}, {120, kSurface, -150}});
    ASSERT_TRUE(stage.runUntil([&] { return striders[0]->isRunning(); }, 10));
    // With no success the speed is 40/27, about 1.48; after two it is 40/54, about 0.74, for both
    // members, whichever of them struck.
    EXPECT_FLOAT_EQ(striders[0]->get_attack_speed(), 40.0f / 27);
    // The wait ends in the frame of the second blow, before a third success could change the speed
    // again.
    ASSERT_TRUE(stage.runUntil([&] { return blows.size() == 2; }, 4000));
    EXPECT_EQ(group_root->get_attack_success_count(kGroup, kEnemyGerris), 2);
    for (const Strider* strider : striders)
        EXPECT_FLOAT_EQ(strider->get_attack_speed(), 40.0f / 54);
    // The next leap plays at that speed.
    Strider* next = nullptr;
    ASSERT_TRUE(stage.runUntil(
        [&] {
            for (Strider* strider : striders) {
                if (strider->getAttackPhase() == 1)
                    next = strider;
            }
            return next != nullptr;
        },
        2000));
    // The speed is read one frame after phase 1 is first seen, when the leap is under way.
    stage.runFrames(1);
    EXPECT_FLOAT_EQ(next->getModules().so.getFrameSpeed(), 40.0f / 54);
}

TEST_F(EmptyPond, WithNoSightShownAnAttackStrikesNothingButStillEndsSoTheNextCanBegin) {
    const std::vector<Strider*> striders = makeGroup({{60, kSurface, -90}, {120, kSurface, -150}});
    int attacks = 0;
    bool was = false;
    for (int frame = 0; frame < 3000 && attacks < 3; ++frame) {
        stage.runFrames(1);
        const bool any = isAttacking(striders[0]) || isAttacking(striders[1]);
        // Two attacks with no idle frame between them would count as one, so the count can fall
        // short but never run over.
        attacks += any && !was;
        was = any;
    }
    EXPECT_GE(attacks, 3);
    // The loop stops as the third attack begins, so that attack is given time to finish before the
    // blows are counted.
    ASSERT_TRUE(stage.runUntil([&] { return HVZEnemyAttackModule::getInAttackNum() == 0; }, 300));
    EXPECT_TRUE(blows.empty());
    EXPECT_EQ(group_root->get_attack_success_count(kGroup, kEnemyGerris), 0);
}

TEST_F(PondStage, AStriderShotDeadInItsAttackLeavesTheGroupAndTheAttackCountFalls) {
    const std::vector<Strider*> striders = makeGroup({{60, kSurface, -90}});
    Strider* strider = striders[0];
    // Taken while the strider lives, for the question at the end whether its task is gone.
    const TaskHandle task = strider->getTaskID();
    ASSERT_TRUE(stage.runUntil([&] { return strider->getAttackPhase() >= 1; }, 2000));
    EXPECT_EQ(HVZEnemyAttackModule::getInAttackNum(), 1);
    EXPECT_EQ(group_root->get_group_member_num(kGroup, kEnemyGerris), 1);
    const float life = strider->getLife();
    // Damage given without a place reaches the strider wherever its leap has carried it, and shows
    // in its life after the next frame.
    gEnemyManager_damageEnemy(6, nullptr, 0);
    stage.runFrames(1);
    EXPECT_FLOAT_EQ(strider->getLife(), life - 6) << "full damage while attacking";
    const _sVector3d before = strider->getVelocity();
    gEnemyManager_damageEnemy(100, nullptr, 0);
    stage.runFrames(1);
    ASSERT_TRUE(strider->isDead());
    EXPECT_EQ(strider->getMode(), Strider::kDead);
    // One frame after the fatal hit the strider has given up its index, its place in the group and
    // the attack slot. A slot still held by a dead strider would keep the rest from attacking.
    EXPECT_EQ(strider->getMemberIndex(), -1);
    EXPECT_EQ(group_root->get_group_member_num(kGroup, kEnemyGerris), 0);
    EXPECT_EQ(HVZEnemyAttackModule::getInAttackNum(), 0);
    EXPECT_GT((strider->getVelocity() - before).length(), 3) << "pushed away from the camera";
    EXPECT_TRUE(stage.runUntil([&] { return hasEnded(task); }, 200)) << "no fade after its death";
}

TEST_F(PondStage, ASkatingStriderTakesHalfDamageAndAtLeastOne) {
    Strider::type_attack = 3; // keeps it from the side targets; pattern 3 as the default
    const std::vector<Strider*> striders = makeGroup({{60, kSurface, -90}});
    Strider* strider = striders[0];
    ASSERT_TRUE(stage.runUntil([&] { return strider->isRunning(); }, 10));
    stage.runFrames(2);
    ASSERT_EQ(strider->getMode(), Strider::kSkating);
    // Half of 6 is 3. Halves of 1 and 0.5 would be 0.5 and 0.25, and both are raised to 1, so the
    // weakest hit costs more than its own damage.
    const struct { float damage, taken; } cases[] = {{6, 3}, {1, 1}, {0.5f, 1}};
    for (const auto& c : cases) {
        const float life = strider->getLife();
        gEnemyManager_damageEnemy(c.damage, nullptr, 0);
        stage.runFrames(1);
        EXPECT_FLOAT_EQ(life - strider->getLife(), c.taken) << c.damage;
    }
    EXPECT_EQ(strider->getModules().so.getCurrentSequenceCategory(), kSequenceDamage);
    // The attack type is static and would carry over into the tests that follow.
    Strider::resetStatics();
}

TEST_F(PondStage, AttackTypeOneSkatesToTheLeftAndPlaysTheMirroredSequences) {
    Strider::type_attack = 1;
    const std::vector<Strider*> striders = makeGroup({{60, kSurface, -90}});
    Strider* strider = striders[0];
    ASSERT_TRUE(stage.runUntil([&] { return strider->isRunning(); }, 10));
    EXPECT_EQ(strider->getVariant(), 1);
    float distance = 0;
    // In the ride's frame this is 100 to the left and 50 behind, the point that attack type 1
    // skates for.
    const _sVector3d target = rideFrame().transformPoint({-100, 0, 50});
    const float heading =
        strider->get_angleY_with_distance(strider->getPosition(), 1, distance, 1, 0);
    // Height is dropped before comparing, because the distance and heading are measured on the
    // level.
    const _sVector3d toTarget = (target - strider->getPosition()).horizontal();
    EXPECT_NEAR(distance, toTarget.length(), 1e-3f);
    EXPECT_NEAR(heading, std::atan2(toTarget.x, toTarget.z), 1e-5f);
    ASSERT_TRUE(stage.runUntil([&] { return isAttacking(strider); }, 2000));
    // The mirrored sequences have the odd numbers.
    EXPECT_EQ(strider->getModules().so.getCurrentSequence() % 2, 1);
    Strider::resetStatics();
}

TEST_F(PondStage, AStriderReadsItsOptionsFramesAfterItsMakerHasLetGoOfThem) {
    Strider* strider = nullptr;
    {
        std::string text = "start in a damage sequence";
        HVZEnemyOptionData options;
        options.setSequenceSetType(HVZEnemyOptionData::SEQSETTYPE_GIVEN);
        options.setSequenceParam(Strider::kDamage1);
        options.setOptDataStr(text.c_str());
        strider = static_cast<Strider*>(new_EnemyGerris(_sVector3d(60, kSurface, -90), &options));
        // The options are changed after the strider is made but before it runs, and then both they
        // and the text go out of scope. A strider that kept only the pointer could start in kDead1
        // or read memory already given back; starting in kDamage1 shows that it kept the values.
        options.setSequenceParam(Strider::kDead1);
        text.assign(40, 'x');
    }
    ASSERT_FALSE(strider->isRunning()) << "its model is set up over a few frames";
    ASSERT_TRUE(stage.runUntil([&] { return strider->isRunning(); }, 20));
    EXPECT_EQ(strider->getModules().so.getCurrentSequence(), Strider::kDamage1);
}

TEST_F(PondStage, AStriderThatFoundNoRoomInTheRegistryNeverAttacks) {
    // Numbers from 100 up stay clear of kGroup, so the striders' group is a new one and finds the
    // registry full.
    for (int32_t group = 100; group < 100 + TEnemyGroupRoot::kGroupCount; ++group)
        group_root->add_member(group, kEnemyLethocerus);
    const std::vector<Strider*> striders = makeGroup({{60, kSurface, -90}});
    ASSERT_TRUE(stage.runUntil([&] { return striders[0]->isRunning(); }, 10));
    EXPECT_EQ(striders[0]->getMemberIndex(), -1);
    // With no index the strider cannot be chosen as the nearest, so it goes on without an attack
    // for the whole 900 frames.
    EXPECT_FALSE(stage.runUntil([&] { return isAttacking(striders[0]); }, 900));
}

TEST_F(PondStage, AStriderOutOfItsBandTakesOneExtraStrokeAtATime) {
    // A strider outside every group never attacks, so nothing but its strokes touches its queue.
    for (int32_t group = 100; group < 100 + TEnemyGroupRoot::kGroupCount; ++group)
        group_root->add_member(group, kEnemyLethocerus);
    Strider* strider = makeGroup({{150, kSurface, -250}})[0];
    ASSERT_TRUE(stage.runUntil([&] { return strider->isRunning(); }, 10));
    int extraStrokes = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // Looks at the sequence on both sides of the frame, so a stroke counts once, when it
        // begins.
        const bool before = strider->getModules().so.getCurrentSequence() == Strider::kRewait;
        stage.runFrames(1);
        extraStrokes +=
            !before && strider->getModules().so.getCurrentSequence() == Strider::kRewait;
    }
    EXPECT_GT(extraStrokes, 0);
    int queued = 0;
    HVZEnemySOModule& so = strider->getModules().so;
    // Popping empties the queue, so this comes last. Had a stroke been queued in each frame spent
    // out of the band, many entries would be left here.
    while (so.popSequence().first != AnimationSequencer::kNone)
        ++queued;
    EXPECT_LE(queued, 1) << "one skating cycle to follow the stroke";
}

/// A river whose first area is the one where striders give up and drift away.
TEST(StriderArea, InTheLastAreaStridersStartAheadNeverAttackAndLeaveOnceOffScreen) {
    test::SmallStage stage;
    // The box is 0.2 thick and centred at 3.9, which puts its top at 4, the height the striders
    // are given and are checked against.
    stage.addArea("parts02c")
        .set.land(kit::box({800, 0.2f, 800}).moved({0, 3.9f, -300}),
                  colli::kWater | colli::kWaterSurface);
    stage.start(2);
    stage.runFrames(70);
    const std::vector<Strider*> striders = makeGroup({{0, 4, -60}, {20, 4, -60}});
    ASSERT_TRUE(stage.runUntil([&] { return striders[0]->isRunning(); }, 10));
    std::vector<TaskHandle> tasks;
    for (Strider* strider : striders) {
        tasks.push_back(strider->getTaskID());
        EXPECT_TRUE(strider->isAhead());
        const _sVector3d local = rideFrame().inverseRigid().transformPoint(strider->getPosition());
        // They were placed at z -60 but start 200 ahead of the ride: in this area the start does
        // not keep to the given distance.
        EXPECT_NEAR(local.z, -200, 0.5f);
        EXPECT_LE(std::fabs(local.x), 200);
        EXPECT_NEAR(strider->getPosition().y, 4, 0.2f) << "on the water";
    }
    int frames = 0;
    bool attacked = false;
    // The limit lies above the 602 frames allowed below, so a strider that stays too long fails
    // the check instead of holding up the loop.
    while (frames < 700 && !(ended(tasks[0]) && ended(tasks[1]))) {
        stage.runFrames(1);
        ++frames;
        if (frames == 40 && !ended(tasks[0])) {
            // The skating target on the ride's line moves straight on along it.
            float distance = 0;
            const _sVector3d at = striders[0]->getPosition();
            const float heading = striders[0]->get_angleY_with_distance(at, 1, distance, 1, 0);
            // Rebuilds the target from heading and distance. In the ride's frame its x must be 0,
            // on the ride's line, and its z well ahead.
            const _sVector3d target =
                at + _sVector3d(std::sin(heading), 0, std::cos(heading)) * distance;
            const _sVector3d local = rideFrame().inverseRigid().transformPoint(target);
            EXPECT_NEAR(local.x, 0, 0.01f);
            EXPECT_LT(local.z, -50 - 15);
        }
        for (size_t i = 0; i < striders.size(); ++i) {
            // The handle is asked first, since a strider that has ended can no longer be read
            // through its pointer.
            if (!ended(tasks[i])) {
                attacked = attacked || isAttacking(striders[i]);
                EXPECT_TRUE(striders[i]->isLeaving());
                EXPECT_EQ(striders[i]->getModules().camera.getPriority(), 0);
            }
        }
    }
    EXPECT_FALSE(attacked);
    EXPECT_LE(frames, 602) << "at the latest 600 frames after";
}

} // namespace
