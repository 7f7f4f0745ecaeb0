#include "content/data/stage5/park_layout.h"
#include "game/player/camera/camera_manager.h"
#include "game/stage/enemy_arrange.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;

constexpr int32_t kGate = int32_t(park::kGateArea);

/// The gold of the sun on the gateway's lintel as it is lit in the evening: nothing else by the
/// gates is so yellow and so deep.
bool isGold(const _sColor8& c) {
    return c.r > 150 && c.g > 100 && c.b < 70 && c.r - c.g > 25 && c.g - c.b > 60;
}

int goldIn(const test::Screenshot& shot) {
    return shot.countIn(0, 0, shot.width(), shot.height(), isGold) * 100 /
           (shot.width() * shot.height());
}

/// Seen from the elephant's neck as it charges under the gateway, the sun on the lintel is a
/// small disc above the way. Passing through it, the players saw its inside fill half the
/// picture.
constexpr int kMostGold = 8;

/// Where the eye passes the gateway it stands clear below the lintel, whose underside is a tenth
/// of the gateway's height below the lintel's middle, and the gold sun on its face.
constexpr float kUnderTheLintel = park::kGatewayHeight * 0.9f - 1;

class ParkGateway : public testing::TestWithParam<stage_play::Game> {};

// The elephant charges the gates and bursts them open, and the players ride on under the
// gateway: they see the gold sun on its lintel pass over their heads, rather than through their
// eyes, where it filled the picture, cut open, for a quarter of a second.
TEST_P(ParkGateway, TheEyePassesUnderTheGoldSunOfTheGateway) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kGate));
    _sMatrix34 gates;
    ASSERT_NE(HVZEnemyArrange_getMatrix(&gates, "esp__mon02a"), 0);
    const _sVector3d foot = gates.translation();

    int mostGold = 0;
    int goldFrame = -1;
    float highestUnder = -1000;
    int passed = 0;
    for (int frame = 0; frame < stage_play::kMostFrames && areaIndex() == kGate; ++frame) {
        ASSERT_TRUE(park.play());
        const _sVector3d eye = cameraManager()->current().vEye;
        const _sVector3d off = eye - foot;
        const float across = std::sqrt(off.x * off.x + off.z * off.z);
        // Within the gateway's width of its middle, the eye is under it or about to be.
        if (across > park::kGatewayWidth / 2) {
            continue;
        }
        ++passed;
        highestUnder = std::max(highestUnder, off.y);
        const int gold = goldIn(park.game.draw());
        if (gold > mostGold) {
            mostGold = gold;
            goldFrame = frame;
        }
    }
    ASSERT_GT(passed, 3) << "the eye never came under the gateway";
    EXPECT_LT(highestUnder, kUnderTheLintel)
        << "the eye passed the gateway " << highestUnder << " above its foot";
    EXPECT_LT(mostGold, kMostGold)
        << "the gold filled " << mostGold << " per cent of the picture at frame " << goldFrame
        << " of the gate's area";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ParkGateway,
                         testing::Values(stage_play::Game{1, 1}, stage_play::Game{2, 1}),
                         stage_play::nameOf);

} // namespace
