#include "content/kit/palette.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/core/picture_looks.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;
using stage_play::kMostFrames;

constexpr int kFramesBetweenShots = 10;
/// From the overgrown park's last area along the whole river, to the ruin.
constexpr int32_t kFirstArea = int32_t(park::kFirstRiver) - 1;
constexpr int32_t kLastArea = int32_t(park::kFirstRuin) - 1;

/// The pale far crowns of the picture that stands in for the scenery beyond what is drawn, which
/// is not lit: the olive of the park's far crowns, paled by the haze.
bool isFarCrowns(const _sColor8& c) {
    constexpr kit::Color kFar = kit::mix(kit::kOlive, kit::kSky, 0.35f);
    constexpr int kTolerance = 10;
    return std::abs(c.r - int(kFar.r)) <= kTolerance && std::abs(c.g - int(kFar.g)) <= kTolerance &&
           std::abs(c.b - int(kFar.b)) <= kTolerance;
}

/// The evening sky's glow low over the hills, where the far crowns stand against it: a bright
/// peach. The park's seeds that drift before them are of duller or yellower colours.
bool isEveningSky(const _sColor8& c) {
    return c.r > 240 && c.g > 180 && c.b > 150 && c.r > c.g + 15;
}

/// The most rows, one under the other, over which the far crowns end against the sky on their
/// left or right at a column that moves by at most a pixel from row to row: a straight cut
/// down the crowns. Where their tops meet the sky they end in steps of a few rows.
int longestCut(const test::Screenshot& shot) {
    constexpr int kApart = 2;
    std::vector<int> above(size_t(shot.width()), 0);
    std::vector<int> row(size_t(shot.width()), 0);
    int longest = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 1 + kApart; x + kApart + 1 < shot.width(); ++x) {
            const _sColor8 left = shot.at(x - kApart, y);
            const _sColor8 right = shot.at(x + kApart, y);
            const bool cut = (isEveningSky(left) && isFarCrowns(right)) ||
                             (isFarCrowns(left) && isEveningSky(right));
            row[size_t(x)] =
                cut ? 1 + std::max({above[size_t(x) - 1], above[size_t(x)], above[size_t(x) + 1]})
                    : 0;
            longest = std::max(longest, row[size_t(x)]);
        }
        std::swap(above, row);
    }
    return longest;
}

/// A step where the far crowns' tops meet the sky is at most so many rows high.
constexpr int kLongestStep = 20;
/// Along the river the far crowns meet the sky in one picture of three or so: in at least one of
/// five, so that a picture without the band, which has no cut, does not pass.
constexpr int kShotsPerBandSeen = 5;

class ParkFarBand : public testing::TestWithParam<stage_play::Game> {};

// Along the river the view looks out over the water to the far bank, and past the trees on the
// right, where the areas beyond those that are drawn stand in as a picture of far crowns across
// the way ahead. It ended within the view: the band of far crowns stopped in a straight cut down
// to the hills, with the sky beside it, as the players looked across the river.
TEST_P(ParkFarBand, TheFarCrownsRunOnOutOfThePicture) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kFirstArea));

    int shots = 0;
    int shotsWithBand = 0;
    int longest = 0;
    int longestAt = -1;
    int32_t longestIn = -1;
    for (int frame = 0; frame < kMostFrames && areaIndex() <= kLastArea; ++frame) {
        ASSERT_TRUE(park.play());
        if (frame % kFramesBetweenShots != 0) {
            continue;
        }
        const test::Screenshot shot = park.game.draw();
        const int cut = longestCut(shot);
        ++shots;
        shotsWithBand += cut > 0 ? 1 : 0;
        if (cut > longest) {
            test::keepScreenshot(shot, "park_far_band_longest_cut");
            longest = cut;
            longestAt = frame;
            longestIn = areaIndex();
        }
    }
    ASSERT_GT(areaIndex(), kLastArea) << "the elephant never came to the ruin";
    ASSERT_GT(shots, 50) << "the elephant passed too soon";
    EXPECT_GE(shotsWithBand, shots / kShotsPerBandSeen)
        << "the far crowns met the sky in only " << shotsWithBand << " of " << shots
        << " pictures: the band is not drawn";
    EXPECT_LE(longest, kLongestStep)
        << "the far crowns ended against the sky in a cut " << longest << " rows long at frame "
        << longestAt << " from area " << kFirstArea << ", in area " << longestIn;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ParkFarBand, stage_play::kGames, stage_play::nameOf);

} // namespace
