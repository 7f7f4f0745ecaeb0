#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 6 * 60 * 60;
constexpr int kFramesBetweenShots = 5;
/// Below the rocks, between the falls and the stretch where the engine dies.
constexpr int32_t kBelowTheRocks = int32_t(river::kRapidsArea) + 2;
/// A game in which the boat under way ran over the water bug there as it lunged.
constexpr uint32_t kBoatRanOverTheBug = 2;
/// The share of the picture, in per cent, above which the bow's planks fill it: with the view
/// ahead they take a twentieth, and a quarter where it looks at a bug close in front.
constexpr int kLookingDown = 40;

int32_t areaIndex() {
    return g_pStageManager ? g_pStageManager->getAreaIndex() : -1;
}

/// The boat's planks as they are lit on the river.
bool isDeck(const _sColor8& c) {
    return c.r > 170 && c.r - c.b > 90 && c.g > c.b + 35 && c.r > c.g + 40;
}

/// The first water bug that is about, and not dying; null if none is.
const HVZEnemyBase* aWaterBug() {
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy->getKind() == kEnemyLethocerus && !enemy->isDead()) {
            return enemy;
        }
    }
    return nullptr;
}

bool aWaterBugDies() {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(), [](const HVZEnemyBase* enemy) {
        return enemy->getKind() == kEnemyLethocerus && enemy->isDead();
    });
}

// Below the rocks a water bug surfaces and lunges at the boat, from close in front of it or out
// of the water, and stays where the lunge took it while it strikes, with the view held on it.
// The players hold their fire until it comes at them, and then shoot it. They see it on the
// water: the view does not turn down into the boat, as it did when the boat ran on over the bug.
TEST(RiverWaterBug, IsSeenOnTheWaterAsItLungesBelowTheRocks) {
    test::RunningGame game{
        {.launch = {.firstStage = kStage2, .singleStage = true}, .seed = kBoatRanOverTheBug}};
    ASSERT_TRUE(game.started && game.startGame(2));
    test::SteeredPlayer first(game);
    test::SteeredPlayer second(game, 1);
    const auto play = [&](bool holdFire) {
        first.steer();
        second.steer();
        for (int side = 0; holdFire && side < 2; ++side) {
            game.cabinet.setTrigger(side, false);
        }
        return game.runFrames(1) && g_Progress.phase == GamePhase::Stage;
    };
    ASSERT_TRUE(
        game.runUntil([&] { return areaIndex() >= kBelowTheRocks || !play(false); }, kMostFrames));
    ASSERT_EQ(areaIndex(), kBelowTheRocks);

    bool hasLunged = false;
    bool hasDied = false;
    int shotsOfTheLunge = 0; ///< Pictures that showed it lunging, and little of the deck.
    int mostDeck = 0;        ///< In per cent of the picture.
    int deckiestFrame = -1;
    int shots = 0;
    for (int frame = 0; frame < kMostFrames && areaIndex() == kBelowTheRocks; ++frame) {
        ASSERT_TRUE(play(aWaterBug() != nullptr && !hasLunged));
        const HVZEnemyBase* bug = aWaterBug();
        const bool lunging = bug != nullptr && bug->getModules().attack.isInAttack();
        hasLunged = hasLunged || lunging;
        hasDied = hasDied || aWaterBugDies();
        if (frame % kFramesBetweenShots != 0) {
            continue;
        }
        const test::Screenshot shot = game.draw();
        const int deck = shot.countIn(0, 0, shot.width(), shot.height(), isDeck) * 100 /
                         (shot.width() * shot.height());
        if (lunging && deck < kLookingDown && EnemyView::isInScreen(*bug->getCenterPos(), 0)) {
            ++shotsOfTheLunge;
        }
        if (deck > mostDeck) {
            mostDeck = deck;
            deckiestFrame = frame;
        }
        ++shots;
    }
    ASSERT_GT(shots, 40) << "the boat passed too soon";
    EXPECT_TRUE(hasLunged) << "the water bug never came at the players";
    EXPECT_GT(shotsOfTheLunge, 0) << "no picture showed the water bug's lunge";
    EXPECT_TRUE(hasDied) << "the water bug did not die there";
    EXPECT_LT(mostDeck, kLookingDown) << "per cent of the picture at frame " << deckiestFrame;
}

} // namespace
