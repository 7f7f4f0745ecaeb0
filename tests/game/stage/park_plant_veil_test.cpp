#include "game/core/stage_number.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/core/picture_looks.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

using stage_play::Game;

constexpr int32_t kLair = int32_t(park::kPlantsLairArea);
/// The fight is watched while one of the plant's arms or flowers is so near the eye: it reaches
/// out at the players with its sights on it.
constexpr float kNear = 40;

/// The juice that a shot or a break knocks out of the plant is lime: light, and yellower than the
/// leaves and stalks of the night about it, which are darker or bluer.
bool isLime(_sColor8 pixel) {
    constexpr int kLeast = 110;
    return pixel.g > kLeast && pixel.r < pixel.g && pixel.r * 10 > pixel.g * 6 &&
           pixel.b * 10 < pixel.g * 6;
}

/// Below the players' gauges and the plant's, of which the first player's is lime too.
float limeShare(const test::Screenshot& shot) {
    const int top = shot.height() / 5;
    const int lime = shot.countIn(0, top, shot.width(), shot.height(), isLime);
    return float(lime) / float(shot.width() * (shot.height() - top));
}

bool plantPartNear() {
    for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy && enemy->getKind() >= kEnemyPlantArmA &&
            enemy->getKind() <= kEnemyPlantFlowerS &&
            distance(*enemy->getCenterPos(), gEnemyManager_getCamPos()) < kNear) {
            return true;
        }
    }
    return false;
}

/// Past this share of the picture, the players hardly see the plant or their sights for juice.
constexpr float kMostCovered = 0.3f;
/// The hits and the breaks show all the same: at their most they cover this much more of the
/// picture than at their least.
constexpr float kHitsSeen = 0.05f;

class ParkPlantVeil : public testing::TestWithParam<Game> {};

// The plant's arms and flowers reach out at the players with sights on them, and the hits on those
// sights and their breaks burst where the sights are, ten to fifty from the eye. Drawn as large as
// the sight hits on a boss far off are, the juice of every hit covered half the picture for a
// second at a time, and both players kept hitting. The pictures of the frames in which a part of
// the plant is near tell how much of them the juice covers; the hits must still be seen.
TEST_P(ParkPlantVeil, HitsOnThePlantsSightsLeaveTheViewOpen) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kLair)) << "the players never came to the plant";

    int nearFrames = 0;
    float mostCovered = 0;
    float leastCovered = 1;
    int mostCoveredAt = -1;
    for (int frame = 0; frame < stage_play::kMostFrames && park.play(); ++frame) {
        if (!plantPartNear()) {
            continue;
        }
        ++nearFrames;
        const test::Screenshot shot = park.game.draw();
        const float covered = limeShare(shot);
        leastCovered = std::min(leastCovered, covered);
        if (covered > mostCovered) {
            mostCovered = covered;
            mostCoveredAt = frame;
            test::keepScreenshot(
                shot, ("park_plant_veil_" + stage_play::nameOf({GetParam(), 0})).c_str());
        }
    }
    ASSERT_GT(nearFrames, 60) << "a part of the plant was near the eye for only " << nearFrames
                              << " frames";
    EXPECT_GT(mostCovered - leastCovered, kHitsSeen)
        << "the juice covered " << leastCovered << " to " << mostCovered
        << " of the picture in the " << nearFrames << " frames that a part of the plant was near";
    EXPECT_LT(mostCovered, kMostCovered)
        << "the juice covered " << mostCovered << " of the picture, at frame " << mostCoveredAt
        << " of the plant's fight; a part of it was near for " << nearFrames << " frames";
}

// Both players shoot at the sights, as the fault was seen.
INSTANTIATE_TEST_SUITE_P(AtThePlant, ParkPlantVeil,
                         testing::Values(Game{2, 1}, Game{2, 2}, Game{2, 3}), stage_play::nameOf);

} // namespace
