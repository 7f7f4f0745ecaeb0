#include "game/player/vehicle.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;

/// The rock of the stacks, the islets and the reef: dull and darker than the dawn's sky and the
/// haze over the water, greyer than the sea.
bool isRock(const _sColor8& c) {
    const int most = std::max({int(c.r), int(c.g), int(c.b)});
    const int least = std::min({int(c.r), int(c.g), int(c.b)});
    return most < 150 && most - least < 45 && c.b <= c.r + 20;
}

/// The band of the picture round the horizon, over the water ahead and the sky above it, where
/// the scenery far ahead stands. The guns and the sea close by lie under it.
struct Band {
    int top;
    int bottom;
};

Band horizonOf(const test::Screenshot& shot) {
    return {shot.height() * 15 / 100, shot.height() * 50 / 100};
}

/// Whether `shot` shows rock within a few pixels of (x, y): an edge that the flight's own motion
/// moves by a pixel or two is no new rock.
bool hasRockNear(const test::Screenshot& shot, int x, int y) {
    constexpr int kNear = 3;
    for (int v = std::max(0, y - kNear); v <= std::min(shot.height() - 1, y + kNear); ++v) {
        for (int u = std::max(0, x - kNear); u <= std::min(shot.width() - 1, x + kNear); ++u) {
            if (isRock(shot.at(u, v))) {
                return true;
            }
        }
    }
    return false;
}

/// The pixels of the band that are rock in `after` with none near them in `before`.
int rockRisen(const test::Screenshot& before, const test::Screenshot& after) {
    const Band band = horizonOf(after);
    int risen = 0;
    for (int y = band.top; y < band.bottom; ++y) {
        for (int x = 0; x < after.width(); ++x) {
            risen += isRock(after.at(x, y)) && !hasRockNear(before, x, y) ? 1 : 0;
        }
    }
    return risen;
}

// As the helicopter flies from one leg of the flight into the next, the next leg but three comes
// into the picture, and only there: far off, by the horizon, where its stacks stand small. The
// legs nearer than that stand where they stood, and none of them comes out of the empty sea from
// one frame to the next. The frames either side of each change of leg are drawn and held against
// each other, and against the frames before them, where nothing new comes in.
TEST(OceanHorizon, ScenerySpringsUpAheadOnlyFarOffAsTheFlightEntersALeg) {
    /// The ride's last steps along each leg, where the pictures are drawn.
    constexpr float kLastSteps = 3;
    /// What the flight's motion, a dragonfly's wings or a sight's ring raise from frame to frame.
    constexpr int kMostMoved = 400;
    /// The stacks of a leg three legs on, two legs off, at 1360 x 768; those of a leg one leg off
    /// raise twice as much.
    constexpr int kMostRisen = 2600;
    stage_play::Played played(kStage6, {.players = 2, .seed = 1});
    ASSERT_TRUE(played.start());

    int changes = 0;
    int mostRisen = 0;
    int mostMoved = 0;
    int32_t areaOfMost = -1;
    test::Screenshot last = played.game.draw();
    int32_t lastArea = areaIndex();
    int frame = 0;
    int frameOfLast = 0;
    while (played.play()) {
        ++frame;
        const int32_t area = areaIndex();
        const bool nearTheEnd =
            g_pVehicle != nullptr &&
            g_pVehicle->getCourseLength() - g_pVehicle->getFrame() <
                kLastSteps * (g_pVehicle->getFrame() - g_pVehicle->getPrevFrame());
        if (area == lastArea && !nearTheEnd) {
            continue;
        }
        const test::Screenshot shot = played.game.draw();
        const bool follows = frameOfLast == frame - 1;
        frameOfLast = frame;
        if (area != lastArea) {
            EXPECT_TRUE(follows) << "into area " << area;
            ++changes;
            const int risen = rockRisen(last, shot);
            if (risen > mostRisen) {
                mostRisen = risen;
                areaOfMost = area;
                last.savePng(::testing::TempDir() + "ocean_horizon_before.png");
                shot.savePng(::testing::TempDir() + "ocean_horizon_after.png");
            }
            lastArea = area;
        } else if (follows) {
            mostMoved = std::max(mostMoved, rockRisen(last, shot));
        }
        last = shot;
    }
    // Every leg after the first is flown into.
    EXPECT_EQ(changes, 13);
    EXPECT_LT(mostMoved, kMostMoved);
    EXPECT_LT(mostRisen, kMostRisen) << "into area " << areaOfMost;
}

} // namespace
