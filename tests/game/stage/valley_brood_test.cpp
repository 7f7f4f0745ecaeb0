#include "engine/math/angle.h"
#include "game/core/game_state.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

/// Nearer than this to the eye, a spider's body fills the picture, and passes through it, or lies
/// dead before it: the brood's spiders attack from several times as far.
constexpr float kWithinReach = 10;
/// The brood comes where the players creep in among the mantis's trees, and fights on while it
/// hides.
constexpr int32_t kFirst = int32_t(cave::kRebaseArea + 1);
constexpr int32_t kLast = int32_t(cave::kRebaseArea + 2);
/// Degrees of the eye's pitch: the players look a little down on the way, and nod down as they slow
/// down and stop for the brood, by less than this below it with the view lifted against their nod.
/// Left where it was, the view looked down at the path before their feet, some 15 degrees below,
/// until the spiders came.
constexpr float kLookAhead = -6;
constexpr float kMostBelowAhead = 8;
/// The whole game comes to the end of the cave well within this.
constexpr int kMostFrames = 3 * stage_play::kMostFrames;

bool isSpider(EnemyKind kind) {
    return kind == kEnemySpider360 || kind == kEnemySpider360p || kind == kEnemySpider360amenbo;
}

struct Spiders {
    /// Counts a spider drawn in this frame, living or dead.
    void see(const HVZEnemyBase& spider, int frame) {
        ++frames;
        const float distance = spider.getDistToCamera();
        withinReach += distance < kWithinReach ? 1 : 0;
        if (distance < nearest) {
            nearest = distance;
            nearestFrame = frame;
            nearestKind = int(spider.getKind());
        }
    }

    int frames = 0; ///< Spiders drawn, one for each frame.
    int withinReach = 0;
    float nearest = 1e9f;
    int nearestFrame = -1;
    int nearestKind = -1;
    /// The lowest that the eye looks, in degrees, while the players slow down to their stand.
    float lowestStopping = 90;
    int lowestStoppingFrame = -1;
};

/// Degrees up, or down below naught, that the eye looks.
float eyePitch() {
    return -cave_view::lookingDown();
}

/// Plays on to the end of the cave, and counts the brood's spiders by how near the eye they come.
Spiders watchTheBrood(test::RunningGame& game, playtest::Bot& bot) {
    Spiders seen;
    bool inTheCave = false;
    float lastSpeed = 0;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        bot.act(game.cabinet);
        if (!game.runFrames(1)) {
            break;
        }
        const bool cave = g_Progress.phase == GamePhase::Stage && currentStage() == kStage3;
        if (inTheCave && !cave) {
            break;
        }
        inTheCave = cave;
        const int32_t area = stage_play::areaIndex();
        if (!cave || area < kFirst || area > kLast) {
            continue;
        }
        const float speed = g_pVehicle ? g_pVehicle->getCourseSpeed() : 0;
        if (area == kFirst && speed < lastSpeed && eyePitch() < seen.lowestStopping) {
            seen.lowestStopping = eyePitch();
            seen.lowestStoppingFrame = frame;
        }
        lastSpeed = speed;
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (enemy && enemy->drawEnabled && isSpider(enemy->getKind())) {
                seen.see(*enemy, frame);
            }
        }
    }
    return seen;
}

void expectShortOfTheEye(const Spiders& seen) {
    EXPECT_GT(seen.frames, 60) << "the brood was about for only " << seen.frames << " frames";
    EXPECT_EQ(seen.withinReach, 0)
        << "spider-frames within " << kWithinReach << " units of the eye, of " << seen.frames
        << "; the nearest " << seen.nearest << " units, at frame " << seen.nearestFrame
        << ", of kind " << seen.nearestKind;
    EXPECT_GE(seen.lowestStopping, kLookAhead - kMostBelowAhead)
        << "the eye looks " << seen.lowestStopping << " degrees down at frame "
        << seen.lowestStoppingFrame << ", as the players stop for the brood";
}

class ValleyBrood : public testing::TestWithParam<stage_play::Game> {};

// Where the mantis comes down its brood comes at the players from the rim ahead once they stand,
// while they look along the way to it rather than down at the path as they stop, and what is left
// of it has crumbled away before they creep on. Coming out at the nearest points of the floor while
// the players still walked on, its spiders stood about on the way, and the players walked on into
// one and through it, the picture flat red with its body; shot down before them, they lay on the
// way that the players then crept along, under their eyes. How the fights go is down to the game's
// luck and to how many play: each of the six games, of the stage alone and of the whole game, in
// which the players come to it otherwise.
TEST_P(ValleyBrood, StopsShortOfTheEye) {
    stage_play::Played cave(kStage3, GetParam());
    ASSERT_TRUE(cave.start());
    expectShortOfTheEye(watchTheBrood(cave.game, cave.bot));
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ValleyBrood, stage_play::kGames, stage_play::nameOf);

class ValleyBroodWholeGame : public testing::TestWithParam<stage_play::Game> {};

TEST_P(ValleyBroodWholeGame, StopsShortOfTheEye) {
    const stage_play::Game played = GetParam();
    test::RunningGame game({.seed = played.seed});
    playtest::Bot bot({.players = played.players, .seed = played.seed});
    ASSERT_TRUE(game.started && game.startGame(played.players));
    expectShortOfTheEye(watchTheBrood(game, bot));
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ValleyBroodWholeGame, stage_play::kGames,
                         stage_play::nameOf);

} // namespace
