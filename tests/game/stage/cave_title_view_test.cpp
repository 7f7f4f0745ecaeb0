// The cave's title as the players meet it: "STAGE 3 THE CAVE" shows the crew out on the rim's
// grass, which runs on under the rim's areas behind them as one ground.

#include "game/score/cut_scene_player.h"
#include "tests/game/stage/horizon.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace stage_play;

constexpr int kFramesBetweenShots = 10;
/// The stage's title, the first of its scenes.
constexpr int32_t kTitleScene = 42;

/// The pale grey of bare stone, lit: the cave's patch, not the rim's grass.
bool isBareStone(const _sColor8& c) {
    const int high = std::max({c.r, c.g, c.b});
    const int low = std::min({c.r, c.g, c.b});
    return low > 120 && high - low < 16;
}

/// The largest share that a measure came to over the pictures, and the frame of that picture.
struct Most {
    float share = 0;
    int frame = -1;

    void take(float seen, int at) {
        if (seen > share) {
            share = seen;
            frame = at;
        }
    }
};

class CaveTitle : public testing::TestWithParam<Game> {};

// Over the title the ground runs on from under the crew's feet into the rim's areas behind them,
// with no sky under it. The cave's patch of stone, 110 about the place, stood the crew on a bare
// grey disc, shaded in a fan of wedges out to the picture's edges, while the rim's grass began
// 90 behind them, wider than the disc and raised on its sides, so that between the disc's round
// rim and the grass's straight edge the sky showed through below the horizon. Now the picture
// below the horizon shows next to no sky, and next to none of its lower half is bare stone.
TEST_P(CaveTitle, OneGroundRunsFromTheCrewIntoTheRim) {
    Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    // The most of the picture below the horizon that may be sky, and of its lower half that may be
    // bare stone; and the rows left below the horizon, as a share of the picture's height, for the
    // feet of the far hills.
    Most sky;
    constexpr float kMostSkyBelowTheHorizon = 0.02f;
    constexpr float kUnderTheHorizon = 0.03f;
    Most stone;
    constexpr float kMostBareStone = 0.1f;
    int shots = 0;
    int playedFor = 0;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        ASSERT_TRUE(played.play()) << "the stage ended before its title was over";
        const bool title = isCutScenePlaying() && g_pFDScene->currentScene() == kTitleScene;
        if (!title && playedFor > 0) {
            break;
        }
        playedFor = title ? playedFor + 1 : 0;
        // The frame in which a scene is called still shows the one before it.
        if (playedFor < 2 || frame % kFramesBetweenShots != 0) {
            continue;
        }
        const test::Screenshot shot = played.game.draw();
        const int w = shot.width();
        const int h = shot.height();
        ++shots;
        const int below =
            std::clamp(horizon::horizonRowOf(h) + int(kUnderTheHorizon * float(h)), 0, h);
        if (below < h) {
            sky.take(float(shot.countIn(0, below, w, h, horizon::isSky)) / float(w * (h - below)),
                     frame);
        }
        stone.take(float(shot.countIn(0, h / 2, w, h, isBareStone)) / float(w * (h / 2)), frame);
    }
    ASSERT_GT(shots, 10) << "the title never plays";
    EXPECT_LE(sky.share, kMostSkyBelowTheHorizon)
        << "the sky's share of the picture below the horizon at frame " << sky.frame;
    EXPECT_LE(stone.share, kMostBareStone)
        << "bare stone's share of the lower half of the picture at frame " << stone.frame;
}

INSTANTIATE_TEST_SUITE_P(Games, CaveTitle, kGames, nameOf);

} // namespace
