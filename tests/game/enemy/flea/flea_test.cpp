/*
 * Tests the flea swarms at three levels: a single flea's jumps and death hop, the group that
 * chooses its legs and hands out sounds, and the manager that sends groups on a schedule. Swarms
 * are made as the game makes them, or by hand where a test needs hold of the manager or a group.
 * Progress is read from the enemy manager's list and from `FleaManager::s_iCount`, which falls to
 * 0 once no swarm is left.
 */
#include "content/kit/modelling.h"
#include "game/collision/collision_type.h"
#include "game/enemy/flea/flea.h"
#include "game/enemy/flea/flea_group.h"
#include "game/enemy/flea/flea_manager.h"
#include "game/player/player.h"
#include "tests/game/enemy/enemy_stage.h"

#include <gmock/gmock.h>

namespace {

class Fleas : public test::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        // Keeps both players in play through long swarms; a test that needs one of them out has to
        // remove this hook.
        stage.everyFrame = [] {
            for (const Side side : kSides) {
                if (acpPlayer* player = playerOf(side))
                    player->plusLife(acpPlayer::kFullLife);
            }
        };
    }

    // The maker answers null even though the swarm comes, so tests follow it through `fleaCount()`
    // and `FleaManager::s_iCount`.
    static void makeSwarm(int32_t type, const _sVector3d& at = {0, 0, -150}) {
        FleaManager::SOptionData options;
        options.swarmType = type;
        EXPECT_EQ(new_EnemyFleaManager(placeAt(at), &options), nullptr);
    }

    // Built afresh from the enemy manager's list on each call. The pointers are good until a frame
    // runs, as fleas may end in it.
    static std::vector<TEnemyFlea*> fleas() {
        std::vector<TEnemyFlea*> found;
        for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (auto* flea = dynamic_cast<TEnemyFlea*>(enemy))
                found.push_back(flea);
        }
        return found;
    }

    static int32_t fleaCount() { return gEnemyManager_getEnemyNumAll(kEnemyFlea); }
};

/// A hillside ahead of the ride that rises to the right, a quarter of a unit for each unit:
/// y = 30 + x / 4, over the level soil of the course.
class FleasOnAHill : public test::EnemyStage {
protected:
    static constexpr float kRise = 0.25f;
    static constexpr float kHeightAtMiddle = 30;

    void SetUp() override {
        stage.addArea("hill").set.land(
            kit::surface(4, 4,
                         [](float u, float v) {
                             // `u` from 0 to 1 gives x from -100 to 100, so the slope runs from a
                             // height of 5 to one of 55 and stays above the level soil throughout.
                             const float x = (u - 0.5f) * 200;
                             return kit::Vec3(x, kHeightAtMiddle + x * kRise, -50 - v * 200);
                         }),
            colli::kLand | colli::kSoil);
        EnemyStage::SetUp();
    }

    static float groundAt(float x) { return kHeightAtMiddle + x * kRise; }

    static TEnemyFlea* makeFlea(const _sVector3d& at) {
        return static_cast<TEnemyFlea*>(new_EnemyFlea(_sMatrix34::fromTranslation(at), nullptr));
    }
};

// A leg's end keeps the height of its start, as the group gives it; the jump puts it on the
// ground, whether that lies above it or below.
TEST_F(FleasOnAHill, AJumpEndsOnTheGroundUphillAndDownhill) {
    const struct {
        float toX;
        float groundThere; // 30 + x / 4
    } cases[] = {{40, 40}, {-40, 20}, {12, 33}};
    for (const auto& c : cases) {
        TEnemyFlea* flea = makeFlea({0, groundAt(0), -150});
        // The end is given the start's height, 30, although the ground at x = 40 lies at 40; the
        // flea has to find those 10 by itself. End, frames and number of jumps are all set before
        // `startMove`.
        flea->setEndPos({c.toX, groundAt(0), -150});
        flea->setMoveFrame(20);
        flea->setJumpNum(1);
        flea->startMove();
        ASSERT_TRUE(stage.runUntil([&] { return flea->getMode() == TEnemyFlea::kHolding; }, 60));
        EXPECT_NEAR(flea->getPos().x, c.toX, 1e-4f);
        EXPECT_NEAR(flea->getPos().y, c.groundThere, 1e-3f) << c.toX;
        flea->deleteEnemy();
        stage.runFrames(1);
    }
}

TEST_F(Fleas, ASwarmLeftAloneIsMadeWithinTenFramesStrikesOnceEachAndLeavesNothing) {
    // Counts from before the swarm. The manager's damage numbers are running totals, so only the
    // differences belong to these fleas.
    const int32_t tasks = _sIdManager::getCount();
    const int32_t damage = g_pEnemyManager->getDamageRequestNum();
    const float damageSum = g_pEnemyManager->getDamageRequestSum();
    makeSwarm(FleaManager::kOneGroup);
    EXPECT_EQ(fleaCount(), 1);
    // Nine frames must not be enough for all 50 fleas, and the tenth completes them.
    stage.runFrames(9);
    EXPECT_LT(fleaCount(), 50);
    stage.runFrames(1);
    EXPECT_EQ(fleaCount(), 50);

    std::set<int32_t> modes;
    ASSERT_TRUE(stage.runUntil(
        [&] {
            // Modes are gathered in every frame, since some of them may be too short to catch in a
            // single look at the end.
            for (const TEnemyFlea* flea : fleas())
                modes.insert(flea->getMode());
            return FleaManager::s_iCount == 0;
        },
        3000));
    EXPECT_EQ(fleaCount(), 0);
    EXPECT_EQ(g_pEnemyManager->getDamageRequestNum() - damage, 50);
    EXPECT_FLOAT_EQ(g_pEnemyManager->getDamageRequestSum() - damageSum, 50 * 12.0f);
    EXPECT_THAT(modes, testing::IsSupersetOf({TEnemyFlea::kJumping, TEnemyFlea::kAboutToJump,
                                              TEnemyFlea::kHolding, TEnemyFlea::kStriking,
                                              TEnemyFlea::kSliding, TEnemyFlea::kEnded}));
    EXPECT_EQ(HVZEnemyAttackModule::getInAttackNum(), 0);
    // One more frame lets the last tasks go, after which the number of tasks must be what it was
    // at the start.
    stage.runFrames(1);
    EXPECT_EQ(_sIdManager::getCount(), tasks);
}

// A flea that has sunk into the ground hops out of it: no frame of its hop is under the soil.
TEST_F(Fleas, ADeathHopNeverRunsUnderTheGround) {
    // From 10 under the soil, an arc 16 to 24 high has its top between 6 and 14. Its beginning and
    // end would lie under the ground, and there the flea has to be kept at the soil's height.
    constexpr float kSunk = -10;
    auto* flea = static_cast<TEnemyFlea*>(
        new_EnemyFlea(_sMatrix34::fromTranslation({0, kSunk, -150}), nullptr));
    flea->startDeath();
    int frames = 0;
    float highest = kSunk;
    ASSERT_TRUE(stage.runUntil(
        [&] {
            if (flea->getMode() == TEnemyFlea::kDeathHop) {
                ++frames;
                EXPECT_GE(flea->getPos().y, -1e-3f) << frames;
                highest = std::max(highest, flea->getPos().y);
            }
            return flea->getMode() == TEnemyFlea::kEnded;
        },
        80));
    // One frame of slack below the shortest hop of 30.
    EXPECT_GE(frames, 29) << "30 to 49 frames";
    // Above the soil the arc is the one from where the flea sank: 0.8 of a hop 20 to 30 long.
    EXPECT_THAT(highest, testing::AllOf(testing::Ge(kSunk + 16 - 0.01f), testing::Lt(kSunk + 24)));
    flea->deleteEnemy();
}

TEST_F(Fleas, OnlyTheLastOfAGroupShotOneAFrameSoundsForAll) {
    const int32_t allDeaths = hvzAudio_getRequestCount(TEnemyFlea::kCueLastOfGroup);
    const int32_t deaths = hvzAudio_getRequestCount(TEnemyFlea::kCueHit);
    makeSwarm(FleaManager::kOneGroup);
    stage.runFrames(10);
    ASSERT_EQ(fleaCount(), 50);
    for (int shot = 0; shot < 50; ++shot) {
        for (TEnemyFlea* flea : fleas()) {
            // A flea that strikes would end without being shot, and the sounds counted below would
            // no longer add up to 50.
            ASSERT_FALSE(flea->isStriking()) << "shot " << shot;
            // Fleas already dead or with damage waiting are passed over, so that each frame's shot
            // goes to a fresh flea and 50 frames are enough for 50 of them.
            if (flea->isAlive() && flea->getModules().life.pendingDamage == 0) {
                flea->getModules().life.addDamage(10, {});
                break;
            }
        }
        stage.runFrames(1);
    }
    ASSERT_TRUE(stage.runUntil([] { return FleaManager::s_iCount == 0; }, 200));
    EXPECT_EQ(hvzAudio_getRequestCount(TEnemyFlea::kCueLastOfGroup) - allDeaths, 1);
    // The last flea sounds the group's cue in place of its own, hence 49 and 1.
    EXPECT_EQ(hvzAudio_getRequestCount(TEnemyFlea::kCueHit) - deaths, 49) << "the others' cue";
}

TEST_F(Fleas, ShotFleasHopAsideAndAreCountedAsDeadAndAway) {
    makeSwarm(FleaManager::kOneGroup);
    stage.runFrames(10);
    TEnemyFlea* flea = fleas().front();
    const TaskHandle task = flea->getTaskID();
    const _sVector3d before = flea->getPos();
    flea->getModules().life.addDamage(10, {});
    stage.runFrames(1);
    EXPECT_EQ(flea->getMode(), TEnemyFlea::kShotDead);
    EXPECT_EQ(flea->getPose(), TEnemyFlea::kDying);
    stage.runFrames(2);
    EXPECT_EQ(flea->getMode(), TEnemyFlea::kDeathHop);
    _sVector3d last = before;
    ASSERT_TRUE(stage.runUntil(
        [&] {
            // Checked before the flea is read; `last` then keeps the position from the final frame
            // in which it existed.
            if (hasEnded(task))
                return true;
            last = flea->getPos();
            return false;
        },
        80));
    // One unit of slack under the shortest distance of 20.
    EXPECT_GE(distance(last.horizontal(), before.horizontal()), 19.0f) << "20 to 30 aside";
}

TEST_F(Fleas, TwoSideBySideGroupsHoldTwentyFiveEachForOnePlayerAndThirtyForTwo) {
    makeSwarm(FleaManager::kTwoGroups);
    stage.runFrames(10);
    EXPECT_EQ(fleaCount(), 60) << "both play";
    gEnemyManager_killEnemyAll();
    // The first swarm has to be gone, or its fleas would be counted with those of the second.
    ASSERT_TRUE(stage.runUntil([] { return FleaManager::s_iCount == 0; }, 300));

    playerOf(kSide2P)->decLife(acpPlayer::kFullLife * 10, false);
    // Without this the hook would give the second player life again. No frame runs between the two
    // lines, so the loss stands.
    stage.everyFrame = nullptr;
    ASSERT_TRUE(stage.runUntil([] { return !isPlayerInPlay(kSide2P); }, 600));
    makeSwarm(FleaManager::kTwoGroups);
    // Two groups of 25 make 50, against two of 30 for both players above.
    stage.runFrames(10);
    EXPECT_EQ(fleaCount(), 50);
}

TEST_F(Fleas, OptionsOfAnotherKindGiveTheFirstSwarmType) {
    HVZEnemyOptionData plain;
    new_EnemyFleaManager(placeAt({0, 0, -150}), &plain);
    // The count tells which type was chosen: one group has 50 fleas, while two groups would have
    // 60 with both players in play.
    stage.runFrames(10);
    EXPECT_EQ(fleaCount(), 50);
}

TEST_F(Fleas, TheVillaSwarmSendsASecondGroupAtFrameThirtyAndAThirdAtSixty) {
    makeSwarm(FleaManager::kFromTheVilla);
    EXPECT_THAT(g_dbgConsole.getLines(), testing::Contains(testing::HasSubstr("ARRANGE:not found")))
        << "the small stage has no villa";
    // Each later group shows its first flea on its starting frame and is complete ten frames on:
    // 16, then 17 at frame 30 and 36 at frame 40, then 37 at frame 60 and 46 at frame 70.
    const struct {
        int frame;
        int32_t fleas;
    } counts[] = {{29, 16}, {30, 17}, {40, 16 + 20}, {59, 36}, {60, 37}, {70, 36 + 10}};
    int frame = 0;
    for (const auto& count : counts) {
        // The table gives frames since the swarm was made, so only the difference is run.
        stage.runFrames(count.frame - frame);
        frame = count.frame;
        EXPECT_EQ(fleaCount(), count.fleas) << frame << ": the later groups are small for two";
    }
}

TEST_F(Fleas, AGroupRefusesMoreThanAHundredFleasAndLegsAreAtMostTwentyNineLong) {
    const _sVector3d route[] = {{0, 0, -150}, {0, 0, -100}};
    {
        // The inner block ends this group before the fleas are counted. A number over 100 is
        // refused as a whole and not cut down to 100, and `calc` adds none later.
        FleaGroup tooMany(101, route, 2);
        EXPECT_EQ(tooMany.getFleaNum(), 0);
        EXPECT_EQ(tooMany.getFleaStartNum(), 0);
        tooMany.calc();
        EXPECT_EQ(tooMany.getFleaNum(), 0);
    }
    EXPECT_EQ(fleaCount(), 0);

    FleaGroup group(1, route, 2);
    // A way of 100 takes 5 jumps and one of 10 takes a single jump. Standing on the target still
    // gives 1, so the number does not fall to 0.
    const struct {
        _sVector3d from, target;
        bool arrived;
        int32_t jumps;
    } cases[] = {
        {{0, 5, 0}, {100, 0, 0}, false, 5},
        {{0, 5, 0}, {10, 0, 0}, false, 1},
        {{0, 5, 0}, {100, 0, 0}, true, 5},
        {{0, 5, 0}, {0, 0, 0}, false, 1},
    };
    for (const auto& leg : cases) {
        EXPECT_EQ(FleaGroup::fiatJumpNum(&leg.from, &leg.target), leg.jumps);
        // The end is drawn at random, so each case is tried 40 times to cover the spread.
        for (int draw = 0; draw < 40; ++draw) {
            _sVector3d end;
            const bool lands = group.fiatDestination(&end, &leg.from, &leg.target, leg.arrived);
            const float toTarget = distance(end.horizontal(), leg.target.horizontal());
            // A leg that lands ends within 4 of the target and at its height; any other covers at
            // most 29 and keeps the height of its start.
            if (lands) {
                EXPECT_LE(toTarget, 4.0f) << "a scattered point of the target";
                EXPECT_EQ(end.y, leg.target.y);
            } else {
                EXPECT_LE(distance(end.horizontal(), leg.from.horizontal()), 29.0f);
                EXPECT_EQ(end.y, leg.from.y);
            }
            // Landing is decided by being told so or by being nearer than 16: the ways of 10 and 0
            // land, and the way of 100 only with `arrived` set.
            EXPECT_EQ(lands,
                      leg.arrived || distance(leg.from.horizontal(), leg.target.horizontal()) < 16)
                << "never lands from afar unless told";
        }
    }
}

TEST_F(Fleas, OnlyThreeFleasAtATimeDrawTheCamerasEye) {
    makeSwarm(FleaManager::kOneGroup);
    for (int frame = 0; frame < 60; ++frame) {
        stage.runFrames(1);
        int32_t leading = 0;
        for (const TEnemyFlea* flea : fleas())
            leading += flea->getModules().camera.getPriority() == 3;
        EXPECT_LE(leading, 3);
        // The first three frames may have fewer leaders, as the swarm is still being made; from
        // then on there must be exactly three.
        if (frame > 2) {
            EXPECT_EQ(leading, 3) << frame;
        }
    }
}

TEST_F(Fleas, FleasOutliveAManagerThatEndsFirst) {
    const _sVector3d place(0, 0, -150);
    auto* manager = new FleaManager;
    // Made by hand to keep the pointer: first the route, then the type, then the start.
    manager->init_pass_point00(&place);
    manager->init_type00();
    manager->startAttack();
    stage.runFrames(12);
    ASSERT_EQ(fleaCount(), 50);
    manager->terminate();
    EXPECT_EQ(FleaManager::s_iCount, 0);
    // The link to the group has to be cleared within `terminate` itself, before another frame
    // runs, so that the remaining fleas do not reach for a group that has gone.
    for (const TEnemyFlea* flea : fleas())
        EXPECT_EQ(flea->getFleaGroup(), nullptr);
    stage.runFrames(2);
    EXPECT_EQ(fleaCount(), 0) << "each was asked to end";
}

TEST_F(Fleas, ASwarmCanBeTornDownMidwayAndFleasOutliveTheirGroup) {
    makeSwarm(FleaManager::kTwoGroups);
    // By now both groups are complete, and the stage is stopped with the swarm still under way.
    stage.runFrames(120);
    // A flea that the stage removes leaves its slot at once.
    fleas().front()->setTerminate(true);
    // One frame for the removed flea to go, so that its group is torn down with a slot already
    // empty.
    stage.runFrames(1);
    stage.stop(); // the address sanitizer watches the order of the destructors
    EXPECT_EQ(FleaManager::s_iCount, 0);
}

} // namespace
