#include "game/enemy/frog/frog.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

/// A leap ends with the frog's chest 15 in front of the eye, where the players strike it or it
/// strikes them; its body reaches a few units about its chest.
constexpr float kNearestChest = 12;

/// The reach where the raft comes into sight, after it.
constexpr int32_t kLastFrogsArea = river::kRaftInSightArea + 1;

class RiverLastFrogs : public testing::TestWithParam<Game> {};

// The last two frogs before the raft come up together, one on either side of the boat's way, and
// leap at the players by turns. A frog shot in its leap falls dead on the water a little ahead of
// the bow and floats there a while; the boat drifted on meanwhile, and ran the players' eyes into
// it, its chest 5 from the eye and its body filling the picture. No frog, alive or dead, comes
// nearer the eye than the end of a leap, from their coming up until the boat comes to the raft.
TEST_P(RiverLastFrogs, StayInFrontOfTheEye) {
    PlayersOnTheRiver river(GetParam());
    ASSERT_TRUE(river.playTo(kLastFrogsArea)) << "the boat never comes there";
    float nearest = 1e9f;
    int framesWithFrogs = 0;
    for (int frame = 0;
         frame < kMostFrames && areaIndex() < int32_t(river::kFloatingArea) && river.play();
         ++frame) {
        bool anyFrog = false;
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            const auto* frog = dynamic_cast<const TEnemyFrog*>(enemy);
            if (frog == nullptr || frog->getState() == TEnemyFrog::kEnded) {
                continue;
            }
            anyFrog = true;
            nearest =
                std::min(nearest, (*frog->getCenterPos() - gEnemyManager_getCamPos()).length());
        }
        framesWithFrogs += anyFrog ? 1 : 0;
    }
    ASSERT_GT(framesWithFrogs, 60) << "the last frogs never came";
    ASSERT_EQ(areaIndex(), int32_t(river::kFloatingArea)) << "the boat never came to the raft";
    EXPECT_GE(nearest, kNearestChest) << "a frog's chest came so near the eye";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, RiverLastFrogs, kGames, nameOf);

} // namespace
