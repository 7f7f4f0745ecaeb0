#include "game/collision/check_module.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

/// The boat's white console in the river's light.
bool isConsole(const _sColor8& c) {
    const int r = c.r;
    const int g = c.g;
    const int b = c.b;
    return r > 150 && b - r > 6 && b - r < 30 && g >= r && g < b && std::abs(g - r - 7) <= 6;
}

/// Whether a point lies over the water's surface, or where there is no water.
bool isOutOfTheWater(const _sVector3d& point) {
    constexpr float kAbove = 500;
    return hvzGetCollisionV(point + _sVector3d(0, kAbove, 0), colli::kWater) == 0 ||
           point.y > nlGetColliPos().y;
}

// In the reeds the boat stands while leeches come out of them at the water's edge and leap aboard.
// The view finds them over the water, where the players see and shoot them, and does not turn
// down onto the deck after them, nor stand beside the boat's console as it turns to the bank.
TEST(RiverLeeches, TheBoardingLeechesAreSeenOverTheWater) {
    TwoOnTheRiver river;
    ASSERT_TRUE(river.playTo(river::kReedsAgainArea)) << "the boat never comes there";

    int shots = 0;     ///< Pictures taken while a leech of the wave is alive.
    int seenShots = 0; ///< Those in which one is out of the water, inside the picture.
    int mostDeck = 0;  ///< The largest share of such a picture that the deck filled, in per cent.
    int deckiestShot = -1;
    int framesOnTheDeck = 0; ///< Those in which the deck filled more than a fifth of the picture.
    int mostConsole = 0;     ///< The largest share of such a picture that the console filled.
    std::set<const HVZEnemyBase*> wave; ///< The leeches met alive here.
    std::set<const HVZEnemyBase*> shotDown;
    for (int inArea = 0; inArea < kMostFrames && areaIndex() == int32_t(river::kReedsAgainArea);
         ++inArea) {
        ASSERT_TRUE(river.play());
        bool isAlive = false;
        bool isSeen = false;
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (enemy->getKind() != kEnemyLeech) {
                continue;
            }
            if (!enemy->isAlive()) {
                if (wave.count(enemy) != 0) {
                    shotDown.insert(enemy);
                }
                continue;
            }
            wave.insert(enemy);
            const _sVector3d at = enemy->getPosition();
            isAlive = true;
            isSeen |= EnemyView::isInScreen(at, 0, 0, kEnemyCamera, 0) && isOutOfTheWater(at);
        }
        if (inArea % kFramesBetweenShots != 0) {
            continue;
        }
        const test::Screenshot shot = river.game.draw();
        if (!isAlive) {
            continue;
        }
        const int deck = percentOf(shot, isDeck);
        if (deck > 20) {
            framesOnTheDeck += kFramesBetweenShots;
        }
        if (deck > mostDeck) {
            mostDeck = deck;
            deckiestShot = inArea;
        }
        mostConsole = std::max(mostConsole, percentOf(shot, isConsole));
        seenShots += isSeen ? 1 : 0;
        ++shots;
    }
    ASSERT_GT(shots, 10) << "the leeches did not come, or not for long";
    EXPECT_LT(mostDeck, 35) << "at frame " << deckiestShot << " of the area";
    EXPECT_LT(framesOnTheDeck, 60) << "frames looking at the deck";
    EXPECT_LT(mostConsole, 10) << "per cent of the picture is the boat's console";
    EXPECT_GT(seenShots * 4, shots) << seenShots << " of " << shots << " pictures show a leech";
    EXPECT_GE(shotDown.size(), 1u) << "no leech was shot";
}

} // namespace
