#pragma once

#include "game/core/application.h"
#include "game/core/loop_manager.h"
#include "game/sound/sound_system.h"
#include "tests/support/small_stage.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

// What the game loop's tests of a stage's end share: a small stage that ends on its closing
// scene, and what the speakers play frame by frame.
namespace closing_scene_play {

/// Gives the small stage one area that plays the scene and waits for it, and starts a game of one
/// player on it from the attract mode, as a coin would; false if the game does not start.
inline bool startOnTheClosingScene(test::SmallStage& game, int32_t scene) {
    game.addArea("field").plan.script().waitForCutScenes().cutScenes(scene);
    game.install();
    g_pAcpMain->getLoopManager().setMode(mtrLoopManager::kAttract);
    return game.startGame(1);
}

/// What the speakers play in the next frame's stretch of sound: the root mean square of its mix.
/// It is taken every frame, so that the mix keeps step with the game.
inline float heardInTheFrame() {
    using Mixer = platform::audio::Mixer;
    std::vector<float> mix(Mixer::kCaptureRate / 60 * Mixer::kCaptureChannels);
    g_pSoundSystem->mixer.finishLoading();
    g_pSoundSystem->mixer.capture(mix);
    const double squares = std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0);
    return static_cast<float>(std::sqrt(squares / static_cast<double>(mix.size())));
}

} // namespace closing_scene_play
