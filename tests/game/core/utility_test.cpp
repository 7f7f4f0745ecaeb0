/*
 * Checks angle and matrix helpers, the debug console, and the difficulty and ranking rules, mainly
 * at the edges of their ranges. The console is one global object, so its test clears it before
 * counting lines. The game parameter tests each make their own _cGameParam and take their
 * thresholds from the balance constants, so retuning those does not by itself call for new numbers
 * here.
 */
#include "game/core/console.h"
#include "game/core/game_param.h"
#include "game/core/game_param_tables.h"
#include "game/core/math_util.h"
#include "tests/support/near.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(MathUtil, AnglesWrapAtHalfATurn) {
    // Only the low 16 bits count, read as signed: 0x14000 becomes 0x4000, a quarter turn. Negative
    // angles come out one step nearer zero, so 0xFFFF (-1) gives 0 and 0x8000 gives -0x7FFF steps.
    EXPECT_FLOAT_EQ(hvzANG2RAD(0x14000), _sMath::kHalfPi);
    EXPECT_EQ(hvzANG2RAD(0xFFFF), 0);
    EXPECT_FLOAT_EQ(hvzANG2RAD(0x8000), -0x7FFF * 9.58738e-5f);
    // The result is the first angle minus the second, wrapped to signed 16 bits: 10 - (-10) = 20.
    // An exact half turn comes out negative.
    EXPECT_EQ(getHomingAngle(10, 0xFFF6), 20);
    EXPECT_EQ(getHomingAngle(0x8000, 0), -0x8000);
}

TEST(MathUtil, DecomposedAnglesRebuildTheRotation) {
    for (const float yaw : {0.3f, 1.4f, 2.9f, -1.7f, -3.0f}) {
        for (const float pitch : {-1.1f, 0.0f, 0.6f}) {
            const _sMatrix34 rotation = _sMatrix34::rotationYXZ({pitch, yaw, -0.8f});
            _sVector3d angles;
            acpGetRotYXZ(&rotation, angles);
            // Different angles can describe the same rotation, so the rebuilt matrix is compared
            // rather than the angles. Some of the yaws lie beyond a quarter turn on either side.
            EXPECT_TRUE(test::near(_sMatrix34::rotationYXZ(angles), rotation)) << yaw;
        }
    }
}

TEST(MathUtil, SlerpRunsFromTheSecondMatrixToTheFirst) {
    _sMatrix34 matrix = _sMatrix34::rotationY(1).withTranslation({1, 2, 3});
    // The output is also the first input, so the result must not suffer from being written over
    // it. A quarter of the way from no turn to a turn of 1 is 0.25.
    SlerpMatrix(matrix, matrix, _sMatrix34::unit, 0.25f);
    EXPECT_TRUE(test::near(matrix, _sMatrix34::rotationY(0.25f)));
}

TEST(Console, AnErrorReachesStandardErrorOnce) {
    g_dbgConsole.clear();
    testing::internal::CaptureStderr();
    for (const int number : {1, 2, 1}) {
        g_dbgConsole.errPrintf("fault %d\n", number);
        g_dbgConsole.printf("a remark\n");
    }
    // The repeated fault 1 is printed only once and remarks are not printed here, yet the console
    // keeps all six lines.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR:fault 1\nERROR:fault 2\n");
    EXPECT_EQ(g_dbgConsole.getLines().size(), 6u);

    EXPECT_FALSE(FloatValueIsNaN(1e38f));
    // Infinity counts as not a number too, while a huge finite value does not.
    EXPECT_TRUE(FloatValueIsNaN(std::numeric_limits<float>::infinity()));
    EXPECT_EQ(g_dbgConsole.getErrors().size(), 3u);
}

TEST(GameParam, DifficultyRisesWithoutDamageAndFallsWithIt) {
    _cGameParam param;
    const auto play = [&](int frames) {
        while (frames-- > 0) {
            param.DifficultyAdjustUp();
        }
    };
    // Neither run is long enough alone, and the damage between them restarts the count, so the
    // level stays at 0 until one more unhurt frame.
    play(balance::kFramesUnhurtPerLevel - 1);
    param.DifficultyAdjustDown(1);
    play(balance::kFramesUnhurtPerLevel - 1);
    EXPECT_EQ(param.getDifficultyLevel(), 0);
    play(1);
    EXPECT_EQ(param.getActionTimeRate(), -1);
    param.setIsBothPlayerInPlay(true);
    EXPECT_EQ(param.getActionTimeRate(), 0);

    for (int hit = 0; hit < 20; ++hit) {
        param.DifficultyAdjustDown(balance::kDamagePerLevel);
    }
    EXPECT_EQ(param.getDifficultyLevel(), _cGameParam::kEasiestLevel);
}

TEST(GameParam, RanksAndPlacesFollowTheirThresholds) {
    const _cGameParam param;
    const int32_t best = balance::kOnePlayerStageRanks[kStage2][0];
    // A threshold must be beaten, not equalled: the best one itself gives rank 1, and one point
    // more gives rank 0.
    EXPECT_EQ(param.getStageRankByScore(best + 1, kStage2), 0);
    EXPECT_EQ(param.getStageRankByScore(best, kStage2), 1);
    EXPECT_EQ(param.getStageRankByScore(0, kStage2), _cGameParam::kWorstStageRank);

    const auto& totals = balance::kOnePlayerRanking[kStage2];
    EXPECT_EQ(param.getScoreRankByFixRanknig(totals[0] * 2, kStage2), 0);
    // Halfway between the totals at index 1 and 2 lies place 15, so a place is not simply an index
    // into the table.
    EXPECT_EQ(param.getScoreRankByFixRanknig((totals[1] + totals[2]) / 2, kStage2), 15);
    EXPECT_EQ(param.getScoreRankByFixRanknig(0, kStage2), _cGameParam::kLastRankingPosition);
}

} // namespace
