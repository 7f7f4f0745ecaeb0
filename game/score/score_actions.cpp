// What the score manager makes of the answers to action prompts.

#include "engine/math/scalar.h"
#include "game/core/backup.h"
#include "game/core/game_state.h"
#include "game/score/player_points.h"

#include <cstdlib>

namespace {

/// By `ActionRank`, for those that earn points.
constexpr float kRankFactor[] = {1.0f, 0.9f, 0.7f, 0.6f, 0.5f};

// Points for a faultless answer, before the rank's factor and before the split between two
// players.
constexpr int32_t kTimingBase = 50;
constexpr int32_t kLastTimingBase = 450;
constexpr int32_t kDirectionBase = 20;
constexpr int32_t kRapidBase = 50;

// Weights in the compatibility tally: a heavier action moves the pair's average further.
constexpr int32_t kTimingWeight = 1000;
constexpr int32_t kLastTimingWeight = 2000;
constexpr int32_t kDirectionWeight = 500;
constexpr int32_t kRapidWeight = 1000;

/// A divisor of 0 counts as 1.
float ratio(int32_t part, int32_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole != 0 ? whole : 1);
}

ActionRank timingRank(int32_t errorPercent) {
    // The upper bounds belong to the better rank: 30 is still good, 31 is fair. An error below 0
    // counts as best.
    return errorPercent <= 14   ? kActionBest
           : errorPercent <= 30 ? kActionGood
           : errorPercent <= 60 ? kActionFair
                                : kActionPoor;
}

ActionRank directionRank(int32_t framesLeft) {
    // The first two bounds are exclusive, the last is not: 15 frames are good, 10 are fair, 6 are
    // still fair and 5 poor.
    return framesLeft > 15   ? kActionBest
           : framesLeft > 10 ? kActionGood
           : framesLeft >= 6 ? kActionFair
                             : kActionPoor;
}

ActionRank rapidRank(float timeLeft) {
    // Takes the part of the time limit that is left: 30 frames of 150 are 0.2, which is good.
    return timeLeft > 0.25f    ? kActionBest
           : timeLeft >= 0.12f ? kActionGood
           : timeLeft >= 0.05f ? kActionFair
                               : kActionPoor;
}

float worth(int32_t base, int32_t rank) {
    // The rank is an index into the table: rank 2 on a base of 50 gives 35.
    return static_cast<float>(base) * kRankFactor[rank];
}

} // namespace

int32_t ScoreManager::award(int32_t player, int32_t rank, float points, int32_t base) {
    acpPlayer* answerer = findPlayer(player);
    if (answerer == nullptr || !answerer->isInPlay()) {
        // The answer is still recorded, without points, so the result of an earlier prompt does
        // not stay in place.
        setActionResult_ScoreRank(player, kActionNotInPlay, 0, base);
        return kActionNotInPlay;
    }
    const int32_t sharers = IsBothPlayerInPlay() ? kSideCount : 1;
    // Two players share the worth by integer division: 45 points give 22 to each.
    const int32_t earned = rank == kActionFailed ? 0 : _sMath::toInt(points) / sharers;
    // These points become the stage's bonus in setResultStageClear.
    addCapped(answerer->actionPoints, earned);
    setActionResult_ScoreRank(player, rank, earned, base);
    return rank;
}

int32_t ScoreManager::getActTimingRank(int32_t player, bool succeeded, int32_t errorPercent) {
    const int32_t rank = succeeded ? timingRank(errorPercent) : kActionFailed;
    const int32_t base = currentStage() == kLastStage ? kLastTimingBase : kTimingBase;
    // A player out of play reports a base of 0 here; the other two kinds report theirs regardless.
    return award(player, rank, worth(base, rank), isPlayerInPlay(player) ? base : 0);
}

int32_t ScoreManager::getActDirRank(int32_t player, bool succeeded, int32_t framesLeft) {
    const int32_t rank = succeeded ? directionRank(framesLeft) : kActionFailed;
    return award(player, rank, worth(kDirectionBase, rank), kDirectionBase);
}

int32_t ScoreManager::getActRapidRank(int32_t player, bool succeeded, int32_t framesLeft,
                                      int32_t target, int32_t limitFrames, int32_t count) {
    const bool both = IsBothPlayerInPlay();
    int32_t rank = succeeded ? rapidRank(ratio(framesLeft, limitFrames)) : kActionFailed;
    // A higher number is a worse rank, and poor is the floor. With a target of 20, 9 presses lose
    // a rank and 10 do not.
    if (both && rank < kActionPoor && count < target / 2) {
        ++rank; // The partner did most of the work.
    }
    // Doubled because award() halves the points again: with a target of 20, 10 presses each earn
    // half of the full worth. Presses beyond the target earn more.
    const auto presses = static_cast<float>(both ? 2 * count : count);
    const float points =
        worth(kRapidBase, rank) * presses / static_cast<float>(std::max(target, 1));
    return award(player, rank, points, kRapidBase);
}

void ScoreManager::setActTimingCompatibility(bool bothSucceeded, int32_t centre, int32_t span,
                                             int32_t offset1, int32_t offset2) {
    constexpr float kInStepBonus = 1.2f;
    // Alone there is no pair to judge, so neither points nor weight change and the average stays.
    if (!IsBothPlayerInPlay()) {
        return;
    }
    const int32_t stake = currentStage() == kLastStage ? kLastTimingWeight : kTimingWeight;
    // In the last stage a failure adds 2000 of weight and no points, while a success adds 1000 of
    // weight and up to 2400 points.
    compatibilityWeight += bothSucceeded ? kTimingWeight : stake;
    actionResult.compatibility = 0;
    if (bothSucceeded) {
        const int32_t error = std::abs(offset1 - centre) + std::abs(offset2 - centre);
        // Also published as the result of this action. With a span of 20 and offsets 2 either side
        // of the centre, the error is 4 and the accuracy 0.8.
        const float accuracy = actionResult.compatibility = ratio(span - error, span);
        const float inStep = ratio(span - std::abs(offset1 - offset2), span);
        // In the same example inStep is 0.8 as well, so 0.8 * 1.2 * 0.8 * 1000 adds 768 points.
        compatibilityPoint += inStep * kInStepBonus * accuracy * static_cast<float>(stake);
    }
}

void ScoreManager::setActDirCompatibility(bool bothSucceeded, int32_t limitFrames, int32_t used1,
                                          int32_t used2) {
    if (!IsBothPlayerInPlay()) {
        return;
    }
    // Added on failure too, which pulls the average down.
    compatibilityWeight += kDirectionWeight;
    actionResult.compatibility = 0;
    if (bothSucceeded) {
        // From 1 for an instant answer to 0.5 when both use up the limit. With a limit of 60, 15
        // and 30 frames give 0.8125.
        const float speed = 1 - ratio(used1 + used2, 2 * limitFrames) * 0.5f;
        // From 0.5 to 1.5 within the limit; the same example gives 1.25, and so about 508 points.
        const float inStep = ratio(limitFrames - std::abs(used1 - used2), limitFrames) + 0.5f;
        actionResult.compatibility = speed;
        compatibilityPoint += inStep * speed * kDirectionWeight;
    }
}

void ScoreManager::setActRapidCompatibility(bool bothSucceeded, int32_t target, int32_t count1,
                                            int32_t count2) {
    constexpr float kAllowance = 0.2f;
    if (!IsBothPlayerInPlay()) {
        return;
    }
    compatibilityWeight += kRapidWeight;
    actionResult.compatibility = 0;
    if (bothSucceeded) {
        const float evenness = ratio(target - std::abs(count1 - count2), target) + kAllowance;
        // Only the published figure is capped. Equal counts give 1.2 and so 1200 points on a
        // weight of 1000, while 12 and 8 of 20 give exactly 1.
        actionResult.compatibility = std::min(1.0f, evenness);
        compatibilityPoint += evenness * kRapidWeight;
    }
}

void ScoreManager::setActionResult_ScoreRank(int32_t player, int32_t rank, int32_t point,
                                             int32_t base) {
    // Guards the arrays below, which have one entry for each side.
    if (!isSide(player)) {
        return;
    }
    actionResult.rank[player] = rank;
    actionResult.point[player] = point;
    actionResult.base[player] = base;
    acpBackup::add_act_rank(currentStage(), rank);
}
