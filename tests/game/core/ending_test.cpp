#include "game/core/application.h"
#include "game/core/game_state.h"
#include "game/core/loop_manager.h"
#include "game/sound/sound_system.h"
#include "game/sound/voices.h"
#include "tests/support/small_stage.h"

#include <cmath>
#include <numeric>
#include <span>
#include <vector>

#include <gtest/gtest.h>

namespace {

/// The scene that closes the last stage and sends the game on to its ending.
constexpr int32_t kLastClosingScene = 110;

/// What the speakers play in the next frame's stretch of sound: the root mean square of its mix.
/// It is taken every frame, so that the mix keeps step with the game.
float heardInTheFrame() {
    using Mixer = platform::audio::Mixer;
    std::vector<float> mix(Mixer::kCaptureRate / 60 * Mixer::kCaptureChannels);
    g_pSoundSystem->mixer.finishLoading();
    g_pSoundSystem->mixer.capture(mix);
    const double squares = std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0);
    return static_cast<float>(std::sqrt(squares / static_cast<double>(mix.size())));
}

float meanOf(std::span<const float> levels) {
    return std::accumulate(levels.begin(), levels.end(), 0.0f) / static_cast<float>(levels.size());
}

// The final results' tune comes up over its first half second, as the tune before it goes over
// the same time, rather than cutting in at its full level over that one's fade.
TEST(Ending, TheFinalResultsTuneComesUpOverItsFirstFrames) {
    constexpr size_t kFade = kDefaultFadeFrames;
    // The tune's beat comes round again after so many frames: each of its stretches is heard
    // against the same stretch later on, where it plays at its full level.
    constexpr size_t kRound = 60;
    constexpr size_t kStretch = 4;
    test::SmallStage game(
        kStage6, {.launch = {.firstStage = kStage6}, .sound = platform::audio::Output::Capture});
    game.addArea("field").plan.script().waitForCutScenes().cutScenes(kLastClosingScene);
    game.install();
    g_pAcpMain->getLoopManager().setMode(mtrLoopManager::kAttract);
    ASSERT_TRUE(game.startGame(1));
    ASSERT_TRUE(game.runUntil(
        [] {
            heardInTheFrame();
            return g_Progress.phase == GamePhase::Ending;
        },
        4 * test::RunningGame::kPatienceFrames));
    // The stage's tune would fade out under the results' own; cut off here, it leaves that one to
    // be heard alone.
    test_request_bgm("", 0);
    float before = 0;
    ASSERT_TRUE(game.runUntil(
        [&] {
            before = heardInTheFrame();
            return g_Progress.phase == GamePhase::FinalResult;
        },
        2 * test::RunningGame::kPatienceFrames));
    std::vector<float> heard; // from the frame in which the results come up
    heard.push_back(before);
    while (heard.size() < 2 * kRound && game.runFrames(1)) {
        heard.push_back(heardInTheFrame());
    }
    ASSERT_EQ(heard.size(), 2 * kRound);
    const std::span<const float> levels = heard;
    const auto share = [&](size_t first) {
        return meanOf(levels.subspan(first, kStretch)) /
               meanOf(levels.subspan(first + kRound, kStretch));
    };
    ASSERT_GT(meanOf(levels.subspan(kRound)), 0.005f) << "the final results play no tune";
    EXPECT_LT(share(0), 0.2f);
    EXPECT_LT(share(kFade / 2 - kStretch / 2), 0.7f);
    EXPECT_GT(share(kFade), 0.8f);
    EXPECT_GT(share(kRound - kStretch), 0.8f);
}

} // namespace
