#include "engine/render/scene/scene.h"
#include "game/core/game_state.h"
#include "game/score/effect_bridge.h"
#include "game/score/result_stage.h"
#include "game/score/score_manager.h"
#include "game/stage/bank_manager.h"
#include "game/stage/bank_slot.h"
#include "tests/support/screenshot.h"
#include "tests/support/small_stage.h"

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

namespace {

using test::Screenshot;
using test::SmallStage;

void keep(const Screenshot& shot, const char* name) {
    if (const char* folder = std::getenv("HVZ_SCREENSHOTS")) {
        shot.savePng(std::string(folder) + "/" + name + ".png");
    }
}

/// Pink pixels along the compatibility gauge.
int gaugeLength(const Screenshot& shot) {
    constexpr int kRow = 384 + 240;
    int length = 0;
    for (int x = 460; x < 1090; ++x) {
        const _sColor8 pixel = shot.at(x, kRow);
        length += pixel.r > 180 && pixel.g < 170 && pixel.b > 100;
    }
    return length;
}

/// A game in stage 2, after stage 1.
class ResultScreen : public testing::Test {
protected:
    void SetUp() override {
        stage.start(2);
        if (g_pScoreManager == nullptr) {
            own = std::make_unique<ScoreManager>();
            g_pScoreManager = own.get();
        }
        ScoreManager& scores = *g_pScoreManager;
        scores.setPlayStage(kStage1);
        scores.setPlayStage(kStage2);
        scores.stageScore[kStage1] = {1200, 900};
        scores.stageScore[kStage2] = {2345, 1817};
        scores.stageBonus[kStage2] = {120, 95};
        scores.stageRank[kStage2] = {1, 3};
        scores.stageCompatibility[kStage1] = 30;
        scores.stageCompatibility[kStage2] = 75;
        g_Progress.twoPlayerGame = true;
        taken = g_pFandrell->countTakenSlots();
    }

    void TearDown() override {
        _sScene::setDrawEnabled(false);
        EXPECT_EQ(g_pFandrell->countTakenSlots(), taken);
        if (own) {
            g_pScoreManager = nullptr;
        }
    }

    /// Runs the screen for that many frames at most, and answers those that it ran.
    int run(ResultStage& screen, int frames) {
        int frame = 0;
        for (; frame < frames && !screen.isEnd(); ++frame) {
            screen.exec();
            stage.runFrames(1);
        }
        return frame;
    }

    SmallStage stage{kStage2};
    std::unique_ptr<ScoreManager> own;
    int32_t taken = 0;
};

TEST_F(ResultScreen, TheScoresRollInAndThePairsStandingSettles) {
    ResultStage screen;
    screen.init();
    _sScene::setDrawEnabled(true);
    run(screen, 100);
    keep(Screenshot::ofWindow(), "stage_result_rolling");
    _sScene::setDrawEnabled(false);

    // Building, 30 frames of opening, three steps of 60 and the gauge's 190: then it settles.
    EXPECT_EQ(run(screen, 411 - 100), 411 - 100);
    _sScene::setDrawEnabled(true);
    run(screen, 2);
    const Screenshot settled = Screenshot::ofWindow();
    keep(settled, "stage_result_final");
    // 75 rests at 70.
    EXPECT_NEAR(gaugeLength(settled), 600 * 70 / 100, 12);
    _sScene::setDrawEnabled(false);

    EXPECT_EQ(g_pScoreManager->totalScoreAll, 1200 + 900 + 2345 + 1817 + 120 + 95);
    EXPECT_LE(run(screen, 400), 240);
    EXPECT_TRUE(screen.isEnd());
}

TEST_F(ResultScreen, StartCutsTheCountShortAndALowRatingTakesTheGaugeAway) {
    g_pScoreManager->stageCompatibility[kStage2] = 19;
    ResultStage screen;
    screen.init();
    run(screen, 40);
    stage.cabinet.setStart(0, true);
    run(screen, 1);
    stage.cabinet.setStart(0, false);
    _sScene::setDrawEnabled(true);
    run(screen, 2);
    const Screenshot low = Screenshot::ofWindow();
    keep(low, "stage_result_low");
    EXPECT_EQ(gaugeLength(low), 0);
    _sScene::setDrawEnabled(false);
    // The final display still lasts its 240 frames.
    const int rest = run(screen, 400);
    EXPECT_GE(rest, 236);
    EXPECT_LE(rest, 242);
}

TEST_F(ResultScreen, AOnePlayerGameEndsAfterTheGaugesTimeAndWithoutItsBoardItStillEnds) {
    g_Progress.twoPlayerGame = false;
    {
        ResultStage screen;
        screen.init();
        _sScene::setDrawEnabled(true);
        run(screen, 420);
        keep(Screenshot::ofWindow(), "stage_result_one_player");
        _sScene::setDrawEnabled(false);
        // Once the life is given, the gauge's phase is cut to its last 30 frames.
        EXPECT_GE(420 + run(screen, 400), 1 + 31 + 3 * 61 + 31 + 241 + 2);
        EXPECT_TRUE(screen.isEnd());
    }
    // The same without the board's files, or its font.
    g_pBankManager->closeFileXaf(kBankExtra);
    ResultStage blind;
    blind.init();
    run(blind, 2000);
    EXPECT_TRUE(blind.isEnd());
}

} // namespace
