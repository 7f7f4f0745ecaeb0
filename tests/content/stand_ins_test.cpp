// The pictures of far crowns that stand in for the areas beyond those drawn, ahead of the ride.

#include "content/data/stand_ins.h"
#include "game/core/stage_number.h"
#include "game/stage/stages/stage5/park_areas.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

/// By how many rows of the picture the crowns' tops rise and fall from one side to the other: the
/// top of each column is its first texel that is not sky.
int riseAndFall(const kit::Image& image) {
    int total = 0;
    int before = -1;
    for (int x = 0; x < image.width; ++x) {
        int top = 0;
        while (top < image.height && image.at(x, top).a == 0) {
            ++top;
        }
        total += before < 0 ? 0 : std::abs(top - before);
        before = top;
    }
    return total;
}

/// Pictures painted alike for their widths have crowns as many and as high within a quarter.
constexpr float kAlike = 0.25f;

// The park's band of far crowns is drawn across quads twice as wide as those that its pictures
// are painted for. Stretched across them, its crowns stood twice as wide as they were painted, and
// rose and fell half as often along the band as the forest's do along theirs. For each width that
// they are painted for, they rise and fall as much as the forest's across theirs, which is drawn
// as wide as it is painted.
TEST(ParkFarCrowns, RiseAndFallAsOftenAsPaintedAcrossTheWiderBand) {
    const kit::Picture park = content::standInPicture(kStage5);
    const kit::Picture forest = content::standInPicture(kStage1);
    const float widthsPaintedFor = park::kStandInsWidened / park::kStandInsPaintedFor;
    const float parkRise = float(riseAndFall(*park.image)) / widthsPaintedFor;
    const float forestRise = float(riseAndFall(*forest.image));
    EXPECT_NEAR(parkRise / forestRise, 1, kAlike)
        << "rows of rise and fall for each width painted for, against the forest's " << forestRise;
}

} // namespace
