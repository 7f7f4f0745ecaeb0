/*
 * Tests the set pieces that players can shoot down, which are stalactites and signboards, together
 * with their manager and their sight markers. The fixture starts a small stage and puts a manager
 * in g_pOsoManager; the tests make pieces through it, run frames until markers are valid, shoot at
 * a marker's collision and position, and then read states and points. A marker has no use as a
 * target before it has come on, so frames always run ahead of the first shot. The last two tests
 * work on markers and projected sizes directly, without a piece from the manager.
 */
#include "game/object/prop/set_piece_manager.h"
#include "game/object/prop/signboards.h"
#include "game/object/prop/stalactite.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/score/effect_bridge.h"
#include "game/stage/event_module.h"
#include "game/stage/stage_manager.h"
#include "tests/game/object/prop/fixtures.h"
#include "tests/support/small_stage.h"

namespace {

using test::SmallStage;

/// The small stage has no direction, so the test runs the manager as the stage's loop would.
class SetPieces : public testing::Test, public SmallStage {
protected:
    // The manager is made once the stage is up, and end() takes the two down in the reverse order.
    void play(int players) {
        start(players);
        g_pOsoManager = new HVZOsoManager;
    }
    void end() {
        g_pOsoManager->terminate();
        g_pOsoManager = nullptr;
        stop();
    }
    ~SetPieces() override {
        // A null pointer means that play() never ran or that end() already has, so nothing is left
        // to stop. A test that leaves early through a failed ASSERT is still cleaned up here.
        if (g_pOsoManager)
            end();
    }

    TOsoShounyu* stalactite(int32_t type, float distance) {
        // setOso() answers with how many pieces the table then holds, so the new one sits at that
        // number less one: the first call gives 1 and the piece is at index 0.
        const int32_t made =
            g_pOsoManager->setOso(type, _sMatrix34::fromTranslation({0, 60, -distance}));
        return _sIdManager::getAs<TOsoShounyu>(g_pOsoManager->getOsoTaskID(made - 1));
    }
};

TEST_F(SetPieces, AStalactiteGoesDownOnTheHitItsLifeAllowsAndPaysItsShooter) {
    struct Case {
        int32_t type;
        int hits;
        int32_t points;
    };
    play(1);
    for (const Case& c :
         {Case{HVZOso::kSmallStalactite, 2, 5}, Case{HVZOso::kLargeStalactite, 6, 10}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        TOsoShounyu* piece = stalactite(c.type, 150);
        ASSERT_NE(piece, nullptr);
        runFrames(2);
        // The shots below go through entry(0), so the test stops here if no marker has come on.
        ASSERT_EQ(piece->sight.getValidNumber(), 1);
        // Points run on from one case to the next, so each case measures its own gain.
        const int32_t before = g_pPlayer1->stagePoints;
        for (int hit = 1; hit <= c.hits; ++hit) {
            test::shoot(piece->sight.entry(0)->collision, piece->sight.entry(0)->position);
            runFrames(1);
            // The state is checked after every hit, so going down too early fails as surely as too
            // late. The small one must stand after hit 1 and be down after hit 2.
            EXPECT_EQ(piece->iState, hit == c.hits ? HVZOso::kDown : HVZOso::kStanding)
                << "hit " << hit;
        }
        EXPECT_EQ(g_pPlayer1->stagePoints - before, c.points);
    }
}

TEST_F(SetPieces, WithBothPlayersASmallStalactiteTakesThreeHits) {
    play(2);
    TOsoShounyu* piece = stalactite(HVZOso::kSmallStalactite, 150);
    runFrames(2);
    // With one player this type goes down on the second hit. Checking before each of the three
    // shots shows that two are no longer enough.
    for (int hit = 1; hit <= 3; ++hit) {
        EXPECT_EQ(piece->iState, HVZOso::kStanding) << "before hit " << hit;
        test::shoot(piece->sight.entry(0)->collision, piece->sight.entry(0)->position, 10, 1);
        runFrames(1);
    }
    EXPECT_EQ(piece->iState, HVZOso::kDown);
}

TEST_F(SetPieces, AStalactiteThatIsNotShotFallsOnThePlayersAndLeavesNothingBehind) {
    play(1);
    runFrames(60); // a player takes no damage in the second after entering
    const int32_t slots = g_pFandrell->countTakenSlots();
    const float life = g_pPlayer1->getLife();
    TOsoShounyu* piece = stalactite(HVZOso::kSmallStalactite, 30);
    // The piece is gone by the end of the test, so its id is looked up there instead of the
    // pointer being used.
    const TaskHandle id = piece->getTaskId();
    const int32_t points = g_pPlayer1->stagePoints;
    // Within the collide distance the marker shrinks for ten frames and goes.
    runFrames(11);
    EXPECT_EQ(piece->iState, HVZOso::kStanding);
    // Eleven frames leave it standing and the twelfth brings it down, so one frame more or less in
    // the countdown shows.
    runFrames(1);
    EXPECT_EQ(piece->iState, HVZOso::kDown);
    EXPECT_EQ(piece->iTimer, 600);
    EXPECT_EQ(g_pPlayer1->stagePoints, points) << "a fall pays nothing";
    runFrames(1); // the damage owed is dealt in the enemies' next step
    EXPECT_FLOAT_EQ(life - g_pPlayer1->getLife(), 20);
    // The limit leaves a hundred frames beyond the 600 on the timer.
    ASSERT_TRUE(runUntil([&] { return !_sIdManager::get(id); }, 700));
    EXPECT_EQ(g_pFandrell->countTakenSlots(), slots);
}

TEST_F(SetPieces, TheManagerMakesNoMoreThanItsTableHoldsAndAnswersItsEvents) {
    play(0);
    // Five more are asked for than the table can take, and the surplus must be turned away.
    for (int i = 0; i < HVZOsoManager::kMaxOso + 5; ++i)
        new_OsoShounyuM(_sMatrix34::fromTranslation({0, 60, -5000}));
    EXPECT_EQ(g_pOsoManager->getOsoNum(), HVZOsoManager::kMaxOso);
    EXPECT_EQ(g_pOsoManager->setOso(7, _sMatrix34::unit), HVZOsoManager::kMaxOso);
    g_pOsoManager->terminate();
    g_pOsoManager = new HVZOsoManager;
    // The full table above would have refused any type. On an empty one, 0 shows that it is the
    // type that is refused.
    EXPECT_EQ(g_pOsoManager->setOso(7, _sMatrix34::unit), 0) << "an unknown type counts nothing";

    // The stage sends it nothing that it must do; an event is only acknowledged.
    SM_EVENT_DATA_TBL row;
    row.name = event_module::kOso;
    row.kind = kEventNormal;
    ASSERT_TRUE(g_pStageManager->call_event(&row));
    runFrames(1);
    EXPECT_EQ(g_pOsoManager->getOsoNum(), 0);
}

TEST_F(SetPieces, SignboardsWithoutTheirPointAreLeftOutAndTheOthersTakeFourHits) {
    Area gate = addArea("parts03b");
    // Only these four names get a point. Pieces 2 and 3 find none and are marked absent, which
    // leaves two live.
    for (const char* name : {"esp__mon01a", "esp__mon01b", "esp__mon02a", "esp__mon02b"})
        gate.set.point(name, _sMatrix34::fromTranslation({-10, 20, -150}));
    play(1);
    new_OsoKanban();
    auto* group = _sIdManager::getAs<TOsoKanban>(g_pOsoManager->getOsoTaskID(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->iLivePieceNum, 2);
    EXPECT_EQ(group->aPieceState[2], TOsoKanban::kAbsent);
    EXPECT_EQ(group->aPieceState[3], TOsoKanban::kAbsent);
    runFrames(2);
    const int32_t before = g_pPlayer1->stagePoints;
    for (int hit = 1; hit <= 4; ++hit) {
        // Markers and states share the piece's index, so shots at aSight[0] show in
        // aPieceState[0].
        HVZOsoSightModule& sight = group->aSight[0];
        test::shoot(sight.entry(0)->collision, sight.entry(0)->position);
        runFrames(2);
        EXPECT_EQ(group->aPieceState[0], hit == 4 ? HVZOso::kDown : HVZOso::kStanding);
    }
    EXPECT_EQ(g_pPlayer1->stagePoints - before, 10);
    EXPECT_EQ(group->iLivePieceNum, 1);
}

TEST_F(SetPieces, TheGatesBurstAsTheRideReachesTheFirstSign) {
    Area gate = addArea("parts03b");
    gate.set.point("esp__mon01a", _sMatrix34::fromTranslation({0, 20, -60}));
    for (const char* name : {"esp__mon02a", "esp__mon02b"})
        gate.set.point(name, _sMatrix34::fromTranslation({0, 0, -70}));
    play(1);
    new_OsoKanban();
    auto* group = _sIdManager::getAs<TOsoKanban>(g_pOsoManager->getOsoTaskID(0));
    ASSERT_NE(group, nullptr);
    g_pVehicle->setTgtSpeed(216, 0);
    // Stops on the first frame in which the gate is down, so the distance read below is the one at
    // which it burst.
    ASSERT_TRUE(runUntil([&] { return group->aPieceState[4] == HVZOso::kDown; }, 120));
    EXPECT_LE(group->aSight[0].iDist, 39);
    // The gap between 35 and 39 allows for how far the ride moves in a single frame; a distance
    // below it would mean that the gates burst late.
    EXPECT_GT(group->aSight[0].iDist, 35) << "on the first frame within reach";
    EXPECT_EQ(group->aPieceState[5], HVZOso::kDown);
}

TEST_F(SetPieces, MarkersComeOnNearTheRideTakeHitsInTurnAndStayOffWhenShotDown) {
    play(1);
    const _sMatrix34& eye = gameCamera()->getWorldMatrix();
    HVZOso owner;
    owner.iType = HVZOso::kSmallStalactite;
    HVZOsoSightModule sight;
    sight.pOso = &owner;
    sight.initSight(2, 1200, false);
    // Sets the two markers 12 apart, so that the hit position tells which one was struck.
    sight.entry(1)->offset = {12, 0, 0};
    _sMatrix34 place = eye * _sMatrix34::fromTranslation({0, 0, -400});
    // The module keeps the address: the later assignments to `place` move the markers without
    // another call, and `place` must stay alive as long as calc() is used.
    sight.setMatrix(&place);
    sight.calc();
    EXPECT_EQ(sight.getValidNumber(), 0) << "too far";
    EXPECT_EQ(sight.getCounter(), 0);

    place = eye * _sMatrix34::fromTranslation({0, 0, -120});
    sight.calc();
    EXPECT_EQ(sight.getValidNumber(), 2);
    const auto hitAt = [&](int32_t entry) {
        owner.collision.vHitPos = sight.entry(entry)->position;
        sight.setHitData();
    };
    // Three hits use up entry 0. Entry 1 must keep its 30, which shows that a hit counts for the
    // marker at its position and not for both.
    for (int hit = 1; hit <= 3; ++hit)
        hitAt(0);
    EXPECT_FALSE(sight.entry(0)->on);
    EXPECT_EQ(sight.iLiveNum, 1);
    EXPECT_EQ(sight.entry(1)->value, 30);
    sight.calc();
    EXPECT_FALSE(sight.entry(0)->on) << "a marker shot down stays off";
    EXPECT_TRUE(sight.entry(1)->on);

    // Close by, hits are refused.
    place = eye * _sMatrix34::fromTranslation({0, 0, -30});
    // Moving the matrix is not enough; calc() has to take in the new distance before the hit is
    // tried.
    sight.calc();
    hitAt(1);
    EXPECT_EQ(sight.entry(1)->value, 30);
    EXPECT_TRUE(sight.isCollide());

    const _sVector3d atEye = eye.translation();
    EXPECT_EQ(HVZOso::getProjectLength(&atEye, 10, &_sMatrix34::unit), 0);
}

TEST_F(SetPieces, AMarkerAtTheEyeHasNoSizeAndOneFurtherOffLooksSmaller) {
    play(1);
    const acpCamera* camera = gameCamera();
    ASSERT_NE(camera, nullptr);
    const _sVector3d eye = camera->vEye;
    // At the eye the depth is zero and a perspective size has no finite value, so 0 is the
    // expected answer.
    EXPECT_EQ(HVZOso::getProjectLength(&eye, 6, &_sMatrix34::unit), 0);
    // The inverse of the view takes points from camera space to the world, where -z is straight
    // ahead. The two points thus lie 50 and 100 in front of the camera whatever way it faces.
    const _sMatrix34 inverse = camera->mtxView.inverseUnmirrored();
    const _sVector3d near = inverse.transformPoint({0, 0, -50});
    const _sVector3d far = inverse.transformPoint({0, 0, -100});
    const float nearSize = HVZOso::getProjectLength(&near, 6, &_sMatrix34::unit);
    EXPECT_GT(nearSize, 0);
    // Size falls with depth, so twice the distance gives half the size.
    EXPECT_NEAR(HVZOso::getProjectLength(&far, 6, &_sMatrix34::unit), nearSize / 2, 1e-3f);
}

} // namespace
