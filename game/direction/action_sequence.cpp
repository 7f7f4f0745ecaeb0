/*
 * Takes start requests from the stage's events or from a direct call, launches one prompt sequence
 * at a time and averages the results of its checks into a verdict. start clears ready, and setend
 * sets it again when the sequence is over; until then further starts are refused. setResult feeds
 * the running percentages, which getResult reads together with the score manager's latest ranks.
 */
#include "game/direction/action_sequence.h"

#include "game/core/console.h"
#include "game/direction/prompt/sequence_task.h"
#include "game/player/player.h"
#include "game/score/score_manager.h"

namespace {

constexpr int32_t kExcellentPercent = 80;

} // namespace

hvzActionSequence::hvzActionSequence()
    : eventModule(event_module::kActionSequence), watchModule(event_module::kActionSequenceWatch) {}

void hvzActionSequence::init() {
    watchArmed = false;
    ready = true;
    randomPick = false;
    instructionShown = false;
    delCaution();
}

bool hvzActionSequence::start(int32_t sequence) {
    if (!ready || sequence > kSequenceCaution) {
        return false;
    }
    if (sequence < 0) {
        g_dbgConsole.printf("hvzActionSequence start no error\n");
        return false;
    }
    sequenceNo = sequence;
    instructionShown = false;
    initResult();
    // The caution is only a sign: no task is created and ready stays true, so a sequence can start
    // right after it.
    if (sequence == kSequenceCaution) {
        putCaution();
        checkState = kPhaseIdle;
        return true;
    }
    if (sequence == kSequence1_1) {
        delCaution();
    }
    new hvzActionSq(sequencePlan(sequence));
    ready = false;
    checkState = kPhaseStarted;
    return true;
}

void hvzActionSequence::exec() {
    if (eventModule && eventModule->take() == kEventNormal) {
        start(eventModule->param(0));
    }
    if (watchModule) {
        const int32_t request = watchModule->take();
        watchArmed = watchArmed || request == kEventNormal || request == kEventCountDown;
        // The request stays armed until no sequence runs. Starts are handled first, so a watch
        // that arrives in the same frame as a new sequence waits for it.
        if (watchArmed && ready) {
            watchModule->complete();
            watchArmed = false;
        }
    }
    caution_.blink();
}

void hvzActionSequence::setend(bool isReady) {
    ready = isReady;
    checkState = kPhaseIdle;
    instructionShown = false;
}

void hvzActionSequence::initResult() {
    resultPercent = 0;
    compatibilityPercent = 0;
    resultCount = 0;
}

void hvzActionSequence::setResult() {
    if (!g_pScoreManager) {
        return;
    }
    const ScoreManager::ActionResult& result = *g_pScoreManager->getThisActionResult();
    int32_t points = 0;
    int32_t base = 0;
    // The first player's base holds when both play.
    for (const Side side : {kSide2P, kSide1P}) {
        if (isPlayerInPlay(side)) {
            points += result.point[side];
            base = result.base[side];
        }
    }
    // Nobody in play, or a check without a base, leaves the averages alone and avoids a division
    // by zero.
    if (base == 0) {
        return;
    }
    const auto takeIn = [this](int32_t& running, int32_t value) {
        // The first value stands as it is and later ones are averaged in: 80, 40 and 100 give 80,
        // then 60, then 80.
        running = resultCount == 0 ? value : (value + running) / 2;
    };
    takeIn(resultPercent, points * 100 / base);
    takeIn(compatibilityPercent, static_cast<int32_t>(100 * result.compatibility));
    ++resultCount;
}

ActionVerdict hvzActionSequence::getResult() const {
    if (g_pScoreManager) {
        const auto& rank = g_pScoreManager->getThisActionResult()->rank;
        // One side's failure fails the pair, whatever the percentages.
        if (rank[kSide1P] == kActionFailed || rank[kSide2P] == kActionFailed) {
            return kVerdictFailed;
        }
    }
    const bool isPair = isPlayerInPlay(kSide1P) && isPlayerInPlay(kSide2P);
    const bool isExcellent = resultPercent >= kExcellentPercent &&
                             (!isPair || compatibilityPercent >= kExcellentPercent);
    return isExcellent ? kVerdictExcellent : kVerdictPassed;
}

void new_Action(void* arg) {
    if (g_pActionSequence) {
        g_pActionSequence->start(*static_cast<const int32_t*>(arg));
    }
}
