#include "game/core/game_state.h"
#include "game/player/aim.h"
#include "game/player/arms/player_arms.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/score/cut_scene_player.h"
#include "tests/game/core/picture_looks.h"
#include "tests/game/score/stage_scenes.h"
#include "tests/support/small_stage.h"

#include <gtest/gtest.h>

namespace {

using test::SmallStage;

/// Runs until the player's arms are idle again, with nothing more to do; false if they are not
/// within the limit.
bool settles(SmallStage& stage, const acpPlayer& player, int limit = 900) {
    return stage.runUntil([&] { return player.getUdeMotEnd() && !player.arms().hasRequest(); },
                          limit);
}

TEST(Arms, EveryArmModeRunsThroughToItsEnd) {
    SmallStage stage;
    stage.start(1);
    acpPlayer& player = *g_pPlayer1;
    ASSERT_TRUE(settles(stage, player));
    struct Case {
        ArmMode mode;
        ArmMotions motions; ///< Of the first stage's tables, which play once.
    };
    const Case cases[] = {
        {kArmSmallHit, {}},
        {kArmReach, {9, 0, 0}},
        {kArmOarStroke, {}},
        {kArmSlingshotShot, {}},
        {kArmLargeHit, {}},
        {kArmGesture, {11, 0, 0}},
        {kArmBorrowItem, {13, kGunModeGun, 7}},
        {kArmBothHands, {15, 7, 0}},
        {kArmPerform, {9, 7, 7}},
        {kArmPerformToAim, {11, 7, 7}},
        {kArmGuideMap, {9, 7, 7}},
        {kArmGunSet, {}},
        {kArmGrabbed, {6, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        ASSERT_TRUE(player.setUdeModeReq(c.mode, c.motions.left, c.motions.right, c.motions.item));
        stage.runFrames(2);
        EXPECT_TRUE(settles(stage, player));
        EXPECT_EQ(player.getGunMode(), kGunModeGun);
        if (c.mode != kArmGrabbed) {
            // The weapon is back in the hands, ready to fire.
            ASSERT_TRUE(stage.runUntil([&] { return player.canShoot(); }, 60));
        }
    }
}

// A direction can lower the weapon for a gesture and ask for a reach while the stage holds the
// players: the reach waits for a weapon that may shoot, so the weapon must come up without it.
TEST(Arms, AReachAskedForWhileTheStageHoldsThePlayerFollowsTheRaisedWeapon) {
    SmallStage stage;
    stage.start(1);
    acpPlayer& player = *g_pPlayer1;
    ASSERT_TRUE(settles(stage, player));
    g_GameStatus = kGameStatusHeld;
    stage.runFrames(2);
    ASSERT_TRUE(player.setUdeModeReq(kArmGesture, 11, 0, 0));
    ASSERT_TRUE(settles(stage, player));
    EXPECT_FALSE(player.canShoot());
    ASSERT_TRUE(player.setUdeModeReq(kArmReach, 9, 0, 0));
    stage.runFrames(5);
    g_GameStatus = kGameStatusPlay;
    EXPECT_TRUE(stage.runUntil([&] { return player.arms().getMode() == kArmReach; }, 60));
    EXPECT_TRUE(settles(stage, player));
    EXPECT_TRUE(player.canShoot());
}

TEST(Arms, AHitAsksMotionsThatTheLastStageLacksAndStillEnds) {
    SmallStage stage(kStage6);
    stage.start(1);
    acpPlayer& player = *g_pPlayer1;
    player.changeGmode(kGunModeSlingshot, true);
    ASSERT_TRUE(settles(stage, player));
    stage.runFrames(61);
    player.decLife(1, false); // the large hit asks the slingshot's 12, 10 and 10 of 11, 9, 8
    stage.runFrames(1);
    EXPECT_EQ(player.arms().getMode(), kArmLargeHit);
    EXPECT_TRUE(settles(stage, player, 5));
    EXPECT_TRUE(stage.runUntil([&] { return player.canShoot(); }, 60));
}

TEST(Arms, TheMuzzleLiesAlongTheSightRayAheadOfTheGrip) {
    SmallStage stage;
    stage.start(2);
    stage.cabinet.aim(0, 300, 200);
    stage.cabinet.aim(1, 1100, 600);
    stage.runFrames(40);
    const _sMatrix34& camera = gameCamera()->getWorldMatrix();
    for (const int32_t side : {0, 1}) {
        SCOPED_TRACE(side);
        const _sVector3d ray = camera.transformDirection(gan_v[side]).normalized();
        const _sVector3d barrel = barrelOf(side);
        EXPECT_NEAR(barrel.length(), 4.4f, 1e-4f);
        EXPECT_NEAR(dot(barrel.normalized(), ray), 1, 1e-5f);
        const _sVector3d start = shotStartOf(side) - gameCamera()->vEye;
        EXPECT_NEAR(start.length(), 2, 1e-4f);
        EXPECT_NEAR(dot(start.normalized(), ray), 1, 1e-5f);
        // The grip is below the eye, on the side's own half.
        const _sVector3d grip = camera.inverseRigid().transformPoint(muzzleOf(side) - barrel);
        EXPECT_LT(grip.y, -2);
        EXPECT_LT(grip.x * (side == 0 ? 1 : -1), -2);
        EXPECT_TRUE(playerOf(side)->getGunPut());
    }
}

} // namespace

namespace {

TEST(Arms, TheTrinketsAndTheStrapTakeTheFirstFreeHandles) {
    SmallStage stage;
    stage.start(2);
    stage.runFrames(2);
    for (const acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
        // Beads or bands on the left wrist take both handles; the gun's strap only the first.
        EXPECT_EQ(player->arms().part(kLeftArm).getNullDecorationId(), -1);
        EXPECT_EQ(player->arms().part(kHeldItem).getNullDecorationId(), 1);
        EXPECT_EQ(player->arms().part(kRightArm).getNullDecorationId(), 0);
    }
    g_pPlayer1->changeGmode(kGunModeOar, true); // no strap on an oar
    EXPECT_EQ(g_pPlayer1->arms().part(kHeldItem).getNullDecorationId(), 0);
}

/// The left player's sleeve, cobalt: the first stage's opening scene shows nothing so blue.
bool isLeftSleeve(const _sColor8& c) {
    return c.b > c.r + 120 && c.b > c.g + 80;
}
/// Pixels of it in the picture, between the bars.
int leftSleeveIn(const test::Screenshot& shot) {
    return shot.countIn(0, shot.height() / 10, shot.width(), shot.height() * 9 / 10, isLeftSleeve);
}
/// Pixels of it where the left player holds the weapon in play: the picture's lower left quarter.
int leftSleeveHeldIn(const test::Screenshot& shot) {
    return shot.countIn(0, shot.height() * 3 / 4, shot.width() / 2, shot.height(), isLeftSleeve);
}

// A cut scene takes the weapons down as it starts, and its pictures are taken from its own camera,
// far from the players' eyes, before which the arms are held. Drawn as they were lowered, over the
// scene's first 18 pictures, the arms stood in its scenery where the players' view had been: over
// the crew's heads here, and on the river's bank, a blue sleeve between the trees beyond the cast.
// None of the scene's pictures shows them, from its first on; the frame that calls the scene is
// still the play's, and shows the weapons.
TEST(Arms, NotInTheScenesPictures) {
    constexpr int32_t kSceneAt = 60;
    constexpr int32_t kScene = 3; // an opening scene of the first stage
    SmallStage stage;
    stage.addArea("field").plan.script().waitFrames(kSceneAt).cutScenes(kScene);
    stage.start(2);
    test::loadStageScenes(kStage1);
    ASSERT_TRUE(stage.runUntil(isCutScenePlaying, 2 * kSceneAt)) << "the scene is never called";
    EXPECT_GT(leftSleeveHeldIn(stage.draw()), 0) << "the weapons are gone as the scene is called";
    // Over the lowering of the weapons, and on.
    constexpr int kLooked = 3 * Stance::kRaiseFrames;
    int most = 0;
    int mostAt = -1;
    for (int looked = 0; looked < kLooked; ++looked) {
        stage.runFrames(1);
        ASSERT_TRUE(isCutScenePlaying()) << "the scene is that short";
        const test::Screenshot shot = stage.draw();
        if (const int sleeve = leftSleeveIn(shot); sleeve > most) {
            most = sleeve;
            mostAt = looked;
            test::keepScreenshot(shot, "arms_in_the_scene");
        }
    }
    EXPECT_EQ(most, 0) << "pixels of the left player's sleeve in the scene's picture " << mostAt;
    g_pFDScene->del();
}

} // namespace
