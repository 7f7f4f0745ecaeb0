#include "game/core/application.h"
#include "game/core/game_state.h"
#include "game/core/loop_manager.h"
#include "game/score/cut_scene_player.h"
#include "game/sound/sound_system.h"
#include "tests/support/small_stage.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Mixer = platform::audio::Mixer;

/// What the four speakers played over the last frame, summed into one.
void hearLastFrame(std::vector<float>& heard) {
    std::vector<float> mix(Mixer::kCaptureRate / 60 * Mixer::kCaptureChannels);
    g_pSoundSystem->mixer.finishLoading();
    g_pSoundSystem->mixer.capture(mix);
    for (size_t i = 0; i < mix.size(); i += Mixer::kCaptureChannels) {
        heard.push_back(mix[i] + mix[i + 1] + mix[i + 2] + mix[i + 3]);
    }
}

/// The share of the sound's power that lies in a band around a frequency, through a resonant
/// band-pass filter.
double shareAround(const std::vector<float>& sound, double hertz, double q) {
    const double w = 2 * std::numbers::pi * hertz / Mixer::kCaptureRate;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    const double b0 = alpha / a0;
    const double a1 = -2 * std::cos(w) / a0;
    const double a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, band = 0, whole = 0;
    for (const float sample : sound) {
        const double y = b0 * sample - b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = sample;
        y2 = y1;
        y1 = y;
        band += y * y;
        whole += double(sample) * sample;
    }
    return whole > 0 ? band / whole : 0;
}

double rms(const std::vector<float>& sound) {
    double squares = 0;
    for (const float sample : sound) {
        squares += double(sample) * sample;
    }
    return sound.empty() ? 0 : std::sqrt(squares / static_cast<double>(sound.size()));
}

struct Title {
    int32_t stage;
    int32_t scene;
    bool forest; ///< Its air is the forest's, with the insects' high chirring.
};

/// The forest's insects chirr around this pitch; neither the river's water nor the cave's rumble
/// has much there.
constexpr double kInsectsHertz = 5400;

class StageTitleAir : public testing::TestWithParam<Title> {};

// Each stage's title scene is heard with the air of its own stage: the river's and the cave's not
// with the forest's insects.
TEST_P(StageTitleAir, IsTheStagesOwn) {
    const Title title = GetParam();
    test::SmallStage game(title.stage, {.launch = {.firstStage = title.stage},
                                        .sound = platform::audio::Output::Capture});
    game.addArea("field").plan.script().waitForCutScenes().cutScenes(title.scene);
    game.install();
    g_pAcpMain->getLoopManager().setMode(mtrLoopManager::kAttract);
    ASSERT_TRUE(game.startGame(1));
    std::vector<float> ignored;
    ASSERT_TRUE(game.runUntil(
        [&] {
            hearLastFrame(ignored);
            return !g_pFDScene->idle && g_pFDScene->currentScene() == title.scene;
        },
        4 * test::RunningGame::kPatienceFrames));
    std::vector<float> heard;
    int frames = 0;
    ASSERT_TRUE(game.runUntil(
        [&] {
            // The stage's music, cut off by the scene, fades out over its first frames.
            if (++frames > 40) {
                hearLastFrame(heard);
            } else {
                hearLastFrame(ignored);
            }
            return g_pFDScene->idle || g_pFDScene->currentScene() != title.scene;
        },
        test::RunningGame::kPatienceFrames));
    ASSERT_GT(heard.size(), size_t(Mixer::kCaptureRate)) << "the title lasts too short a time";
    const double insects = shareAround(heard, kInsectsHertz, 8);
    const double level = rms(heard);
    std::printf("stage %d title: level %.4f, insects' share %.3f over %d frames\n", title.stage,
                level, insects, frames);
    if (title.forest) {
        EXPECT_GT(insects, 0.04);
    } else {
        EXPECT_LT(insects, 0.025);
    }
    EXPECT_GT(level, 0.002) << "the title is heard with no air at all";
}

INSTANTIATE_TEST_SUITE_P(Stages, StageTitleAir,
                         testing::Values(Title{kStage1, 0, true}, Title{kStage2, 25, false},
                                         Title{kStage3, 42, false}),
                         [](const testing::TestParamInfo<Title>& info) {
                             return "Stage" + std::to_string(info.param.stage);
                         });

} // namespace
