#include "engine/render/scene/scene.h"
#include "game/core/game_state.h"
#include "game/score/effect_bridge.h"
#include "game/score/rank.h"
#include "game/score/ranking/ranking_board.h"
#include "game/score/score_manager.h"
#include "game/score/score_over.h"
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

/// A game of two after its last stage, in a quiet one.
class FinalScreens : public testing::Test {
protected:
    void SetUp() override {
        stage.start(2);
        if (g_pScoreManager == nullptr) {
            own = std::make_unique<ScoreManager>();
            g_pScoreManager = own.get();
        }
        ScoreManager& scores = *g_pScoreManager;
        const int32_t played[] = {kStage1, kStage2, kStage3, kStage5, kStage6};
        for (int32_t i = 0; i < 5; ++i) {
            const int32_t number = played[i];
            scores.setPlayStage(number);
            scores.stageScore[number] = {1000 + 311 * i, 800 + 97 * i};
            scores.stageBonus[number] = {40 + i, 30};
            scores.stageRank[number] = {i % 6, (i + 2) % 6};
            scores.stageCompatibility[number] = 35 + 12 * i;
        }
        scores.averageStageRank = {1, 3};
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

    template <class Screen, class Step>
    int run(Screen& screen, int frames, Step step) {
        int frame = 0;
        for (; frame < frames && !screen.isEnd(); ++frame) {
            step();
            stage.runFrames(1);
        }
        return frame;
    }

    void snap(const char* name) {
        _sScene::setDrawEnabled(true);
        stage.runFrames(1);
        keep(Screenshot::ofWindow(), name);
        _sScene::setDrawEnabled(false);
    }

    SmallStage stage{kStage1};
    std::unique_ptr<ScoreManager> own;
    int32_t taken = 0;
};

TEST_F(FinalScreens, TheFinalBoardsCountUpAndEnd) {
    ScoreOver screen;
    screen.init();
    const auto step = [&] { screen.exec(true, 3); };
    run(screen, 500, step);
    snap("final_scores");
    run(screen, 600, step);
    snap("final_compatibility");
    run(screen, 3000, step);
    EXPECT_TRUE(screen.isEnd());
}

TEST_F(FinalScreens, TheRankingBoardShowsItsRows) {
    acpRank rank;
    rank.setRanking2PMode();
    const auto step = [&] { rank.exec(); };
    struct Ended {
        acpRank& rank;
        bool isEnd() const { return rank.ended; }
    } ended{rank};
    run(ended, 30, step);
    snap("ranking_board");
    run(ended, 6000, step);
    EXPECT_TRUE(rank.ended);
    rank.finish();
}

} // namespace
