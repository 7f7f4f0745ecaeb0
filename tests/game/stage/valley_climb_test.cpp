#include "engine/math/random.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/direction/action_sequence.h"
#include "game/direction/items/timed_items.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "game/score/cut_scene_player.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"
#include "tests/game/stage/shown_line.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

namespace {

using shown_line::showsLine;

constexpr int kMostFrames = 6 * 60 * 60;
/// Long enough for the view to have come to rest, counted over the stands on the climb: the players
/// stand there between its prompts' scenes, for less than this at a time.
constexpr int kStandingFrames = 60;
/// The ride slows to its stand on the rock, and the prompts come a second after it began to slow:
/// no longer than this may the players stand there first.
constexpr int kMostStandingFrames = 60;
/// The prompts' first scene has the whole screen by then.
constexpr int kSceneFrames = 15;
/// Longer than this, with the ride at a stand, nothing about and no scene playing, and the players
/// are left with nothing to do: the talk on the valley floor is shorter. The view over the valley
/// is longer, but holds them for its lines, as a scene would.
constexpr int kMostIdleFrames = 5 * 60;

bool isSky(const _sColor8& c) {
    return c.b > 150 && c.b > c.r + 40 && c.b > c.g + 10;
}

/// The players stand on the valley's side, and see it with their own eyes.
bool climbersStand() {
    return g_pVehicle && g_pVehicle->getKind() == kRideClimb && g_pVehicle->getCourseSpeed() == 0 &&
           cameraManager()->currentSlot == kCameraGame;
}

bool climbPromptsRun() {
    return g_pActionSequence && !g_pActionSequence->ready &&
           g_pActionSequence->sequenceNo == kSequence3_3;
}

/// The players stand, nothing is left to shoot and no scene has the screen, nor a view of the
/// stage's direction, such as the one over the valley, which holds them for its lines.
bool isIdle() {
    return g_pVehicle && g_pVehicle->getCourseSpeed() == 0 &&
           gEnemyManager_getEnemyNumAlive() == 0 && (!g_pFDScene || g_pFDScene->idle) &&
           g_GameStatus != kGameStatusHeld;
}

bool aHorseflyIsAbout() {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(), [](const HVZEnemyBase* enemy) {
        return enemy->getKind() == kEnemyHorsefly && enemy->isAlive() && !enemy->isDead();
    });
}

bool isInTheValley() {
    const int32_t area = g_pStageManager ? g_pStageManager->getAreaIndex() : -1;
    return area == int32_t(cave::kValleyFloorArea) || area == int32_t(cave::kCliffArea);
}

// The players climb the valley's side and stand on it between its prompts' scenes. Their view looks
// up the side, to the holds and the sky over the rim, and not at the rock before their faces.
TEST(ValleyClimb, TheClimbersSeeUpTheSideWhereTheyStand) {
    test::RunningGame game({.launch = {.firstStage = kStage3, .singleStage = true}});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(1));
    test::SteeredPlayer player(game);
    int standing = 0;
    for (int frame = 0; frame < kMostFrames && standing < kStandingFrames; ++frame) {
        ASSERT_TRUE(player.play());
        ASSERT_EQ(g_Progress.phase, GamePhase::Stage);
        standing += climbersStand() ? 1 : 0;
    }
    ASSERT_EQ(standing, kStandingFrames) << "the players never stand on the climb";
    const test::Screenshot shot = game.draw();
    const int sky = shot.countIn(0, 0, shot.width(), shot.height(), isSky);
    EXPECT_GT(sky, shot.width() * shot.height() / 10);
}

class ValleyClimbPrompts : public testing::TestWithParam<uint32_t> {};

// The prompts of the leap into the valley hold the prompt controller long after their scenes, and
// the climb's prompts can only begin once they are over. The players fight on the valley floor
// meanwhile, and do not stand on the rock before a still picture, their guns away, waiting. How
// long the fights on the way take is down to the game's luck: a few games, not one.
TEST_P(ValleyClimbPrompts, TheClimbersComeToTheirPromptsAsTheyStand) {
    test::RunningGame game(
        {.launch = {.firstStage = kStage3, .singleStage = true}, .seed = GetParam()});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(1));
    test::SteeredPlayer player(game);
    int idle = 0;
    int longestIdle = 0;
    for (int frame = 0; frame < kMostFrames && !climbersStand(); ++frame) {
        ASSERT_TRUE(player.play());
        ASSERT_EQ(g_Progress.phase, GamePhase::Stage);
        idle = isInTheValley() && isIdle() ? idle + 1 : 0;
        longestIdle = std::max(longestIdle, idle);
    }
    ASSERT_TRUE(climbersStand()) << "the players never stand on the climb";
    const test::Screenshot onTheRock = game.draw();

    std::optional<int> promptsAfter;
    for (int frame = 0; frame < kMostStandingFrames + kSceneFrames; ++frame) {
        if (!promptsAfter && climbPromptsRun()) {
            promptsAfter = frame;
        }
        ASSERT_TRUE(player.play());
        idle = isIdle() ? idle + 1 : 0;
        longestIdle = std::max(longestIdle, idle);
    }
    const test::Screenshot later = game.draw();

    EXPECT_TRUE(promptsAfter && *promptsAfter <= kMostStandingFrames)
        << "the players stand on the rock waiting";
    EXPECT_LE(longestIdle, kMostIdleFrames) << "the players stand idle on the valley floor";
    // What the players see has turned from the view up the rock to the prompts' scene.
    const int changed =
        later.differingAround(onTheRock, later.width() / 2, later.height() / 2, later.width());
    EXPECT_GT(changed, later.width() * later.height() / 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ValleyClimbPrompts,
                         testing::Values(_sRandom::kDefaultSeed, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u,
                                         10u, 11u, 12u));

/// Pictures taken this far apart while the flies are about.
constexpr int kFramesBetweenShots = 10;
/// Over this share of sky, in per cent, the picture has left the valley: looking along it, its
/// sides and floor fill more than half of the picture.
constexpr int kMostSky = 80;

class ValleySwarms : public testing::TestWithParam<uint32_t> {};

/// Ends every enemy about but the horseflies: the waves before the swarms are over as soon as they
/// come.
void clearAllButTheHorseflies() {
    for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy->getKind() != kEnemyHorsefly) {
            enemy->getModules().life.life = 0;
        }
    }
}

// On the valley floor, before the climb, swarms of horseflies come down the side at the players,
// circle before them and dive. The flies circle above the middle of the view, wherever it looks, so
// a view that followed them would climb after them into the empty sky for seconds. The valley stays
// in the picture while they are about. The floor's fights end with the leap's prompts, and in a
// slow game the prompts are over before its first swarm: the waves before the swarms are cleared
// here as they come, so that the swarms come in every game.
TEST_P(ValleySwarms, AreFoughtWithTheValleyInView) {
    test::RunningGame game(
        {.launch = {.firstStage = kStage3, .singleStage = true}, .seed = GetParam()});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(1));
    test::SteeredPlayer player(game);
    int shots = 0;
    int skyShots = 0;
    int firstSkyShot = -1;
    bool swarmsCame = false;
    for (int frame = 0; frame < kMostFrames && !climbersStand(); ++frame) {
        ASSERT_TRUE(player.play());
        ASSERT_EQ(g_Progress.phase, GamePhase::Stage);
        swarmsCame = swarmsCame || (isInTheValley() && aHorseflyIsAbout());
        if (!swarmsCame && cave_view::areaIndex() == int32_t(cave::kValleyFloorArea)) {
            clearAllButTheHorseflies();
        }
        if (frame % kFramesBetweenShots != 0 || !isInTheValley() || !aHorseflyIsAbout()) {
            continue;
        }
        const test::Screenshot shot = game.draw();
        if (shot.countIn(0, 0, shot.width(), shot.height(), isSky) * 100 >
            kMostSky * shot.width() * shot.height()) {
            firstSkyShot = skyShots == 0 ? frame : firstSkyShot;
            ++skyShots;
        }
        ++shots;
    }
    ASSERT_TRUE(climbersStand()) << "the players never stand on the climb";
    ASSERT_GT(shots, 30) << "the flies were about too briefly";
    EXPECT_LT(skyShots * 10, shots)
        << skyShots << " of " << shots << " pictures showed the sky alone, the first at frame "
        << firstSkyShot;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ValleySwarms, testing::Values(_sRandom::kDefaultSeed, 1u, 3u));

/// Pictures taken this far apart on the way up to the prompts and through them.
constexpr int kFramesBetweenRockShots = 10;
/// Under this share of sky, in per cent, the picture is the side's sand and rock alone. As the view
/// turns up the side from the valley's floor one such picture may be taken, but not two in a row.
constexpr int kLeastSky = 1;
/// Over this share of sky, in per cent, the picture is mostly sky: standing for the prompts, the
/// climbers see a third of it over the rim.
constexpr int kMostRockSky = 50;
/// Under this share, the picture under the caption shows no sky over the rim: the view has sunk
/// into the rock, or nothing is drawn.
constexpr int kLeastRockSky = 10;

class ValleyClimbUp : public testing::TestWithParam<cave_view::Game> {};

// The players walk up to the foot of the valley's side, take to the rock there, are told that they
// climb from here, and climb to where they stand for the prompts. Where the side is steep their way
// runs steeply up it, and their eyes with it: they see the side, its holds and the rim above, as
// they do while they stand for the prompts, and neither the sky and the sun alone nor, as they come
// to the foot, the side's sand alone. A few games of one and of two, for what flies about on the
// way is down to the game's luck.
TEST_P(ValleyClimbUp, ShowsTheSideUnderTheCaptionAndThroughThePrompts) {
    cave_view::Played played(GetParam());
    ASSERT_TRUE(played.started());
    bool promptsRan = false;
    int captionShots = 0;
    int promptShots = 0;
    int skyShots = 0;
    int rimlessCaptionShots = 0;
    int skylessShotsInARow = 0;
    int mostSkylessShotsInARow = 0;
    int mostSky = 0;
    int mostSkyAt = -1;
    for (int frame = 0; frame < kMostFrames && !(promptsRan && !climbPromptsRun()) && played.play();
         ++frame) {
        promptsRan = promptsRan || climbPromptsRun();
        if (cave_view::areaIndex() != int32_t(cave::kCliffArea) ||
            frame % kFramesBetweenRockShots != 0) {
            continue;
        }
        const bool captioned = showsLine(cave_view::kWeClimbFromHere);
        captionShots += captioned ? 1 : 0;
        promptShots += climbPromptsRun() ? 1 : 0;
        const test::Screenshot shot = played.game.draw();
        const int sky = shot.countIn(0, 0, shot.width(), shot.height(), isSky) * 100 /
                        (shot.width() * shot.height());
        skyShots += sky > kMostRockSky ? 1 : 0;
        rimlessCaptionShots += captioned && sky < kLeastRockSky ? 1 : 0;
        skylessShotsInARow = !promptsRan && sky < kLeastSky ? skylessShotsInARow + 1 : 0;
        mostSkylessShotsInARow = std::max(mostSkylessShotsInARow, skylessShotsInARow);
        mostSkyAt = sky > mostSky ? frame : mostSkyAt;
        mostSky = std::max(mostSky, sky);
    }
    ASSERT_TRUE(promptsRan && !climbPromptsRun()) << "the climb's prompts never ran to their end";
    ASSERT_GT(captionShots, 10) << "the players were not told that they climb from here";
    ASSERT_GT(promptShots, 30);
    EXPECT_EQ(skyShots, 0) << skyShots << " pictures were mostly sky, the most " << mostSky
                           << " per cent at frame " << mostSkyAt;
    EXPECT_EQ(rimlessCaptionShots, 0) << "pictures under the caption showed no sky over the rim";
    EXPECT_LE(mostSkylessShotsInARow, 1)
        << mostSkylessShotsInARow << " pictures in a row showed the side's sand and rock alone";
}

INSTANTIATE_TEST_SUITE_P(Games, ValleyClimbUp,
                         testing::Values(cave_view::Game{1, 1}, cave_view::Game{2, 1},
                                         cave_view::Game{1, 2}, cave_view::Game{2, 2},
                                         cave_view::Game{1, 3}, cave_view::Game{2, 3}),
                         cave_view::nameOf);

/// Pictures taken this far apart as the players climb on from the rock.
constexpr int kFramesBetweenClimbShots = 10;
/// Over this share of sky, in per cent, the picture shows the players neither the way ahead nor
/// the flies that come down it.
constexpr int kMostClimbSky = 70;

/// The players climb on from where they stood for the prompts, to where they walk onto the top.
bool climbingOn() {
    const int32_t area = cave_view::areaIndex();
    return g_pVehicle && g_pVehicle->getKind() == kRideClimb && g_pVehicle->getCourseSpeed() > 0 &&
           (area == int32_t(cave::kCliffArea) || area == int32_t(cave::kCliffArea + 1));
}

class ValleyClimbOn : public testing::TestWithParam<cave_view::Game> {};

// Their prompts answered, the players climb on up the valley's side, where the side is less steep,
// and its swarm of horseflies comes down at them. They see the slope above them and the flies on
// it, and not the sky alone with their slingshots' bands across it. How long they climb and where
// the flies go is down to the game's luck: a few games of one and of two.
TEST_P(ValleyClimbOn, ShowsTheSlopeAboveTheClimbers) {
    cave_view::Played played(GetParam());
    ASSERT_TRUE(played.started());
    bool promptsRan = false;
    int shots = 0;
    int skyShots = 0;
    int32_t area = 0;
    for (int frame = 0;
         frame < kMostFrames && area <= int32_t(cave::kCliffArea + 1) && played.play(); ++frame) {
        area = cave_view::areaIndex();
        promptsRan = promptsRan || climbPromptsRun();
        if (!promptsRan || climbPromptsRun() || !climbingOn() ||
            frame % kFramesBetweenClimbShots != 0) {
            continue;
        }
        const test::Screenshot shot = played.game.draw();
        skyShots += shot.countIn(0, 0, shot.width(), shot.height(), isSky) * 100 >
                            kMostClimbSky * shot.width() * shot.height()
                        ? 1
                        : 0;
        ++shots;
    }
    ASSERT_GT(shots, 10) << "the players never climbed on from the rock";
    EXPECT_LE(skyShots * 10, shots)
        << skyShots << " of " << shots << " pictures of the climb showed the sky and little else";
}

INSTANTIATE_TEST_SUITE_P(Games, ValleyClimbOn,
                         testing::Values(cave_view::Game{1, 1}, cave_view::Game{2, 1},
                                         cave_view::Game{1, 2}, cave_view::Game{2, 3}),
                         cave_view::nameOf);

} // namespace
