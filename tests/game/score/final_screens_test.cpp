#include "game/score/rank.h"
#include "game/score/score_over.h"
#include "tests/game/score/screen_fixture.h"

namespace {

/// A game of two after its last stage, in a quiet one.
class FinalScreens : public test::ScreenTest {
protected:
    FinalScreens() : ScreenTest(kStage1) {}

    void SetUp() override {
        ScreenTest::SetUp();
        const int32_t played[] = {kStage1, kStage2, kStage3, kStage5, kStage6};
        for (int32_t i = 0; i < 5; ++i) {
            const int32_t number = played[i];
            scores().setPlayStage(number);
            scores().stageScore[number] = {1000 + 311 * i, 800 + 97 * i};
            scores().stageBonus[number] = {40 + i, 30};
            scores().stageRank[number] = {i % 6, (i + 2) % 6};
            scores().stageCompatibility[number] = 35 + 12 * i;
        }
        scores().averageStageRank = {1, 3};
    }
};

TEST_F(FinalScreens, TheFinalBoardsCountUpAndEnd) {
    ScoreOver screen;
    screen.init();
    const auto step = [&] { screen.exec(true, 3); };
    const auto ended = [&] { return screen.isEnd(); };
    run(500, step, ended);
    snap("final_compatibility", step);
    run(600, step, ended);
    snap("final_scores", step);
    run(3000, step, ended);
    EXPECT_TRUE(screen.isEnd());
}

TEST_F(FinalScreens, TheRankingBoardShowsItsRows) {
    acpRank rank;
    rank.setRanking2PMode();
    const auto step = [&] { rank.exec(); };
    const auto ended = [&] { return rank.ended; };
    run(30, step, ended);
    snap("ranking_board", step);
    run(6000, step, ended);
    EXPECT_TRUE(rank.ended);
    rank.finish();
}

} // namespace
