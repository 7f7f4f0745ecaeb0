#include "game/core/game_state.h"
#include "tests/game/core/closing_scene_play.h"
#include "tests/game/core/picture_looks.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using closing_scene_play::heardInTheFrame;
using closing_scene_play::startOnTheClosingScene;

/// The scene that closes the forest, under whose last frame its result is shown.
constexpr int32_t kForestClosingScene = 41;

/// The result board's panels are deep blue, which the stage under it, dark while it is shown, has
/// not.
bool isPanel(const _sColor8& c) {
    return c.b > 70 && c.b > c.r + 30 && c.b > c.g + 20;
}

bool isLit(const _sColor8& c) {
    return std::max({c.r, c.g, c.b}) > 40;
}

bool showsTheBoard(const test::Screenshot& shot) {
    return shot.countIn(0, 150, 1360, 620, isPanel) > 20000;
}

// The forest's result gives way to the cave's loading screen: neither the stage's last frames under
// the display, nor the last of the closing scene, comes between them.
TEST(StageChange, NothingOfTheStageComesBetweenTheResultAndTheLoadingScreen) {
    test::SmallStage game(kStage2, {.launch = {.firstStage = kStage2}});
    ASSERT_TRUE(startOnTheClosingScene(game, kForestClosingScene));
    ASSERT_TRUE(game.runUntil(GamePhase::StageResult, 4 * test::RunningGame::kPatienceFrames));

    std::vector<test::Screenshot> pictures;
    const bool loading = game.runUntil(
        [&] {
            pictures.push_back(game.draw());
            if (pictures.size() > 6) { // only the last few are looked at
                pictures.erase(pictures.begin());
            }
            return g_Progress.phase == GamePhase::Loading;
        },
        2 * test::RunningGame::kPatienceFrames);
    ASSERT_TRUE(loading);
    ASSERT_GE(pictures.size(), size_t(2));
    for (size_t i = 0; i < pictures.size(); ++i) {
        test::keepScreenshot(pictures[i], ("stage_change_" + std::to_string(i)).c_str());
    }
    ASSERT_FALSE(showsTheBoard(pictures.back()));
    size_t board = pictures.size() - 1;
    while (board > 0 && !showsTheBoard(pictures[board])) {
        --board;
    }
    ASSERT_TRUE(showsTheBoard(pictures[board]));
    // The board's last picture is followed by the loading screen's first.
    EXPECT_EQ(pictures.size() - board, size_t(2));
    for (size_t between = board + 1; between + 1 < pictures.size(); ++between) {
        EXPECT_LT(pictures[between].countIn(200, 150, 1160, 620, isLit), 1000) << between;
    }
}

// The tune under the forest's result fades out as the cave's loading screen comes up, rather than
// stopping dead with it.
TEST(StageChange, TheResultsTuneFadesOutUnderTheLoadingScreen) {
    test::SmallStage game(
        kStage2, {.launch = {.firstStage = kStage2}, .sound = platform::audio::Output::Capture});
    ASSERT_TRUE(startOnTheClosingScene(game, kForestClosingScene));
    ASSERT_TRUE(game.runUntil(
        [] {
            heardInTheFrame();
            return g_Progress.phase == GamePhase::StageResult;
        },
        4 * test::RunningGame::kPatienceFrames));

    std::vector<float> result; // the result's last frames
    ASSERT_TRUE(game.runUntil(
        [&] {
            result.push_back(heardInTheFrame());
            return g_Progress.phase == GamePhase::Loading;
        },
        2 * test::RunningGame::kPatienceFrames));
    std::vector<float> loading;
    for (int frame = 0; frame < 60 && game.runFrames(1); ++frame) {
        loading.push_back(heardInTheFrame());
    }
    ASSERT_GE(result.size(), size_t(30));
    ASSERT_EQ(loading.size(), size_t(60));
    const auto mean = [](auto first, auto last) {
        return std::accumulate(first, last, 0.0f) / static_cast<float>(last - first);
    };
    // Before the frame in which the stage goes.
    const float tune = mean(result.end() - 12, result.end() - 2);
    ASSERT_GT(tune, 0.005f) << "the result plays no tune to fade";
    EXPECT_GT(mean(loading.begin(), loading.begin() + 6), 0.3f * tune);
    EXPECT_LT(*std::max_element(loading.end() - 20, loading.end()), 1e-4f);
}

} // namespace
