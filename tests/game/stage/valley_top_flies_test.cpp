#include "engine/math/random.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/enemy/aimode/enemy_dragonfly.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/enemy/life_module.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/held_view.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <map>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

namespace {

using namespace held_view;

constexpr int kMostFrames = 6 * 60 * 60;
constexpr int32_t kSlope = int32_t(cave::kCliffArea + 1);
constexpr int32_t kTop = int32_t(cave::kCliffArea + 2);
/// The hovering dragonflies of the top wait at points of the top's arrangement.
constexpr int32_t kHovering = 1;
/// A dragonfly that has found no land below it for this long is inside the land: over the
/// valley's side and the top, land lies below every point of the air.
constexpr int32_t kBuriedFrames = 10;

int32_t areaIndex() {
    return g_pStageManager ? g_pStageManager->getAreaIndex() : -1;
}

struct Dragonflies {
    bool buried = false;   ///< Alive and on the screen, inside the land.
    bool hovering = false; ///< One of the top's own, alive and in view.
};

Dragonflies dragonflies() {
    Dragonflies seen;
    for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (!enemy || enemy->getKind() != kEnemyDragonfly || !enemy->isAlive()) {
            continue;
        }
        const auto* fly = static_cast<const TEnemyDragonfly*>(enemy);
        if (isInView(*enemy)) {
            seen.buried = seen.buried || fly->framesWithoutLand > kBuriedFrames;
            seen.hovering = seen.hovering || fly->variety == kHovering;
        }
    }
    return seen;
}

/// How the flies die on the valley's side and the top: shot down, or ended by the stage unshot.
class Deaths {
public:
    /// Horseflies of the climb's swarm that died on the screen unshot, before the players' eyes.
    int swarmDiedUnshotInView = 0;
    /// The top's hovering dragonflies that the players shot down.
    int hoveringShotDown = 0;

    void watch() {
        for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (!enemy) {
                continue;
            }
            float& lifeBefore =
                life_.try_emplace({enemy, enemy->getID()}, enemy->getLife()).first->second;
            if (lifeBefore > 0 && !enemy->isAlive()) {
                // A shot takes what life is left; the stage's end of a fight takes it unshot.
                const bool shotDown = enemy->getModules().life.getLastDamage() >= lifeBefore;
                noteDeath(*enemy, shotDown);
            }
            lifeBefore = enemy->getLife();
        }
    }

private:
    void noteDeath(const HVZEnemyBase& enemy, bool shotDown) {
        if (enemy.getKind() == kEnemyHorsefly) {
            swarmDiedUnshotInView += !shotDown && isInView(enemy) ? 1 : 0;
        } else if (enemy.getKind() == kEnemyDragonfly) {
            const auto& fly = static_cast<const TEnemyDragonfly&>(enemy);
            hoveringShotDown += shotDown && fly.variety == kHovering ? 1 : 0;
        }
    }

    std::map<std::pair<const HVZEnemyBase*, int32_t>, float> life_;
};

/// Players, seed.
class ValleyTopFlies : public testing::TestWithParam<std::tuple<int, uint32_t>> {};

// The climb up the valley's side ends on the top, whose land rises ahead of the players. The
// dragonflies that meet them on the way up and on the top are ones they can see and shoot: none is
// on the screen inside the land, where the view would turn down to the bare ground after one it
// cannot show. The top's own hovering dragonflies come in every game, and stay long enough to be
// fought: the players shoot some of them down before what is left ends. What the players leave of
// the climb's swarm has flown out of sight before it ends: none of it drops dead before their eyes
// unshot. How the fights go is down to the game's luck and to how many play: a few games of one
// and of two.
TEST_P(ValleyTopFlies, AreMetWhereThePlayersSeeThem) {
    const auto [players, seed] = GetParam();
    test::RunningGame game({.launch = {.firstStage = kStage3, .singleStage = true}, .seed = seed});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(players));
    test::SteeredPlayer first(game, 0);
    test::SteeredPlayer second(game, 1);
    int buriedFrames = 0;
    bool hoveringCame = false;
    Deaths deaths;
    int32_t area = 0;
    for (int frame = 0; frame < kMostFrames && area <= kTop; ++frame) {
        if (players > 1) {
            second.steer();
        }
        ASSERT_TRUE(first.play());
        ASSERT_EQ(g_Progress.phase, GamePhase::Stage);
        area = areaIndex();
        if (area < kSlope || area > kTop) {
            continue;
        }
        deaths.watch();
        const Dragonflies seen = dragonflies();
        buriedFrames += seen.buried ? 1 : 0;
        hoveringCame = hoveringCame || (area == kTop && seen.hovering);
    }
    ASSERT_GT(area, kTop) << "the players never come past the top";
    EXPECT_EQ(buriedFrames, 0) << "frames with a dragonfly on the screen inside the land";
    EXPECT_TRUE(hoveringCame) << "the top's hovering dragonflies never came";
    EXPECT_EQ(deaths.swarmDiedUnshotInView, 0)
        << "horseflies that dropped dead unshot on the screen";
    EXPECT_GT(deaths.hoveringShotDown, 0) << "none of the top's hovering dragonflies was shot down";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ValleyTopFlies,
                         testing::Combine(testing::Values(1, 2),
                                          testing::Values(_sRandom::kDefaultSeed, 1u, 2u, 3u)));

} // namespace
