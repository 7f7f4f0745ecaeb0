/*
 * Checks the frogs on a stage with land on one side and water on the other: how a swarm is
 * released, how a frog settles, waits, leaps and strikes, and how it flies off when shot.
 * FrogManager is a single shared instance that releases group frogs one by one, so a test that
 * creates it also deletes it. Frogs made directly take a place, options and a type, and the type
 * decides when they leap and how they die. The fixture collects the blows that the players
 * receive, and several tests compare that list with the number of frogs that struck. The last test
 * needs no stage and checks the rotation helper.
 */
#include "game/enemy/enemy_registry.h"
#include "game/enemy/frog/frog.h"
#include "game/enemy/frog/frog_manager.h"
#include "game/player/camera/auto_camera.h"
#include "game/player/camera/camera.h"
#include "tests/game/enemy/water/pond_stage.h"

#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

namespace {

using test::PondStage;
using testing::_;
using testing::Each;
using testing::ElementsAreArray;
using testing::Pair;

// Expected exactly, both from the frogs of a swarm and from a machine gun frog.
constexpr float kFrogDamage = 27;

// Runs a whole swarm from start to finish. The wait is noted whenever the released number changes,
// which gives one entry for each frog as long as no two are released in the same frame.
TEST_F(PondStage, ASwarmOfTwentyComesAtShrinkingIntervalsSevenAtMostAndEachFrogStrikesOnce) {
    FrogManager* swarm = FrogManager::getInstance();
    swarm->init();
    swarm->setAttackNum(20);
    swarm->setPos({-40, 0, -120});
    swarm->startAttack();

    std::vector<int32_t> waits;
    int32_t released = 0;
    int maxAlive = 0;
    bool finishedWhileAlive = false;
    for (int frame = 0; frame < 6000 && !swarm->isFinish(); ++frame) {
        stage.runFrames(1);
        if (swarm->getSpawnedNum() != released) {
            released = swarm->getSpawnedNum();
            waits.push_back(swarm->getSpawnWait());
        }
        const int alive = gEnemyManager_getEnemyNumAlive(kEnemyFrog, TEnemyFrog::kGroupFrog);
        maxAlive = std::max(maxAlive, alive);
        // Looked at in the frame in which the swarm finishes, since the loop ends right after it.
        // A swarm must not call itself finished while one of its frogs is alive.
        finishedWhileAlive = finishedWhileAlive || (swarm->isFinish() && alive > 0);
    }
    ASSERT_TRUE(swarm->isFinish()) << released << " released, " << blows.size() << " blows";
    EXPECT_FALSE(finishedWhileAlive);
    // Entry i is the wait after frog number i, counted from 0, in a swarm of 20. The waits shrink
    // from 68, drop to 3 after frog 18, because 18 + 2 = 20, and end with 7.
    EXPECT_THAT(waits, ElementsAreArray({68, 65, 62, 59, 41, 38, 36, 34, 32, 29,
                                         27, 25, 23, 20, 18, 16, 13, 11, 3,  7}));
    EXPECT_LE(maxAlive, FrogManager::kMaxAlive);
    EXPECT_EQ(maxAlive, FrogManager::kMaxAlive) << "the waits are shorter than a frog's life";

    ASSERT_EQ(blows.size(), 20u);
    EXPECT_THAT(blowsByEnemy(), Each(Pair(_, 1)));
    for (const Blow& blow : blows)
        EXPECT_EQ(blow.damage, kFrogDamage);
    EXPECT_EQ(HVZEnemyAttackModule::getInAttackNum(), 0);
    FrogManager::deleteInstance();
    stage.runFrames(1);
    EXPECT_EQ(FrogManager::instance(), nullptr);
}

// A stage without the great frog releases its brood with a command, and waits for the kind while
// the swarm is at work; another command number does nothing.
TEST_F(PondStage, AStagesCommandReleasesASwarmAheadOfTheRideAndTheKindIsBusyUntilItIsGone) {
    const EnemyKindEntry& frogs = enemyKindEntry(kEnemyFrog);
    ASSERT_NE(frogs.command, nullptr);
    ASSERT_NE(frogs.isBusy, nullptr);
    // The first number chooses the command and the second is the size of the swarm. Command 2 is
    // not known, so it must not even create the manager.
    int32_t unknown[] = {2, 5, 0};
    float ahead[] = {40, 0, -120};
    frogs.command(unknown, ahead);
    EXPECT_EQ(FrogManager::instance(), nullptr);
    EXPECT_FALSE(frogs.isBusy());

    int32_t release[] = {1, 4, 0};
    frogs.command(release, ahead);
    ASSERT_NE(FrogManager::instance(), nullptr);
    EXPECT_TRUE(frogs.isBusy());
    int maxAlive = 0;
    ASSERT_TRUE(stage.runUntil(
        [&] {
            // Sampled before the check for the end, so the frames in which frogs were alive are
            // seen before the kind stops being busy.
            maxAlive = std::max(maxAlive,
                                gEnemyManager_getEnemyNumAlive(kEnemyFrog, TEnemyFrog::kGroupFrog));
            return !frogs.isBusy();
        },
        3000));
    // The manager outlives its swarm: the kind is no longer busy, but the instance can still be
    // asked and has to be deleted by the test.
    EXPECT_EQ(FrogManager::instance()->getSpawnedNum(), 4);
    EXPECT_GT(maxAlive, 0);
    EXPECT_EQ(blows.size(), 4u) << "each of the swarm leaps at the players once";
    FrogManager::deleteInstance();
    stage.runFrames(1);
}

// For N frogs released before this one and an attack number A, the short wait of 3 needs both N +
// 2 = A and N of at least 4. So (4, 6) gives 3, while (2, 4) meets only the first condition and
// gives 38, and (29, 30) only the second and gives 6.
TEST(FrogSwarm, TheWaitsDependOnTheAttackNumberAndTheShortOneComesOnlyFromTheFifthFrog) {
    EXPECT_EQ(FrogManager::spawnWaitAfter(0, 2), 68);
    EXPECT_EQ(FrogManager::spawnWaitAfter(1, 2), 38);
    EXPECT_EQ(FrogManager::spawnWaitAfter(2, 4), 38) << "N + 2 = A, but N is below 4";
    EXPECT_EQ(FrogManager::spawnWaitAfter(4, 6), 3);
    EXPECT_EQ(FrogManager::spawnWaitAfter(29, 30), 6);
    EXPECT_EQ(FrogManager::spawnWaitAfter(0, 0), 8) << "no attack number divides nothing";
}

// The limit counts every living group frog, not just those that the swarm released. Seven placed
// by hand are enough to block it.
TEST_F(PondStage, WithSevenGroupFrogsAliveNothingIsReleasedAndTheWaitStands) {
    FrogManager* swarm = FrogManager::getInstance();
    swarm->init();
    swarm->setAttackNum(20);
    swarm->setPos({-40, 0, -120});
    for (int i = 0; i < FrogManager::kMaxAlive; ++i) {
        auto* frog = new TEnemyFrog(_sMatrix34::fromTranslation({-60.0f + 5 * float(i), 50, -200}),
                                    nullptr, TEnemyFrog::kGroupFrog);
        frog->setAttackWait(100000); // they never leap
    }
    stage.runFrames(2);
    EXPECT_EQ(swarm->getSpawnedNum(), 0) << "not started";
    swarm->startAttack();
    stage.runFrames(10);
    EXPECT_EQ(swarm->getSpawnedNum(), 0);
    EXPECT_FALSE(swarm->isFinish());
    // One free place lets the first frog out within 5 frames, so the time spent blocked adds no
    // further delay. The wait then reads 68, as after the first frog of any swarm of 20.
    gEnemyManager_getEnemyBasePtr().front()->setTerminate(true);
    ASSERT_TRUE(stage.runUntil([&] { return swarm->getSpawnedNum() == 1; }, 5));
    EXPECT_EQ(swarm->getSpawnWait(), 68);
    FrogManager::deleteInstance();
}

/// A frog of each kind settles on land or water, and only the group frog leaps at once.
TEST_F(PondStage, AFrogSettlesOnTheLandOrTheWaterAndOnlyAGroupFrogLeapsAtOnce) {
    const struct {
        int32_t type;
        _sVector3d at;
        TEnemyFrog::Medium medium;
        float height;
    } cases[] = {{TEnemyFrog::kGroupFrog, {-40, 30, -150}, TEnemyFrog::kOnLand, 0},
                 {TEnemyFrog::kGroupFrog, {60, 30, -150}, TEnemyFrog::kInWater, kSurface},
                 {TEnemyFrog::kMachineGunFrog, {-40, 30, -150}, TEnemyFrog::kOnLand, 0}};
    for (const auto& c : cases) {
        auto* frog = new TEnemyFrog(_sMatrix34::fromTranslation(c.at), nullptr, c.type);
        const TaskHandle task = frog->getTaskID();
        // A frog made at a height of 30 is already on the ground or the water surface after one
        // frame: it is set down there and does not fall.
        stage.runFrames(1);
        EXPECT_EQ(frog->getMedium(), c.medium) << c.type << " " << c.at.x;
        EXPECT_NEAR(frog->getPosition().y, c.height, 0.2f) << c.type << " " << c.at.x;
        stage.runFrames(2);
        if (c.type == TEnemyFrog::kGroupFrog)
            EXPECT_EQ(frog->getState(), TEnemyFrog::kLeap) << c.at.x;
        else
            EXPECT_NE(frog->getState(), TEnemyFrog::kLeap);
        frog->setTerminate(true);
        stage.runFrames(2);
        EXPECT_TRUE(hasEnded(task));
    }
}

// Unlike a group frog it comes closer first, by more than 30, and leaps only then. The length of
// the leap lies between 35 and 100 frames. After its one blow the frog ends by itself and leaves
// no attack slot taken.
TEST_F(PondStage, AMachineGunFrogHopsTowardTheCameraUntilItIsNearAndThenLeaps) {
    auto* frog = new TEnemyFrog(_sMatrix34::fromTranslation({-30, 5, -160}), nullptr,
                                TEnemyFrog::kMachineGunFrog);
    const TaskHandle task = frog->getTaskID();
    stage.runFrames(2);
    const float startDistance = frog->getDistToCamera();
    ASSERT_TRUE(stage.runUntil([&] { return frog->getState() == TEnemyFrog::kLeap; }, 3000));
    EXPECT_LT(frog->getDistToCamera(), startDistance - 30);
    EXPECT_LE(frog->getLeapFrames(), 100);
    EXPECT_GE(frog->getLeapFrames(), 35);
    EXPECT_EQ(frog->getMedium(), TEnemyFrog::kInAir);
    ASSERT_TRUE(stage.runUntil([&] { return hasEnded(task); }, 400));
    ASSERT_EQ(blows.size(), 1u);
    EXPECT_EQ(blows[0].damage, kFrogDamage);
    EXPECT_EQ(HVZEnemyAttackModule::getInAttackNum(), 0);
}

// Each frog is shot dead and followed to its end. A group or machine gun frog is thrown along the
// shot and is gone about 61 frames after its death. An oar frog drops to the ground where it is
// and takes about 91.
TEST_F(PondStage, AShotGroupFrogFliesAlongTheShotAndAnOarFrogBouncesAwayBothEndedWithinTheirTime) {
    const struct {
        int32_t type;
        _sVector3d at;
        int limit; ///< Frames from the death to the end.
    } cases[] = {{TEnemyFrog::kGroupFrog, {-30, 20, -90}, 61},
                 {TEnemyFrog::kMachineGunFrog, {60, 20, -90}, 61},
                 {TEnemyFrog::kOarFrog, {-30, 20, -90}, 91}};
    for (const auto& c : cases) {
        auto* frog = new TEnemyFrog(_sMatrix34::fromTranslation(c.at), nullptr, c.type);
        frog->setAttackWait(100000);
        const TaskHandle task = frog->getTaskID();
        stage.runFrames(3);
        if (c.type == TEnemyFrog::kGroupFrog) {
            frog->getModules().attack.endAttack(); // it leaps at once; hold it back
        }
        stage.cabinet.setTrigger(0, true);
        ASSERT_TRUE(stage.runUntil(
            [&] {
                // The aim follows the frog's middle as the camera sees it in each frame, with the
                // trigger held down, so the shots still hit if either of them moves.
                const _sVector3d sight = EnemyView::project(*frog->getCenterPos());
                stage.cabinet.aim(0, sight.x, sight.y);
                return frog->isDead();
            },
            120))
            << c.type;
        stage.cabinet.setTrigger(0, false);
        const _sVector3d start = frog->getPosition();
        stage.runFrames(1);
        // Its own choice of death sequence is outbid by the framework's.
        EXPECT_EQ(frog->getModules().so.getCurrentSequence(), TEnemyFrog::kSeqDeadSc01) << c.type;
        stage.runFrames(1);
        if (c.type != TEnemyFrog::kOarFrog) {
            ASSERT_EQ(frog->getState(), TEnemyFrog::kFlight);
            // Only the horizontal parts are compared, because the height of the target comes from
            // the ground or the water and not from the shot.
            const _sVector3d shot = frog->collision.getHitVector().horizontal().normalized();
            const _sVector3d flight = (frog->getMoveTarget() - start).horizontal();
            EXPECT_GT(dot(flight.normalized(), shot), 0.99f) << c.type;
            // The greatest distance of the flight, 130 for a group frog and 80 for a machine gun
            // frog. The flight has to cover more than half of it, so 65 to 130 or 40 to 80.
            const float reach = c.type == TEnemyFrog::kGroupFrog ? 130.0f : 80.0f;
            EXPECT_LT(flight.length(), reach);
            EXPECT_GT(flight.length(), reach * 0.5f);
            // Over the water the flight ends 15 below the surface, so the body sinks out of sight
            // and does not come to rest on top.
            if (c.at.x > kShore) {
                EXPECT_NEAR(frog->getMoveTarget().y, kSurface - 15, 0.3f) << "under the surface";
            }
        } else {
            // A frog shot on the ground touches it at once.
            EXPECT_THAT(frog->getState(),
                        testing::AnyOf(TEnemyFrog::kBodyFall, TEnemyFrog::kBodyRest));
        }
        // Starts at 2 because two frames have already run since the death. The bound of 200 stops
        // the loop if the frog never ends.
        int frames = 2;
        while (!hasEnded(task) && frames < 200) {
            stage.runFrames(1);
            ++frames;
        }
        EXPECT_LE(frames, c.limit + 1) << c.type;
        EXPECT_GE(frames, c.limit - 1) << c.type;
    }
    EXPECT_EQ(HVZEnemyAttackModule::getInAttackNum(), 0);
}

// A row inside the table is kept and supplies the base wait, 40 for row 4 and 70 for row 8.
// Outside it, above or below, the row reads -1 and the wait is 60.
TEST_F(PondStage, TheTuningRowGivesTheWaitAndOutsideTheTableThereIsNone) {
    const struct {
        int32_t row;
        int32_t expected; ///< -1: none.
        int32_t baseWait;
    } cases[] = {{4, 4, 40}, {8, 8, 70}, {9, -1, 60}, {-5, -1, 60}, {-1, -1, 60}};
    for (const auto& c : cases) {
        TEnemyFrog::SOptionData options;
        options.tuningRow = c.row;
        auto* frog = new TEnemyFrog(_sMatrix34::fromTranslation({-40, 5, -150}), &options,
                                    TEnemyFrog::kMachineGunFrog);
        EXPECT_EQ(frog->getTuningRow(), c.expected) << c.row;
        // Read before any frame has run, when this value still holds the base wait and not yet the
        // length of a leap.
        EXPECT_EQ(frog->getLeapFrames(), c.baseWait) << c.row;
        frog->setTerminate(true);
        stage.runFrames(1);
    }
    // Options of the general type, not the frog's own, must leave the frog without a row.
    HVZEnemyOptionData plain;
    auto* frog =
        new TEnemyFrog(_sMatrix34::fromTranslation({-40, 5, -150}), &plain, TEnemyFrog::kGroupFrog);
    EXPECT_EQ(frog->getTuningRow(), -1);
    frog->setTerminate(true);
    stage.runFrames(1);
}

// A group frog without options is already leaping after three frames. With this row it waits 60
// frames first, which is why the leap is awaited for up to 80.
TEST_F(PondStage, TheLastFrogOfARowWithTheFlagWaitsOnceMoreAndLeapsSlower) {
    TEnemyFrog::SOptionData options;
    options.tuningRow = 1;
    auto* frog = new TEnemyFrog(_sMatrix34::fromTranslation({-40, 5, -150}), &options,
                                TEnemyFrog::kGroupFrog);
    stage.runFrames(3);
    EXPECT_EQ(frog->getState(), TEnemyFrog::kWait);
    EXPECT_EQ(frog->getAttackWaitFrames(), 60);
    ASSERT_TRUE(stage.runUntil([&] { return frog->getState() == TEnemyFrog::kLeap; }, 80));
    // The base length varies, but the result does not: 1.9 times 55 is 104.5 and 1.9 times 64 is
    // 121.6, and both are cut to 100.
    EXPECT_EQ(frog->getLeapFrames(), 100) << "1.9 times 55 to 64, at most 100";
}

TEST_F(PondStage, OarFrogsLeapingFromTheWaterWithTwoPlayersTakeTurnsAtTheScreensSides) {
    // Whose turn it is at which side is shared by the frogs and outlives them, so it is reset here
    // to be independent of earlier tests.
    TEnemyFrog::resetStatics();
    std::vector<TEnemyFrog*> frogs;
    for (const _sVector3d& at : {_sVector3d(50, 10, -60), _sVector3d(75, 10, -45)})
        frogs.push_back(
            new TEnemyFrog(_sMatrix34::fromTranslation(at), nullptr, TEnemyFrog::kOarFrog));
    std::vector<float> sides;
    std::vector<bool> leaping(frogs.size(), false);
    ASSERT_TRUE(stage.runUntil(
        [&] {
            for (size_t i = 0; i < frogs.size(); ++i) {
                const bool now = frogs[i]->getState() == TEnemyFrog::kLeap;
                // Counts only the frame in which the leap begins, by comparing with the frame
                // before. The aim is stored as a share of the window's width, so the ranges below
                // hold for any window size.
                if (now && !leaping[i])
                    sides.push_back(frogs[i]->getScreenTarget().x / windowSize().x);
                leaping[i] = now;
            }
            return sides.size() == 2;
        },
        3000));
    EXPECT_EQ(frogs[0]->getMedium(), TEnemyFrog::kInAir);
    // Which side comes first is not fixed, so the two are sorted. One has to aim at 0.1 to 0.3 of
    // the width and the other at 0.7 to 0.9.
    const float left = std::min(sides[0], sides[1]), right = std::max(sides[0], sides[1]);
    EXPECT_GE(left, 0.1f);
    EXPECT_LT(left, 0.3f);
    EXPECT_GE(right, 0.7f);
    EXPECT_LT(right, 0.9f);
}

// Two of the brood leap at once from side by side, the one on the left at the right of the
// picture and the other at its left, so that their arcs cross and their bodies push each other
// apart as they pass. Each strikes where it aimed, on its own side of the picture: a frog that
// kept every push that it took in the point where it would strike was carried across the other's
// arc and struck on the far side of the picture, behind a player's score or out of the picture.
// The view is held ahead, as it stood when they aimed, rather than turned after one of them.
TEST_F(PondStage, TwoFrogsWhoseLeapsCrossStrikeEachOnItsOwnSideOfThePicture) {
    // A copy of the fixture's own hook, so that it still runs in every frame. Calling
    // stage.everyFrame from inside the new hook would call the new hook itself without end.
    const std::function<void()> keepAlive = stage.everyFrame;
    stage.everyFrame = [keepAlive] {
        keepAlive();
        hvzSetAutoCamAngle(0, 180);
    };
    const _sVector2d size = windowSize();
    /// How far across the picture, as a share of its width, a frog's chest strikes from where it
    /// aimed: within 0.11 as it lands; one that kept the pushes was carried 0.24 to 0.59 across.
    constexpr float kMostOff = 0.15f;
    /// Two frogs' bodies touch when their middles are nearer than this.
    constexpr float kTouching = 10;
    int crossed = 0;
    // Begins far above kTouching, so the check at the end fails if no distance was ever measured.
    float nearest = 1000; ///< The two chests' least distance apart in the middle of the leaps.
    // Where a frog aims varies, so pairs are tried until two have crossed, 40 at most.
    for (int pair = 0; pair < 40 && crossed < 2; ++pair) {
        std::vector<TEnemyFrog*> frogs;
        std::vector<TaskHandle> tasks;
        for (const float x : {60.0f, 60.5f}) {
            frogs.push_back(new TEnemyFrog(_sMatrix34::fromTranslation({x, 20, -70}), nullptr,
                                           TEnemyFrog::kGroupFrog));
            tasks.push_back(frogs.back()->getTaskID());
        }
        const auto leaping = [&] {
            return std::all_of(frogs.begin(), frogs.end(), [](const TEnemyFrog* frog) {
                return frog->getState() == TEnemyFrog::kLeap;
            });
        };
        ASSERT_TRUE(stage.runUntil(leaping, 10)) << "pair " << pair << " did not leap together";
        // The first frog stands on the left and the second on the right, so their arcs cross only
        // if the first aims at the right half and the second at the left.
        const bool crossing = frogs[0]->getScreenTarget().x > size.x / 2 &&
                              frogs[1]->getScreenTarget().x < size.x / 2;
        if (!crossing) {
            // A pair that does not cross is taken away before it can strike, so the blows counted
            // at the end come from the two crossing pairs alone: 2 times 2 is 4.
            for (TEnemyFrog* frog : frogs)
                frog->setTerminate(true);
            stage.runFrames(2);
            continue;
        }
        ++crossed;
        std::vector<bool> struck(frogs.size(), false);
        int frame = 0;
        ASSERT_TRUE(stage.runUntil(
            [&] {
                const float t = float(++frame) / float(frogs[0]->getLeapFrames());
                // The ends of the leap are left out because the frogs start only 0.5 apart, well
                // below kTouching, and would count as touching without having met. With a leap of
                // 60 frames, frames 19 to 47 are measured.
                if (leaping() && t > 0.3f && t < 0.8f)
                    nearest = std::min(
                        nearest, distance(*frogs[0]->getCenterPos(), *frogs[1]->getCenterPos()));
                for (size_t i = 0; i < frogs.size(); ++i) {
                    // Each frog is judged once, in the first frame of its hit, before it can move
                    // on from where it struck.
                    if (struck[i] || frogs[i]->getState() != TEnemyFrog::kHit)
                        continue;
                    struck[i] = true;
                    const _sVector3d seen = EnemyView::project(*frogs[i]->getCenterPos());
                    EXPECT_GT(seen.z, 0) << "pair " << pair << " frog " << i;
                    EXPECT_NEAR(seen.x / size.x, frogs[i]->getScreenTarget().x / size.x, kMostOff)
                        << "pair " << pair << " frog " << i << " struck across the picture";
                }
                return struck[0] && struck[1];
            },
            200))
            << "pair " << pair;
        // Uses the handles, since the frogs themselves may already be deleted.
        ASSERT_TRUE(stage.runUntil([&] { return hasEnded(tasks[0]) && hasEnded(tasks[1]); }, 200));
    }
    ASSERT_EQ(crossed, 2) << "too few pairs leapt across each other";
    // Shows that the bodies really pushed each other. Had they passed apart, the checks on where
    // they struck would prove nothing.
    EXPECT_LT(nearest, kTouching) << "the frogs passed clear of each other";
    EXPECT_EQ(blows.size(), 4u);
    EXPECT_EQ(HVZEnemyAttackModule::getInAttackNum(), 0);
}

// Besides a plain quarter turn, the cases cover equal directions, opposite ones, where the two
// vectors define no single axis, a target that is not of unit length, and a zero vector. The
// matrix starts with a translation of (5, 5, 5) and must end with none, so rotateV does not keep
// the position.
TEST(FrogTurn, RotateVTurnsOneDirectionIntoAnotherAndNeverGivesNaN) {
    const struct {
        _sVector3d a, b;
    } cases[] = {{{0, 1, 0}, {1, 0, 0}},
                 {{0, 1, 0}, {0, 1, 0}},
                 {{0, 1, 0}, {0, -1, 0}},
                 {{0, 1, 0}, {0.3f, 0.9f, -0.2f}},
                 {{0, 0, 0}, {1, 0, 0}}};
    for (const auto& c : cases) {
        _sMatrix34 m = _sMatrix34::fromTranslation({5, 5, 5});
        rotateV(m, c.a, c.b);
        EXPECT_EQ(m.translation(), _sVector3d::zero);
        const _sVector3d turned = m.transformDirection(c.a);
        EXPECT_TRUE(turned.isFinite());
        // A zero vector has no direction to compare, so for that case only a finite result is
        // required.
        if (c.a != _sVector3d::zero) {
            EXPECT_GT(dot(turned.normalized(), c.b.normalized()), 0.999f) << c.b.x << c.b.y;
        }
    }
}

} // namespace
