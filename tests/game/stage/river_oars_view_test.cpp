#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 6 * 60 * 60;
constexpr int kFramesBetweenShots = 5;

int32_t areaIndex() {
    return g_pStageManager ? g_pStageManager->getAreaIndex() : -1;
}

/// The boat's planks as they are lit on the river.
bool isDeck(const _sColor8& c) {
    return c.r > 170 && c.r - c.b > 90 && c.g > c.b + 35 && c.r > c.g + 40;
}

bool anEnemyIsAbout() {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(), [](const HVZEnemyBase* enemy) {
        return enemy->isAlive() && !enemy->isDead();
    });
}

// Adrift below the falls the players take up the oars and turn to row, while the first frog waits
// for them. The view finds the frog over the water and keeps the river in the picture: it never
// dips into the deck, and the players are never left with nothing to play.
TEST(RiverOars, TheViewKeepsToTheWaterWhileTheOarsAreTakenUp) {
    test::RunningGame game({.launch = {.firstStage = kStage2, .singleStage = true}});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(2));
    test::SteeredPlayer first(game);
    test::SteeredPlayer second(game, 1);
    const auto play = [&] {
        second.steer();
        return first.play();
    };
    int frame = 0;
    for (; frame < kMostFrames && areaIndex() < int32_t(river::kBelowTheFallsArea); ++frame) {
        ASSERT_TRUE(play());
        ASSERT_EQ(g_Progress.phase, GamePhase::Stage);
    }
    ASSERT_EQ(areaIndex(), int32_t(river::kBelowTheFallsArea)) << "the boat never drifts there";

    int shots = 0;
    int mostDeck = 0; ///< The largest share of a picture that the deck filled, in per cent.
    int deckiestShot = -1;
    int framesWithNothing = 0;
    for (int inArea = 0; frame < kMostFrames && areaIndex() == int32_t(river::kBelowTheFallsArea);
         ++frame, ++inArea) {
        ASSERT_TRUE(play());
        ASSERT_EQ(g_Progress.phase, GamePhase::Stage);
        framesWithNothing = anEnemyIsAbout() ? 0 : framesWithNothing + 1;
        EXPECT_LT(framesWithNothing, 10 * 60) << "nothing to play at frame " << inArea;
        if (inArea % kFramesBetweenShots != 0) {
            continue;
        }
        const test::Screenshot shot = game.draw();
        const int deck = shot.countIn(0, 0, shot.width(), shot.height(), isDeck) * 100 /
                         (shot.width() * shot.height());
        if (deck > mostDeck) {
            mostDeck = deck;
            deckiestShot = inArea;
        }
        ++shots;
    }
    ASSERT_GT(shots, 60) << "the boat left too soon";
    EXPECT_LT(mostDeck, 50) << "at frame " << deckiestShot << " of the drift";
}

} // namespace
