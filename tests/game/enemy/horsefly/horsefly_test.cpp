/*
 * Exercises a swarm of flies from single steering decisions up to whole attacks, mostly by running
 * a small stage frame by frame and comparing the public state with values worked out in the test.
 * Creating the first fly also brings up the shared swarm manager, which then holds the groups and
 * the traced camera path and goes away after its last fly. Groups claim free flies, circle, then
 * attack along a path that ends at the camera. Tuning lives in static variables shared by flies
 * and groups, so the fixture sets it again before each of its tests. Later tests check drawn
 * pictures, teardown, a scripted stage and collisions with a wall.
 */
#include "content/kit/model/solids.h"
#include "engine/runtime/interface.h"
#include "game/enemy/enemy_view.h"
#include "game/enemy/horsefly/horsefly.h"
#include "game/enemy/horsefly/horsefly_commands.h"
#include "game/enemy/horsefly/horsefly_group.h"
#include "game/enemy/horsefly/horsefly_swarm.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/shots/shot.h"
#include "game/player/vehicle.h"
#include "tests/game/enemy/enemy_stage.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <gmock/gmock.h>

namespace {

using Fly = TEnemyHorsefly;
using Group = TEnemyHorseflyGroup;
using Manager = TEnemyHorseflyGroupManager;

class Horseflies : public test::EnemyStage {
protected:
    // The static tuning outlives a single test, so it is reset first and then given known values.
    // The frame counts in the tests below are derived from these: 120 frames of circling, 240 of
    // attack, and groups of 15.
    void SetUp() override {
        EnemyStage::SetUp();
        EnemyHorsefly_resetStaticParam();
        Group::s_iMemberNum = 15;
        Group::s_iModeFlyAroundTimer = 120;
        Group::s_iModeAttackTimer = 240;
        // Share of the attack time that must pass before members may attack: 0.5 of 240 frames is
        // 120. A value above 1 is never reached, because the progress stops at 1.
        Group::s_fEnableEscapeRatio = 0.5f;
        // The players may be hit as often as the test needs.
        stage.everyFrame = [] {
            for (const Side side : kSides) {
                if (acpPlayer* player = playerOf(side))
                    player->plusLife(acpPlayer::kFullLife);
            }
        };
    }

    // Null while there is no swarm. The pointer is valid as soon as a fly has been made, without
    // running a frame, and the tests wait for it to become null to know that the swarm has ended.
    static Manager* swarm() { return Manager::s_pEnemyHorseflyGroupManager; }

    /// Flies in a row in front of the ride, high above the ground.
    static std::vector<Fly*> makeFlies(int count, const HVZEnemyOptionData* options = nullptr) {
        // Ten flies to a row, 8 apart, with each further row 8 higher. Fly 12 is in row 1 and
        // column 2, so it starts at x = 2 * 8 - 36 = -20, y = 48, z = -120.
        std::vector<Fly*> flies;
        flies.reserve(count);
        for (int i = 0; i < count; ++i) {
            const int row = i / 10;
            const _sVector3d at(float(i % 10) * 8 - 36, 40 + float(row) * 8, -120);
            flies.push_back(static_cast<Fly*>(new_Horsefly(placeAt(at), options)));
        }
        return flies;
    }

    // Packs the arguments as the command handler reads them: the command number comes first, then
    // two integers, with the vector in a separate array of floats. Arguments left out are sent as
    // zero, which some commands treat as a value of its own.
    static void command(int32_t number, int32_t a = 0, int32_t b = 0, _sVector3d v = {}) {
        int32_t ints[] = {number, a, b};
        float floats[] = {v.x, v.y, v.z};
        EnemyHorseflyCommand(ints, floats);
    }

    /// Draws a frame with the swarm's batch emptied before it, then the next one as it comes.
    void shoot(const char* name) {
        // Needs a living swarm, since the manager is used without a check. The emptied picture is
        // taken first and the full one last, so positions read after this call belong to the frame
        // shown in the second picture.
        swarm()->batch().clearInstance();
        stage.runFrames(1);
        without = stage.draw();
        stage.runFrames(1);
        with = stage.draw();
        if (const char* folder = std::getenv("HVZ_SCREENSHOTS"))
            with->savePng(std::string(folder) + "/" + name + ".png");
    }

    // Both pictures stay available to the test after shoot() and are replaced by its next call.
    std::optional<test::Screenshot> without;
    std::optional<test::Screenshot> with;
};

TEST_F(Horseflies, TheTracedPathKeepsTheLast119CameraPositionsAndFindsTheNearestByBruteForce) {
    makeFlies(1);
    // The ride has to move, or all the samples would be equal and the nearest one would not be
    // unique.
    g_pVehicle->setTgtSpeed(216, 0);
    Manager* manager = swarm();
    ASSERT_NE(manager, nullptr);
    manager->initTrace();
    std::vector<_sVector3d> camera;
    // 130 frames are more than the 119 samples kept, so the ring has wrapped and the oldest 11
    // positions are already overwritten when the searches start.
    for (int frame = 0; frame < 130; ++frame) {
        stage.runFrames(1);
        camera.push_back(gEnemyManager_getCamPos());
    }
    EXPECT_EQ(manager->getTraceCount(), 119);
    EXPECT_EQ(manager->getTraceWriteIndex(), 10);
    ASSERT_NE(manager->getTraceSample(0), manager->getTraceSample(1)) << "the ride must move";

    // The oracle: every age of the ring, nearest first, the younger of two equal ones.
    const auto bruteForce = [&](const _sVector3d& from, int first, int last) {
        int best = -1;
        for (int age = first; age <= last; ++age) {
            if (best < 0 || distanceSquared(manager->getTraceSample(age), from) <
                                distanceSquared(manager->getTraceSample(best), from))
                best = age;
        }
        return best;
    };
    // A centre of -1 searches every age. Otherwise the window is centre plus and minus half width,
    // cut to the ages that exist: 5 and 1 give 4 to 6, 0 and 1 give 0 to 1, and 118 and 3 give 115
    // to 118 instead of 121.
    const struct {
        int center, halfWidth, first, last;
    } windows[] = {{-1, 0, 0, 118}, {5, 1, 4, 6}, {0, 1, 0, 1}, {118, 3, 115, 118}};
    for (const auto& window : windows) {
        // Some of these ages lie outside the window, so the search must then settle for the
        // nearest sample inside it, often at its edge. 119 is one past the oldest age and is cut
        // to 118 before it is used.
        for (const int near : {0, 3, 5, 40, 118, 119}) {
            const _sVector3d from =
                manager->getTraceSample(std::min(near, 118)) + _sVector3d(3, 1, 0);
            _sVector3d found;
            const int age =
                manager->getNearestTracePos(&found, from, window.center, window.halfWidth);
            const int expected = bruteForce(from, window.first, window.last);
            EXPECT_EQ(age, expected) << window.center << " near " << near;
            EXPECT_EQ(found, manager->getTraceSample(expected));
            _sVector3d speed;
            manager->getNearestTraceSpd(&speed, from, window.center, window.halfWidth);
            // The speed is the step that led to the found sample's next younger neighbour. Age 3
            // gives sample 2 minus sample 3. Age 0 has no younger neighbour, so it uses the step
            // from sample 1 to sample 0.
            const _sVector3d newer = manager->getTraceSample(expected > 0 ? expected - 1 : 0);
            const _sVector3d older = manager->getTraceSample(expected > 0 ? expected : 1);
            EXPECT_EQ(speed, newer - older);
        }
    }
    // A window wholly beyond the stored ages finds nothing, and the output argument must then keep
    // the caller's value.
    _sVector3d untouched(7, 7, 7);
    EXPECT_EQ(manager->getNearestTracePos(&untouched, {}, 200, 1), Manager::kNotFound);
    EXPECT_EQ(untouched, _sVector3d(7, 7, 7));

    // With a single sample there is no pair to subtract, so the speed must be written as zero
    // while the returned age is still valid.
    manager->initTrace();
    manager->updateTrace();
    _sVector3d speed(1, 1, 1);
    EXPECT_EQ(manager->getNearestTraceSpd(&speed, {}, 0, 1), 0) << "one sample: age 0 only";
    EXPECT_EQ(speed, _sVector3d::zero);
}

TEST_F(Horseflies, AGroupTakesItsNumberOfFreeFliesOrAllWhenTooFewWouldBeLeft) {
    // A group takes 15 unless fewer than 15 would remain. From 30 it leaves 15, enough for the
    // second group. From 20 it would leave 5, so it takes all 20. From 40 it leaves 25, and the
    // second group takes all 25 because 10 would be too few.
    const struct {
        int flies;
        std::vector<size_t> groups;
    } cases[] = {{30, {15, 15}}, {20, {20, 0}}, {40, {15, 25}}};
    for (const auto& swarmCase : cases) {
        std::vector<Fly*> flies = makeFlies(swarmCase.flies);
        command(kHorseflyCreateGroup);
        command(kHorseflyCreateGroup);
        ASSERT_EQ(swarm()->getGroups().size(), 2u);
        // The newest group is at the front.
        const auto& groups = swarm()->getGroups();
        EXPECT_EQ(groups.back()->getMembers().size(), swarmCase.groups[0]) << swarmCase.flies;
        // With 20 flies the second group gets none. It is still counted among the groups above,
        // but its members are not looked at.
        if (swarmCase.groups[1]) {
            EXPECT_EQ(groups.front()->getMembers().size(), swarmCase.groups[1]);
        }
        for (Fly* fly : flies)
            EXPECT_NE(fly->getGroupPtr(), nullptr);
        // The next case needs a fresh swarm: flies left over from this one would change how many
        // the new groups can claim.
        for (Fly* fly : flies)
            fly->setTerminate(true);
        ASSERT_TRUE(stage.runUntil([] { return swarm() == nullptr; }, 10));
    }
}

TEST_F(Horseflies, TwoGroupsCircleAttackOneFlyAtATimeHitOnceEachAndEndTheSwarm) {
    const int32_t tasksBefore = _sIdManager::getCount();
    // Flies end during this test, so their task handles are kept instead of pointers, which would
    // dangle.
    std::vector<TaskHandle> flies;
    for (Fly* fly : makeFlies(30))
        flies.push_back(fly->getTaskID());
    command(kHorseflyCreateGroup);
    command(kHorseflyCreateGroup);
    ASSERT_EQ(swarm()->getGroups().size(), 2u);
    const int32_t damageBefore = g_pEnemyManager->getDamageRequestNum();

    int frame = 0;
    for (; swarm() && frame < 1200; ++frame) {
        // No attack may start in the first 240 frames: 120 of circling, then half of the 240
        // attack frames.
        if (frame < 120 + 120) {
            ASSERT_EQ(HVZEnemyAttackModule::getInAttackNum(), 0) << frame;
        }
        stage.runFrames(1);
    }
    EXPECT_EQ(swarm(), nullptr);
    // The groups must finish by attacking, not by running into their time limit.
    EXPECT_EQ(countErrors("time up"), 0);
    for (const TaskHandle fly : flies)
        EXPECT_TRUE(hasEnded(fly));
    const int32_t hits = g_pEnemyManager->getDamageRequestNum() - damageBefore;
    EXPECT_GT(hits, 0);
    EXPECT_LE(hits, 30) << "no fly hits twice";
    // Each hit costs 10, so the sum must match the number of requests exactly.
    EXPECT_FLOAT_EQ(g_pEnemyManager->getDamageRequestSum(), 10.0f * float(hits));
    EXPECT_EQ(Group::s_iInAttack, 0);
    // The swarm pointer becomes null before the remaining tasks are gone, so two more frames pass
    // before the task count is compared with the one at the start.
    stage.runFrames(2);
    EXPECT_EQ(_sIdManager::getCount(), tasksBefore) << "the groups and the Tail end too";
}

TEST_F(Horseflies, TheLastOfAGroupToDieSoundsOnceForAll) {
    makeFlies(15);
    command(kHorseflyCreateGroup);
    // Requests are counted as a difference, because earlier ones may already be in the counter.
    // Damage of 10 kills every fly of the group at once, and the cue must still be requested a
    // single time.
    const int32_t before = hvzAudio_getRequestCount(Fly::kCueLastOfGroup);
    gEnemyManager_damageEnemy(10, nullptr, 0);
    stage.runFrames(2);
    EXPECT_EQ(hvzAudio_getRequestCount(Fly::kCueLastOfGroup) - before, 1);

    // Free flies die the usual way.
    makeFlies(3);
    gEnemyManager_damageEnemy(10, nullptr, 0);
    stage.runFrames(2);
    EXPECT_EQ(hvzAudio_getRequestCount(Fly::kCueLastOfGroup) - before, 1);
}

TEST_F(Horseflies, ADyingFlyIsEndedAfterItsSixtyFramesAndTheSwarmAfterIt) {
    Fly* fly = makeFlies(1).front();
    // The fly is freed inside the loop below, so from there on only the handle may be used. The
    // pointer is last read right after the first frame, while the fly is still dying.
    const TaskHandle task = fly->getTaskID();
    gEnemyManager_damageEnemy(10, nullptr, 0);
    stage.runFrames(1);
    ASSERT_TRUE(fly->isDying() || fly->getLife() <= 0);
    // The frame already run above is not part of this count.
    int frames = 0;
    while (!hasEnded(task) && frames < 100) {
        stage.runFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 63) << "62 calls, then the request is served";
    stage.runFrames(1);
    EXPECT_EQ(swarm(), nullptr);
}

TEST_F(Horseflies, AGroupWithoutASwarmIsNeverMadeAndOneThatLosesItBeforeStartingEnds) {
    const int32_t tasks = _sIdManager::getCount();
    // The command needs a swarm to put the group into. An unchanged task count shows that no group
    // was created, not even a waiting one.
    command(kHorseflyCreateGroup, 5);
    EXPECT_EQ(_sIdManager::getCount(), tasks);

    Fly* fly = makeFlies(1).front();
    // Created directly with a wait of 2 frames, so that the only fly, and with it the swarm, can
    // go before the group has joined it. Such a group has to notice the loss and end by itself.
    Group* group = Group::create(2);
    const TaskHandle groupTask = group->getTaskId();
    stage.runFrames(1);
    fly->setTerminate(true);
    stage.runFrames(1);
    EXPECT_FALSE(hasEnded(groupTask)) << "started, but not yet in the swarm";
    stage.runFrames(2);
    EXPECT_EQ(swarm(), nullptr);
    EXPECT_TRUE(hasEnded(groupTask));
}

TEST_F(Horseflies, AWaitingGroupStartsAfterItsWaitAndANegativeWaitStartsAtOnce) {
    makeFlies(5);
    // A wait below zero starts the group inside create(), before any frame has run. It claims all
    // 5 flies, since fewer than 15 are free.
    Group* now = Group::create(-4);
    EXPECT_TRUE(now->hasStarted());
    EXPECT_EQ(now->getMembers().size(), 5u);
    Group* later = Group::create(3);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(later->hasStarted()) << frame;
        stage.runFrames(1);
    }
    EXPECT_FALSE(later->hasStarted()) << "it starts in the frame after its wait";
    stage.runFrames(1);
    EXPECT_TRUE(later->hasStarted());
    EXPECT_TRUE(later->getMembers().empty()) << "no free fly was left";
}

TEST_F(Horseflies, TheAttackPathRunsFromTheCirclingDepthToTheCameraAndRanksFollowTheLeader) {
    makeFlies(6);
    // Circling is cut to one frame to reach the attack quickly, and the ratio of 2 keeps the
    // members on the path for the whole test.
    Group::s_iModeFlyAroundTimer = 1;
    Group::s_fEnableEscapeRatio = 2; // nobody attacks
    Group* group = Group::create(0);
    ASSERT_TRUE(stage.runUntil([&] { return group->getCalcMode() == Group::CALC_ATTACK; }, 5));
    _sVector3d point, start, end;
    for (int frame = 0; frame < 250; ++frame) {
        const int32_t time = group->getModeTime();
        for (const int32_t rank : {0, 3, 5}) {
            // A member follows the leader with a delay of as many frames as its rank, but never
            // more than the time passed. Rank 5 at time 125 is at (125 - 5) / 240 = 0.5. At time 3
            // the delay is cut to 3, so it is still at the start of the path.
            const int32_t k = std::min(rank, time);
            const float u = std::min(float(time - k) / 240, 1.0f);
            EXPECT_FLOAT_EQ(group->getAttackCtrlPos(&point, &start, &end, rank), u) << time;
            // The path ends at the camera's present position, so its end moves along with the ride
            // while the attack runs.
            EXPECT_EQ(end, gEnemyManager_getCamPos());
            if (time == k) {
                EXPECT_EQ(point, start) << time;
            }
            if (time - k >= 240) {
                EXPECT_LT(distance(point, end), 1e-3f) << time;
            }
        }
        stage.runFrames(1);
    }
}

TEST_F(Horseflies, CommandsChangeTheTuningOfLaterGroupsAndFlies) {
    // A zero leaves the circling time as it was and only the attack time changes.
    command(kHorseflyGroupTimer, 0, 300);
    EXPECT_EQ(Group::s_iModeFlyAroundTimer, 120);
    EXPECT_EQ(Group::s_iModeAttackTimer, 300);
    command(kHorseflyGroupSize, 4);
    EXPECT_EQ(Group::s_iMemberNum, 4);

    // The vector is stored only for the aim type that uses it as a point. For this type it is
    // dropped and the stored parameter stays zero.
    command(kHorseflySetAim, Fly::AIMPOS_3DOFFSET_ABS, 0, {1, 2, 3});
    EXPECT_EQ(Fly::s_AimTypeUser, Fly::AIMPOS_3DOFFSET_ABS);
    EXPECT_EQ(Fly::s_vecOptionParam, _sVector3d::zero);
    command(kHorseflySetAim, Fly::AIMPOS_3D, 0, {1, 2, 3});
    EXPECT_EQ(Fly::s_vecOptionParam, _sVector3d(1, 2, 3));
    // A fly made without options now starts at that point.
    Fly* fly = makeFlies(1).front();
    EXPECT_EQ(fly->getAimType(), Fly::AIMPOS_3D);
    EXPECT_EQ(fly->getTarget(), _sVector3d(1, 2, 3));
    EXPECT_EQ(fly->getAimPoint(), _sVector3d(1, 2, 3));
    command(kHorseflyResetAim);
    EXPECT_EQ(Fly::s_AimTypeUser, Fly::AIMPOS_NONE);

    command(kHorseflyCreateGroup);
    command(kHorseflyGroupCamera, 1);
    EXPECT_EQ(countErrors("horsefly unknown command 1"), 1);
    EXPECT_TRUE(swarm()->getGroups().front()->hasCamTarget());
    command(kHorseflyGroupCamera, 0);
    EXPECT_FALSE(swarm()->getGroups().front()->hasCamTarget());

    // Without that boss the command must leave the aim of existing flies alone.
    command(kHorseflyAgainstSpiderBoss); // there is no spider boss
    EXPECT_EQ(fly->getAimType(), Fly::AIMPOS_3D);
    command(13);
    command(-1);
}

TEST_F(Horseflies, SendingTheSwarmAwayEndsItsGroupsAndEveryFlyLeavesForGood) {
    std::vector<Fly*> flies = makeFlies(30);
    command(kHorseflyCreateGroup);
    command(kHorseflyCreateGroup);
    // A zero vector has no direction, so the command falls back to positive z. The groups are
    // dissolved within the call, while the flies take over the new aim in the next frame.
    command(kHorseflyFlyAway, 0, 0, {0, 0, 0});
    EXPECT_EQ(Manager::s_vecFlyAway, _sVector3d::unitPZ);
    EXPECT_TRUE(swarm()->getGroups().empty());
    stage.runFrames(1);
    for (const Fly* fly : flies) {
        EXPECT_EQ(fly->getGroupPtr(), nullptr);
        EXPECT_EQ(fly->getAimState(), Fly::AIMPOS_FLYAWAY);
    }
    // Half a unit per frame over 60 frames is enough to pass this check.
    const _sVector3d before = flies.front()->getPos();
    stage.runFrames(60);
    EXPECT_GT(flies.front()->getPos().z - before.z, 30) << "along the direction";
    EXPECT_FALSE(EnemyHorseflyIsGroupExist());

    // A new swarm forgets it.
    for (Fly* fly : flies)
        fly->setTerminate(true);
    ASSERT_TRUE(stage.runUntil([] { return swarm() == nullptr; }, 10));
    makeFlies(1);
    EXPECT_FALSE(Manager::s_bFlyAway);
    EXPECT_EQ(Manager::s_vecFlyAway, _sVector3d::unitPY);
}

TEST_F(Horseflies, AFlyDodgesAShotThatPassesCloserThanTenAndThenWaitsThirtyFrames) {
    // An absolute offset aim keeps the fly near the place it was made, so the distance to the shot
    // is set by the test and not by the fly's own flight.
    Fly::SOptionData hold;
    hold.aimType = Fly::AIMPOS_3DOFFSET_ABS; // keeps its target, where it was made
    // The limit itself does not count: a line passing at 9.9 triggers the escape and one at
    // exactly 10 does not.
    const struct {
        float passing;
        bool dodges;
    } shots[] = {{9.9f, true}, {10.0f, false}};
    for (const auto& shot : shots) {
        Fly* fly = makeFlies(1, &hold).front();
        stage.runFrames(2);
        const _sVector3d at = fly->getPos();
        // The shot is a vertical line beside the fly, 100 long and centred on its height, so its
        // distance from the fly is just the offset in x.
        acpCollisionData line{at + _sVector3d(shot.passing, -50, 0),
                              at + _sVector3d(shot.passing, 50, 0)};
        g_pPlayerManager->shots.push_back(&line);
        stage.runFrames(1);
        // The player manager holds only a pointer to this local line, so it has to be taken out
        // again before the line goes out of scope.
        std::erase(g_pPlayerManager->shots, &line);
        EXPECT_EQ(fly->isEscape(), shot.dodges) << shot.passing;
        if (shot.dodges) {
            // It flees 30 away from the shot's line, and takes that aim at once.
            EXPECT_EQ(fly->getAimState(), Fly::AIMPOS_3D);
            EXPECT_LT(distance(fly->getAimPoint(), at - _sVector3d(30, 0, 0)), 1.0f);
            EXPECT_GE(fly->getMaxSpd(), 2.0f);
            ASSERT_TRUE(stage.runUntil([&] { return !fly->isEscape(); }, 120))
                << "it ends once the flee point is reached";
            EXPECT_EQ(fly->getAimState(), Fly::AIMPOS_NONE);
        }
        fly->setTerminate(true);
        ASSERT_TRUE(stage.runUntil([] { return swarm() == nullptr; }, 10));
    }

    Fly* fly = makeFlies(1, &hold).front();
    stage.runFrames(2);
    for (int frame = 0; frame < 40; ++frame) {
        // The line is placed 5 beside the fly's present position each frame. The fly can therefore
        // not outrun the threat, and only the waiting time holds back another escape.
        const _sVector3d at = fly->getPos();
        acpCollisionData line{at + _sVector3d(5, -50, 0), at + _sVector3d(5, 50, 0)};
        g_pPlayerManager->shots.push_back(&line);
        // Read before the frame runs, so that a change from false to true marks the start of an
        // escape and not its continuation.
        const bool wasEscaping = fly->isEscape();
        stage.runFrames(1);
        std::erase(g_pPlayerManager->shots, &line);
        if (frame == 0) {
            EXPECT_TRUE(fly->isEscape());
        }
        if (!wasEscaping && fly->isEscape() && frame > 0) {
            EXPECT_GE(frame, 30) << "a second escape waits";
        }
    }
}

TEST_F(Horseflies, AFreeFlyWithoutAnAimSteersForTheMousePointerAtTheStandardDepth) {
    Fly* fly = makeFlies(1).front();
    for (int frame = 0; frame < 5; ++frame) {
        stage.runFrames(1);
        // The pointer's pixel position becomes a point in the world by unprojecting it at a fixed
        // depth. The comparison is made after the frame, so the target must have been set with the
        // same view.
        const _sVector3d mouse(float(_sInterface::getMousePosX()),
                               float(_sInterface::getMousePosY()), Fly::s_fPosTgtZ);
        EXPECT_LT(distance(fly->getTarget(), EnemyView::unproject(mouse)), 1e-3f);
        EXPECT_LE(fly->getSteeringLimit(), 0.3f);
    }
}

TEST_F(Horseflies, AGroupStillInItsAttackAfterNineHundredFramesEndsItsMembers) {
    std::vector<TaskHandle> flies;
    for (Fly* fly : makeFlies(4))
        flies.push_back(fly->getTaskID());
    Group::s_iModeFlyAroundTimer = 1;
    // After 900 frames the progress is only 900 / 100000 = 0.009, far below the ratio of 0.5. The
    // group thus reaches its time limit without a single attack.
    Group::s_iModeAttackTimer = 100000; // nobody gets far enough to attack
    const TaskHandle group = Group::create(0)->getTaskId();
    ASSERT_TRUE(stage.runUntil([] { return countErrors("horsefly group time up") > 0; }, 1000));
    ASSERT_TRUE(stage.runUntil([&] { return hasEnded(flies.back()); }, 3));
    for (const TaskHandle fly : flies)
        EXPECT_TRUE(hasEnded(fly));
    stage.runFrames(1);
    EXPECT_TRUE(hasEnded(group)) << "in the frame after its members";
    EXPECT_EQ(Group::s_iInAttack, 0);
}

TEST_F(Horseflies, MotionGoalsAreDrawnInTheirStatesRanges) {
    Fly* fly = makeFlies(1).front();
    // The goals vary within a range from call to call, so a single draw would say little about the
    // limits.
    for (int draw = 0; draw < 50; ++draw) {
        fly->setParamByState(Fly::kStateAttack, true);
        EXPECT_GE(fly->getMaxSpd(), 0.6f);
        EXPECT_LE(fly->getMaxSpd(), 0.8f);
        EXPECT_GE(fly->getSteeringLimit(), 0.12f);
        EXPECT_LE(fly->getSteeringLimit(), 0.13f);
    }
}

TEST_F(Horseflies, AFlyIsDrawnAtItsOwnSizeBeforeItFirstMoves) {
    const Fly* fly = makeFlies(1).front();
    // No frame has run since the fly was made, so the matrix must already carry the model scale
    // from its creation. The length of each axis is the scale along it.
    const _sMatrix34& model = fly->getModelMatrix();
    EXPECT_NEAR(model.axisX().length(), Fly::kModelScale, 1e-5f);
    EXPECT_NEAR(model.axisY().length(), Fly::kModelScale, 1e-5f);
    EXPECT_NEAR(model.axisZ().length(), Fly::kModelScale, 1e-5f);
}

TEST_F(Horseflies, CirclingFliesAreDrawnWhereTheyAre) {
    const std::vector<Fly*> flies = makeFlies(15);
    command(kHorseflyCreateGroup);
    stage.runFrames(60);
    shoot("horseflies_circling");
    int seen = 0;
    int drawn = 0;
    for (const Fly* fly : flies) {
        const _sVector3d at = EnemyView::project(fly->getPos());
        // Skips flies behind the view and those closer than 12 pixels to the border, where the
        // compared surroundings would reach outside the picture.
        if (at.z <= 0 || at.x < 12 || at.y < 12 || at.x > with->width() - 12 ||
            at.y > with->height() - 12)
            continue;
        ++seen;
        // A fly counts as drawn when more than 6 pixels around it differ between the two pictures.
        // Not all need to pass: with 10 on the screen, 10 * 3 / 4 gives 7 in whole numbers.
        drawn += with->differingAround(*without, int(at.x), int(at.y), 12) > 6;
    }
    EXPECT_GE(seen, 10);
    EXPECT_GE(drawn, seen * 3 / 4) << "of " << seen << " on the screen";
}

TEST_F(Horseflies, AnAttackingSwarmGrowsAsItComesAtTheScreen) {
    makeFlies(15);
    command(kHorseflyCreateGroup);
    const Group* group = swarm()->getGroups().front();
    // The flies' bodies are dark and their eyes green against the sky; the guns and the scores
    // lie outside.
    const auto fly = [](_sColor8 c) { return (c.r < 70 && c.g < 70 && c.b < 90) || c.g > c.b; };
    int covered[2] = {};
    for (const int late : {0, 1}) {
        // The leader is a quarter of the way along the path at 60 frames and about five sixths at
        // 200. The wait below stops 2 frames early because shoot() runs two frames itself.
        const int attackFrames = late ? 200 : 60;
        ASSERT_TRUE(stage.runUntil(
            [&] {
                return group->getCalcMode() == Group::CALC_ATTACK &&
                       group->getModeTime() >= attackFrames - 2;
            },
            400));
        shoot(late ? "horseflies_attack_late" : "horseflies_attack_early");
        covered[late] = with->countIn(0, 130, with->width(), 600, fly);
    }
    EXPECT_GT(covered[0], 1000);
    EXPECT_GT(covered[1], 3 * covered[0]) << "early " << covered[0] << ", late " << covered[1];
}

TEST_F(Horseflies, TheSwarmCanBeTornDownWhileGroupsAndFliesAreAtWork) {
    makeFlies(30);
    command(kHorseflyCreateGroup);
    command(kHorseflyCreateGroup, 20);
    // The first group has ended its 120 frames of circling by now, and so has the second in spite
    // of its wait of 20. Both are torn down in the middle of their attack.
    stage.runFrames(150);
    stage.stop(); // the address sanitizer watches the order of the destructors
    EXPECT_EQ(swarm(), nullptr);
}

} // namespace

namespace {

TEST(HorseflyOrders, AStageMakesASwarmSendsItsGroupsAndWaitsUntilTheyAreDone) {
    test::SmallStage stage;
    test::SmallStage::Area field = stage.addArea("field");
    // The steps run in order. The ride gets its speed only after the wait for a cleared area, so a
    // moving ride in the check below means that the script saw all enemies gone.
    field.plan.script()
        .spawn({.kind = kEnemyHorsefly, .count = 30, .offset = {0, 40, -120}, .value = 6})
        .enemyCommand(kEnemyHorsefly, kHorseflyCreateGroup)
        .enemyCommand(kEnemyHorsefly, kHorseflyCreateGroup, 30)
        .waitUntilCleared()
        .speed(216, 0);
    // Life is refilled every frame so that the swarm's hits cannot end the stage before the script
    // is done.
    stage.everyFrame = [] {
        for (const Side side : kSides) {
            if (acpPlayer* player = playerOf(side))
                player->plusLife(acpPlayer::kFullLife);
        }
    };
    stage.start(2);
    ASSERT_TRUE(stage.runUntil([] { return EnemyHorseflyIsGroupExist(); }, 10));
    EXPECT_EQ(gEnemyManager_getEnemyNumAll(kEnemyHorsefly), 30);
    ASSERT_TRUE(stage.runUntil([] { return g_pVehicle->getFrame() > 0; }, 1500));
    EXPECT_EQ(gEnemyManager_getEnemyNumAll(kEnemyHorsefly), 0);
    EXPECT_FALSE(EnemyHorseflyIsGroupExist());
}

} // namespace

namespace {

/// Whether the straight step from `from` to `to` goes into the box between `low` and `high`.
bool stepGoesInto(const _sVector3d& from, const _sVector3d& to, const _sVector3d& low,
                  const _sVector3d& high) {
    // The part of the step that lies within the box on all axes checked so far, as fractions from
    // 0 at the start to 1 at the end. Each axis can only narrow it.
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float step = to[axis] - from[axis];
        // Without movement on this axis the division below would fail. The step then stays between
        // the two faces or never gets there, and lying exactly on a face counts as outside.
        if (step == 0) {
            if (from[axis] <= low[axis] || from[axis] >= high[axis])
                return false;
            continue;
        }
        // Fractions at which the step crosses the two faces. From z = -90 to -110 with faces at
        // -102 and -98 they are 0.6 and 0.4. A negative step swaps their order, so the smaller is
        // taken as the entry and the larger as the exit.
        const float a = (low[axis] - from[axis]) / step;
        const float b = (high[axis] - from[axis]) / step;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        // Equality means that the step only touches an edge or corner, which is not going in.
        if (enter >= leave)
            return false;
    }
    return true;
}

TEST(HorseflyWalls, AFlyThatSteersIntoAWallBouncesOffItAndNeverGetsThrough) {
    constexpr float kWallZ = -100;
    constexpr float kHalfWidth = 100;
    constexpr float kHeight = 80;
    test::SmallStage stage;
    stage.addArea("field").set.land(
        kit::box({2 * kHalfWidth, kHeight, 4}).moved({0, kHeight / 2, kWallZ}),
        colli::kWall | colli::kSoil);
    stage.start(0);
    Fly::SOptionData behind;
    behind.aimType = Fly::AIMPOS_3D;
    // The target lies 60 behind the wall's centre and the flies start 30 in front of it, so the
    // straight way to it leads through the wall.
    behind.vector = {0, 20, kWallZ - 60};
    std::vector<Fly*> flies;
    for (int i = 0; i < 8; ++i) {
        const _sMatrix34 at = _sMatrix34::fromTranslation({float(i) * 12 - 42, 20, kWallZ + 30});
        flies.push_back(static_cast<Fly*>(new_Horsefly(at, &behind)));
    }
    // A fly may go round the wall's ends or over its top, but no step of one goes into it: one
    // that goes into it has crossed its face where the wall stands.
    const _sVector3d wallLow(-kHalfWidth + 0.01f, 0.01f, kWallZ - 2 + 0.01f);
    const _sVector3d wallHigh(kHalfWidth - 0.01f, kHeight - 0.01f, kWallZ + 2 - 0.01f);
    bool bounced = false;
    for (int frame = 0; frame < 400; ++frame) {
        // All positions are saved before the frame, so that each fly's whole step is tested.
        // Looking only at the new position would miss a fly that jumped across the wall, which is
        // 4 thick, in one frame.
        std::vector<_sVector3d> before;
        before.reserve(flies.size());
        for (const Fly* fly : flies)
            before.push_back(fly->getPos());
        stage.runFrames(1);
        for (size_t i = 0; i < flies.size(); ++i) {
            const _sVector3d& now = flies[i]->getPos();
            ASSERT_FALSE(stepGoesInto(before[i], now, wallLow, wallHigh))
                << "fly " << i << " at " << frame << " from " << before[i].x << ", " << before[i].y
                << ", " << before[i].z << " to " << now.x << ", " << now.y << ", " << now.z;
            ASSERT_GT(now.y, -0.01f) << "fly " << i << " under the ground at " << frame;
            // To the wall, then back by no more than the speed limit.
            ASSERT_LE(distance(now, before[i]), 2 * 2.5f + 0.1f) << "fly " << i << " at " << frame;
            // The flies start out towards lower z, so a step that gains more than 0.1 in z is
            // taken as a bounce.
            bounced |= now.z > before[i].z + 0.1f;
        }
    }
    EXPECT_TRUE(bounced);
}

} // namespace
