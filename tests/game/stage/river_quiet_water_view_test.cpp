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
#include <memory>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 6 * 60 * 60;
constexpr int kFramesBetweenShots = 5;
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

struct Game {
    int players;
    uint32_t seed;
};

class RiverQuietWater : public testing::TestWithParam<Game> {};

// In the quiet water, before the rapids, two water bugs surface ahead of the boat and lunge at it,
// from close in front of it or out of the water, and stay where the lunge took them while they
// strike, with the view held on them. The players hold their fire until one comes at them, and
// then shoot. They see the bugs on the water, up to the rapids: the view does not turn down into
// the boat, as it did when the boat cruised on over them.
TEST_P(RiverQuietWater, TheWaterBugsAreSeenOnTheWaterAsTheyLunge) {
    test::RunningGame game{
        {.launch = {.firstStage = kStage2, .singleStage = true}, .seed = GetParam().seed}};
    ASSERT_TRUE(game.started && game.startGame(GetParam().players));
    std::vector<std::unique_ptr<test::SteeredPlayer>> players;
    for (int side = 0; side < GetParam().players; ++side) {
        players.push_back(std::make_unique<test::SteeredPlayer>(game, side));
    }
    const auto play = [&](bool holdFire) {
        for (const auto& player : players) {
            player->steer();
        }
        for (int side = 0; holdFire && side < GetParam().players; ++side) {
            game.cabinet.setTrigger(side, false);
        }
        return game.runFrames(1) && g_Progress.phase == GamePhase::Stage;
    };
    constexpr int32_t kQuietWater = int32_t(river::kQuietWaterArea);
    constexpr int32_t kRapids = int32_t(river::kRapidsArea);
    ASSERT_TRUE(
        game.runUntil([&] { return areaIndex() >= kQuietWater || !play(false); }, kMostFrames));
    ASSERT_EQ(areaIndex(), kQuietWater);

    bool hasLunged = false;
    bool wasShot = false;
    int shotsOfTheLunge = 0; ///< Pictures that showed a bug lunging, and little of the deck.
    int mostDeck = 0;        ///< In per cent of the picture.
    int deckiestFrame = -1;
    int shots = 0;
    for (int frame = 0; frame < kMostFrames && areaIndex() <= kRapids; ++frame) {
        ASSERT_TRUE(play(aWaterBug() != nullptr && !hasLunged));
        const HVZEnemyBase* bug = aWaterBug();
        const bool lunging = bug != nullptr && bug->getModules().attack.isInAttack();
        hasLunged = hasLunged || lunging;
        wasShot = wasShot || aWaterBugDies();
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
    ASSERT_GT(areaIndex(), kRapids) << "the boat did not pass the rapids' start";
    EXPECT_TRUE(hasLunged) << "no water bug came at the players";
    EXPECT_GT(shotsOfTheLunge, 0) << "no picture showed a water bug's lunge";
    EXPECT_TRUE(wasShot) << "no water bug was shot";
    EXPECT_LT(mostDeck, kLookingDown) << "per cent of the picture at frame " << deckiestFrame
                                      << " of " << shots * kFramesBetweenShots;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, RiverQuietWater, testing::Values(Game{1, 1}, Game{2, 1}),
                         [](const testing::TestParamInfo<Game>& game) {
                             return std::to_string(game.param.players) + "PlayersSeed" +
                                    std::to_string(game.param.seed);
                         });

} // namespace
