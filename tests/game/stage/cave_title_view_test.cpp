// The cave's scenes under the open sky as the players meet them: "STAGE 3 THE CAVE", the mantis's
// coming and the close on the ledge show the crew out on the rim's grass, and the scenes by the
// prompts of the valley on its sand, each of which runs on under the areas behind them as one
// ground.

#include "tests/game/stage/horizon.h"
#include "tests/game/stage/scene_watch.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace stage_play;
using namespace scene_watch;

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

/// The pictures of the cave's scenes, kept under this name, handed to `looks`.
constexpr const char* kKept = "cave_";
Look into(Looks& looks) {
    return [&looks](const test::Screenshot& shot, int32_t scene, int frame) {
        looks.look(shot, scene, frame);
    };
}

/// How much sky showed below the horizon, and how much bare stone in the lower half, at most.
void expectNoStoneNorSkyUnderfoot(const Looks& looks) {
    constexpr float kMostSkyBelowTheHorizon = 0.02f;
    constexpr float kMostBareStone = 0.1f;
    EXPECT_LE(looks.sky.share, kMostSkyBelowTheHorizon)
        << "the sky's share of the picture below the horizon in scene " << looks.sky.scene
        << " at its frame " << looks.sky.frame;
    EXPECT_LE(looks.stone.share, kMostBareStone)
        << "bare stone's share of the lower half of the picture in scene " << looks.stone.scene
        << " at its frame " << looks.stone.frame;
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
    Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    Looks looks;
    ASSERT_GT(watch(played, kTitleScene, kKept, into(looks)), 10 * kFramesBetweenShots)
        << "the title never plays";
    watchEach(played, kLaterScenes, kKept, into(looks));
    expectNoStoneNorSkyUnderfoot(looks);
}

INSTANTIATE_TEST_SUITE_P(Games, CaveTitle, kGames, nameOf);

class CaveValley : public testing::TestWithParam<Game> {};

// In the valley the ground runs on from under the crew's feet into the valley's areas behind
// them, with no sky under it: over the scenes of the prompts at the foot of the valley's side, on
// the valley floor and on the climb, which the stage plays much later and which the test calls
// once the title has begun.
TEST_P(CaveValley, OneGroundRunsFromTheCrewIntoTheValley) {
    constexpr int32_t kValleyScenes[] = {50, 51, 52, 53, 54, 55, 56, 57,
                                         58, 59, 60, 61, 62, 63, 64};
    Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    for (int frame = 0; !isCutScenePlaying(); ++frame) {
        ASSERT_LT(frame, kMostFramesToCome) << "the title never plays";
        ASSERT_TRUE(played.play());
    }
    Looks looks;
    watchEach(played, kValleyScenes, kKept, into(looks));
    expectNoStoneNorSkyUnderfoot(looks);
}

INSTANTIATE_TEST_SUITE_P(Games, CaveValley, kGames, nameOf);

} // namespace
