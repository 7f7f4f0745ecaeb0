#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;
using stage_play::kMostFrames;

constexpr int32_t kPool = int32_t(park::kFishPool);

/// A frog's hop toward the players carries it this far; its leap at them, farther.
constexpr float kHop = 15;

/// What the players saw of one frog that came out in the pool: where it settled, and how far from
/// there they saw it in the picture while it lived.
struct FrogSeen {
    int frames = 0;
    bool shown = false;
    _sVector3d settled;
    float farthest = 0; ///< Units, in pictures in which it showed.
};

class ParkPoolFrogs : public testing::TestWithParam<stage_play::Game> {};

// The frogs that come out of the undergrowth by the pool hop toward the players before they leap.
// They came out so close to the players that they were already within their reach, and waited
// where they had come out until they were shot there; and one a little farther off waited for the
// water bugs' turn at attacking to pass, and was shot before it did. They are watched from their
// first frames until they die, and where they show in the
// picture.
TEST_P(ParkPoolFrogs, HopTowardThePlayers) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kPool));

    std::map<const HVZEnemyBase*, FrogSeen> frogs;
    for (int frame = 0; frame < kMostFrames && areaIndex() == kPool; ++frame) {
        ASSERT_TRUE(park.play());
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (enemy->getKind() != kEnemyFrog || enemy->isDead() || !enemy->isAlive()) {
                continue;
            }
            FrogSeen& seen = frogs[enemy];
            // In its first frame it drops onto the ground or the water.
            if (++seen.frames == 2) {
                seen.settled = enemy->getPosition();
            }
            if (seen.frames < 2 || !EnemyView::isInScreen(enemy->getPosition(), 0)) {
                continue;
            }
            seen.shown = true;
            seen.farthest = std::max(seen.farthest, (enemy->getPosition() - seen.settled).length());
        }
    }
    ASSERT_GT(areaIndex(), kPool) << "the elephant never came out of the pool";
    ASSERT_EQ(frogs.size(), 2u) << "the frogs of the pool";
    int number = 0;
    for (const auto& [frog, seen] : frogs) {
        ++number;
        EXPECT_TRUE(seen.shown) << "frog " << number << " never showed";
        EXPECT_GE(seen.farthest, kHop * 0.8f)
            << "frog " << number << " was seen to come no more than " << seen.farthest
            << " units from where it settled, in the " << seen.frames << " frames that it lived";
    }
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ParkPoolFrogs, stage_play::kGames, stage_play::nameOf);

} // namespace
