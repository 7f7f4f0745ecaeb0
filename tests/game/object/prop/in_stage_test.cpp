/*
 * Plays props and the allied jeep in a small running stage, with players, a game camera and
 * effects. The tests start the stage, place an object, and then run a set number of frames or wait
 * with `runUntil`, whose limit makes a state that never comes fail the test. Handles are kept
 * beside pointers, since an object may end during those frames. The jeep is reached through a
 * static pointer, which its set-up functions fill and its end clears.
 */
#include "content/kit/motion/clips.h"
#include "game/collision/check_module.h"
#include "game/enemy/enemy_view.h"
#include "game/object/ally/vehicle_ally.h"
#include "game/object/character.h"
#include "game/object/prop/coin.h"
#include "game/object/prop/mushroom.h"
#include "game/object/prop/prop_factory.h"
#include "game/object/weapon_object.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/score/effect_bridge.h"
#include "tests/game/object/prop/fixtures.h"
#include "tests/support/small_stage.h"

namespace {

using test::shoot;
using test::SmallStage;

class PropsInPlay : public testing::Test, public SmallStage {
protected:
    /// In front of the game camera, some way off.
    _sMatrix34 before(float distance) const {
        // The camera looks along its negative z axis, so the point lies ahead of it and 5 below
        // its line of sight. Just the place is taken; the prop does not turn with the camera.
        const _sMatrix34& eye = gameCamera()->getWorldMatrix();
        return _sMatrix34::fromTranslation(eye.transformPoint({0, -5, -distance}));
    }

    /// The coin's place on the screen.
    static _sVector3d seen(const TObjOsoCoin& coin) {
        return EnemyView::project(coin.body.position(), kCameraGame);
    }
};

TEST_F(PropsInPlay, AShotBronzeCoinFliesToItsShootersCornerAndPaysOnce) {
    start(2);
    auto* coin =
        dynamic_cast<TObjOsoCoin*>(newObjOso(OBJOSOTYPE_COIN, 2, before(60), nullptr, kNoTask));
    ASSERT_NE(coin, nullptr);
    // Kept for the end of the test, when the coin is gone and its pointer can no longer be used.
    const TaskHandle id = coin->taskId;
    runFrames(13);
    // From here on this name hides the fixture's `before`, so the coin has to be placed above.
    const int32_t before = g_pPlayer1->stagePoints;
    shoot(coin->collision, coin->body.position(), 10, 0);
    ASSERT_TRUE(runUntil([&] { return coin->iAIMode == TObjOsoCoin::kStop; }, 60));
    runFrames(1);
    EXPECT_NEAR(seen(*coin).x, 375, 2);
    EXPECT_NEAR(seen(*coin).y, 25, 2);
    ASSERT_TRUE(runUntil([&] { return coin->iAIMode == TObjOsoCoin::kIn; }, 60));
    // From its stop at 375 the coin slides 50 to the left while it goes in.
    EXPECT_NEAR(seen(*coin).x, 325, 2);
    coin->finish(); // pays now, and its end pays no more
    EXPECT_EQ(g_pPlayer1->stagePoints - before, 5);
    ASSERT_TRUE(runUntil([&] { return !_sIdManager::get(id); }, 60));
    EXPECT_EQ(g_pPlayer1->stagePoints - before, 5);
}

TEST_F(PropsInPlay, TheOtherPlayersShotDuringThePauseSendsTheCoinToHim) {
    start(2);
    auto* coin =
        dynamic_cast<TObjOsoCoin*>(newObjOso(OBJOSOTYPE_COIN, 1, before(60), nullptr, kNoTask));
    ASSERT_NE(coin, nullptr);
    const TaskHandle id = coin->taskId;
    runFrames(13);
    // Both players' points are noted, as the test must also show that the first shooter gets
    // nothing.
    const int32_t first = g_pPlayer1->stagePoints;
    const int32_t second = g_pPlayer2->stagePoints;
    shoot(coin->collision, coin->body.position(), 10, 0);
    ASSERT_TRUE(runUntil([&] { return coin->iAIMode == TObjOsoCoin::kStop; }, 60));
    runFrames(5);
    // Player 1 counts from zero, so this is the second player. The shot falls in the pause, five
    // frames after the coin was seen to stop.
    shoot(coin->collision, coin->body.position(), 10, 1);
    runFrames(2);
    // The coin goes back from its stop to the flight, now towards the other corner.
    EXPECT_EQ(coin->iAIMode, TObjOsoCoin::kGet);
    EXPECT_FALSE(coin->bToPlayer1);
    ASSERT_TRUE(runUntil([&] { return !_sIdManager::get(id); }, 200));
    EXPECT_EQ(g_pPlayer1->stagePoints, first);
    EXPECT_EQ(g_pPlayer2->stagePoints - second, 50);
}

TEST_F(PropsInPlay, AMushroomThatLosesItsCarrierShowsItsEndOnceThoughFinishedTwice) {
    start(1);
    auto* carrier = new test::Owner;
    const _sMatrix34 seat = before(60);
    TObjOsoMushroom* mushroom = new_ObjOsoMushroom(&seat, carrier->getTaskId());
    const TaskHandle id = mushroom->taskId;
    runFrames(3);
    carrier->terminate();
    runFrames(2); // it lets go in one step and sees it in the next
    ASSERT_TRUE(_sIdManager::get(id));
    const int32_t slots = g_pFandrell->countTakenSlots();
    mushroom->finish();
    // `finish` takes one effect slot at once; a second effect at the real end would make it `slots
    // + 2`.
    EXPECT_EQ(g_pFandrell->countTakenSlots(), slots + 1);
    ASSERT_TRUE(runUntil([&] { return !_sIdManager::get(id); }, 5));
    EXPECT_EQ(g_pFandrell->countTakenSlots(), slots + 1) << "the end is shown once";
}

TEST_F(PropsInPlay, TheJeepSettlesLevelOnItsSprungWheels) {
    start();
    auto* jeep = new TVehicleAlly;
    jeep->iAIMode = TVehicleAlly::kModeStand;
    jeep->mPosW = _sMatrix34::fromTranslation({40, 6, -120});
    // Both matrices start out equal, so the first frame does not see a jump from the old place as
    // movement.
    jeep->mPosWOld = jeep->mPosW;
    runFrames(600);
    const _sVector3d at = jeep->mPosW.translation();
    // This query also sets the point that `nlGetColliPos` returns below, so it has to come first.
    // It starts 10 above the jeep to meet the land from above.
    ASSERT_NE(hvzGetCollisionV(at + _sVector3d(0, 10, 0), colli::kLand), 0);
    // Gravity against four springs: 98 / 60 = 4 * 2 * g * g.
    EXPECT_NEAR(at.y - nlGetColliPos().y, -std::sqrt(98.0f / 480), 1e-4f);
    EXPECT_EQ(jeep->mPosW.axisY(), _sVector3d::unitPY);
    EXPECT_TRUE(jeep->bOnGround);
    jeep->terminate();
}

TEST_F(PropsInPlay, OnItsRouteTheJeepBoardsItsCrewAndThenChasesTheRide) {
    // The jeep keeps 60 behind the ride, which runs ahead at 60 units a second.
    for (const char* part : {"lane_a", "lane_b", "lane_c", "lane_d"})
        addArea(part);
    start(1);
    // 216 km/h are 60 metres a second, the speed named above.
    g_pVehicle->setTgtSpeed(216, 0);
    new_VehicleAlly_1stFightWithAlly({});
    TVehicleAlly* jeep = TVehicleAlly::m_pVehicleAlly;
    ASSERT_NE(jeep, nullptr);
    EXPECT_EQ(jeep->mPosWOld, jeep->mPosW);
    EXPECT_GT(jeep->fRouteFrameEnd, 4 * 60) << "the default route";
    int frames = 0;
    // The jeep may take up to a minute, but the count must also pass four seconds, which shows
    // that it drove its route and did not start in the chase.
    ASSERT_TRUE(runUntil(
        [&] {
            ++frames;
            return jeep->iAIMode == TVehicleAlly::kModeChasePlayer;
        },
        60 * 60));
    EXPECT_GT(frames, 4 * 60);
    EXPECT_GE(jeep->fRouteFrame, jeep->fRouteFrameEnd - 6);
    int riders = 0;
    // Starts at 1, so slot 0 is not counted among the five riders. Slot 1 holds the driver and
    // slot 2 the gunner.
    for (int slot = 1; slot < TVehicleAlly::kCrewNum; ++slot)
        riders += _sIdManager::get(jeep->aiCrewID[slot]) ? 1 : 0;
    EXPECT_EQ(riders, 5);
    auto* gunner = _sIdManager::getAs<TObjAiAM>(jeep->aiCrewID[2]);
    ASSERT_NE(gunner, nullptr);
    EXPECT_NE(_sIdManager::getAs<TObjArms>(gunner->weaponId), nullptr) << "the gunner's rifle";

    // The closing talk: the driver acts in place.
    runFrames(1); // the jeep's first frame in the chase starts it at the first sub-mode
    TVehicleAlly::setAIModeSub(4);
    runFrames(2);
    auto* driver = _sIdManager::getAs<TObjAiAM>(jeep->aiCrewID[1]);
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(driver->sequencer.rootMotionOff);
    // The change of mode may still be waiting as a request, so either state will do.
    EXPECT_TRUE(driver->aiMode == TObjAiAM::AIMODE_ACT05 ||
                driver->requestedAIMode == TObjAiAM::AIMODE_ACT05);

    // A second set-up ends the first jeep and takes its place. The new one may be built where the
    // old one lay, so they are told apart by their handles.
    const TaskHandle first = jeep->getTaskId();
    new_VehicleAlly_1stBoss();
    EXPECT_EQ(_sIdManager::get(first), nullptr);
    jeep = TVehicleAlly::m_pVehicleAlly;
    ASSERT_NE(jeep, nullptr);
    ASSERT_NE(jeep->getTaskId(), first);
    EXPECT_EQ(jeep->mPosWOld, jeep->mPosW);
    ASSERT_TRUE(runUntil([&] { return jeep->bEscSt1Boss; }, int(8.5f * 60)));
    // The order matters: the first call returns the signal and resets it, so the second one has to
    // find it cleared.
    EXPECT_TRUE(TVehicleAlly::getAdvance());
    EXPECT_FALSE(TVehicleAlly::getAdvance()) << "reading the signal clears it";
    // This sub-mode ends the jeep, so `jeep` must not be used from here on. Without a jeep the
    // static position reads as zero.
    TVehicleAlly::setAIModeSub(3);
    runFrames(2);
    EXPECT_EQ(TVehicleAlly::m_pVehicleAlly, nullptr);
    EXPECT_EQ(TVehicleAlly::getVecPos(), _sVector3d::zero);
}

TEST_F(PropsInPlay, AJeepWithoutItsRouteKeepsToTheRoutesBase) {
    start();
    new_VehicleAlly_1stSuggestedRoute(2);
    TVehicleAlly* jeep = TVehicleAlly::m_pVehicleAlly;
    ASSERT_NE(jeep, nullptr);
    ASSERT_NE(jeep->pRouteAnimator, nullptr);
    EXPECT_EQ(jeep->mPosWOld, jeep->mPosW);
    TVehicleAlly::setSplineFile(jeep, "st1_no_such_route.oxa");
    EXPECT_EQ(jeep->pRouteAnimator, nullptr);
    // Without an animator the frame asked for makes no difference: 40 gives the base of the route.
    EXPECT_EQ(jeep->getSplinePos(40), jeep->mRouteBase.translation());
    runFrames(30);
    // Straight behind is half a turn, either way round, and the jeep's own place a quarter.
    const _sVector3d at = jeep->mPosW.translation();
    // Rounding can put half a turn on either side, at PI or -PI, so the size alone is compared.
    EXPECT_NEAR(std::abs(jeep->getRotateDiff(at - jeep->mPosW.axisZ() * 10)), _sMath::PI, 1e-3f);
    EXPECT_NEAR(jeep->getRotateDiff(at), _sMath::PI / 2, 1e-5f);
    delete_VehicleAlly();
    EXPECT_EQ(TVehicleAlly::m_pVehicleAlly, nullptr);
}

} // namespace
