/*
 * Keeps the scores of each stage and a running tally of how well two players work together. Kills
 * and action prompts add a weight to the tally and points in proportion to their quality, so
 * points over weight is the average quality. setResultStageClear() closes a stage by turning that
 * share into a rating and copying the players' points into the stage's slots. Totals and averages
 * are worked out from those slots, with setPlayStage() supplying the list of stages that the
 * averages cover.
 */
#include "game/score/score_manager.h"

#include "engine/math/scalar.h"
#include "game/collision/grid_module.h"
#include "game/core/backup.h"
#include "game/core/game_param.h"
#include "game/player/player.h"
#include "game/score/player_points.h"

#include <algorithm>

namespace {

// Together with the weight below this starts the tally at 50 percent, and the weight softens the
// effect of the first few events.
constexpr float kStartPoint = 500;
constexpr int32_t kStartWeight = 1000;
constexpr int32_t kFullRating = 100;

/// Later stages flatter the pair.
constexpr ScoreManager::PerStage<float> kStageFactor = {1, 1, 1.05f, 1.05f, 1, 1.1f, 1.15f, 1};

/// By kind of prop.
constexpr std::array<int16_t, 143> SCORE_FOR_OSO_TBL = {1, 1, 1, 1, 1, 1, 1, 1, 1};

constexpr bool isStageSlot(int32_t stage) {
    return stage >= 0 && stage < ScoreManager::kStageSlots;
}

bool isCrossKill(int32_t player, float screenX) {
    constexpr float kPartnersSide = 0.333f;
    // Each player's far side of the screen: beyond 0.333 for the first, beyond -0.333 for the
    // other. The middle belongs to neither.
    return player == kSide1P ? screenX > kPartnersSide : screenX < -kPartnersSide;
}

bool isClose(const enemyDeathParam& death) {
    constexpr uint16_t kCloseFlags = 0x3;
    constexpr float kCloseDepth = 50;
    // Either flag is enough, whatever the depth.
    return (death.flags & kCloseFlags) != 0 || death.depth < kCloseDepth;
}

void showNotice(int32_t player, CrossShot notice) {
    if (acpPlayer* killer = findPlayer(player)) {
        killer->initXShot2D(notice);
    }
}

} // namespace

ScoreManager::ScoreManager() {
    // A stage that is never scored counts as the worst rank.
    stageRank.fill({kWorstStageRank, kWorstStageRank});
    initCompatibility();
}

void ScoreManager::initCompatibility() {
    compatibilityPoint = kStartPoint;
    compatibilityWeight = kStartWeight;
}

void ScoreManager::setPlayStage(int32_t stage) {
    // A full list or an invalid stage is ignored, so every listed stage can be used as an index.
    if (playStageNum < kStageSlots && isStageSlot(stage)) {
        playStage[playStageNum++] = stage;
    }
}

int32_t ScoreManager::getPlayStage(int32_t index) const {
    return index >= 0 && index < playStageNum ? playStage[index] : kStage0;
}

int32_t ScoreManager::getPlayBeforeStage() const {
    // The last but one: after stages 1, 3 and 4 it is 3. With a single entry it is that stage
    // itself.
    return getPlayStage(std::max(playStageNum - 2, 0));
}

void ScoreManager::setResultStageClear(bool twoPlayerGame) {
    const int32_t stage = currentStage();
    if (!isStageSlot(stage)) {
        return;
    }
    // In place: the last stage goes on with the tally of the one before.
    compatibilityPoint *= kStageFactor[stage];
    // Closing reads the tally but does not reset it, so the average carries on into the next
    // stage.
    stageCompatibility[stage] = twoPlayerGame ? closeTally() : 0;
    if (twoPlayerGame) {
        // The rating has no lower limit, so a negative one is recorded as 0.
        acpBackup::add_aishou_num(std::max(stageCompatibility[stage], 0));
    }
    for (const Side side : kSides) {
        acpPlayer* player = playerOf(side);
        if (player && player->isInPlay()) {
            player->resetCombo(); // a combo still running belongs to the stage it was made in
        }
        // A side without a player gets 0, which also clears what the slot held.
        const int32_t score = stageScore[stage][side] = player ? player->stagePoints : 0;
        const int32_t bonus = stageBonus[stage][side] = player ? player->actionPoints : 0;
        // Without a score the rank stays as it was; a bonus alone earns none.
        if (score != 0) {
            stageRank[stage][side] = g_GameParam.getStageRankByScore(score + bonus, stage);
        }
    }
    averageRanks();
}

/// The percentage, pushed away from the middle: 50 gives 40, and 51 gives 60.
int32_t ScoreManager::closeTally() const {
    constexpr int32_t kSpread = 250;
    constexpr float kLimit = 10000; // Keeps the squares within 32 bits.
    if (compatibilityWeight == 0) {
        return 0;
    }
    const float share = compatibilityPoint / static_cast<float>(compatibilityWeight);
    // The points can exceed the weight or fall below 0, so the share is not bound to 0 to 100.
    const int32_t percent = _sMath::toInt(std::clamp(share * 100.0f, -kLimit, kLimit));
    const int32_t lack = kFullRating - percent;
    // The push fades towards both ends: 80 lacks 20, and 400 / 250 adds only 1. Above 100 the
    // square still adds, so the minimum below brings the rating back to 100.
    const int32_t rating = percent > kFullRating / 2 ? percent + lack * lack / kSpread
                                                     : percent - percent * percent / kSpread;
    return std::min(rating, kFullRating);
}

void ScoreManager::averageRanks() {
    if (playStageNum == 0) {
        return;
    }
    for (const Side side : kSides) {
        int32_t sum = 0;
        for (int32_t i = 0; i < playStageNum; ++i) {
            sum += getPlayerStageRank(side, playStage[i]);
        }
        // Rounds down, towards the better rank: 1 and 2 average to 1.
        averageStageRank[side] = sum / playStageNum;
    }
}

void ScoreManager::setTotalScore(bool /*twoPlayerGame*/, int32_t lastStage) {
    // A negative stage stands for the current one, and a later one is cut back to it.
    const int32_t last = lastStage < 0 ? currentStage() : std::min(currentStage(), lastStage);
    // Summed afresh on every call, so the totals reflect the latest call. Stages before kStage1
    // are left out.
    totalScore = {};
    for (int32_t stage = kStage1; stage <= last && isStageSlot(stage); ++stage) {
        for (const Side side : kSides) {
            totalScore[side] += stageScore[stage][side] + stageBonus[stage][side];
        }
    }
    totalScoreAll = totalScore[kSide1P] + totalScore[kSide2P];
}

int32_t ScoreManager::getPlayerStageRank(int32_t player, int32_t stage) const {
    return isSide(player) && isStageSlot(stage) ? stageRank[stage][player] : kWorstStageRank;
}

int32_t ScoreManager::getCompatibility(int32_t stage) const {
    return isStageSlot(stage) ? stageCompatibility[stage] : 0;
}

int32_t ScoreManager::getCompatibilityNowStage() const {
    return getCompatibility(currentStage());
}

int32_t ScoreManager::getCompatibilityBeforeStage() const {
    return getCompatibility(getPlayBeforeStage());
}

int32_t ScoreManager::getCompatibilityAverageAllStage() const {
    int32_t sum = 0;
    for (int32_t i = 0; i < playStageNum; ++i) {
        sum += getCompatibility(playStage[i]);
    }
    // The divisor is at least 1, so an empty list gives 0.
    return sum / std::max(playStageNum, 1);
}

void ScoreManager::setTechCompatibility(int32_t player, const enemyDeathParam* param) {
    constexpr int32_t kLeastWeight = 2;
    constexpr float kUnevenPenalty = 1.2f;
    constexpr float kRescueBonus = 0.04f;
    constexpr float kWellShared = 0.8f;
    // Kills worth less than 2 leave the tally alone.
    if (!isSide(player) || param->score < kLeastWeight) {
        return;
    }
    compatibilityWeight += param->score;
    // Half the damage each gives 1, and all of it by one player 0.4. A share of 0.8 gives 1 - 0.3
    // * 1.2 = 0.64.
    float share = 1 - std::fabs(param->damageShare - 0.5f) * kUnevenPenalty;
    if (isCrossKill(player, param->screenX)) {
        if (isClose(*param)) {
            // Added before the cap, so an evenly shared kill gains nothing from it.
            share += kRescueBonus;
            showNotice(player, kCrossKill);
        }
        share = std::min(share, 1.0f);
    } else if (share > kWellShared) {
        // Needs a damage share between about 0.33 and 0.67, and is shown only when the kill is no
        // cross kill.
        showNotice(player, kCrossShared);
    }
    compatibilityPoint += static_cast<float>(param->score) * share;
}

int32_t ScoreManager::setScoreOther(const HVZCollisionGridModule* module, int32_t points) {
    set_score_oso_hit(module->m_iHitPlayer, points);
    // The result is 1 whether or not anyone scored.
    return 1;
}

int32_t ScoreManager::setScoreOsoHit(const HVZCollisionGridModule* module, int32_t kind) {
    // The cast turns a negative kind into a huge number, so one comparison covers both ends. An
    // unknown kind scores 0.
    const bool isKind = static_cast<size_t>(kind) < SCORE_FOR_OSO_TBL.size();
    return setScoreOther(module, isKind ? SCORE_FOR_OSO_TBL[kind] : 0);
}

int32_t ScoreManager::set_score_oso_hit(int32_t player, int32_t points) {
    acpPlayer* hitter = findPlayer(player);
    return hitter ? addCapped(hitter->stagePoints, points) : 0;
}

void SetEnemyDeathParam(int32_t player, const enemyDeathParam* param) {
    if (acpPlayer* killer = findPlayer(player)) {
        // The killer's own points count in any game; the tally below needs both players in play.
        killer->setEnemyTechScoreAdd(param->techScore);
    }
    if (g_pScoreManager && IsBothPlayerInPlay()) {
        g_pScoreManager->setTechCompatibility(player, param);
    }
}
