#include "game/direction/items/timed_items.h"
#include "game/score/owned_effect.h"
#include "game/score/result_stage.h"
#include "game/stage/bank_manager.h"
#include "game/stage/bank_slot.h"
#include "tests/game/score/screen_fixture.h"

namespace {

using test::Screenshot;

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
class ResultScreen : public test::ScreenTest {
protected:
    ResultScreen() : ScreenTest(kStage2) {}

    void SetUp() override {
        ScreenTest::SetUp();
        scores().setPlayStage(kStage1);
        scores().setPlayStage(kStage2);
        scores().stageScore[kStage1] = {1200, 900};
        scores().stageScore[kStage2] = {2345, 1817};
        scores().stageBonus[kStage2] = {120, 95};
        scores().stageRank[kStage2] = {1, 3};
        scores().stageCompatibility[kStage1] = 30;
        scores().stageCompatibility[kStage2] = 75;
    }

    /// Runs the screen for that many frames at most, and answers those that it ran.
    int run(ResultStage& screen, int frames) {
        return ScreenTest::run(
            frames, [&] { screen.exec(); }, [&] { return screen.isEnd(); });
    }
};

TEST_F(ResultScreen, TheScoresRollInAndThePairsStandingSettles) {
    ResultStage screen;
    screen.init();
    run(screen, 99);
    snap("stage_result_rolling");

    // Building, 30 frames of opening, three steps of 60 and the gauge's 190: then it settles.
    EXPECT_EQ(run(screen, 411 - 100), 411 - 100);
    run(screen, 1);
    // 75 rests at 70.
    EXPECT_NEAR(gaugeLength(snap("stage_result_final")), 600 * 70 / 100.0f, 12);

    EXPECT_EQ(g_pScoreManager->totalScoreAll, 1200 + 900 + 2345 + 1817 + 120 + 95);
    EXPECT_LE(run(screen, 400), 240);
    EXPECT_TRUE(screen.isEnd());
}

// The scene that closes a stage may still have a line up when the result holds the game, and that
// line would stand over the board's comment for as long as the board.
TEST_F(ResultScreen, ASubtitleLeftFromTheClosingSceneIsHiddenUnderTheBoard) {
    const OwnedEffect line(hvzFandrell::getDataNo(kSubtitleFile), 3);
    ASSERT_TRUE(line);
    ASSERT_TRUE(line.slot()->visible);
    ResultStage screen;
    screen.init();
    run(screen, 2);
    EXPECT_FALSE(line.slot()->visible);
    run(screen, 2000);
}

TEST_F(ResultScreen, StartCutsTheCountShortAndALowRatingTakesTheGaugeAway) {
    g_pScoreManager->stageCompatibility[kStage2] = 19;
    ResultStage screen;
    screen.init();
    run(screen, 40);
    stage.cabinet.setStart(0, true);
    run(screen, 1);
    stage.cabinet.setStart(0, false);
    run(screen, 1);
    EXPECT_EQ(gaugeLength(snap("stage_result_low")), 0);
    // The final display still lasts its 240 frames.
    const int rest = run(screen, 400);
    EXPECT_GE(rest, 236);
    EXPECT_LE(rest, 244);
}

TEST_F(ResultScreen, AOnePlayerGameEndsAfterTheGaugesTimeAndWithoutItsBoardItStillEnds) {
    g_Progress.twoPlayerGame = false;
    {
        ResultStage screen;
        screen.init();
        run(screen, 419);
        snap("stage_result_one_player");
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
