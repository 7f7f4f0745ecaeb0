#pragma once

#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "tests/game/core/picture_looks.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include <gtest/gtest.h>

// What the tests of a stage's scenes share: the scenes called one after another while the stage
// is held by them, each watched to its end in pictures of what the players meet.
namespace scene_watch {

using stage_play::Played;

constexpr int kFramesBetweenShots = 10;
/// A called scene holds the screen well within this, or never.
constexpr int kMostFramesToCome = 300;
/// The frames left of a scene when it is no longer watched.
constexpr int kLastFrames = 2;

/// A picture of a scene, with the scene and the frame of it that it shows.
using Look = std::function<void(const test::Screenshot&, int32_t scene, int frame)>;

/// Plays on while `scene` holds the screen, from the frame after it is called until its last
/// `kLastFrames`, and hands a picture every `kFramesBetweenShots` to `look`, kept as
/// `<kept>scene_<scene>_<frame>`; answers how many frames it played for, none when it does not
/// come within `kMostFramesToCome`.
inline int watch(Played& played, int32_t scene, const std::string& kept, const Look& look) {
    int playedFor = 0;
    for (int frame = 0; frame < stage_play::kMostFrames; ++frame) {
        if (!played.play() || (playedFor == 0 && frame > kMostFramesToCome)) {
            break;
        }
        const bool playing = isCutScenePlaying() && g_pFDScene->currentScene() == scene;
        if (!playing && playedFor > 0) {
            break;
        }
        // Ended before its last frame, the next scene follows with no frame between them in
        // which the stage would see none and set off.
        if (playing &&
            g_pFandrell->getNowTime(g_pFDScene->sceneSlot) + kLastFrames >= g_pFDScene->endFrame) {
            return playedFor;
        }
        playedFor = playing ? playedFor + 1 : 0;
        // The frame in which a scene is called still shows the one before it.
        if (playedFor >= 2 && playedFor % kFramesBetweenShots == 0) {
            const test::Screenshot shot = played.game.draw();
            test::keepScreenshot(
                shot, (kept + "scene_" + std::to_string(scene) + "_" + std::to_string(playedFor))
                          .c_str());
            look(shot, scene, playedFor);
        }
    }
    return playedFor;
}

/// Calls each of `scenes` in turn straight after the one before, as the stage would, and watches
/// it to its end. Between them the stage stays held as its scenes hold it, so that its enemies
/// do not come at the players and into the pictures.
inline void watchEach(Played& played, std::span<const int32_t> scenes, const std::string& kept,
                      const Look& look) {
    for (const int32_t scene : scenes) {
        g_pFDScene->del();
        g_pFDScene->start(scene, 1);
        EXPECT_GT(watch(played, scene, kept, look), 3 * kFramesBetweenShots)
            << "scene " << scene << " never plays";
    }
}

} // namespace scene_watch
