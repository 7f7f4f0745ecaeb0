#include "game/core/console.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/hud/hud_trunks.h"
#include "game/player/vehicle.h"
#include "game/score/effect_bridge.h"
#include "game/stage/bank_manager.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stages/stage6/ocean_areas.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <cmath>
#include <set>

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;

/// The courses climb and dip by up to this much over the middle of a leg.
constexpr float kMostClimb = 20;
constexpr int kMostFrames = 6 * 60 * 60;

/// The combo counters that are up: their labels and numbers, on either side.
int combosShown() {
    const int32_t display = hvzFandrell::getDataNo(kGameEffectFile, kLookupProbe);
    int shown = 0;
    for (const SEffectSlot& slot : g_pFandrell->slots) {
        const bool isCombo = slot.trunkNo >= hud::kComboNumber[0] &&
                             slot.trunkNo < hud::kComboLabel[0] + kSideCount * hud::kComboGrades;
        shown += slot.holdsEffect() && slot.visible && slot.dataNo == display && isCombo ? 1 : 0;
    }
    return shown;
}

/// Flies over the sea with one player, whom the game's own demonstration player steers.
class OceanFlight : public testing::Test {
protected:
    OceanFlight() : game({.launch = {.firstStage = kStage6, .singleStage = true}}) {}

    void SetUp() override {
        ASSERT_TRUE(game.started);
        g_dbgConsole.clear();
        ASSERT_TRUE(game.startGame(1));
    }

    test::RunningGame game;
    test::SteeredPlayer player{game};
};

// The helicopter sets out turned half round, as the whole sea is, and flies every leg at its
// height over the water, each joined to the last at sea level; the last shot ends the stage in
// the last leg, and the game goes on to its ending with no combo counter left up.
TEST_F(OceanFlight, TheHelicopterFliesEveryLegOverTheWaterToTheLastShot) {
    std::set<std::string> visited;
    float lowest = ocean::kAltitude;
    float highest = ocean::kAltitude;
    std::string lastArea;
    bool setOutAway = false;
    const auto isOver = [] { return g_Progress.phase != GamePhase::Stage; };
    int mostCombos = 0;
    for (int frame = 0; frame < kMostFrames && !isOver(); ++frame) {
        ASSERT_TRUE(player.play());
        mostCombos = std::max(mostCombos, combosShown());
        if (!g_pStageManager || !g_pVehicle || g_pVehicle->getKind() != kRideHelicopter) {
            continue;
        }
        lastArea = g_pStageManager->getCurrentArea()->partName;
        visited.insert(lastArea);
        const _sVector3d& at = g_pVehicle->getPos();
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
        if (lastArea == ocean::kParts.front() && g_pVehicle->getVelocity().length() > 0.5f) {
            setOutAway = setOutAway || g_pVehicle->getVelocity().z > 0;
        }
    }
    ASSERT_TRUE(isOver()) << "the helicopter is in " << lastArea;
    EXPECT_EQ(g_Progress.phase, GamePhase::Ending);
    // The counters went with the last shot, and do not stand over the ending's scenes.
    EXPECT_GT(mostCombos, 0);
    EXPECT_EQ(combosShown(), 0);
    EXPECT_EQ(lastArea, ocean::kParts.back());
    EXPECT_EQ(visited, std::set<std::string>(ocean::kParts.begin(), ocean::kParts.end()));
    EXPECT_TRUE(setOutAway) << "the sea is not turned half round";
    EXPECT_GT(lowest, ocean::kAltitude - kMostClimb);
    EXPECT_LT(highest, ocean::kAltitude + kMostClimb);
    EXPECT_THAT(g_dbgConsole.getErrors(), IsEmpty());
    EXPECT_THAT(g_dbgConsole.getMissingFiles(), IsEmpty());
    EXPECT_THAT(g_dbgConsole.getLateFiles(), IsEmpty());
}

// Between the cabin and the rope ladder the players' eyes go up and down beside the hull, 14 out
// from its middle; the ladder's swing, 25 to either side, must not carry them against its side,
// which would fill the picture, or into it.
TEST_F(OceanFlight, TheLaddersSwingKeepsTheViewClearOfTheHullsSide) {
    // The cabin's side is 10.5 out; the near plane and a little room besides.
    constexpr float kClearOfTheSide = 10.5f + 2;
    constexpr float kFloor = 0;
    constexpr float kSeats = 20;
    int framesBeside = 0;
    for (int frame = 0; frame < kMostFrames && g_Progress.phase == GamePhase::Stage; ++frame) {
        ASSERT_TRUE(player.play());
        if (!g_pVehicle || g_pVehicle->getKind() != kRideHelicopter ||
            &cameraManager()->current() != &cameraManager()->get(kCameraGame)) {
            continue;
        }
        const _sMatrix34& ride = g_pVehicle->getWorldMatrix();
        const _sVector3d offset = cameraManager()->current().vEye - g_pVehicle->getPos();
        const _sVector3d eye{dot(offset, ride.axisX()), dot(offset, ride.axisY()),
                             dot(offset, ride.axisZ())};
        if (eye.y > kFloor && eye.y < kSeats - 1) {
            ++framesBeside;
            ASSERT_GT(std::fabs(eye.x), kClearOfTheSide)
                << "frame " << frame << ": " << eye.x << ", " << eye.y << ", " << eye.z;
        }
    }
    // Up the ladder and down it again, twice, each time past the hull's side.
    EXPECT_GT(framesBeside, 4 * 15);
}

} // namespace
