#include "content/data/stage5/park_layout.h"
#include "game/player/camera/camera_manager.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;

constexpr int32_t kRuin = int32_t(park::kFirstRuin);
constexpr int32_t kLair = int32_t(park::kPlantsLairArea);
/// The pictures are looked at so many frames apart.
constexpr int kFramesApart = 3;

/// The evening's sky over the ruin, blue to violet: not the grey of the tower and the ruin's
/// stones, the greens of the trees, nor the pinks and golds of the clouds.
bool isEveningSky(const _sColor8& c) {
    return c.b > 140 && c.b > c.g + 40;
}

int skyIn(const test::Screenshot& shot) {
    return shot.countIn(0, 0, shot.width(), shot.height(), isEveningSky) * 100 /
           (shot.width() * shot.height());
}

/// Where the tower's foot stands in the picture, in the projection's units: inside it from -1 to 1
/// on both axes; behind the eye when `z` is 1 or more.
_sVector3d towerFootInView() {
    const int32_t ringOffset = kLair - areaIndex();
    const _sMatrix34& lair = g_pStageManager->getStageAreaDataPtr(ringOffset)->offsetMatrix;
    const _sVector3d foot =
        lair.transformPoint({park::kTowerFoot.x, park::kTowerFoot.y, park::kTowerFoot.z});
    const acpCamera& camera = cameraManager()->current();
    return camera.mtxProj.project(camera.mtxView.transformPoint(foot));
}

bool isInPicture(const _sVector3d& at) {
    return at.z < 1 && std::fabs(at.x) <= 1 && std::fabs(at.y) <= 1;
}

/// Once the tower is sighted, the sky over the ruin never fills more than this much of the
/// picture, in per cent.
constexpr int kMostSky = 50;

class ParkTower : public testing::TestWithParam<stage_play::Game> {};

// Through the ruin the players are shown the tower rising over its trees ahead, its foot or the
// way to it in the picture, and from the lair's start on its foot itself, up to the heliport's
// scene; the view climbs the tower under that scene. Begun by the ruin's stones, the climb passed
// the tower's top and stood at the turn's limit in the evening sky for the second before the
// scene: 76 to 93 per cent of the picture was sky, and the foot was far below it.
TEST_P(ParkTower, TheTowerRisesOverTheRuinWithItsFootInView) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kRuin));
    int mostSky = 0;
    int mostSkyFrame = -1;
    int inTheLair = 0;
    int footSeen = 0;
    for (int frame = 0; areaIndex() <= kLair; ++frame) {
        ASSERT_TRUE(park.play());
        ASSERT_LT(frame, stage_play::kMostFrames);
        // The heliport's scene takes the picture over.
        if (cameraManager()->currentSlot != kCameraGame) {
            if (areaIndex() == kLair) {
                break;
            }
            continue;
        }
        if (frame % kFramesApart != 0) {
            continue;
        }
        const int sky = skyIn(park.game.draw());
        if (sky > mostSky) {
            mostSky = sky;
            mostSkyFrame = frame;
        }
        if (areaIndex() == kLair) {
            ++inTheLair;
            footSeen += isInPicture(towerFootInView()) ? 1 : 0;
        }
    }
    EXPECT_LE(mostSky, kMostSky) << "at frame " << mostSkyFrame << " of the ruin";
    ASSERT_GT(inTheLair, 0);
    EXPECT_EQ(footSeen, inTheLair);
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ParkTower, stage_play::kGames, stage_play::nameOf);

} // namespace
