/*
 * Runs small fish enemies on a flat lake with two players in play and checks their modes, their
 * leaps, the attack slots they share, their models and how they are drawn. Fish are made as a
 * whole order through the registry or singly through `spawnEnemy`; the stage then runs frame by
 * frame while a test samples them. The fish class keeps its settings and counters in statics that
 * tests overwrite, so the fixture puts the settings back after each test. Tests that outlast their
 * fish keep task handles beside the pointers and read a fish only while its handle still resolves.
 */
#include "content/kit/modelling.h"
#include "game/collision/collision_type.h"
#include "game/enemy/aimode/enemy_fish_micro.h"
#include "game/enemy/enemy_registry.h"
#include "game/player/camera/camera.h"
#include "game/player/player.h"
#include "game/stage/bank_manager.h"
#include "tests/game/enemy/enemy_stage.h"
#include "tests/support/screenshot.h"

#include <cstdlib>
#include <map>
#include <set>

#include <gmock/gmock.h>

namespace {

using F = TEnemyFishMicro;

/// A lake before the ride, its surface a little above the ground.
class FishStage : public ::testing::Test {
protected:
    static constexpr float kSurface = 4;

    // Area, points and hook are all in place before `start`, so the stage begins with the whole
    // lake. The box is 0.2 thick with its middle 0.1 under `kSurface`, which puts the top face at
    // a height of 4.
    void SetUp() override {
        kit::AreaSet& lake = stage.addArea("lake").set;
        lake.land(kit::box({600, 0.2f, 500}).moved({0, kSurface - 0.1f, -200}),
                  colli::kWater | colli::kWaterSurface);
        // A derived fixture fills `points` in its constructor, which runs before `SetUp`; in
        // `FishStage` itself the list is empty and the lake gets no points.
        for (const auto& [name, at] : points)
            lake.point(name, _sMatrix34::fromTranslation(at));
        // Life is topped up every frame, so that bites do not wear the players down in runs of up
        // to 2400 frames.
        stage.everyFrame = [] {
            for (const Side side : kSides) {
                if (acpPlayer* player = playerOf(side))
                    player->plusLife(acpPlayer::kFullLife);
            }
        };
        stage.start(2);
        stage.runFrames(70);
    }

    // These settings are statics and outlive the stage: a slot limit of 0 or a leap number of -1
    // left by one test would change how the fish of the next one behave.
    void TearDown() override {
        F::s_eVarietyCreate = 0;
        F::s_iPrvokeNum = 3;
        F::s_fApperDepth = -60;
        F::s_vCreateCameraOffsetPos = {0, 0, -80};
        F::s_iAttackNumMax = F::kAttackNumMax;
        F::s_fWaitTime = 0;
    }

    // Orders a whole swarm at once. `leaps` travels in the spawn data's `value` and `side` becomes
    // the x of the offset; the fish come 60 ahead of the ride.
    static void order(int32_t count, int32_t variety, float leaps = 3, float side = 0) {
        enemyKindEntry(kEnemyFishMicro)
            .spawn({.kind = kEnemyFishMicro,
                    .count = count,
                    .offset = {side, 0, -60},
                    .variety = variety,
                    .value = leaps});
    }

    // Walks the class's own list from the newest fish back and inserts each at the front, so index
    // 0 is the oldest. It lists the fish of every order so far, and is empty before the first, so
    // `front()` needs a fish to have been made.
    static std::vector<F*> swarm() {
        std::vector<F*> fish;
        for (F* member = F::last(); member; member = member->older())
            fish.insert(fish.begin(), member);
        return fish;
    }

    /// Arrangement points of the lake.
    std::vector<std::pair<std::string, _sVector3d>> points;
    test::SmallStage stage;
};

TEST_F(FishStage, ASwarmLeapsThriceFromSideToSideThenBitesAndEveryFishEnds) {
    order(20, 0);
    const std::vector<F*> fish = swarm();
    ASSERT_EQ(fish.size(), 20u);
    // Handles are taken while every fish still exists, since a pointer alone cannot tell whether
    // its fish has ended.
    std::map<F*, TaskHandle> tasks;
    for (F* one : fish)
        tasks[one] = one->getTaskID();
    std::map<F*, std::vector<bool>> sides; // the side after each leap
    std::map<F*, int32_t> leaps;
    std::set<F*> bit;
    std::set<F*> gone;
    int framesHeld = 0;
    const bool allEnded = stage.runUntil(
        [&] {
            for (F* one : fish) {
                if (gone.contains(one))
                    continue;
                // The handle is checked before any field is read, and a fish found ended is
                // remembered in `gone` and skipped from then on.
                if (!_sIdManager::get(tasks[one])) {
                    gone.insert(one);
                    continue;
                }
                // `leapCount` counts down from 3, so 3 minus it is the number of leaps made: a
                // count of 2 means the first leap. The side is noted only when that number
                // changes, once for each leap, and not at the start, where both sides of the
                // comparison are 0.
                if (one->currentMode == F::AIMODE_PROVOKE && leaps[one] != 3 - one->leapCount) {
                    leaps[one] = 3 - one->leapCount;
                    sides[one].push_back(one->rightSide);
                }
                if (one->currentMode == F::AIMODE_ATTACK)
                    bit.insert(one);
            }
            // Adds 1 for each frame in which more slots are taken than the limit allows; the sum
            // must stay 0.
            framesHeld += F::s_iAttackNum > F::s_iAttackNumMax;
            return gone.size() == fish.size();
        },
        60 * 40);
    EXPECT_TRUE(allEnded);
    EXPECT_EQ(framesHeld, 0);
    EXPECT_EQ(F::s_iAttackNum, 0);
    EXPECT_GT(bit.size(), 0u);
    int leapedThrice = 0;
    for (F* one : fish) {
        // A fish that was not seen to make all three leaps is left out here; the count after the
        // loop keeps such fish to at most 5 of the 20.
        if (leaps[one] != 3)
            continue;
        ++leapedThrice;
        // Each leap goes to the other half of the screen: the side flips every time.
        const std::vector<bool>& side = sides[one];
        // Has to stop the test on failure, because the next lines index the three entries.
        ASSERT_EQ(side.size(), 3u);
        EXPECT_NE(side[0], side[1]);
        EXPECT_NE(side[1], side[2]);
    }
    EXPECT_GE(leapedThrice, 15);
}

TEST_F(FishStage, WithEverySlotTakenALoneFishLeapsHarmlesslyAndSplashesAsItGoes) {
    // With a limit of 0 no slot can be granted, so the fish has to take the harmless way,
    // `AIMODE_NOATTACK`, and must not pass through `AIMODE_TOATTACK`.
    F::s_iAttackNumMax = 0;
    // Counts left by a larger swarm go back to 0 as a lone fish crosses the surface.
    F::s_iCountWaterIn = 3;
    F::s_iCountWaterOut = 3;
    order(1, 0, 0);
    F* fish = swarm().front();
    const TaskHandle task = fish->getTaskID();
    std::set<int32_t> modes;
    stage.runUntil(
        [&] {
            // Ends the run before the fish is touched, as the pointer is no longer valid once its
            // task has gone.
            if (!_sIdManager::get(task))
                return true;
            modes.insert(fish->currentMode);
            EXPECT_FALSE(fish->holdsAttackSlot);
            return false;
        },
        60 * 20);
    EXPECT_TRUE(modes.contains(F::AIMODE_NOATTACK));
    EXPECT_FALSE(modes.contains(F::AIMODE_TOATTACK));
    EXPECT_EQ(F::s_iAttackNum, 0);
    EXPECT_EQ(F::s_iCountWaterIn, 0);
    EXPECT_EQ(F::s_iCountWaterOut, 0);
}

// A fish takes its slot as it is let leap at the screen, so fish that ask in the same frame never
// pass the limit, and each of them bites only once it holds its slot.
TEST_F(FishStage, FishThatAskInOneFrameNeverTakeMoreSlotsThanThereAre) {
    // One slot for twelve fish that have no leaps to make first, so that several are likely to
    // want it together.
    F::s_iAttackNumMax = 1;
    order(12, 0, 0);
    const std::vector<F*> fish = swarm();
    std::map<F*, TaskHandle> tasks;
    for (F* one : fish)
        tasks[one] = one->getTaskID();
    int32_t mostLeaping = 0;
    int32_t framesOverTheLimit = 0;
    std::set<F*> leapt;
    stage.runUntil(
        [&] {
            int32_t leaping = 0;
            for (F* one : fish) {
                if (!_sIdManager::get(tasks[one]))
                    continue;
                // Both the leap at the screen and the bite count, since the slot has to be held
                // through the two of them.
                const bool atTheScreen =
                    one->currentMode == F::AIMODE_TOATTACK || one->currentMode == F::AIMODE_ATTACK;
                if (atTheScreen) {
                    ++leaping;
                    leapt.insert(one);
                    EXPECT_TRUE(one->holdsAttackSlot);
                }
            }
            mostLeaping = std::max(mostLeaping, leaping);
            framesOverTheLimit += F::s_iAttackNum > F::s_iAttackNumMax;
            return std::none_of(fish.begin(), fish.end(),
                                [&](F* one) { return _sIdManager::get(tasks[one]) != nullptr; });
        },
        60 * 30);
    EXPECT_EQ(framesOverTheLimit, 0);
    // Exactly 1 says two things: no two fish were at the screen in the same frame, and at least
    // one did get there.
    EXPECT_EQ(mostLeaping, 1);
    EXPECT_GE(leapt.size(), 1u);
    EXPECT_EQ(F::s_iAttackNum, 0);
}

TEST_F(FishStage, GatheringHandsTheLeapOnFromTheOldestFishToTheNewest) {
    // `spawnEnemy` is given no variety here, so the fish take it from this static, which therefore
    // has to be set before they are made.
    F::s_eVarietyCreate = 1;
    // The waiting time keeps all three in `AIMODE_WAIT` until the test asks them to gather.
    F::s_fWaitTime = 5;
    for (int i = 0; i < 3; ++i) {
        spawnEnemy({.kind = kEnemyFishMicro, .offset = {0, 0, -60}}, i);
    }
    const std::vector<F*> fish = swarm();
    stage.runFrames(2);
    for (F* one : fish) {
        ASSERT_EQ(one->currentMode, F::AIMODE_WAIT);
    }
    // This only files a request with each fish; `currentMode` changes when a frame runs, which is
    // why the requests are checked first.
    F::sSetAllAIMODE(F::AIMODE_GATHER);
    for (F* one : fish) {
        EXPECT_EQ(one->requestedMode, F::AIMODE_GATHER);
        EXPECT_TRUE(one->externalSet);
    }
    // After one frame the oldest fish has been asked to leap, and within three more the request
    // has reached the newest.
    stage.runFrames(1);
    EXPECT_EQ(fish[0]->requestedMode, F::AIMODE_PROVOKE);
    stage.runFrames(3);
    for (F* one : fish) {
        EXPECT_EQ(one->currentMode, F::AIMODE_PROVOKE);
    }
}

TEST_F(FishStage, SmallRelayOrdersStillWaitBatchByBatchOnAlternateSides) {
    // The order asks for the left, at -40, yet the side comes from the batch number. With three
    // fish each one is a batch of its own, waiting 0, 1 and 2.
    order(3, 1, 3, -40);
    const std::vector<F*> fish = swarm();
    ASSERT_EQ(fish.size(), 3u);
    for (size_t i = 0; i < fish.size(); ++i) {
        EXPECT_EQ(fish[i]->waitTime, float(i)) << i;
        // Even batches come on the right, odd ones on the left.
        const float x = fish[i]->placement.translation().x;
        EXPECT_EQ(x > 0, i % 2 == 0) << i << " at " << x;
    }
    // The first batch has nothing to wait for and goes straight on to leap, while the second is
    // held back.
    EXPECT_EQ(fish[0]->requestedMode, F::AIMODE_PROVOKE);
    EXPECT_EQ(fish[1]->requestedMode, F::AIMODE_WAIT);
}

TEST_F(FishStage, TheModelSlotsFindTheirSkeletonsByPartOfTheirNames) {
    const _sSerial::_sSceneDatabase* database = bankScene(F::kModelA);
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(F::getSkeletonNo(database, "lo_normal"), 0);
    EXPECT_EQ(F::getSkeletonNo(database, "hi_open"), 1);
    // Text after a line break in the name does not keep the skeleton from being found.
    EXPECT_EQ(F::getSkeletonNo(database, "lo_damage\nanything"), 3);
    // A name without a match and a missing database both give -1, which cannot be taken for a
    // skeleton, as those count from 0.
    EXPECT_EQ(F::getSkeletonNo(database, "hi_sideways"), -1);
    EXPECT_EQ(F::getSkeletonNo(nullptr, "lo_normal"), -1);

    order(1, 0);
    const F* fish = swarm().front();
    // A slot has a model exactly when the table names a skeleton for it; slots with a null entry
    // stay empty.
    for (int32_t slot = 0; slot < F::kSlotCount; ++slot) {
        EXPECT_EQ(fish->hasModel(slot), F::kSlotSkeletons[slot] != nullptr) << slot;
    }
}

/// A fish of the variety that has just begun to provoke, still under water.
F* provokingFish(int32_t variety, test::SmallStage& stage) {
    // The variety is read as the fish is made, so it is set first. It stays in force for later
    // spawns until a test or `TearDown` changes it.
    F::s_eVarietyCreate = variety;
    auto* fish = static_cast<F*>(spawnEnemy({.kind = kEnemyFishMicro, .offset = {0, 0, -60}}, 0));
    fish->requestMode(F::AIMODE_PROVOKE);
    stage.runFrames(2);
    // These are `EXPECT` checks because the function returns a value, and gtest's `ASSERT` macros
    // work only in functions that return void.
    EXPECT_EQ(fish->currentMode, F::AIMODE_PROVOKE);
    EXPECT_TRUE(fish->body.bWater);
    return fish;
}

/// Lifts the fish out of the water, so that the next frame takes it for a leap.
void liftOut(F& fish) {
    // The move is the water depth plus 10: a fish 6 deep rises by 16 and ends 10 above the
    // surface, whatever depth it started from.
    fish.body.move({0, fish.body.fWaterDepth + 10, 0});
}

// False as soon as one component is NaN or infinite, which is what a division by a zero length
// would leave behind.
bool isFinite(const _sVector3d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST_F(FishStage, AFishRightBelowItsTargetIsNotSteeredAndALeapWithoutLeapsSetStaysInFront) {
    // A fish that keeps no pace with the ride, exactly below the point it steers to.
    F* below = provokingFish(4, stage);
    // The fixture's hook is kept and called from the new one, so the players still get their life.
    // It is put back before the test goes on, because the new hook refers to locals of this test.
    const auto keepBelow = stage.everyFrame;
    stage.everyFrame = [&] {
        keepBelow();
        // The placement is turned from camera space into the world, and the body is put at that x
        // and z with its own height. The horizontal way to the target is then 0 long and has no
        // direction.
        const _sVector3d target = fromCameraSpace(below->placement.translation());
        *below->body.getmPosW() =
            _sMatrix34::fromTranslation({target.x, below->body.position().y, target.z});
        // Speed and acceleration are cleared too, so whatever horizontal speed is found after the
        // frame was added in that frame.
        below->body.vV = {};
        below->body.vA = {};
    };
    stage.runFrames(1);
    stage.everyFrame = keepBelow;
    EXPECT_TRUE(isFinite(below->body.vV));
    EXPECT_LT(_sVector3d(below->body.vV.x, 0, below->body.vV.z).length(), 1);
    below->setTerminate(true);
    stage.runFrames(2);

    // The leap depth divides by the leaps set plus one, which a set-up of -1 makes 0.
    F* leaper = provokingFish(0, stage);
    ASSERT_EQ(leaper->leapCount, 3);
    // Changed only once the fish has its 3 leaps, so the fish still leaps while the divisor, -1 +
    // 1, is 0.
    F::s_iPrvokeNum = -1;
    liftOut(*leaper);
    stage.runFrames(1);
    // The leap uses up one of the three, while the depth checked below is still worked out with 3:
    // 60 * 3 + 30 = 210 ahead.
    EXPECT_EQ(leaper->leapCount, 2);
    EXPECT_TRUE(isFinite(leaper->body.vV));
    // 60 for each leap left, and 30 more.
    EXPECT_NEAR(leaper->placement.translation().z, -(60 * 3 + 30), 15);
    leaper->setTerminate(true);
    stage.runFrames(2);
}

TEST_F(FishStage, ACameraWithoutADepthRangeNeitherSteersNorLeaps) {
    acpCamera* camera = gEnemyManager_getCam();
    ASSERT_NE(camera, nullptr);
    F* leaper = provokingFish(0, stage);
    F::s_eVarietyCreate = 0;
    auto* swimmer =
        static_cast<F*>(spawnEnemy({.kind = kEnemyFishMicro, .offset = {20, 0, -60}}, 0));
    swimmer->requestMode(F::AIMODE_NORMAL);
    stage.runFrames(1);

    const float far = camera->fFar;
    // Near and far planes at the same distance leave a depth range of 0. This is set before the
    // fish is lifted, so the frames in which it would leap already see such a camera.
    camera->fFar = camera->fNear;
    liftOut(*leaper);
    stage.runFrames(2);
    camera->fFar = far;
    // No leap was used up: the fish is out of the water, but keeps all three.
    EXPECT_EQ(leaper->leapCount, 3);
    for (const F* fish : {leaper, swimmer}) {
        EXPECT_TRUE(isFinite(fish->body.position()));
        EXPECT_TRUE(isFinite(fish->body.vV));
    }
}

TEST_F(FishStage, AVillageFishWithoutItsNextPointLeapsAtItsOwnAnchor) {
    F* fish = provokingFish(6, stage);
    const _sVector3d at = fish->body.position();
    // Further ahead than the fish, where the world's origin lies behind it.
    const _sVector3d away = at + getVecNormalize(_sVector3d(at.x, 0, at.z)) * 100;
    fish->placement = _sMatrix34::fromTranslation(away);
    // Emptied so that the errors counted below come from this one leap.
    g_dbgConsole.clear();
    liftOut(*fish);
    stage.runFrames(1);
    int missing = 0;
    for (const std::string& line : g_dbgConsole.getErrors())
        missing += line.find("NO ENECON  rly__fsh") != std::string::npos;
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(fish->placement.translation(), away);
    const _sVector3d flight(fish->body.vV.x, 0, fish->body.vV.z);
    const _sVector3d wanted(away.x - fish->body.position().x, 0, away.z - fish->body.position().z);
    // The dot product of two unit vectors is the cosine of the angle between them, so above 0.9
    // means within about 26 degrees of the wanted way.
    EXPECT_GT(dot(getVecNormalize(flight), getVecNormalize(wanted)), 0.9f);
}

TEST_F(FishStage, AFishWhoseModelFileIsMissingHasEmptySlotsAndStillRuns) {
    // Made directly and not through the registry, so that the test can choose the file name; it
    // then has to place the body itself.
    auto* fish = new F("no_such_fish.zfo", _sMatrix34::unit, nullptr, 1.75f);
    fish->placeBody(*placementOf({.kind = kEnemyFishMicro, .offset = {0, 0, -60}}, 0));
    fish->requestMode(F::AIMODE_TOATTACK);
    stage.runFrames(3);
    for (int32_t slot = 0; slot < F::kSlotCount; ++slot)
        EXPECT_FALSE(fish->hasModel(slot)) << slot;
    fish->setTerminate(true);
    stage.runFrames(2);
}

TEST_F(FishStage, ALeapingFishIsDrawnWhereItFlies) {
    order(20, 0);
    const std::vector<F*> fish = swarm();
    F* flying = nullptr;
    // Counts the fish that are rising out of the water and are on the screen, and leaves the last
    // of them in `flying` for the second half of the test.
    const auto airborne = [&] {
        int count = 0;
        for (F* one : swarm()) {
            if (one->currentMode == F::AIMODE_PROVOKE && !one->body.bWater && one->body.vV.y > 0 &&
                EnemyView::isInScreen(one->body.position(), 0, 0, kEnemyCamera, 0)) {
                flying = one;
                ++count;
            }
        }
        return count;
    };
    ASSERT_TRUE(stage.runUntil([&] { return airborne() >= 6; }, 60 * 10));
    const test::Screenshot swarmShot = stage.draw();
    // The picture is saved only when the environment names a folder; the test does not depend on
    // it.
    if (const char* folder = std::getenv("HVZ_SCREENSHOTS"))
        swarmShot.savePng(std::string(folder) + "/small_fish_leaping.png");

    // Two pictures, one without the fish and one with it. A frame passes between them, so only the
    // surroundings of the fish are compared and not the whole screen.
    flying->drawEnabled = false;
    stage.runFrames(1);
    const test::Screenshot without = stage.draw();
    flying->drawEnabled = true;
    stage.runFrames(1);
    const test::Screenshot with = stage.draw();
    // Projected after the second picture with no frame in between, so the point is where that
    // picture shows the fish.
    const _sVector3d at = EnemyView::project(flying->body.position());
    EXPECT_GT(with.differingAround(without, int(at.x), int(at.y), 30), 20);
}

/// A lake with the points from which village fish rise and to which they leap.
class VillageStage : public FishStage {
protected:
    // Order matters: entry 0 is the point to rise from, and entries 1 to 3 are the targets of the
    // first, second and third leap.
    VillageStage() {
        points = {{"nrm__fshz01villa01a", {0, kSurface, -70}},
                  {"rly__fshz01villa01a_a01", {-25, kSurface, -80}},
                  {"rly__fshz01villa01a_b01", {25, kSurface, -70}},
                  {"rly__fshz01villa01a_c01", {0, kSurface, -60}}};
    }
};

TEST_F(VillageStage, AVillageFishRisesAtItsPointLeapsToTheNamedOnesAndBitesPastTheSlotLimit) {
    // No slots at all, so the slot held at the end shows that this variety goes past the limit.
    F::s_iAttackNumMax = 0;
    F::s_eVarietyCreate = 6;
    auto* fish = static_cast<F*>(spawnEnemy({.kind = kEnemyFishMicro, .offset = {0, 0, -60}}, 0));
    const _sVector3d rise = fish->placement.translation();
    // Adding 70 to z measures from the rising point at z = -70; height is left out.
    EXPECT_LT(_sVector3d(rise.x, 0, rise.z + 70).length(), 10);
    fish->requestMode(F::AIMODE_PROVOKE);
    stage.runFrames(2);
    ASSERT_EQ(fish->currentMode, F::AIMODE_PROVOKE);
    ASSERT_EQ(fish->leapCount, 3);
    for (int leap = 0; leap < 3; ++leap) {
        // A leap begins as the fish leaves the water, so each round has to start below the
        // surface.
        ASSERT_TRUE(fish->body.bWater) << leap;
        liftOut(*fish);
        stage.runFrames(1);
        EXPECT_EQ(fish->placement.translation(), points[leap + 1].second) << leap;
        EXPECT_EQ(fish->requestedMode, leap < 2 ? F::AIMODE_PROVOKE : F::AIMODE_TOATTACK) << leap;
        // Back under the surface for the next leap.
        fish->body.move({0, -fish->body.position().y + kSurface - 10, 0});
        // The move above ends at 4 - 10 = -6, which is 10 under the surface. The speed of the leap
        // is cleared so that it does not carry the fish out again.
        fish->body.vV = {};
        stage.runFrames(1);
    }
    EXPECT_EQ(fish->currentMode, F::AIMODE_TOATTACK);
    EXPECT_TRUE(fish->holdsAttackSlot);
    EXPECT_EQ(F::s_iAttackNum, 1);
}

} // namespace
