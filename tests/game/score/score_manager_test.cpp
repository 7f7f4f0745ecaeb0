#include "game/core/game_state.h"
#include "game/player/player.h"
#include "game/score/score_manager.h"
#include "tests/support/small_stage.h"

#include <gtest/gtest.h>

namespace {

using test::SmallStage;

struct Tally {
    float points;
    int32_t weight;
};

/// Closes a two-player stage on that tally.
int32_t ratingOf(const Tally& tally, int32_t stage = kStage1) {
    ScoreManager scores;
    scores.compatibilityPoint = tally.points;
    scores.compatibilityWeight = tally.weight;
    g_Progress.stage = stage;
    scores.setResultStageClear(true);
    return scores.getCompatibility(stage);
}

TEST(ScoreManager, TheRatingIsPushedAwayFromTheMiddle) {
    const struct {
        Tally tally;
        int32_t rating;
    } cases[] = {
        {{0, 1000}, 0},        {{500, 1000}, 40},   {{510, 1000}, 60},   {{750, 1000}, 77},
        {{250, 1000}, 23},     {{1000, 1000}, 100}, {{3000, 1000}, 100}, {{500, 0}, 0}, // no weight
        {{-2000, 1000}, -360}, // below nothing: -200 - 200 * 200 / 250
        {{1e30f, 1}, 100},     // a share too large for 32 bits
    };
    for (const auto& [tally, rating] : cases) {
        EXPECT_EQ(ratingOf(tally), rating) << tally.points << " of " << tally.weight;
    }
    // Stage 2 flatters the pair: 525 of 1000.
    EXPECT_EQ(ratingOf({500, 1000}, kStage2), 61);
    g_Progress = {};
}

TEST(ScoreManager, StageCloseMultipliesTheTallyInPlaceAndTheLastStageInheritsIt) {
    ScoreManager scores;
    g_Progress.stage = kStage5;
    scores.setResultStageClear(false);
    EXPECT_EQ(scores.getCompatibility(kStage5), 0);  // one player: no rating
    EXPECT_FLOAT_EQ(scores.compatibilityPoint, 550); // but the tally is multiplied all the same

    g_Progress.stage = kStage6;
    scores.setResultStageClear(true);
    EXPECT_FLOAT_EQ(scores.compatibilityPoint, 632.5f);
    EXPECT_EQ(scores.getCompatibility(kStage6), 68); // 63 + 37 * 37 / 250

    g_Progress.stage = 9; // no such slot
    scores.setResultStageClear(true);
    EXPECT_FLOAT_EQ(scores.compatibilityPoint, 632.5f);
    g_Progress = {};
}

TEST(ScoreManager, ThePlayOrderKeepsEightStagesAndTheTotalsFollowTheStageNumbers) {
    ScoreManager scores;
    EXPECT_EQ(scores.getPlayStageCount(), -1);
    EXPECT_EQ(scores.getPlayBeforeStage(), kStage0); // nothing played yet
    EXPECT_EQ(scores.getCompatibilityAverageAllStage(), 0);

    scores.setPlayStage(kStage1);
    EXPECT_EQ(scores.getPlayBeforeStage(), kStage1);
    scores.setPlayStage(kStage3);
    scores.setPlayStage(-1);
    scores.setPlayStage(8);
    scores.setPlayStage(kStage2);
    EXPECT_EQ(scores.getPlayStageCount(), 2);
    EXPECT_EQ(scores.getPlayBeforeStage(), kStage3);
    for (int i = 0; i < 10; ++i) {
        scores.setPlayStage(kStage5);
    }
    EXPECT_EQ(scores.playStageNum, ScoreManager::kStageSlots);
    EXPECT_EQ(scores.getPlayStage(8), kStage0);
    EXPECT_EQ(scores.getPlayStage(-1), kStage0);

    for (const int32_t stage : {kStage1, kStage2, kStage3}) {
        scores.stageScore[stage] = {100 * stage, 10 * stage};
        scores.stageBonus[stage] = {1, 2};
        scores.stageCompatibility[stage] = 30 * stage;
    }
    scores.stageScore[kStage0] = {5000, 5000}; // never summed
    g_Progress.stage = kStage2;
    scores.setTotalScore(true, kStage2);
    EXPECT_EQ(scores.totalScore, (ScoreManager::PerSide{302, 34})); // stage 3 is not counted yet
    EXPECT_EQ(scores.totalScoreAll, 336);
    scores.setTotalScore(true, kStage1);
    EXPECT_EQ(scores.totalScore, (ScoreManager::PerSide{101, 12}));
    // A game that ends in stage 2 sums the slots up to it, though stage 3 was played before.
    scores.setTotalScore(true, -1);
    EXPECT_EQ(scores.totalScore, (ScoreManager::PerSide{302, 34}));
    g_Progress.stage = kStage3;
    scores.setTotalScore(true, -1);
    EXPECT_EQ(scores.totalScore, (ScoreManager::PerSide{603, 66}));

    // 30, 90, 60, then five times stage 5's 0.
    EXPECT_EQ(scores.getCompatibilityAverageAllStage(), 180 / 8);
    EXPECT_EQ(scores.getPlayerStageRank(2, kStage1), ScoreManager::kWorstStageRank);
    EXPECT_EQ(scores.getPlayerStageRank(0, 8), ScoreManager::kWorstStageRank);
    g_Progress = {};
}

TEST(ScoreManager, AKillFeedsTheTallyByHowEvenlyItWasShared) {
    const struct {
        const char* what;
        int32_t player;
        enemyDeathParam death;
        float points; ///< What the tally gains.
        int32_t weight;
    } cases[] = {
        {"evenly shared", 0, {.score = 100, .damageShare = 0.5f}, 100, 100},
        {"alone", 1, {.score = 100, .damageShare = 0}, 40, 100},
        {"mostly shared", 0, {.score = 100, .damageShare = 0.3f}, 76, 100},
        {"close cross kill, capped",
         0,
         {.score = 100, .damageShare = 0.5f, .screenX = 0.5f, .depth = 10},
         100,
         100},
        {"close by its flags",
         1,
         {.flags = 1, .score = 50, .damageShare = 0, .screenX = -0.5f, .depth = 90},
         22,
         50},
        {"far cross kill",
         1,
         {.score = 50, .damageShare = 0, .screenX = -0.5f, .depth = 90},
         20,
         50},
        {"worth too little", 0, {.score = 1, .damageShare = 0.5f}, 0, 0},
        {"nobody's", 2, {.score = 100, .damageShare = 0.5f}, 0, 0},
    };
    for (const auto& kill : cases) {
        ScoreManager scores;
        scores.setTechCompatibility(kill.player, &kill.death);
        EXPECT_FLOAT_EQ(scores.compatibilityPoint, 500 + kill.points) << kill.what;
        EXPECT_EQ(scores.compatibilityWeight, 1000 + kill.weight) << kill.what;
    }
}

TEST(ScoreManager, PromptBonusesAreWorkedOutInSinglePrecision) {
    SmallStage stage;
    stage.start(1);
    ScoreManager scores;
    acpPlayer& player = *playerOf(kSide1P);
    const int32_t before = player.actionPoints;

    // 50 x 0.9f is 45 in float, and 44 when worked out any wider.
    EXPECT_EQ(scores.getActTimingRank(kSide1P, true, 20), kActionGood);
    EXPECT_EQ(scores.actionResult.point[kSide1P], 45);
    EXPECT_EQ(scores.getActDirRank(kSide1P, true, 12), kActionGood);
    EXPECT_EQ(scores.actionResult.point[kSide1P], 18);
    EXPECT_EQ(scores.getActRapidRank(kSide1P, true, 30, 10, 100, 10), kActionBest);
    EXPECT_EQ(scores.actionResult.point[kSide1P], 50);
    EXPECT_EQ(scores.getActRapidRank(kSide1P, true, 0, 10, 0, 10), kActionPoor); // no limit
    EXPECT_EQ(scores.getActTimingRank(kSide1P, false, 0), kActionFailed);
    EXPECT_EQ(scores.actionResult.point[kSide1P], 0);
    EXPECT_EQ(scores.actionResult.base[kSide1P], 50);
    EXPECT_EQ(player.actionPoints, before + 45 + 18 + 50 + 30);

    g_Progress.stage = kStage6;
    EXPECT_EQ(scores.getActTimingRank(kSide1P, true, 30), kActionGood);
    EXPECT_EQ(scores.actionResult.point[kSide1P], 405);
    g_Progress.stage = kStage1;

    // The one who is not playing gets nothing, and the timing prompt gives no base.
    EXPECT_EQ(scores.getActTimingRank(kSide2P, true, 0), kActionNotInPlay);
    EXPECT_EQ(scores.actionResult.point[kSide2P], 0);
    EXPECT_EQ(scores.actionResult.base[kSide2P], 0);
    EXPECT_EQ(scores.getActDirRank(kSide2P, true, 20), kActionNotInPlay);
    EXPECT_EQ(scores.actionResult.base[kSide2P], 20);
    EXPECT_EQ(scores.getActDirRank(7, true, 20), kActionNotInPlay);

    // Scores stop short of a million.
    player.stagePoints = ScoreManager::kMaxScore - 1;
    EXPECT_EQ(scores.set_score_oso_hit(kSide1P, 5), ScoreManager::kMaxScore);
    EXPECT_EQ(scores.set_score_oso_hit(kSide1P, 5), ScoreManager::kMaxScore);
    EXPECT_EQ(scores.set_score_oso_hit(-1, 5), 0);
}

// A combo that runs when the stage is cleared pays its bonus into that stage's score, so the
// totals that the result screens show and the ranking keeps hold it, and it is not paid again.
TEST(ScoreManager, AComboRunningAtTheStageCloseCountsInTheStageScore) {
    SmallStage stage;
    stage.start(1);
    ScoreManager scores;
    acpPlayer& player = *playerOf(kSide1P);
    player.stagePoints = 100;
    player.actionPoints = 7;
    for (int hit = 0; hit < 25; ++hit) {
        player.countHit();
    }
    ASSERT_EQ(player.getComboCount(), 25);

    g_Progress.stage = kStage1;
    scores.setResultStageClear(false);
    EXPECT_EQ(scores.stageScore[kStage1][kSide1P], 130); // 25 hits pay 30
    EXPECT_EQ(player.getComboCount(), 0);
    scores.setTotalScore(false, -1);
    EXPECT_EQ(scores.totalScore[kSide1P], 137);

    player.ToResultStage();
    EXPECT_EQ(player.stagePoints, 130);

    // A game that ends inside the stage pays nothing to a player who has left it.
    for (int hit = 0; hit < 12; ++hit) {
        player.countHit();
    }
    player.toOver();
    scores.setResultStageClear(false);
    EXPECT_EQ(scores.stageScore[kStage1][kSide1P], 130);
    g_Progress = {};
}

} // namespace
