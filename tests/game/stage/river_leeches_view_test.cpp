#include "game/collision/check_module.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <set>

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

/// Whether a point lies over the water's surface, or where there is no water.
bool isOutOfTheWater(const _sVector3d& point) {
    constexpr float kAbove = 500;
    return hvzGetCollisionV(point + _sVector3d(0, kAbove, 0), colli::kWater) == 0 ||
           point.y > nlGetColliPos().y;
}

// In the reeds the boat stands while leeches come out of them at the water's edge and leap aboard.
// The view finds them over the water, where the players see and shoot them, and does not turn
// down onto the deck after them.
TEST(RiverLeeches, TheBoardingLeechesAreSeenOverTheWater) {
    test::RunningGame game{{.launch = {.firstStage = kStage2, .singleStage = true}}};
    ASSERT_TRUE(game.started && game.startGame(2));
    test::SteeredPlayer first{game};
    test::SteeredPlayer second{game, 1};
    const auto play = [&] {
        second.steer();
        return first.play() && g_Progress.phase == GamePhase::Stage;
    };
    for (int frame = 0; frame < kMostFrames && areaIndex() < int32_t(river::kReedsAgainArea);
         ++frame) {
        ASSERT_TRUE(play());
    }
    ASSERT_EQ(areaIndex(), int32_t(river::kReedsAgainArea)) << "the boat never comes there";

    int shots = 0;     ///< Pictures taken while a leech of the wave is alive.
    int seenShots = 0; ///< Those in which one is out of the water, inside the picture.
    int mostDeck = 0;  ///< The largest share of such a picture that the deck filled, in per cent.
    int deckiestShot = -1;
    int framesOnTheDeck = 0; ///< Those in which the deck filled more than a fifth of the picture.
    std::set<const HVZEnemyBase*> shotDown;
    for (int inArea = 0; inArea < kMostFrames && areaIndex() == int32_t(river::kReedsAgainArea);
         ++inArea) {
        ASSERT_TRUE(play());
        bool isAlive = false;
        bool isSeen = false;
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (enemy->getKind() != kEnemyLeech) {
                continue;
            }
            if (!enemy->isAlive()) {
                shotDown.insert(enemy);
                continue;
            }
            const _sVector3d at = enemy->getPosition();
            isAlive = true;
            isSeen |= EnemyView::isInScreen(at, 0, 0, kEnemyCamera, 0) && isOutOfTheWater(at);
        }
        if (inArea % kFramesBetweenShots != 0) {
            continue;
        }
        const test::Screenshot shot = game.draw();
        if (!isAlive) {
            continue;
        }
        const int deck = shot.countIn(0, 0, shot.width(), shot.height(), isDeck) * 100 /
                         (shot.width() * shot.height());
        if (deck > 20) {
            framesOnTheDeck += kFramesBetweenShots;
        }
        if (deck > mostDeck) {
            mostDeck = deck;
            deckiestShot = inArea;
        }
        seenShots += isSeen ? 1 : 0;
        ++shots;
    }
    ASSERT_GT(shots, 10) << "the leeches did not come, or not for long";
    EXPECT_LT(mostDeck, 35) << "at frame " << deckiestShot << " of the area";
    EXPECT_LT(framesOnTheDeck, 60) << "frames looking at the deck";
    EXPECT_GT(seenShots * 4, shots) << seenShots << " of " << shots << " pictures show a leech";
    EXPECT_GE(shotDown.size(), 1u) << "no leech was shot";
}

} // namespace
