#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"
#include "tests/game/stage/shown_line.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

using namespace river_view;
using shown_line::showsLine;

/// The lines of the call to take up the oars: the cry as the view is thrown aside, and the call to
/// row after it.
constexpr int32_t kWhoa = 296;
constexpr int32_t kRow = 197;

/// From the first picture with "Whoa!" until "Row!" has been on the screen for so long, in frames:
/// the view's turn with the cry, and its way back to the frog as they are called to row.
constexpr int kRowSeenFrames = 90;
constexpr int kFramesBetweenWhoaShots = 2;

/// The river's blue-green water below the falls, in light and in shadow.
bool isWater(const _sColor8& c) {
    return c.r < 150 && c.g > c.r + 25 && c.b > c.r + 25 && std::abs(c.g - c.b) < 30;
}

/// The share of the picture, in per cent, below which the view has left the water: on the river
/// the water fills a fifth to a half of it, and a view up into the trees on the bank leaves it
/// none.
constexpr int kOffTheWater = 5;

class RiverWhoa : public testing::TestWithParam<Game> {};

// Adrift below the falls, as the players take up the oars, the view is thrown aside on "Whoa!" and
// comes back to the waiting frog on "Row!". It turned to a point close beside the eye, and the
// eyes, which move along the boat to the end that the view looks out of, came up to it: the view
// followed it down until the picture was the boat's planks and a strip of water, and "Row!"
// showed the planks across its lower half; or it followed it up into the trees on the bank. The
// turn and the way back show the river: the water is in the picture, and the deck keeps to its
// foot.
TEST_P(RiverWhoa, TheViewStaysOnTheRiverAsTheOarsAreTakenUp) {
    PlayersOnTheRiver river(GetParam());
    ASSERT_TRUE(river.playTo(river::kBelowTheFallsArea)) << "the boat never drifts there";
    ASSERT_TRUE(river.game.playUntil([&] { return showsLine(kWhoa); }, [&] { return river.play(); },
                                     kMostFrames))
        << "no one cries out as the oars are taken up";
    ASSERT_TRUE(showsLine(kWhoa)) << "the stage ended before the oars were taken up";

    int shots = 0;
    int mostDeck = 0; ///< The largest share of the upper half that the deck filled, in per cent.
    int deckiestFrame = -1;
    int leastWater = 100; ///< The smallest share of the picture that the water filled, in per cent.
    int driestFrame = -1;
    int framesShowingRow = 0;
    for (int frame = 0; frame < kMostFrames && framesShowingRow < kRowSeenFrames; ++frame) {
        ASSERT_TRUE(river.play()) << "the stage ended as the oars were taken up";
        framesShowingRow += showsLine(kRow) ? 1 : 0;
        if (frame % kFramesBetweenWhoaShots != 0) {
            continue;
        }
        const test::Screenshot shot = river.game.draw();
        if (const int deck = deckAhead(shot); deck > mostDeck) {
            mostDeck = deck;
            deckiestFrame = frame;
        }
        if (const int water = percentOf(shot, isWater); water < leastWater) {
            leastWater = water;
            driestFrame = frame;
        }
        ++shots;
    }
    ASSERT_EQ(framesShowingRow, kRowSeenFrames) << "no call to row after the cry";
    EXPECT_LT(mostDeck, kLookingIntoTheDeck)
        << "per cent of the upper half of the picture that is the deck, " << deckiestFrame
        << " frames after \"Whoa!\" came up, of " << shots << " pictures";
    EXPECT_GE(leastWater, kOffTheWater) << "per cent of the picture that is the water, "
                                        << driestFrame << " frames after \"Whoa!\" came up";
}

INSTANTIATE_TEST_SUITE_P(Games, RiverWhoa, kGames, nameOf);

} // namespace
