#include "game/core/game_state.h"
#include "game/sound/sound_files.h"
#include "game/sound/sound_system.h"
#include "game/sound/voices.h"
#include "tests/game/core/closing_scene_play.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include <gtest/gtest.h>

namespace {

using closing_scene_play::heardInTheFrame;
using closing_scene_play::startOnTheClosingScene;

/// The scene that closes the last stage and sends the game on to its ending.
constexpr int32_t kLastClosingScene = 110;
/// The level of a stretch in which nothing is heard.
constexpr float kSilence = 1e-6f;

/// What is heard over so many frames, from the first stretch in which anything is: a tune waits
/// for its file to be decoded, which may take the stretch in which it was asked for.
std::vector<float> heardFromItsFirstSound(test::RunningGame& game, size_t frames) {
    constexpr int kDecodingFrames = 4;
    std::vector<float> heard;
    for (int wait = 0; heard.empty() && wait < kDecodingFrames; ++wait) {
        if (const float level = heardInTheFrame(); level > kSilence) {
            heard.push_back(level);
        } else if (!game.runFrames(1)) {
            return heard;
        }
    }
    while (!heard.empty() && heard.size() < frames && game.runFrames(1)) {
        heard.push_back(heardInTheFrame());
    }
    return heard;
}

float meanOf(std::span<const float> levels) {
    return std::accumulate(levels.begin(), levels.end(), 0.0f) / static_cast<float>(levels.size());
}

// The final results' tune comes up over its first half second, as the tune before it goes over
// the same time, rather than cutting in at its full level over that one's fade.
TEST(Ending, TheFinalResultsTuneComesUpOverItsFirstFrames) {
    constexpr size_t kFade = kDefaultFadeFrames;
    constexpr size_t kHeard = 4 * kFade;
    constexpr size_t kStretch = 4;
    test::SmallStage game(
        kStage6, {.launch = {.firstStage = kStage6}, .sound = platform::audio::Output::Capture});
    ASSERT_TRUE(startOnTheClosingScene(game, kLastClosingScene));
    ASSERT_TRUE(game.runUntil(
        [] {
            heardInTheFrame();
            return g_Progress.phase == GamePhase::Ending;
        },
        4 * test::RunningGame::kPatienceFrames));
    // The stage's tune would fade out under the results' own; cut off here, it leaves that one to
    // be heard alone.
    test_request_bgm("", 0);
    // The stretch of the frame in which the results come up is the first to be heard of them.
    ASSERT_TRUE(game.runUntil(
        [] {
            const bool comesUp = g_Progress.phase == GamePhase::FinalResult;
            if (!comesUp) {
                heardInTheFrame();
            }
            return comesUp;
        },
        2 * test::RunningGame::kPatienceFrames));
    const std::vector<float> heard = heardFromItsFirstSound(game, kHeard);
    ASSERT_EQ(heard.size(), kHeard) << "the final results play no tune";
    // The results' tune again from its start, at its full level at once, once the one playing
    // has gone: each stretch that the players heard, over the same stretch of this, is the level
    // at which the tune came to them.
    test_request_bgm("", 0);
    ASSERT_TRUE(game.runUntil([] { return heardInTheFrame() < kSilence; }, kFade));
    test_request_bgm(kBgmResult, 0, 0);
    const std::vector<float> alone = heardFromItsFirstSound(game, kHeard);
    ASSERT_EQ(alone.size(), kHeard);
    const std::span<const float> heardLevels = heard;
    const std::span<const float> aloneLevels = alone;
    const auto share = [&](size_t first) {
        return meanOf(heardLevels.subspan(first, kStretch)) /
               meanOf(aloneLevels.subspan(first, kStretch));
    };
    EXPECT_LT(share(0), 0.2f);
    EXPECT_NEAR(share(kFade / 2 - kStretch / 2), 0.5f, 0.15f);
    // From then on it is the results' tune itself, in step, at its full level.
    float least = share(kFade);
    float most = least;
    for (size_t first = kFade; first + kStretch <= kHeard; first += kStretch) {
        least = std::min(least, share(first));
        most = std::max(most, share(first));
    }
    EXPECT_GT(least, 0.97f);
    EXPECT_LT(most, 1.03f);
}

} // namespace
