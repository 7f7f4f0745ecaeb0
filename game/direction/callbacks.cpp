/*
 * Gives the script plain functions that switch weapons, hold and release the players, show gauges
 * and play cues, by changing shared game state or asking each player that exists.
 * g_GetPlayerAISHOU reads the players and the score manager to choose a mood.
 */
#include "game/direction/callbacks.h"

#include "game/core/game_state.h"
#include "game/player/player.h"
#include "game/score/cut_scene_player.h"
#include "game/score/score_manager.h"
#include "game/sound/cues.h"

#include <cmath>

namespace {

constexpr float kBadPercent = 25;
constexpr float kHalfPercent = 50;
constexpr float kGoodPercent = 75;

constexpr CueId kCueTrumpetLeft = 0x04680304;
constexpr CueId kCueTrumpetRight = 0x04680303;

// Both limits are inclusive: 25 is bad and 75 is good. Only between them does firstLeads decide.
Mood moodOf(float percent, bool firstLeads) {
    if (percent <= kBadPercent) {
        return kMoodBad;
    }
    if (percent >= kGoodPercent) {
        return kMoodGood;
    }
    return firstLeads ? kMoodFirstLeads : kMoodSecondLeads;
}

int32_t pointsOf(Side side) {
    return playerOf(side)->stagePoints + playerOf(side)->actionPoints;
}

void showGauges(bool shown) {
    for (const Side side : kSides) {
        if (acpPlayer* player = playerOf(side)) {
            player->setHpGaugeBack(shown);
        }
    }
}

} // namespace

Mood g_GetPlayerAISHOU() {
    const ScoreManager* scores = g_pScoreManager;
    // While the weight is 0 there is nothing to divide by, so even a pair falls through to the
    // loop below, which goes by the first side in play.
    if (isPlayerInPlay(kSide1P) && isPlayerInPlay(kSide2P) && scores &&
        scores->compatibilityWeight > 0) {
        const float share =
            scores->compatibilityPoint / static_cast<float>(scores->compatibilityWeight);
        // The fraction is dropped before the limits apply: a share of 0.255 counts as 25 and is
        // bad. Equal points count as the first player leading.
        return moodOf(std::trunc(share * 100), pointsOf(kSide1P) >= pointsOf(kSide2P));
    }
    for (const Side side : kSides) {
        if (isPlayerInPlay(side)) {
            const float life = playerOf(side)->getLife();
            return moodOf(life, life >= kHalfPercent);
        }
    }
    return kMoodSecondLeads;
}

void changeGunModes(int32_t mode, bool force) {
    for (const Side side : kSides) {
        if (acpPlayer* player = playerOf(side)) {
            player->changeGmodeReq(mode, force);
        }
    }
}

void PlayerGunset() {
    changeGunModes(kGunModeGun);
}

void DirChangeOar() {
    changeGunModes(kGunModeOar);
}

void PlayerPachinkoSet() {
    changeGunModes(kGunModeSlingshot);
}

void PlayerToOrtha() {
    g_GameStatus = kGameStatusHeld;
}

void PlayerReturnOrtha() {
    // A cut scene may still be running when the hold ends, and then the status goes back to that
    // and not to play.
    const bool sceneRuns = g_pFDScene && g_pFDScene->state != hvzFDScene::kIdle;
    g_GameStatus = sceneRuns ? kGameStatusCutScene : kGameStatusPlay;
}

void PlayerHPGaugeON() {
    showGauges(true);
}

void PlayerHPGaugeOFF() {
    showGauges(false);
}

void SetElephantSE_L() {
    hvzAudio_request_add_base(kCueTrumpetLeft, 0, true);
}

void SetElephantSE_R() {
    hvzAudio_request_add_base(kCueTrumpetRight, 0, true);
}
