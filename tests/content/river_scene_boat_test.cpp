// The river's scenes afloat, as the players meet them on the rapids, having just ridden the boat.

#include "game/score/cut_scene_player.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace stage_play;

/// The outboard's iron casing in the scenes' light and shade: dark, and a little bluer than grey.
bool isIron(const _sColor8& c) {
    return c.r >= 30 && c.r <= 100 && c.g >= c.r && c.b >= c.g && c.b >= c.r + 8 && c.b <= c.r + 40;
}

// The pair stand on the boat that they ride: its motor hangs on the stern below them, in the middle
// of the lower half of the picture as the cameras look at them from astern. Where a white box stood
// in its place, the middle of the lower half showed the iron's colour only in the rocks and shade
// about it, in under 14,000 pixels of any picture; the motor brings it to over 58,000.
TEST(RiverSceneBoat, IsTheRidesBoat) {
    Played played(kStage2, {2, 1});
    ASSERT_TRUE(played.start());
    int shots = 0;
    int mostIron = 0; ///< Pixels of the motor in one picture.
    for (int frame = 0; frame < kMostFrames && areaIndex() < int32_t(river::kBelowTheFallsArea);
         ++frame) {
        ASSERT_TRUE(played.play());
        if (areaIndex() < int32_t(river::kRapidsArea) || !isCutScenePlaying() || frame % 10 != 0) {
            continue;
        }
        const test::Screenshot shot = played.game.draw();
        const int w = shot.width();
        const int h = shot.height();
        ++shots;
        mostIron = std::max(mostIron, shot.countIn(w / 3, h / 2, w * 2 / 3, h, isIron));
    }
    ASSERT_GT(shots, 20) << "the rapids' scenes never play";
    EXPECT_GT(mostIron, 30000) << "pixels of the motor in the middle of the lower half";
}

} // namespace
