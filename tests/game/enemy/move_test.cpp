/*
 * Checks how the shared enemy movement handles walls, low steps, surfaces of any slope, falling
 * and missing ground. A minimal enemy adds a fixed step to its velocity before each transform, and
 * the move module turns that into a position, so the results depend on the module's settings
 * alone. The fixture builds the same two obstacles for each test, and the tests run a number of
 * frames and compare where the walkers end up.
 */
#include "content/kit/model/solids.h"
#include "game/collision/collision_type.h"
#include "game/enemy/enemy.h"
#include "game/enemy/sample_enemy.h"
#include "tests/support/small_stage.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

/// Walks away from the ride, along -z, by the move module's transform step.
class TEnemyWalker : public EnemyTask<TEnemyWalker> {
public:
    explicit TEnemyWalker(const _sVector3d& position) : EnemyTask(kEnemySample) {
        load(EnemySampleData, _sMatrix34::fromTranslation(position));
    }

    _sVector3d step = {0, 0, -1};
    bool inOwnAxes = false; ///< Or in the world's.

private:
    // Runs before the module's transform step, so the added velocity still passes through its
    // collision handling. In its own axes the step turns with the enemy, and the scale is removed
    // so that its length stays the same at any model size.
    void ebProcessTransformPreFunc() override {
        const _sMatrix34& world = modules.so.getWorldMatrix();
        modules.move.velocity += inOwnAxes ? world.withoutScale().transformDirection(step) : step;
    }
};

/// A field with a wall across its left half and a low step across its right, 100 ahead of the
/// ride, and a pit beyond the step.
class WalledField : public ::testing::Test {
protected:
    static constexpr float kWallZ = -100;
    static constexpr float kHighWall = 10;
    static constexpr float kStep = 2; ///< Lower than an enemy climbs.

    void SetUp() override {
        // Raises the box by half its height so that it stands on the ground. At x = -60 it covers
        // x from -100 to -20, and its faces lie at z = -98 and -102.
        const auto across = [](float height, float x) {
            return kit::box({80, height, 4}).moved({x, height / 2, kWallZ});
        };
        stage.addArea("field")
            .set.land(across(kHighWall, -60), colli::kWall | colli::kSoil)
            .land(across(kStep, 60), colli::kWall | colli::kSoil);
        stage.start(0);
    }

    test::SmallStage stage;
};

TEST_F(WalledField, AWallStopsAWalkerAndAStepDoesNotUnlessItLooksAtItsOwnHeight) {
    // Unhindered, 60 steps of 1 would lead from z = -80 to -140. The blocked walker has to stay in
    // front of the face at -98, while the climber has to get past -110.
    auto* blocked = new TEnemyWalker({-60, 0, -80});
    auto* climber = new TEnemyWalker({60, 0, -80});
    auto* careful = new TEnemyWalker({50, 0, -80});
    // The only difference from the climber: with this flag even the low step, 2 high, acts as a
    // wall.
    careful->modules.move.probesWallsAtOwnHeight = true;
    stage.runFrames(60);

    EXPECT_GT(blocked->getPosition().z, kWallZ + 2);
    EXPECT_LT(blocked->getPosition().z, kWallZ + 4);
    EXPECT_NEAR(blocked->getPosition().y, 0, 0.01f);
    EXPECT_LT(climber->getPosition().z, kWallZ - 10);
    EXPECT_GT(careful->getPosition().z, kWallZ + 2);
    EXPECT_TRUE(careful->modules.move.isOnGround());
}

TEST_F(WalledField, AtAWallAWalkerSlidesStopsOrKeepsItsSpeedByItsMode) {
    using Move = HVZEnemyMoveModule;
    const struct {
        Move::COLLIDEMOVE_MODE mode;
        // The step is 0.5 along the wall and 0.5 into it. Stopping loses both, sliding keeps 40 *
        // 0.5 = 20, and deflecting turns the full speed of 0.7071 along the wall, 40 * 0.7071 =
        // 28.28.
        float across; ///< After 40 frames, starting at the wall.
    } cases[] = {{Move::COLLIDEMOVE_STOP, 0},
                 {Move::COLLIDEMOVE_SLIDE, 20},
                 {Move::COLLIDEMOVE_DEFLECT, 28.28f}};
    std::vector<TEnemyWalker*> walkers;
    for (const auto& walk : cases) {
        // The walkers stand 15 apart. The last starts at x = -50 and ends near -21, just before
        // the wall's end at -20.
        auto* walker = new TEnemyWalker({-80 + 15 * float(walkers.size()), 0, kWallZ + 4});
        walker->step = {0.5f, 0, -0.5f};
        walker->modules.move.setCollideMoveMode(walk.mode);
        walkers.push_back(walker);
    }
    // They start 2 in front of the face, so two frames bring them up to it before the distance is
    // measured.
    stage.runFrames(2);
    std::vector<float> starts;
    starts.reserve(walkers.size());
    for (const TEnemyWalker* walker : walkers) {
        starts.push_back(walker->getPosition().x);
    }
    stage.runFrames(40);
    for (size_t i = 0; i < walkers.size(); ++i) {
        EXPECT_NEAR(walkers[i]->getPosition().x - starts[i], cases[i].across, 1.5f)
            << cases[i].mode;
        EXPECT_GT(walkers[i]->getPosition().z, kWallZ + 2) << cases[i].mode;
    }
}

TEST_F(WalledField, AWalkerOnAnySurfaceGoesUpOverAndDownTheWall) {
    auto* climber = new TEnemyWalker({-60, 0, -80});
    climber->modules.move.setTransformMode(HVZEnemyMoveModule::TRANSFORM_360);
    climber->inOwnAxes = true; // backwards, away from the ride
    float highest = 0;
    bool facedRide = false;
    bool facedAway = false;
    for (int frame = 0; frame < 40; ++frame) {
        stage.runFrames(1);
        highest = std::max(highest, climber->getPosition().y);
        // The up vector follows the surface walked on. It points to positive z on the face towards
        // the ride and to negative z on the far one, so both must be seen to prove the way up and
        // down.
        const float upZ = climber->modules.so.getVecUp().z;
        facedRide |= upZ > 0.99f;
        facedAway |= upZ < -0.99f;
    }
    EXPECT_NEAR(highest, kHighWall, 0.01f);
    EXPECT_TRUE(facedRide && facedAway) << "its back to the wall's faces, up and down";
    EXPECT_LT(climber->getPosition().z, kWallZ - 4);
    EXPECT_NEAR(climber->getPosition().y, 0, 0.01f);
    EXPECT_GT(climber->modules.so.getVecUp().y, 0.99f);
}

TEST_F(WalledField, AnEnemyFallsFasterEachFrameLandsAndIsEndedWithoutGround) {
    auto* faller = new TEnemyWalker({0, 30, 50});
    // This walker is ended during the test, so only its handle is kept.
    const TaskHandle lost = (new TEnemyWalker({0, 0, 500}))->getTaskID(); // beyond the field
    auto* flier = new TEnemyWalker({20, 0, 500});
    flier->modules.move.airborne = true;

    stage.runFrames(1);
    const float firstDrop = 30 - faller->getPosition().y;
    stage.runFrames(1);
    // The second frame's drop alone, without the first. Falling adds the same amount of speed each
    // frame, so the two drops differ by the gravity constant.
    const float secondDrop = 30 - firstDrop - faller->getPosition().y;
    EXPECT_NEAR(secondDrop - firstDrop, HVZEnemyMoveModule::kGravity, 1e-4f);
    ASSERT_TRUE(stage.runUntil([=] { return faller->modules.move.isOnGround(); }, 120));
    EXPECT_NEAR(faller->getPosition().y, 0, 0.01f);

    EXPECT_TRUE(stage.runUntil([=] { return _sIdManager::get(lost) == nullptr; }, 90));
    // The two left are the one that landed and the airborne one, which stands just as far beyond
    // the field as the one that was ended.
    EXPECT_EQ(gEnemyManager_getEnemyNumAll(), 2) << "what flies needs no ground";
    EXPECT_NEAR(flier->getPosition().y, 0, 0.01f);
}

} // namespace
