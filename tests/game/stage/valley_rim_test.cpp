#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/object/anim_object.h"
#include "game/player/vehicle.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"
#include "tests/game/stage/held_view.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

namespace {

using cave_view::enemiesInView;
using namespace held_view;

constexpr int kMostFrames = 6 * 60 * 60;
constexpr int kPlayers = 2;
constexpr int32_t kTop = int32_t(cave::kCliffArea + 2);
constexpr int32_t kRim = int32_t(cave::kCliffArea + 3);

/// Alive and in view, of that kind.
bool kindInView(EnemyKind kind) {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(), [kind](const HVZEnemyBase* enemy) {
        return enemy && enemy->isAlive() && enemy->getKind() == kind && isInView(*enemy);
    });
}

/// The rim's leech and rolling bug.
constexpr int kMostInViewWhereTheWorldMoves = 2;

class ValleyRim : public testing::TestWithParam<uint32_t> {};

// The way along the top of the valley's side and the rim are short walks, and each holds a fight:
// the dragonflies and fleas of the top, the talk on the rim. They are met there, and not on in the
// area where the players stop for the world to be moved back, heaped before them with the talk
// played among them. The players stand on the rim, fight what is about and watch the talk with
// nothing left to strike them while they look back at it; where the world moves, only the rim's
// own leech and rolling bug come. The top's dragonflies are down before its fleas come: the
// two are never seen heaped together. The talk's people come among what was fought there: nothing
// is seen about them, alive or crumbling away, once they are there. How long the fights take is
// down to the game's luck: a few games, not one.
TEST_P(ValleyRim, TheTopAndTheRimAreFoughtOnTheTopAndTheRim) {
    test::RunningGame game(
        {.launch = {.firstStage = kStage3, .singleStage = true}, .seed = GetParam()});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(kPlayers));
    test::SteeredPlayer first(game, 0);
    test::SteeredPlayer second(game, 1);
    std::set<int32_t> standAreas;
    int mostInViewWhereTheWorldMoves = 0;
    int32_t peopleMade = TObjAnim::s_iCountTotal;
    int dragonfliesAmongFleas = 0;
    bool talkBegun = false;
    int enemiesAtTheTalk = 0;
    int32_t area = 0;
    for (int frame = 0; frame < kMostFrames && area <= int32_t(cave::kRebaseArea); ++frame) {
        second.steer();
        ASSERT_TRUE(first.play());
        ASSERT_EQ(g_Progress.phase, GamePhase::Stage);
        area = g_pStageManager ? g_pStageManager->getAreaIndex() : 0;
        if (area < kTop || area > int32_t(cave::kRebaseArea)) {
            continue;
        }
        const bool stands = g_pVehicle && g_pVehicle->getCourseSpeed() == 0;
        if (stands) {
            standAreas.insert(area);
        }
        dragonfliesAmongFleas += kindInView(kEnemyDragonfly) && kindInView(kEnemyFlea) ? 1 : 0;
        if (area == int32_t(cave::kRebaseArea)) {
            mostInViewWhereTheWorldMoves = std::max(mostInViewWhereTheWorldMoves, enemiesInView());
        }
        // The talk begins as its people are made, while the players stand on the rim.
        talkBegun = talkBegun || (area == kRim && stands && TObjAnim::s_iCountTotal > peopleMade);
        peopleMade = TObjAnim::s_iCountTotal;
        if (talkBegun && area == kRim && stands) {
            enemiesAtTheTalk += enemiesInView(true) > 0 ? 1 : 0;
        }
    }
    ASSERT_GT(area, int32_t(cave::kRebaseArea)) << "the players never come past the rim";
    EXPECT_THAT(standAreas, testing::Contains(kRim)) << "the areas where the players stood";
    EXPECT_TRUE(talkBegun) << "the rim's talk never began where the players stood";
    EXPECT_EQ(dragonfliesAmongFleas, 0) << "frames with dragonflies and fleas in view at once";
    EXPECT_EQ(enemiesAtTheTalk, 0) << "frames with enemies in view during the rim's talk";
    EXPECT_LE(mostInViewWhereTheWorldMoves, kMostInViewWhereTheWorldMoves)
        << "enemies in view at once where the world is moved back";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ValleyRim, testing::Values(_sRandom::kDefaultSeed, 1u, 2u, 3u));

} // namespace
