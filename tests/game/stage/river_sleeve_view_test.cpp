#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

#include <gtest/gtest.h>

namespace {

using namespace river_view;

/// The left player's cobalt sleeve in the river's light; the sky is much greener than it.
bool isLeftSleeve(const _sColor8& c) {
    return c.r < 60 && c.b > 120 && c.b - c.r > 100 && 2 * c.g < c.b;
}

/// Of the left player's sleeve, the rower sees his cuff low in the picture, a few
/// hundredths of it at most; a sleeve swung up through his eye filled a fifth to a half of it.
constexpr int kSleeveFills = 5;

/// Where on the screen the left player holds his sight as he rows.
struct Sight {
    const char* where;
    float x;
    float y;
};

// With the raft in sight the players row on towards it. The left player keeps his sight low in
// the picture, where a spider sank or a frog will come up, and strokes on and on: each stroke
// sweeps his oar down and through, and his arms go with its grip, below his eye. The right player
// rows with his sight up the river. Every frame of two strokes for each sight is looked at.
TEST(RiverSleeve, TheLeftRowersSleeveStaysOutOfHisEye) {
    constexpr Sight kSights[] = {
        {"at the foot, left of the middle", 440, 710},
        {"in the lower left corner", 60, 740},
        {"low on the left", 250, 600},
        {"at the foot of the middle", 680, 740},
    };
    constexpr int kFramesPerSight = 2 * 24 + 1; ///< Two strokes.
    TwoOnTheRiver river;
    ASSERT_TRUE(river.playTo(river::kRaftInSightArea)) << "the boat never comes in sight of it";
    for (const Sight& sight : kSights) {
        int most = 0;
        int mostAt = -1;
        for (int frame = 0; frame < kFramesPerSight; ++frame) {
            river.game.cabinet.aim(0, sight.x, sight.y);
            river.game.cabinet.setTrigger(0, true);
            river.game.cabinet.aim(1, 680, 300);
            river.game.cabinet.setTrigger(1, false);
            ASSERT_TRUE(river.game.runFrames(1));
            const int sleeve = percentOf(river.game.draw(), isLeftSleeve);
            if (sleeve > most) {
                most = sleeve;
                mostAt = frame;
            }
        }
        EXPECT_LE(most, kSleeveFills) << "per cent of the picture is the left player's sleeve, "
                                      << mostAt << " frames after he aimed " << sight.where;
    }
    EXPECT_EQ(areaIndex(), int32_t(river::kRaftInSightArea)) << "the rowing went on too long";
}

} // namespace
