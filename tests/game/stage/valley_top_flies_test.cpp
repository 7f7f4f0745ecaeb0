#include "game/enemy/aimode/enemy_dragonfly.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/enemy/life_module.h"
#include "game/player/vehicle.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"
#include "tests/game/stage/held_view.h"
#include "tests/support/running_game.h"

#include <algorithm>
#include <map>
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

class ValleyTopFlies : public testing::TestWithParam<cave_view::Game> {};

// The climb up the valley's side ends on the top, whose land rises ahead of the players. The
// dragonflies that meet them on the way up and on the top are ones they can see and shoot: none is
// on the screen inside the land, where the view would turn down to the bare ground after one it
// cannot show. The top's own hovering dragonflies come in every game, and stay long enough to be
// fought: the players shoot some of them down before what is left ends. What the players leave of
// the climb's swarm has flown out of sight before it ends: none of it drops dead before their eyes
// unshot. How the fights go is down to the game's luck and to how many play: whole games of one
// and of two, as the aim bot plays them. The game's own demonstration player would not do: it
// shakes its sight and pauses its aim at random, and one stone brings a fly down, so whether it
// brought one down was its own luck.
TEST_P(ValleyTopFlies, AreMetWhereThePlayersSeeThem) {
    cave_view::Played cave(GetParam());
    ASSERT_TRUE(cave.started());
    int buriedFrames = 0;
    bool hoveringCame = false;
    Deaths deaths;
    int32_t area = 0;
    for (int frame = 0; frame < kMostFrames && area <= kTop; ++frame) {
        ASSERT_TRUE(cave.play()) << "the stage ended before the rim";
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

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ValleyTopFlies,
                         testing::Values(cave_view::Game{1, 1}, cave_view::Game{1, 2},
                                         cave_view::Game{1, 3}, cave_view::Game{2, 1},
                                         cave_view::Game{2, 2}, cave_view::Game{2, 3}),
                         cave_view::nameOf);

/// Over this many degrees, the eye has turned round past the players' side to look back down the
/// way they came up: flies that hover ahead of them, however far to the side, draw it less.
constexpr float kMostTurned = 90;

/// The farthest of the top's own points lies some 270 from the eye as the hovering dragonflies
/// come. From points beyond the top, 310 to 450 off, a fly was hard to hit and took most of the
/// stand to come in.
constexpr float kFarthestStart = 290;

/// Alive, and one of the top's own hovering dragonflies.
bool isHovering(const HVZEnemyBase& enemy) {
    return enemy.getKind() == kEnemyDragonfly && enemy.isAlive() &&
           static_cast<const TEnemyDragonfly&>(enemy).variety == kHovering;
}

class ValleyTopHoveringFlies : public testing::TestWithParam<cave_view::Game> {};

// The top's hovering dragonflies come in where the players look as they stand at the start of the
// top: ahead of them, over the land that rises on to the rim. They start at points of the
// arrangement that lie nearest the players, and the way up the valley's side lies behind them:
// flies that started there drew the eye round after them, away from the top and down the side,
// for as long as they hovered. Nor do they start far beyond where the players stand, out of their
// reach until they come in. How the fights go is down to the game's luck and to how many play:
// whole games of one and of two, as the aim bot plays them.
TEST_P(ValleyTopHoveringFlies, ComeInAheadOfThePlayers) {
    cave_view::Played cave(GetParam());
    ASSERT_TRUE(cave.started());
    int hoveringFrames = 0;
    int turnedFrames = 0;
    float mostTurned = 0;
    int mostTurnedAt = -1;
    int cameBehind = 0;
    float farthest = 0;
    std::map<std::pair<const HVZEnemyBase*, int32_t>, bool> met;
    int32_t area = 0;
    for (int frame = 0; frame < kMostFrames && area <= kTop; ++frame) {
        ASSERT_TRUE(cave.play()) << "the stage ended before the rim";
        area = areaIndex();
        if (area != kTop) {
            continue;
        }
        bool hovering = false;
        for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (!enemy || !isHovering(*enemy)) {
                continue;
            }
            hovering = true;
            // Where it comes in, ahead of the eye or behind it along the players' way.
            if (met.try_emplace({enemy, enemy->getID()}, true).second) {
                const _sVector3d from = *enemy->getCenterPos() - gEnemyManager_getCamPos();
                cameBehind += dot(from.horizontal(), gEnemyManager_getBaseDirection()) < 0 ? 1 : 0;
                farthest = std::max(farthest, from.length());
            }
        }
        if (!hovering) {
            continue;
        }
        ++hoveringFrames;
        const float turned = cave_view::turnedAside();
        turnedFrames += turned > kMostTurned ? 1 : 0;
        if (turned > mostTurned) {
            mostTurned = turned;
            mostTurnedAt = frame;
        }
    }
    ASSERT_GT(area, kTop) << "the players never come past the top";
    ASSERT_GT(hoveringFrames, 60) << "the hovering dragonflies were about for only "
                                  << hoveringFrames << " frames";
    EXPECT_EQ(turnedFrames, 0) << "the view looked back, over " << kMostTurned
                               << " degrees from the players' way, in " << turnedFrames
                               << " of the " << hoveringFrames
                               << " frames that hovering dragonflies were about; at most "
                               << mostTurned << " degrees, at frame " << mostTurnedAt << "; "
                               << cameBehind << " of " << met.size() << " came in behind the eye";
    EXPECT_LT(farthest, kFarthestStart) << "a hovering dragonfly came in " << farthest << " off";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ValleyTopHoveringFlies,
                         testing::Values(cave_view::Game{1, 1}, cave_view::Game{1, 2},
                                         cave_view::Game{1, 3}, cave_view::Game{2, 1},
                                         cave_view::Game{2, 2}, cave_view::Game{2, 3}),
                         cave_view::nameOf);

/// Once the top's dragonflies are down, the players walk on as soon as nothing is left in the
/// picture: within a second of the last of them, alive or falling dead, leaving it, to the kill
/// of what outlives the fight. Something left about out of sight would hold them there before the
/// empty top until the stand's six seconds were out.
constexpr int kMostEmptyFrames = 60;

class ValleyTopStand : public testing::TestWithParam<cave_view::Game> {};

// The players stand on the top for its hovering dragonflies and walk on to the rim once they are
// down: not while something that they cannot see lives on. How the fight goes is down to the
// game's luck and to how many play: whole games of one and of two, as the aim bot plays them.
TEST_P(ValleyTopStand, EndsOnceNothingIsLeftInThePicture) {
    cave_view::Played cave(GetParam());
    ASSERT_TRUE(cave.started());
    int cameAt = -1;
    int lastSeen = -1;
    int walkedOnAt = -1;
    float speedBefore = 0;
    for (int frame = 0; frame < kMostFrames && walkedOnAt < 0 && areaIndex() <= kTop; ++frame) {
        ASSERT_TRUE(cave.play()) << "the stage ended before the rim";
        if (areaIndex() != kTop || !g_pVehicle) {
            continue;
        }
        // The players slow down to stand from the top's start, and speed up again to walk on.
        const float speed = g_pVehicle->getCourseSpeed();
        walkedOnAt = cameAt >= 0 && speed > speedBefore ? frame : -1;
        speedBefore = speed;
        cameAt = cameAt < 0 && dragonflies().hovering ? frame : cameAt;
        lastSeen = cameAt >= 0 && cave_view::enemiesInView(true) > 0 ? frame : lastSeen;
    }
    ASSERT_GE(cameAt, 0) << "the top's hovering dragonflies never came";
    ASSERT_GE(walkedOnAt, 0) << "the players never walk on from the top";
    EXPECT_LE(walkedOnAt - lastSeen, kMostEmptyFrames)
        << "the players stand on the top with nothing in the picture from " << lastSeen - cameAt
        << " to " << walkedOnAt - cameAt << " frames after the dragonflies came";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ValleyTopStand,
                         testing::Values(cave_view::Game{1, 1}, cave_view::Game{1, 2},
                                         cave_view::Game{1, 3}, cave_view::Game{2, 1},
                                         cave_view::Game{2, 2}, cave_view::Game{2, 3}),
                         cave_view::nameOf);

} // namespace
