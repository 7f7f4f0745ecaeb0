#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/direction/action_sequence.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/held_view.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <set>

#include <gmock/gmock.h>

namespace {

using namespace held_view;

/// The players slide down the chute well within this.
constexpr int kMostFrames = 3 * 60 * 60;
constexpr int kPlayers = 2;

bool isBeforeTheSlide() {
    return !g_pStageManager || g_pStageManager->getAreaIndex() <= int32_t(cave::kChuteTopArea);
}

class CaveDeadEnd : public testing::TestWithParam<uint32_t> {};

} // namespace

// From the far end of the falls to the slide, the views that turn the players to what comes hold
// them, their guns down. Each area's steps run in that area, as the players come to it: the door's
// prompts in the door room, and the camel spiders beyond it come up the passage at the players,
// who stop at its dead end. What comes is met where the players can shoot it: no enemy stands
// alive before their eyes while they cannot, and the spiders are gone before the views turn.
// Where the passage's leeches cling as the views turn is down to the game's luck: a few games, not
// one.
TEST_P(CaveDeadEnd, TheSpidersOfThePassageAreShotBeforeTheViewsHoldThePlayers) {
    test::RunningGame game(
        {.launch = {.firstStage = kStage3, .singleStage = true}, .seed = GetParam()});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(kPlayers));
    test::SteeredPlayer first(game, 0);
    test::SteeredPlayer second(game, 1);
    int seenWhileShooting = 0;
    int frozenInView = 0;
    std::set<int32_t> alive;
    std::set<int32_t> goneWhileShooting;
    std::set<int32_t> promptAreas;
    int frame = 0;
    for (; frame < kMostFrames && isBeforeTheSlide(); ++frame) {
        second.steer();
        ASSERT_TRUE(first.play());
        ASSERT_EQ(g_Progress.phase, GamePhase::Stage);
        const int32_t area = g_pStageManager ? g_pStageManager->getAreaIndex() : 0;
        if (g_pActionSequence && !g_pActionSequence->ready) {
            promptAreas.insert(area);
        }
        const bool held = nobodyCanShoot(kPlayers);
        std::set<int32_t> stillAlive;
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (!enemy || !enemy->isAlive() || !isInView(*enemy)) {
                continue;
            }
            const bool isSpider = enemy->getKind() == kEnemySpider360;
            if (held && area >= int32_t(cave::kFallsArea + 1)) {
                ++frozenInView;
            } else if (isSpider && !held) {
                ++seenWhileShooting;
            }
        }
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (enemy && enemy->getKind() == kEnemySpider360 && enemy->isAlive()) {
                stillAlive.insert(enemy->getID());
            }
        }
        // Shot down, or left behind out of view: gone either way.
        for (const int32_t id : alive) {
            if (!stillAlive.count(id) && !held) {
                goneWhileShooting.insert(id);
            }
        }
        alive = stillAlive;
    }
    ASSERT_LT(frame, kMostFrames) << "the players never slide down the chute";
    EXPECT_THAT(promptAreas, testing::ElementsAre(int32_t(cave::kDoorRoomArea)))
        << "the areas where the door's prompts were up";
    EXPECT_GT(seenWhileShooting, 0) << "the players never meet the spiders";
    EXPECT_EQ(frozenInView, 0) << "enemy-frames in view while the players cannot shoot";
    EXPECT_EQ(goneWhileShooting.size(), 2u) << "spiders gone while the players could shoot";
}

INSTANTIATE_TEST_SUITE_P(Seeds, CaveDeadEnd, testing::Values(_sRandom::kDefaultSeed, 1u, 2u, 3u));
