#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "tests/support/running_game.h"
#include "tests/support/screenshot.h"
#include "tests/support/steered_player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 6 * 60 * 60;

/// The helicopter's olive paint, in the shade of its side: yellower than the sea and the islets'
/// greens, darker than the sand, the guns' glow and the sky.
bool isHull(const _sColor8& c) {
    const int r = c.r;
    const int g = c.g;
    const int b = c.b;
    return g >= r && g <= 170 && r <= 150 && g - b >= 35 && r - b >= 25;
}

/// The players' eyes, in the helicopter's axes: x out to its left side, y up from its floor.
_sVector3d eyeInTheHelicopter() {
    const _sMatrix34& ride = g_pVehicle->getWorldMatrix();
    const _sVector3d offset = cameraManager()->current().vEye - g_pVehicle->getPos();
    return {dot(offset, ride.axisX()), dot(offset, ride.axisY()), dot(offset, ride.axisZ())};
}

// On their way down from beside the cabin to the rope ladder the players' eyes come in beside its
// door and go down beside the hull, a few units from its side and its skid: they look out to sea as
// they climb down, and the hull is no more than a sliver at the edge of the picture.
TEST(OceanWayDown, TheHullsSideStaysOutOfThePlayersFace) {
    /// Their eyes are out beside the hull, clear of the door and not yet under it.
    constexpr float kBesideTheHull = 12;
    constexpr float kUnderTheFloor = 0;
    constexpr float kInTheDoor = 19;
    /// A sliver of the cabin's side at the picture's edge; seen from beside it, it fills a fifth.
    constexpr double kMostShare = 0.03;
    test::RunningGame game({.launch = {.firstStage = kStage6, .singleStage = true}});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(2));
    test::SteeredPlayer first(game);
    test::SteeredPlayer second(game, 1);

    int pictures = 0;
    double mostShare = 0;
    int frameOfMost = -1;
    float lastHeight = 0;
    for (int frame = 0; frame < kMostFrames && g_Progress.phase == GamePhase::Stage; ++frame) {
        second.steer();
        ASSERT_TRUE(first.play());
        if (!g_pVehicle || g_pVehicle->getKind() != kRideHelicopter ||
            &cameraManager()->current() != &cameraManager()->get(kCameraGame)) {
            continue;
        }
        const _sVector3d eye = eyeInTheHelicopter();
        const bool isGoingDown = eye.y < lastHeight;
        lastHeight = eye.y;
        if (!isGoingDown || std::fabs(eye.x) < kBesideTheHull || eye.y < kUnderTheFloor ||
            eye.y > kInTheDoor) {
            continue;
        }
        const test::Screenshot shot = game.draw();
        ++pictures;
        const double share = double(shot.countIn(0, 0, shot.width(), shot.height(), isHull)) /
                             (double(shot.width()) * shot.height());
        if (share > mostShare) {
            mostShare = share;
            frameOfMost = frame;
            shot.savePng(::testing::TempDir() + "ocean_way_down.png");
        }
    }
    EXPECT_EQ(g_Progress.phase, GamePhase::Ending);
    // Twice down the ladder, at the reef and after the second fight beside the cabin.
    EXPECT_GT(pictures, 2 * 10);
    EXPECT_LT(mostShare, kMostShare)
        << "at frame " << frameOfMost << ", of " << pictures << " pictures";
}

} // namespace
