#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/stage/stages/stage1/forest_areas.h"
#include "tests/game/stage/held_view.h"
#include "tests/game/stage/stage_play.h"

#include <cstdint>
#include <set>

#include <gtest/gtest.h>

namespace {

using namespace held_view;

using stage_play::areaIndex;
using stage_play::Game;
using stage_play::kMostFrames;

constexpr int32_t kBend = int32_t(forest::kFirstBendArea);

/// What the first bend showed the players, and what it did to them.
struct BendWatch {
    int heldFrames = 0;      ///< Frames in which the view held the players, their guns down.
    int seenWhileHeld = 0;   ///< Of those, in which an enemy was in the picture.
    int firstSeenHeld = -1;  ///< The first such frame, from the bend.
    float lostWhileHeld = 0; ///< Life that the players lost meanwhile.
    int lostAt = -1;
    /// The enemies in the picture as the players stood with their guns up after the sweep.
    std::set<int32_t> foughtInView;
};

class FirstBend : public testing::TestWithParam<Game> {};

// At the first bend the jeep stands, the crew cry that a spider is on the window and the view
// sweeps round the jeep past it, the players' guns down. The bend's two spiders came out ahead as
// the sweep began and made their attack before the eye while it went round: one filled half the
// picture and struck the players, who could not shoot it. No enemy is in the picture while the
// view holds the players, none hurts them then, and the bend's spiders are fought in view once
// their guns are back, before the jeep sets off. The players aim as the playtest's bot does.
TEST_P(FirstBend, NothingStrikesThePlayersWhileTheViewSweepsRoundTheJeep) {
    const Game& played = GetParam();
    stage_play::Played road(kStage1, played);
    ASSERT_TRUE(road.start());
    ASSERT_TRUE(road.playTo(kBend));

    BendWatch bend;
    float life[2] = {};
    bool lifeKnown = false;
    bool swept = false;
    for (int frame = 0; frame < kMostFrames && areaIndex() == kBend; ++frame) {
        ASSERT_TRUE(road.play());
        const bool held = nobodyCanShoot(played.players);
        bend.heldFrames += held ? 1 : 0;
        for (int32_t side = 0; side < played.players; ++side) {
            const acpPlayer* player = *PlayerAddr[side];
            const float now = player ? player->getLife() : 0;
            if (held && lifeKnown && now < life[side]) {
                bend.lostWhileHeld += life[side] - now;
                bend.lostAt = bend.lostAt < 0 ? frame : bend.lostAt;
            }
            life[side] = now;
        }
        lifeKnown = true;
        swept = swept || held;
        const bool standing = g_pVehicle && g_pVehicle->getCourseSpeed() == 0;
        bool seen = false;
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (enemy && enemy->isAlive() && isInView(*enemy)) {
                seen = true;
                if (swept && !held && standing) {
                    bend.foughtInView.insert(enemy->getID());
                }
            }
        }
        if (seen && held) {
            ++bend.seenWhileHeld;
            bend.firstSeenHeld = bend.firstSeenHeld < 0 ? frame : bend.firstSeenHeld;
        }
    }
    ASSERT_GT(areaIndex(), kBend) << "the jeep never left the first bend";
    // The sweep round the jeep and the arms' motions hold the players for some five seconds.
    ASSERT_GT(bend.heldFrames, 3 * 60) << "frames of the bend in which the view held the players";
    EXPECT_EQ(bend.lostWhileHeld, 0) << "life lost while the view held the players, from frame "
                                     << bend.lostAt << " of the bend";
    EXPECT_EQ(bend.seenWhileHeld, 0)
        << "frames of the " << bend.heldFrames << " in which the view held the players with an "
        << "enemy in the picture, from frame " << bend.firstSeenHeld << " of the bend";
    EXPECT_GE(bend.foughtInView.size(), 2u)
        << "spiders in the picture as the players stood at the bend with their guns up again";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, FirstBend, stage_play::kGames, stage_play::nameOf);

} // namespace
