#include "game/core/game_param.h"
#include "game/direction/items/timed_items.h"
#include "game/score/owned_effect.h"
#include "game/score/result_stage.h"
#include "game/stage/bank_manager.h"
#include "game/stage/bank_slot.h"
#include "tests/game/score/screen_fixture.h"

#include <utility>
#include <vector>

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

    /// Runs the screen into its count, and has a start button cut it short there.
    void cutShort(ResultStage& screen) {
        run(screen, 40);
        stage.cabinet.setStart(0, true);
        run(screen, 1);
        stage.cabinet.setStart(0, false);
        run(screen, 1);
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

// The one player's standing is one word, its suffix against its digits: "40th", not "40 th". A
// standing that ends in 0 is taken, whose last digit's ink reaches furthest to the right.
TEST_F(ResultScreen, TheOnePlayersStandingIsOneWord) {
    g_Progress.twoPlayerGame = false;
    int32_t position = 0;
    for (int32_t score = 3000; score > 0 && (position % 10 != 0 || position < 10); score -= 7) {
        scores().stageScore[kStage2] = {score, 0};
        scores().setTotalScore(false, kStage2);
        position = g_GameParam.getScoreRankByFixRanknig(scores().totalScoreAll, kStage2) + 1;
    }
    ASSERT_EQ(position % 10, 0);
    ResultStage screen;
    screen.init();
    cutShort(screen);
    const Screenshot shot = snap("stage_result_standing");
    // The band of the standing's line, from the digits' right edge to the star's left.
    constexpr int kTop = 384 + 205 - 14;
    constexpr int kFoot = 384 + 205 + 14;
    constexpr int kLeft = 680 + 300;
    constexpr int kRight = 680 + 500;
    // The runs of inked columns: the digits, then the suffix's two letters.
    std::vector<std::pair<int, int>> runs;
    for (int x = kLeft; x < kRight; ++x) {
        const int ink = shot.countIn(x, kTop, x + 1, kFoot, [](_sColor8 pixel) {
            return pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
        });
        if (ink > 0 && !runs.empty() && runs.back().second == x - 1) {
            runs.back().second = x;
        } else if (ink > 0) {
            runs.emplace_back(x, x);
        }
    }
    ASSERT_GE(runs.size(), 4U) << "no standing is drawn";
    const int gap = runs[runs.size() - 2].first - runs[runs.size() - 3].second - 1;
    // Their rims apart, as between two letters; a blank takes some 9 pixels.
    EXPECT_GE(gap, 1) << position << ": the suffix runs into the digits";
    EXPECT_LE(gap, 6) << position << ": the digits end at x " << runs[runs.size() - 3].second
                      << ", the suffix begins at " << runs[runs.size() - 2].first;
    run(screen, 400);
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
