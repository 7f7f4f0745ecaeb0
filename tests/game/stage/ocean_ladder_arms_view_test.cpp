#include "game/core/game_state.h"
#include "game/core/side.h"
#include "game/core/stage_number.h"
#include "game/player/arms/player_arms.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "tests/support/running_game.h"
#include "tests/support/screenshot.h"
#include "tests/support/steered_player.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 6 * 60 * 60;
constexpr int kFramesBetweenShots = 5;

/// The eye is this far from where the ride holds it only while the rope ladder swings it, toward
/// the height of each swing.
constexpr float kSwungOut = 0.8f;

/// The gun's dark metal, its body and its barrel, as the sea's light falls on it: grey with a
/// little blue, where the sea beside it is much greener than it is red.
bool isGunMetal(const _sColor8& c) {
    const int r = c.r;
    const int g = c.g;
    const int b = c.b;
    return r >= 30 && r <= 95 && std::abs(g - r) <= 12 && b - std::max(r, g) >= 10 &&
           b - std::max(r, g) <= 35;
}

/// The pixels of gun metal in the lower third of the picture, in its left or its right third.
int gunInCorner(const test::Screenshot& shot, bool right) {
    const int w = shot.width();
    const int h = shot.height();
    const int left = right ? w - w / 3 : 0;
    return shot.countIn(left, h - h / 3, left + w / 3, h, isGunMetal);
}

/// Whether both players hold their guns up, ready to shoot.
bool bothAreArmed() {
    for (int32_t side = 0; side < kSideCount; ++side) {
        const acpPlayer* player = playerOf(side);
        if (player == nullptr || !player->isInPlay() || !player->canShoot() ||
            !player->arms().stance.isRaised()) {
            return false;
        }
    }
    return true;
}

/// How far the camera's eye stands from where the ride holds the players' eyes.
float swing() {
    const acpCameraGame& camera = cameraManager()->game();
    return (camera.vEye - camera.getSteadyEye()).length();
}

// Hanging from the rope ladder under the helicopter, the players swing with it while the horseflies
// come at them; each holds the gun in the corner of the picture on his side all the while, the left
// player's in the left, the right player's in the right.
TEST(OceanLadder, BothGunsStayInTheirCornersWhileTheLadderSwings) {
    // The fewest pixels of gun metal in a corner where a gun is held: each shows a few thousand,
    // and a corner without one a few at most.
    constexpr int kGunInTheCorner = 400;
    test::RunningGame game({.launch = {.firstStage = kStage6, .singleStage = true}});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(2));
    test::SteeredPlayer first(game);
    test::SteeredPlayer second(game, 1);

    int shots = 0;
    int framesSwung = 0;
    float widestSwing = 0;
    for (int frame = 0; frame < kMostFrames && g_Progress.phase == GamePhase::Stage; ++frame) {
        second.steer();
        ASSERT_TRUE(first.play());
        if (!g_pVehicle || cameraManager()->currentSlot != kCameraGame || swing() < kSwungOut ||
            !bothAreArmed()) {
            continue;
        }
        widestSwing = std::max(widestSwing, swing());
        if (++framesSwung % kFramesBetweenShots != 0) {
            continue;
        }
        const test::Screenshot shot = game.draw();
        ++shots;
        const int left = gunInCorner(shot, false);
        const int right = gunInCorner(shot, true);
        EXPECT_GE(left, kGunInTheCorner) << "the left gun is gone at frame " << frame;
        EXPECT_GE(right, kGunInTheCorner) << "the right gun is gone at frame " << frame;
        if (left < kGunInTheCorner || right < kGunInTheCorner) {
            shot.savePng(::testing::TempDir() + "ocean_ladder_arms.png");
        }
    }
    EXPECT_EQ(g_Progress.phase, GamePhase::Ending);
    // Three times down the ladder, each time some seconds of swinging.
    EXPECT_GT(widestSwing, 1) << "the ladder never swung";
    EXPECT_GT(shots, 3 * 10);
}

} // namespace
