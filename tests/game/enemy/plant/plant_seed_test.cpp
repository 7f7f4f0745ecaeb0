/*
 * Tests the boss's seed volley, from the timetable of its seeds to their hits, their being shot
 * down and their end. The manager is a single shared instance that is prepared in a fixed order,
 * then makes its seeds and counts as finished when the last has gone. The volley tests start it by
 * hand through launch, without waiting for the boss to grow and throw one itself. A seed can leave
 * before its volley does, so the tests ask the manager for it again in each frame and expect null.
 */
#include "game/stage/stage_manager.h"
#include "tests/game/enemy/plant/plant_fixture.h"

#include <cmath>

namespace {

using test::PlantStage;

TEST(SeedSchedule, DelaysShrinkTowardsTheLastSeedAndHeightsGrowWithThem) {
    struct Volley {
        int32_t count;
        std::vector<int32_t> delays;
        std::vector<float> heights;
    };
    // The heights fit 210 + delay * 4 / 9, taken before the delay is cut to a whole number. A
    // delay of 40 gives 227.78; the third of ten has a height of 261.36, which belongs to about
    // 115.56, while its delay is 115. The gaps shrink as well: 40, 32, 28, 24 and 20 for six
    // seeds.
    const Volley volleys[] = {
        {1, {40}, {227.78f}},
        {2, {40, 80}, {227.78f, 245.56f}},
        {6, {40, 80, 112, 140, 164, 184}, {227.78f, 245.56f, 259.78f, 272.22f, 282.89f, 291.78f}},
        {10,
         {40, 80, 115, 148, 180, 208, 235, 260, 282, 302},
         {227.78f, 245.56f, 261.36f, 276.17f, 290.00f, 302.84f, 314.69f, 325.56f, 335.43f,
          344.32f}},
    };
    for (const Volley& volley : volleys) {
        // Starts at the first seed's delay and is handed from call to call, so the seeds must be
        // asked for in order from 0.
        float running = 40;
        for (int32_t i = 0; i < volley.count; ++i) {
            const SeedSchedule schedule = seedScheduleOf(i, volley.count, running);
            EXPECT_EQ(schedule.delay, volley.delays[size_t(i)]) << volley.count << ":" << i;
            // The table is rounded to two decimals, which alone can be off by 0.005.
            EXPECT_NEAR(schedule.height, volley.heights[size_t(i)], 0.006f) << volley.count;
        }
    }
}

/// A volley of seeds from points in front of the boss, as its arms would throw them.
class SeedVolley : public PlantStage {
protected:
    SeedManager* launch(int32_t count, float distance = 340) {
        SeedManager* seeds = SeedManager::getInstance();
        // The manager must know its reference point and its seeds' starting points before
        // startAttack; the seeds can be fetched as soon as that returns.
        seeds->init();
        const _sVector3d reference = currentAreaMatrix().transformPoint({0, 60, -distance});
        seeds->setPos(reference);
        std::vector<_sVector3d> points;
        points.reserve(count);
        for (int32_t i = 0; i < count; ++i)
            points.push_back(reference + _sVector3d{float(i % 6) * 12 - 30, 0, float(i % 2) * 30});
        // The points lie in a row of six, x from -30 to 30 in steps of 12, with each odd one 30
        // further along z. From the seventh on they repeat: seed 6 starts where seed 0 does.
        seeds->setPos(points.data(), count);
        seeds->startAttack();
        return seeds;
    }
};

TEST_F(SeedVolley, UnshotSeedsEachHitThePlayersOnceInTheirOwnTimeAndTheVolleyEndsWithTheLast) {
    startStage(1);
    for (const int32_t count : {6, 10}) {
        SCOPED_TRACE(count);
        SeedManager* seeds = launch(count);
        std::vector<TEnemySeed*> made;
        made.reserve(count);
        for (int32_t i = 0; i < count; ++i)
            made.push_back(seeds->getSeed(i));
        EXPECT_EQ(made[0]->getState(), TEnemySeed::kRise);
        // Seeds 2 and 3 start 30 apart along z, so the limit of 31 allows for that distance and
        // one unit more.
        EXPECT_GT(made[2]->getRiseTarget().z, made[3]->getRiseTarget().z - 31)
            << "no hover point beyond the reference";
        std::vector<int> hitFrame(size_t(count), -1);
        std::vector<int> blowFrames;
        int frame = 0;
        int blowsBefore = blows[0];
        // The last of ten seeds is due at 302 + 63 = 365, so 400 frames are enough for either
        // volley.
        while (!seeds->isFinish() && frame < 400) {
            stage.runFrames(1);
            ++frame;
            if (blows[0] != blowsBefore)
                blowFrames.push_back(frame);
            blowsBefore = blows[0];
            for (int32_t i = 0; i < count; ++i) {
                // Keeps only the first frame in which the seed is seen to have hit. The manager
                // may already return null for a seed that has gone.
                if (hitFrame[size_t(i)] < 0 && seeds->getSeed(i) &&
                    seeds->getSeed(i)->getState() == TEnemySeed::kHitDone)
                    hitFrame[size_t(i)] = frame;
            }
        }
        ASSERT_TRUE(seeds->isFinish());
        float running = 40;
        for (int32_t i = 0; i < count; ++i) {
            const int32_t delay = seedScheduleOf(i, count, running).delay;
            // A hit falls 63 frames after the seed's delay: frame 103 for the first with its delay
            // of 40, and 247 for the last of six with 184.
            EXPECT_EQ(hitFrame[size_t(i)], delay + 63) << "seed " << i;
        }
        EXPECT_EQ(hitFrame[0], 103);
        EXPECT_FALSE(blowFrames.empty());
        EXPECT_EQ(seeds->getLiveCount(), 0);
        // The next count needs a new manager, which getInstance makes only when there is none.
        SeedManager::deleteInstance();
        EXPECT_EQ(SeedManager::instance(), nullptr);
    }
}

TEST_F(SeedVolley, ASeedShotDownNeverHitsAndTheVolleyWaitsUntilItHasGone) {
    startStage(1);
    SeedManager* seeds = launch(2, 120); // near enough to be hit in its flight
    TEnemySeed* target = seeds->getSeed(0);
    TEnemySeed* other = seeds->getSeed(1);
    bool hit = false;
    frameHook = [&] {
        const int32_t state = seeds->getSeed(0) ? seeds->getSeed(0)->getState() : -1;
        // The seed is shot at only while it hovers or flies. In its other states, and once it has
        // gone, the trigger is let go.
        if (state == TEnemySeed::kHover || state == TEnemySeed::kFlight) {
            const _sVector3d aim = EnemyView::project(seeds->getSeed(0)->getPlace());
            stage.cabinet.aim(0, aim.x, aim.y);
            stage.cabinet.setTrigger(0, true);

        } else {
            stage.cabinet.setTrigger(0, false);
        }
        if (seeds->getSeed(0) && seeds->getSeed(0)->getState() == TEnemySeed::kHitDone)
            hit = true;
    };
    ASSERT_TRUE(stage.runUntil([&] { return target->getLife() <= 0; }, 200)) << "shot down";
    // A seed shot down gives up its sound, its effect and its sight at once, though the seed
    // itself stays a while longer.
    EXPECT_GE(target->getState(), TEnemySeed::kEnding);
    EXPECT_EQ(target->getFlightSound(), kNoSound);
    EXPECT_EQ(target->getEffectSlot(), -1);
    EXPECT_FALSE(target->isSightOn());
    ASSERT_TRUE(stage.runUntil([&] { return seeds->getSeed(0) == nullptr; }, 100));
    EXPECT_FALSE(seeds->isFinish()) << "one is still on its way";
    frameHook = nullptr;
    // Nobody may shoot the second seed, so that the volley ends by that seed's own flight.
    stage.cabinet.setTrigger(0, false);
    ASSERT_TRUE(stage.runUntil([&] { return seeds->isFinish(); }, 300));
    EXPECT_FALSE(hit);
    (void)other;
}

TEST_F(SeedVolley, SeedsOutliveAManagerThatTheTaskSystemEndsFirst) {
    startStage(1);
    SeedManager* seeds = launch(3);
    TEnemySeed* seed = seeds->getSeed(2);
    stage.runFrames(10);
    // Ends the manager as a task, not through deleteInstance. It must clear the shared instance
    // and its seeds' pointers to it, or the seeds would go on using a manager that is gone.
    seeds->terminate();
    EXPECT_EQ(SeedManager::instance(), nullptr);
    EXPECT_EQ(seed->getManager(), nullptr) << "it forgot the manager";
    const TaskHandle task = seed->getTaskID();
    ASSERT_TRUE(stage.runUntil([&] { return _sIdManager::get(task) == nullptr; }, 400));
}

TEST_F(SeedVolley, ASeedStraightBelowTheCameraFliesWithoutAnArc) {
    startStage(1);
    // Start and target both lie on the vertical line through the camera, so there is no sideways
    // direction in which the flight could bow.
    const _sVector3d below = gEnemyManager_getCamPos() - _sVector3d{0, 40, 0};
    auto* seed = new TEnemySeed(below, below + _sVector3d{0, 10, 0}, 10, 20);
    EXPECT_EQ(seed->getArcAmplitude(), 0);
    EXPECT_EQ(seed->getArcAxis(), _sVector3d::zero);
    auto* beside = new TEnemySeed(below + _sVector3d{30, 0, -60}, below, 10, 20);
    EXPECT_GE(std::fabs(beside->getArcAmplitude()), 1);
    EXPECT_LE(std::fabs(beside->getArcAmplitude()), 10);
    // A seed that goes right bows one way, one that goes left the other.
    const bool right = beside->getScreenTarget().x > 0.5f * 1360;
    // The screen is split at 680: a target at x = 900 needs a negative amplitude, one at x = 400 a
    // positive one.
    EXPECT_EQ(beside->getArcAmplitude() < 0, right);
    stage.runFrames(40); // into its flight
    ASSERT_EQ(seed->getState(), TEnemySeed::kFlight);
    // Dividing by a direction of zero length would give a place that is not a number, and that
    // would show only once the seed is in flight.
    EXPECT_TRUE(std::isfinite(seed->getPlace().x) && std::isfinite(seed->getPlace().y));
}

} // namespace
