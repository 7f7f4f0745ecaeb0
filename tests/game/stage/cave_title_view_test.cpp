// The cave's scenes out on the rim as the players meet them: "STAGE 3 THE CAVE", the mantis's
// coming and the close on the ledge show the crew out on the rim's grass, which runs on under the
// rim's areas behind them as one ground.

#include "game/score/cut_scene_player.h"
#include "tests/game/core/picture_looks.h"
#include "tests/game/stage/horizon.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <string>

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

/// The largest share that a measure came to over the pictures, and the scene and frame of that
/// picture.
struct Most {
    float share = 0;
    int32_t scene = -1;
    int frame = -1;

    void take(float seen, int32_t in, int at) {
        if (seen > share) {
            share = seen;
            scene = in;
            frame = at;
        }
    }
};

/// What the pictures of the scenes out on the rim showed at their most: sky below the horizon,
/// and bare stone in their lower half.
struct Looks {
    Most sky;
    Most stone;

    void look(const test::Screenshot& shot, int32_t scene, int frame) {
        // The rows left below the horizon, as a share of the picture's height, for the feet of the
        // far hills.
        constexpr float kUnderTheHorizon = 0.03f;
        const int w = shot.width();
        const int h = shot.height();
        const int below =
            std::clamp(horizon::horizonRowOf(h) + int(kUnderTheHorizon * float(h)), 0, h);
        if (below < h) {
            sky.take(float(shot.countIn(0, below, w, h, horizon::isSky)) / float(w * (h - below)),
                     scene, frame);
        }
        const int half = h / 2;
        stone.take(float(shot.countIn(0, half, w, h, isBareStone)) / float(w * (h - half)), scene,
                   frame);
    }
};

/// Plays on while `scene` holds the screen, from the frame after it is called, and hands a picture
/// every `kFramesBetweenShots` to `looks`; answers how many frames it played for, none when it
/// does not come within `kMostFramesToCome`.
constexpr int kMostFramesToCome = 300;
int watch(Played& played, int32_t scene, Looks& looks) {
    int playedFor = 0;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        if (!played.play() || (playedFor == 0 && frame > kMostFramesToCome)) {
            break;
        }
        const bool playing = isCutScenePlaying() && g_pFDScene->currentScene() == scene;
        if (!playing && playedFor > 0) {
            break;
        }
        playedFor = playing ? playedFor + 1 : 0;
        // The frame in which a scene is called still shows the one before it.
        if (playedFor >= 2 && playedFor % kFramesBetweenShots == 0) {
            const test::Screenshot shot = played.game.draw();
            test::keepScreenshot(
                shot,
                ("cave_rim_" + std::to_string(scene) + "_" + std::to_string(playedFor)).c_str());
            looks.look(shot, scene, playedFor);
        }
    }
    return playedFor;
}

class CaveTitle : public testing::TestWithParam<Game> {};

// Out on the rim the ground runs on from under the crew's feet into the rim's areas behind them,
// with no sky under it: over the stage's title, and over the talk as the helicopter comes, the
// mantis's coming and the close on the ledge, which the stage plays much later and which the test
// calls straight after the title. The cave's patch of stone, 110 about the place, stood the crew
// on a bare grey disc, shaded in a fan of wedges out to the picture's edges, while the rim's grass
// began 90 behind them, wider than the disc and raised on its sides, so that between the disc's
// round rim and the grass's straight edge the sky showed through below the horizon. Now the
// picture below the horizon shows next to no sky, and next to none of its lower half is bare
// stone.
TEST_P(CaveTitle, OneGroundRunsFromTheCrewIntoTheRim) {
    constexpr int32_t kLaterScenes[] = {65, 66, 67, 68, 69};
    constexpr float kMostSkyBelowTheHorizon = 0.02f;
    constexpr float kMostBareStone = 0.1f;
    Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    Looks looks;
    ASSERT_GT(watch(played, kTitleScene, looks), 10 * kFramesBetweenShots)
        << "the title never plays";
    for (const int32_t scene : kLaterScenes) {
        g_pFDScene->del();
        ASSERT_TRUE(played.play());
        g_pFDScene->start(scene, 1);
        EXPECT_GT(watch(played, scene, looks), 3 * kFramesBetweenShots)
            << "scene " << scene << " never plays";
    }
    EXPECT_LE(looks.sky.share, kMostSkyBelowTheHorizon)
        << "the sky's share of the picture below the horizon in scene " << looks.sky.scene
        << " at its frame " << looks.sky.frame;
    EXPECT_LE(looks.stone.share, kMostBareStone)
        << "bare stone's share of the lower half of the picture in scene " << looks.stone.scene
        << " at its frame " << looks.stone.frame;
}

INSTANTIATE_TEST_SUITE_P(Games, CaveTitle, kGames, nameOf);

} // namespace
