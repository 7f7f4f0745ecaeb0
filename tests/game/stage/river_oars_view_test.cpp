#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

/// The outboard motor's iron in the river's light.
bool isMotor(const _sColor8& c) {
    const int r = c.r;
    const int g = c.g;
    const int b = c.b;
    return r >= 35 && r <= 110 && g - r >= 2 && g - r <= 20 && b - r >= 12 && b - r <= 35 &&
           b - g >= 6 && b - g <= 22;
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
    TwoOnTheRiver river;
    ASSERT_TRUE(river.playTo(river::kBelowTheFallsArea)) << "the boat never drifts there";

    // A glance down at the planks as the view swings round to row may fill more than a third of
    // the upper half of the picture for a moment, but not half of it; a look that stays there is
    // no glance.
    constexpr int kDeepInTheDeck = 50;
    int shots = 0;
    int mostDeck = 0; ///< The largest share of the upper half that the deck filled, in per cent.
    int deckiestShot = -1;
    int framesOnTheDeck = 0; ///< Those in which the view looked into the deck.
    int framesWithNothing = 0;
    for (int inArea = 0; inArea < kMostFrames && areaIndex() == int32_t(river::kBelowTheFallsArea);
         ++inArea) {
        ASSERT_TRUE(river.play());
        framesWithNothing = anEnemyIsAbout() ? 0 : framesWithNothing + 1;
        EXPECT_LT(framesWithNothing, 10 * 60) << "nothing to play at frame " << inArea;
        if (inArea % kFramesBetweenShots != 0) {
            continue;
        }
        const test::Screenshot shot = river.game.draw();
        const int deck = deckAhead(shot);
        if (deck > kLookingIntoTheDeck) {
            framesOnTheDeck += kFramesBetweenShots;
        }
        if (deck > mostDeck) {
            mostDeck = deck;
            deckiestShot = inArea;
        }
        ++shots;
    }
    ASSERT_GT(shots, 60) << "the boat left too soon";
    EXPECT_LT(mostDeck, kDeepInTheDeck)
        << "per cent of the upper half of the picture at frame " << deckiestShot << " of the drift";
    EXPECT_LT(framesOnTheDeck, 30) << "frames looking at the deck";
}

// Through the still water the players row, looking astern, where the frogs come up. They look over
// the motor on the transom, low at the foot of the picture, whose middle shows the water and what
// is on it.
TEST(RiverOars, TheMotorKeepsOutOfTheRowersView) {
    constexpr int kFramesBetweenRowingShots = 10;
    TwoOnTheRiver river;
    ASSERT_TRUE(river.playTo(river::kStillWaterArea)) << "the boat never rows there";
    int shots = 0;
    int64_t motor = 0; ///< Over the middles of all the pictures, in pixels.
    int64_t seen = 0;
    for (int frame = 0; frame < kMostFrames && areaIndex() < int32_t(river::kRaftInSightArea);
         ++frame) {
        ASSERT_TRUE(river.play());
        if (frame % kFramesBetweenRowingShots != 0) {
            continue;
        }
        const test::Screenshot shot = river.game.draw();
        const int w = shot.width();
        const int h = shot.height();
        motor += shot.countIn(w / 4, h / 4, 3 * w / 4, 3 * h / 4, isMotor);
        seen += int64_t(w / 2) * (h / 2);
        ++shots;
    }
    ASSERT_GT(shots, 100) << "the boat rowed too briefly";
    EXPECT_LT(motor * 1000 / seen, 10) << "per mille of the middle of the picture is the motor";
}

} // namespace
