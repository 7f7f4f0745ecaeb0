/*
 * Holds the constant tables from which the game's parameters take difficulty rates, stage ranks,
 * ranking places and life-ups. Rows are chosen by level, stage or number of life-ups, and columns
 * by rank or ranking segment. The lookups rely on the order of the entries: rank and ranking rows
 * must fall from left to right, because the first entry reached decides the result.
 */
#pragma once

#include "game/core/stage_number.h"

/// The game's balance. Scores are in internal points, which the screens show times 100.
namespace balance {

// The first two and the last are factors, with 1 as neutral; actionTime is a number of frames,
// with 0 as neutral.
struct DifficultyRates {
    float playerAttack;
    float playerDamage;
    float actionTime;
    float bossSightTime;
};

// Must equal the span from kEasiestLevel to kHardestLevel, both included: 4 + 4 + 1.
inline constexpr int kLevelCount = 9;

/// From level -4 to level +4.
inline constexpr DifficultyRates kOnePlayerRates[kLevelCount] = {
    {1.60f, 0.60f, 1, 1.40f},  {1.50f, 0.70f, 1, 1.30f},  {1.40f, 0.80f, 1, 1.20f},
    {1.30f, 0.90f, 0, 1.15f},  {1.20f, 1.00f, 0, 1.10f},  {1.15f, 1.05f, -1, 1.05f},
    {1.10f, 1.10f, -2, 1.00f}, {1.05f, 1.20f, -3, 0.95f}, {1.00f, 1.30f, -4, 0.90f},
};
inline constexpr DifficultyRates kTwoPlayerRates[kLevelCount] = {
    {1.30f, 0.60f, 1, 1.30f},  {1.20f, 0.70f, 1, 1.20f},  {1.10f, 0.80f, 1, 1.10f},
    {1.05f, 0.90f, 0, 1.05f},  {1.00f, 1.00f, 0, 1.00f},  {0.95f, 1.10f, 0, 0.95f},
    {0.90f, 1.20f, -1, 0.90f}, {0.85f, 1.30f, -3, 0.85f}, {0.80f, 1.40f, -4, 0.80f},
};

// Counted in calls of DifficultyAdjustUp, which the game loop leaves out during scenes and pauses,
// so this is time in actual play.
inline constexpr int kFramesUnhurtPerLevel = 30 * 60;
// Both players' damage goes into the same sum.
inline constexpr float kDamagePerLevel = 25;

// One more than kWorstStageRank, as nextLifeUp returns a whole row in an array of that size.
inline constexpr int kStageRankCount = 6;

/// By stage: one player's score must pass an entry to earn that rank.
using RankThresholds = int32_t[kStageCount][kStageRankCount];

inline constexpr RankThresholds kOnePlayerStageRanks = {
    {2000, 1600, 1200, 800, 400, 0}, {2000, 1600, 1200, 800, 400, 0},
    {2400, 1900, 1400, 950, 500, 0}, {2400, 1900, 1400, 950, 500, 0},
    {2400, 1900, 1400, 950, 500, 0}, {2800, 2200, 1650, 1100, 550, 0},
    {1200, 950, 700, 450, 200, 0},
};
// Lower than for one player, since each player's own score is compared although the two share the
// targets.
inline constexpr RankThresholds kTwoPlayerStageRanks = {
    {1200, 950, 700, 450, 200, 0},  {1200, 950, 700, 450, 200, 0},  {1450, 1150, 850, 550, 250, 0},
    {1450, 1150, 850, 550, 250, 0}, {1450, 1150, 850, 550, 250, 0}, {1700, 1350, 1000, 650, 300, 0},
    {700, 550, 400, 250, 100, 0},
};

// Each segment runs between two neighbouring entries, hence the one extra column. The last entry
// only sets the slope of places 80 to 89; totals below those places get kLastRankingPosition.
inline constexpr int kRankingSegmentCount = 9;
inline constexpr int kPositionsPerSegment = 10;

/// By stage: the grand totals at places 0, 10, ... 90 of the built-in ranking.
using FixedRanking = int32_t[kStageCount][kRankingSegmentCount + 1];

inline constexpr FixedRanking kOnePlayerRanking = {
    {2400, 2000, 1750, 1500, 1250, 1000, 800, 600, 400, 200},
    {2400, 2000, 1750, 1500, 1250, 1000, 800, 600, 400, 200},
    {5200, 4400, 3800, 3300, 2750, 2200, 1750, 1300, 900, 450},
    {8000, 6800, 5900, 5100, 4250, 3400, 2700, 2000, 1400, 700},
    {8000, 6800, 5900, 5100, 4250, 3400, 2700, 2000, 1400, 700},
    {11200, 9600, 8300, 7200, 6000, 4800, 3800, 2800, 1950, 1000},
    {12600, 10800, 9400, 8100, 6750, 5400, 4300, 3200, 2200, 1100},
};
inline constexpr FixedRanking kTwoPlayerRanking = {
    {2900, 2400, 2100, 1800, 1500, 1200, 950, 700, 500, 250},
    {2900, 2400, 2100, 1800, 1500, 1200, 950, 700, 500, 250},
    {6200, 5300, 4550, 3950, 3300, 2650, 2100, 1550, 1100, 550},
    {9600, 8150, 7100, 6100, 5100, 4100, 3250, 2400, 1700, 850},
    {9600, 8150, 7100, 6100, 5100, 4100, 3250, 2400, 1700, 850},
    {13400, 11500, 9950, 8650, 7200, 5750, 4550, 3350, 2350, 1200},
    {15100, 12950, 11300, 9700, 8100, 6500, 5150, 3850, 2650, 1300},
};

// Steps count the life-ups given in this game, not stage numbers, so a game begun at a later stage
// still starts with the first row.
inline constexpr int kLifeUpStepCount = 4;

/// Life given after a game's first, second, third and fourth stage, by stage rank.
inline constexpr float kLifeUp[kLifeUpStepCount][kStageRankCount] = {
    {40, 30, 20, 15, 10, 5},
    {35, 25, 20, 15, 10, 5},
    {30, 25, 15, 10, 10, 5},
    {30, 20, 15, 10, 5, 5},
};

} // namespace balance
