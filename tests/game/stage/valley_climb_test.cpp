#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 6 * 60 * 60;
/// Long enough for the view to have come to rest.
constexpr int kStandingFrames = 60;

bool isSky(const _sColor8& c) {
    return c.b > 150 && c.b > c.r + 40 && c.b > c.g + 10;
}

// The players climb the valley's side and stand on it while its prompts come. Their view looks up
// the side, to the holds and the sky over the rim, and not at the rock before their faces.
TEST(ValleyClimb, TheClimbersSeeUpTheSideWhereTheyStand) {
    test::RunningGame game({.launch = {.firstStage = kStage3, .singleStage = true}});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(1));
    test::SteeredPlayer player(game);
    int standing = 0;
    for (int frame = 0; frame < kMostFrames && standing < kStandingFrames; ++frame) {
        ASSERT_TRUE(player.play());
        ASSERT_EQ(g_Progress.phase, GamePhase::Stage);
        const bool stands = g_pVehicle && g_pVehicle->getKind() == kRideClimb &&
                            g_pVehicle->getCourseSpeed() == 0 &&
                            cameraManager()->currentSlot == kCameraGame;
        standing = stands ? standing + 1 : 0;
    }
    ASSERT_EQ(standing, kStandingFrames) << "the players never stand on the climb";
    const test::Screenshot shot = game.draw();
    const int sky = shot.countIn(0, 0, shot.width(), shot.height(), isSky);
    EXPECT_GT(sky, shot.width() * shot.height() / 10);
}

} // namespace
