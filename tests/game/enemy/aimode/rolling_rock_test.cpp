#include "game/core/front_draw.h"
#include "game/enemy/aimode/ai_mode_enemy.h"
#include "game/enemy/aimode/enemy_sphere.h"
#include "game/enemy/enemy_view.h"
#include "game/player/camera/auto_camera.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "tests/game/enemy/enemy_stage.h"
#include "tests/support/screenshot.h"

#include <cstdlib>
#include <optional>

#include <gmock/gmock.h>

namespace {

using R = TEnemySphere;
using test::EnemyStage;

/// The ride drives on along a long straight road.
class RockStage : public EnemyStage {
protected:
    void SetUp() override {
        for (const char* part : {"road_a", "road_b", "road_c", "road_d", "road_e", "road_f"}) {
            test::SmallStage::Area road = stage.addArea(part);
            if (part[5] == 'a')
                road.plan.script().speed(70, 30);
        }
        EnemyStage::SetUp();
    }

    static R* make() {
        return static_cast<R*>(spawnEnemy({.kind = kEnemySphere, .offset = {0, 0, -50}}, 0));
    }

    static _sVector3d toRide(const R* rock) { return g_pVehicle->getPos() - rock->body.position(); }
    static float horizontalLength(const _sVector3d& v) { return std::hypot(v.x, v.z); }
    static float playersLife() { return g_pPlayer1->getLife() + g_pPlayer2->getLife(); }
};

// Where the stage turns the view to the rock over all else, it draws the view while it may strike:
// once it has struck it bounces off and cannot strike again until it has rolled far off and comes
// back, and the view held it where the blow had thrown it, against the valley's side beside the
// players, for the rest of their stand.
TEST_F(RockStage, ItFallsBehindChasesLeapsAndLandsOnTheRideOnceARound) {
    R* rock = make();
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->mode, R::kModeEscape);
    rock->getModules().camera.setPriority(HVZEnemyCameraModule::kHighestPriority - 1);
    const float lifeBefore = playersLife();
    std::vector<int32_t> modes{rock->mode};
    int hits = 0;
    float life = lifeBefore;
    int inMode = 0;
    int32_t offeredChasing = -1;
    int drawnStruck = 0;
    int drawnChasingAgain = 0;
    stage.runUntil(
        [&] {
            const int32_t before = modes.back();
            // The camera counts a frame's targets in the next.
            const int32_t offered = g_pAutoCamera->getPreviousCount();
            if (++inMode > 2 && modes.size() == 2)
                offeredChasing = offered;
            if (inMode > 2 && modes.size() == 4)
                drawnStruck += offered >= offeredChasing;
            if (inMode > 2 && modes.size() == 5)
                drawnChasingAgain += offered >= offeredChasing;
            if (rock->mode != before) {
                inMode = 0;
                const _sVector3d d = toRide(rock);
                switch (rock->mode) {
                case R::kModeNormal:
                    EXPECT_GT(horizontalLength(d), 350);
                    break;
                case R::kModeAttack:
                    EXPECT_LT(d.length(), 200);
                    break;
                case R::kModeEscape:
                    EXPECT_LT(d.length(), 30 + 2); // measured before this frame's step
                    break;
                default:
                    ADD_FAILURE() << rock->mode;
                }
                modes.push_back(rock->mode);
            }
            if (playersLife() < life) {
                ++hits;
                life = playersLife();
            }
            return modes.size() >= 5 && inMode >= 10;
        },
        60 * 60);
    EXPECT_THAT(modes, testing::ElementsAre(6, 1, 5, 6, 1));
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(lifeBefore - playersLife(), 10);
    EXPECT_GT(offeredChasing, 0);
    EXPECT_EQ(drawnStruck, 0) << "frames after its strike in which it drew the view";
    EXPECT_EQ(drawnChasingAgain, 8) << "of the first frames of its next chase";
}

TEST_F(RockStage, AShotKnocksItBackWithoutEndingItsAttackAndDeathSendsItUpSpinning) {
    R* rock = make();
    ASSERT_TRUE(stage.runUntil([&] { return rock->mode == R::kModeAttack; }, 60 * 30));
    const _sVector3d at = *rock->getCenterPos();
    gEnemyManager_damageEnemy(5, &at, 1);
    stage.runFrames(1);
    EXPECT_EQ(rock->mode, R::kModeEscape);
    EXPECT_GE(rock->body.vV.y, 20 - 98.0f / 60);
    EXPECT_TRUE(rock->getModules().attack.isInAttack());

    // Where the stage turns the view to the rock over all else, the view went up after it into
    // the empty sky for the second that it rose, dead.
    rock->getModules().camera.setPriority(HVZEnemyCameraModule::kHighestPriority - 1);
    stage.runFrames(2);
    const int32_t offeredAlive = g_pAutoCamera->getPreviousCount();
    const TaskHandle task = rock->getTaskID();
    gEnemyManager_damageEnemy(200, rock->getCenterPos(), 1);
    int frames = 0;
    int drawnDead = 0;
    while (!hasEnded(task) && frames < 200) {
        stage.runFrames(1);
        ++frames;
        if (hasEnded(task))
            break;
        EXPECT_EQ(rock->mode, R::kModeDeath);
        EXPECT_EQ(rock->body.vV.x, 0);
        // The blow lands after its frame's offer, which the camera counts in the next frame.
        drawnDead += frames > 2 && g_pAutoCamera->getPreviousCount() >= offeredAlive;
    }
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(drawnDead, 0) << "frames of its death in which the dead rock drew the view";
}

// Where the stage turns the view to it, the rock's ball covers the picture about its middle. It is
// looked at once it has rolled, with its middle well inside the picture and below the players'
// panels: made within a frame, it is first drawn in the next, and the panels hide what lies under
// them.
TEST_F(RockStage, TheRockIsDrawnWhereItRolls) {
    constexpr float kBelowThePanels = 120;
    constexpr int kAround = 30;
    R* rock = make();
    rock->getModules().camera.setPriority(HVZEnemyCameraModule::kHighestPriority - 1);
    int frames = 0;
    ASSERT_TRUE(stage.runUntil(
        [&] {
            return frames++ > 0 && EnemyView::isInScreen(rock->body.position(), -R::kRadius) &&
                   EnemyView::project(rock->body.position()).y > kBelowThePanels;
        },
        60 * 40));
    const test::Screenshot with = stage.draw();
    if (const char* folder = std::getenv("HVZ_SCREENSHOTS"))
        with.savePng(std::string(folder) + "/rolling_rock.png");
    const _sVector3d at = EnemyView::project(rock->body.position());
    rock->drawEnabled = false;
    stage.runFrames(1);
    const test::Screenshot without = stage.draw();
    // Most of the square about its middle.
    EXPECT_GT(with.differingAround(without, int(at.x), int(at.y), kAround),
              (2 * kAround) * (2 * kAround) / 2);
}

/// The players stand on a level road, where they have stopped for the rock.
class StandingRockStage : public EnemyStage {
protected:
    void SetUp() override {
        stage.addArea("road");
        EnemyStage::SetUp();
    }

    static float playersLife() { return g_pPlayer1->getLife() + g_pPlayer2->getLife(); }
};

// Leaps from behind, beside and ahead of the players: each comes down on the road short of them
// and rolls on into them. A rock on the land keeps a little of each frame's fall as a bounce
// upwards, which is no rise: taken for one, the last would roll past them and lie in its leap.
TEST_F(StandingRockStage, EveryLeapEndsOnThePlayersWhereverItComesDown) {
    for (const _sVector3d from :
         {_sVector3d{0, 10, 190}, _sVector3d{-150, 10, 100}, _sVector3d{40, 10, -120}}) {
        SCOPED_TRACE(testing::Message() << from.x << ", " << from.z);
        auto* rock = static_cast<R*>(spawnEnemy({.kind = kEnemySphere}, 0));
        ASSERT_NE(rock, nullptr);
        *rock->body.getmPosW() = _sMatrix34::fromTranslation(g_pVehicle->getPos() + from);
        rock->body.vV = {};
        rock->mode = R::kModeNormal;
        const float lifeBefore = playersLife();
        bool cameDown = false;
        const bool landed = stage.runUntil(
            [&] {
                cameDown = cameDown || (rock->mode == R::kModeAttack && rock->body.bLand);
                return rock->mode == R::kModeEscape;
            },
            60 * 10);
        EXPECT_TRUE(landed);
        EXPECT_TRUE(cameDown);
        stage.runFrames(10); // the blow reaches the players a few frames after the hit
        EXPECT_EQ(lifeBefore - playersLife(), 10);
        const TaskHandle task = rock->getTaskID();
        rock->setTerminate(true);
        EXPECT_TRUE(stage.runUntil([&] { return hasEnded(task); }, 120));
    }
}

// Knocked off the edge of the land, a rock fell on under the stage for as long as it lived, and
// the view went down after it into the ground. High over the land in a leap, it stays.
TEST_F(StandingRockStage, ARockWithNoLandBelowItIsGoneAtOnce) {
    struct Case {
        const char* where;
        _sVector3d from; // from the ride
        bool stays;
    };
    for (const Case& c : {Case{"high over the road", {0, 300, 100}, true},
                          Case{"under the road", {0, -400, 100}, false},
                          Case{"far aside of the land", {20000, 10, 0}, false}}) {
        SCOPED_TRACE(c.where);
        auto* rock = static_cast<R*>(spawnEnemy({.kind = kEnemySphere}, 0));
        ASSERT_NE(rock, nullptr);
        *rock->body.getmPosW() = _sMatrix34::fromTranslation(g_pVehicle->getPos() + c.from);
        rock->body.vV = {};
        rock->mode = R::kModeNormal;
        const TaskHandle task = rock->getTaskID();
        stage.runFrames(3);
        EXPECT_EQ(!hasEnded(task), c.stays);
        if (!hasEnded(task)) {
            rock->setTerminate(true);
            EXPECT_TRUE(stage.runUntil([&] { return hasEnded(task); }, 120));
        }
    }
}

// A rock that rolls off the edge of the land in the players' sight drops under the edge before it
// is gone, and the view does not go down after it meanwhile. Ended as soon as nothing lay under
// its middle, it vanished as it lay on the edge, whole in sight, with the view turned to it.
TEST_F(StandingRockStage, ARockRollingOffTheLandInSightDropsUnderTheEdgeBeforeItIsGone) {
    auto* rock = static_cast<R*>(spawnEnemy({.kind = kEnemySphere}, 0));
    ASSERT_NE(rock, nullptr);
    // The road's edge lies some 300 aside of the ride, 100 on.
    const _sMatrix34 ride =
        _sMatrix34::fromTranslation(g_pVehicle->getPos()) * g_pVehicle->getRotation();
    *rock->body.getmPosW() = _sMatrix34::fromTranslation(ride.transformPoint({270, 10, -100}));
    rock->body.vV = ride.transformDirection({20, 0, 0});
    rock->mode = R::kModeEscape; // it rolls free of the ride
    rock->getModules().camera.setPriority(HVZEnemyCameraModule::kHighestPriority - 1);
    const TaskHandle task = rock->getTaskID();
    std::optional<float> road;
    float top = 0;
    bool inSight = false;
    int frames = 0;
    int drawnUnderTheRoad = 0;
    const int32_t offeredOnTheRoad = g_pAutoCamera->getPreviousCount() + 1;
    for (; frames < 600 && !hasEnded(task); ++frames) {
        const _sVector3d seen = EnemyView::project(rock->body.position());
        inSight = seen.z > 0 && seen.x >= 0 && seen.x < front::kScreenSize.x && seen.y >= 0 &&
                  seen.y < front::kScreenSize.y;
        if (!road && rock->body.bLand)
            road = rock->body.position().y - TEnemySphere::kRadius; // the road's level
        top = rock->body.position().y + TEnemySphere::kRadius;
        // The camera counts a frame's targets in the next.
        drawnUnderTheRoad +=
            road && top < *road && g_pAutoCamera->getPreviousCount() >= offeredOnTheRoad;
        stage.runFrames(1);
    }
    ASSERT_TRUE(hasEnded(task)) << "still there after " << frames << " frames";
    ASSERT_TRUE(road.has_value()) << "never on the road";
    EXPECT_TRUE(!inSight || top < *road) << "vanished in sight, its top " << top - *road
                                         << " over the road, " << frames << " frames on";
    EXPECT_EQ(drawnUnderTheRoad, 0) << "frames in which the rock under the road drew the view";
}

} // namespace
