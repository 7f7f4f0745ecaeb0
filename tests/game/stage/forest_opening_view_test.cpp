// The forest's opening as the players meet it: the stage's title and the talk over the radio before
// the ride sets off show the crew in the forest, with its trees on the ground behind them.

#include "game/player/camera/camera_manager.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/score/cut_scene_player.h"
#include "game/stage/area.h"
#include "game/stage/bank_manager.h"
#include "tests/game/stage/forest_scenery.h"
#include "tests/game/stage/horizon.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace stage_play;
using horizon::horizonRowOf;
using horizon::isSky;

constexpr int kFramesBetweenShots = 10;
/// The title and the talk before the ride sets off.
constexpr int32_t kLastOpeningScene = 6;

/// Writes the picture where FOREST_OPENING_SHOTS names a folder, to be looked at.
void keep(const test::Screenshot& shot, int32_t scene, int frame) {
    if (const char* folder = std::getenv("FOREST_OPENING_SHOTS")) {
        shot.savePng(std::string(folder) + "/scene" + std::to_string(scene) + "_" +
                     std::to_string(frame) + ".png");
    }
}

class ForestOpening : public testing::TestWithParam<Game> {};

/// Plays the stage from its start to the end of the opening's last scene, and hands `look` each
/// frame of the opening's scenes with the scene and how many frames it has played for; false when
/// the game stops before.
template <typename Look>
bool playTheOpening(Played& played, Look look) {
    int32_t lastScene = -1;
    int playedFor = 0;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        if (!played.play()) {
            return false;
        }
        const bool playing = isCutScenePlaying();
        const int32_t scene = playing ? g_pFDScene->currentScene() : -1;
        if (!playing && lastScene == kLastOpeningScene) {
            return true;
        }
        playedFor = scene == lastScene ? playedFor + 1 : 0;
        lastScene = scene;
        if (playing && scene <= kLastOpeningScene) {
            look(scene, playedFor, frame);
        }
    }
    return false;
}

// Over the title, "THE FOREST", and the talk that follows it, the band of the picture just above
// the horizon shows the forest's trees, not the sky. The title's scenery named no part of the
// forest, so it stood the crew on bare grass running on to a straight horizon; and the talk's
// parts lay across the view, their roads running off to the right from 140 behind the crew, so
// that where a camera looked left of them the grass ran bare to the horizon too, and their near
// sides' trees, rooted on the rising rim of the parts' floor, which the cameras saw from behind
// and so did not draw, hung over the crew's heads as crowns with no trunk down to the ground.
// There the band was all sky in the title's pictures; now no picture of those scenes shows more
// than a small share of sky there.
TEST_P(ForestOpening, TreesStandBehindTheCrewUpToTheHorizon) {
    constexpr float kMostSkyAboveTheHorizon = 0.25f;
    // The band's depth, as a share of the picture's height.
    constexpr float kBand = 0.06f;
    Played played(kStage1, GetParam());
    ASSERT_TRUE(played.start());
    int shots = 0;
    float mostSky = 0;
    int32_t skiestScene = -1;
    int skiestFrame = -1;
    ASSERT_TRUE(playTheOpening(played, [&](int32_t scene, int playedFor, int frame) {
        // The frame in which a scene is called still shows the one before it.
        if (playedFor < 2 || frame % kFramesBetweenShots != 0) {
            return;
        }
        const test::Screenshot shot = played.game.draw();
        keep(shot, scene, frame);
        const int h = shot.height();
        const int horizon = horizonRowOf(h);
        const int top = std::max(0, horizon - int(kBand * float(h)));
        if (horizon <= top || horizon > h) {
            return; // the camera looks so far down that the horizon is out of the picture
        }
        ++shots;
        const int band = shot.width() * (horizon - top);
        const float sky = float(shot.countIn(0, top, shot.width(), horizon, isSky)) / float(band);
        if (sky > mostSky) {
            mostSky = sky;
            skiestScene = scene;
            skiestFrame = frame;
        }
    }));
    ASSERT_GT(shots, 100) << "the opening's scenes never play";
    EXPECT_LE(mostSky, kMostSkyAboveTheHorizon)
        << "the sky's share of the band above the horizon in scene " << skiestScene << " at frame "
        << skiestFrame;
}

// The forest's trees in the talk before the ride sets off stand behind the crew, beyond their
// things, with the road running on away from the cameras. The parts lay across the view 140
// behind the crew, so that the trees and the rising floor on the near side of each part's road
// reached out over the crew and past the cameras, some 40 in front of the front rank: those
// trees, rooted on a floor that the cameras saw from behind, were drawn as crowns hung at the
// crew's eye level behind them, with their trunks ending in mid-air. Every model of every part
// of those scenes now lies wholly behind the things that stand behind the crew.
TEST_P(ForestOpening, TheTalksTreesStandBehindTheCrew) {
    // The crew's things stand 36 behind the front rank, and more behind a rank of figures.
    constexpr float kBehindTheThings = -40;
    Played played(kStage1, GetParam());
    ASSERT_TRUE(played.start());
    std::map<int32_t, float> nearestOfScene;
    ASSERT_TRUE(playTheOpening(played, [&](int32_t scene, int playedFor, int) {
        if (playedFor != 2) {
            return;
        }
        nearestOfScene[scene] = forest_scenery::nearestReachOfParts(
            bankScene(tbl_stage(kStage1)[0]->sceneFile.c_str()), scene);
    }));
    for (int32_t scene = 0; scene <= kLastOpeningScene; ++scene) {
        ASSERT_TRUE(nearestOfScene.contains(scene)) << "scene " << scene << " never plays";
        EXPECT_GT(nearestOfScene[scene], -1e8f) << "scene " << scene << " shows no forest";
        EXPECT_LT(nearestOfScene[scene], kBehindTheThings)
            << "the forest reaches toward the cameras in scene " << scene;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ForestOpening, testing::Values(Game{1, 1}, Game{2, 1}), nameOf);

} // namespace
