/*
 * Keeps the running game's difficulty level and turns it, along with scores and life-ups, into
 * numbers from the balance tables. The two adjust methods move the level and share the
 * unhurt-frame count and the damage sum. The rate getters read the level through one common
 * lookup, so a change of level or of players in play shows at the next call.
 */
#include "game/core/game_param.h"

#include "engine/runtime/system.h"
#include "game/core/game_param_tables.h"

#include <algorithm>

namespace {

// Level 0 is row 4: an attack rate of 1.20 for one player, 1.00 for two. The clamp in
// setDifficultyLevel keeps the row inside the table.
const balance::DifficultyRates& ratesOf(const _cGameParam& param) {
    const auto& rates =
        param.isBothPlayerInPlay() ? balance::kTwoPlayerRates : balance::kOnePlayerRates;
    return rates[param.getDifficultyLevel() - _cGameParam::kEasiestLevel];
}

int32_t rowOfStage(int32_t stage) {
    return std::clamp(stage, 0, kStageCount - 1);
}

} // namespace

bool IsBothPlayerInPlay() {
    return g_GameParam.isBothPlayerInPlay();
}

bool WasPlayerInGame(int32_t side) {
    return g_GameParam.tookPart(side);
}

// This clears gunSetPending too, so it has to be raised after this call.
void _cGameParam::init() {
    *this = {};
    startTime = totalCounter = _sSystem::getTime();
    playCounter.fill(startTime);
}

void _cGameParam::PlayCounterReset(int32_t side) {
    playCounter[static_cast<size_t>(side)] = _sSystem::getTime();
}

float _cGameParam::getPlayerAttackRate() const {
    return ratesOf(*this).playerAttack;
}

float _cGameParam::getPlayerDamageRate() const {
    return ratesOf(*this).playerDamage;
}

float _cGameParam::getActionTimeRate() const {
    return ratesOf(*this).actionTime;
}

float _cGameParam::getBossSightTimeRate() const {
    return ratesOf(*this).bossSightTime;
}

void _cGameParam::setDifficultyLevel(int32_t level) {
    level_ = std::clamp(level, kEasiestLevel, kHardestLevel);
}

void _cGameParam::DifficultyAdjustUp() {
    if (++framesUnhurt_ >= balance::kFramesUnhurtPerLevel) {
        framesUnhurt_ = 0;
        // A rise also forgives the damage gathered so far.
        damageTaken_ = 0;
        setDifficultyLevel(level_ + 1);
    }
}

void _cGameParam::DifficultyAdjustDown(float damage) {
    framesUnhurt_ = 0;
    damageTaken_ += damage;
    if (damageTaken_ >= balance::kDamagePerLevel) {
        // The excess is dropped: damage of 20 and then 30 lowers the level by one, not two.
        damageTaken_ = 0;
        setDifficultyLevel(level_ - 1);
    }
}

int32_t _cGameParam::getStageRankByScore(int32_t score, int32_t stage) const {
    const auto& table = bothInPlay_ ? balance::kTwoPlayerStageRanks : balance::kOnePlayerStageRanks;
    for (int32_t rank = 0; rank < balance::kStageRankCount; ++rank) {
        // The score must exceed the entry: alone in stage 1, 1600 earns rank 2 and 1601 rank 1.
        if (table[rowOfStage(stage)][rank] < score) {
            return rank;
        }
    }
    return kWorstStageRank;
}

int32_t _cGameParam::getScoreRankByFixRanknig(int32_t total, int32_t stage) const {
    using balance::kPositionsPerSegment;
    const auto& table =
        g_Progress.twoPlayerGame ? balance::kTwoPlayerRanking : balance::kOnePlayerRanking;
    for (int32_t place = 0; place < balance::kRankingSegmentCount * kPositionsPerSegment; ++place) {
        const int32_t* ends = &table[rowOfStage(stage)][place / kPositionsPerSegment];
        // Multiplying before dividing keeps the slope exact in integers. Place 13 in row 0 for one
        // player: (2000 - 1750) * 3 = 750, a tenth of which is 75, so 1925 is enough.
        const int32_t fall = (ends[0] - ends[1]) * (place % kPositionsPerSegment);
        if (total >= ends[0] - fall / kPositionsPerSegment) {
            return place;
        }
    }
    return kLastRankingPosition;
}

std::array<float, _cGameParam::kWorstStageRank + 1> _cGameParam::nextLifeUp() {
    // From the fifth life-up on, the last row is used again.
    const int32_t step = std::min(lifeUpStep_++, balance::kLifeUpStepCount - 1);
    return std::to_array(balance::kLifeUp[step]);
}
