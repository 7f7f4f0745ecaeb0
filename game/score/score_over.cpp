/*
 * Takes the boards through their phases: a pair begins with the compatibility board, a single
 * player goes straight to the scores. A board is built in one call of `exec`, stepped from the
 * next call on, and destroyed in the call after it has finished with `ready` set. `init` has to
 * come before the first `exec`, as a pair would otherwise begin at the scores.
 */
#include "game/score/score_over.h"

#include "game/core/game_state.h"
#include "game/render/post_effects.h"
#include "game/score/screens/compatibility_board.h"
#include "game/score/screens/score_board.h"

ScoreOver::ScoreOver() = default;
ScoreOver::~ScoreOver() = default;

void ScoreOver::init() {
    ended = false;
    if (g_pShader) {
        g_pShader->setFrameClear(true);
    }
    phase = g_Progress.twoPlayerGame ? Phase::BuildCompatibility : Phase::BuildScores;
}

void ScoreOver::exec(bool ready, int32_t rankIn) {
    switch (phase) {
    case Phase::BuildCompatibility:
        compatibility_ = std::make_unique<CompatibilityBoard>();
        phase = Phase::Compatibility;
        break;
    case Phase::Compatibility:
        // The board is stepped before `ready` is looked at, so it goes on running while the caller
        // is not ready.
        if (compatibility_->calcNum_aisho() && ready) {
            phase = Phase::RemoveCompatibility;
        }
        break;
    // A board goes in the frame the next one comes, so that no frame between them is empty.
    case Phase::RemoveCompatibility:
        compatibility_.reset();
        phase = Phase::BuildScores;
        [[fallthrough]];
    case Phase::BuildScores:
        scores_ = std::make_unique<ScoreBoard>();
        phase = Phase::Scores;
        break;
    case Phase::Scores:
        if (scores_->calcNum(rankIn) && ready) {
            phase = Phase::RemoveScores;
        }
        break;
    case Phase::RemoveScores:
        scores_.reset();
        phase = Phase::Over;
        [[fallthrough]];
    case Phase::Over:
        ended = true;
        break;
    }
}
