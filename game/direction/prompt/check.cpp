/*
 * Steps an action prompt through waiting, answer, result and finished, with one timer that counts
 * each phase down. The derived kind supplies the work of each phase and the ratings, and
 * beginAnswer leads from waiting to the answer. endAnswer then rates both sides, shows the ranks,
 * has g_pActionSequence set its result and queues the outcome scenes.
 */
#include "game/direction/prompt/check.h"

#include "effect/kernel/fdk_trunk.h"
#include "game/core/console.h"
#include "game/core/game_param.h"
#include "game/core/outputs.h"
#include "game/direction/action_sequence.h"
#include "game/direction/callbacks.h"
#include "game/direction/prompt/direction_check.h"
#include "game/direction/prompt/prompt_displays.h"
#include "game/direction/prompt/rapid_check.h"
#include "game/direction/prompt/timing_check.h"
#include "game/player/player.h"
#include "game/score/cut_scene_player.h"
#include "game/score/score_manager.h"
#include "game/stage/bank_manager.h"

#include <algorithm>

namespace {

constexpr CueId kCueStartPrompt = 0x04090E00;
constexpr CueId kCueSuccess = 0x04090E02;
constexpr CueId kCueFailure = 0x04090E03;
constexpr int32_t kLampBlinkBit = 16;

void playCue(CueId cue) {
    hvzAudio_request_add_base(cue, 0, true);
}

void queueScenes(int32_t first, int32_t second) {
    if (g_pFDScene) {
        g_pFDScene->add(first);
        g_pFDScene->add(second);
    }
}

bool isPair() {
    return isPlayerInPlay(kSide1P) && isPlayerInPlay(kSide2P);
}

CompatibilityBranch compatibilityOf(const ScoreManager::PerSide& rank) {
    // One best and one good, in either order, just reach unison; a larger sum falls to the test
    // below.
    if (rank[kSide1P] + rank[kSide2P] <= kActionBest + kActionGood) {
        return kInUnison;
    }
    return rank[kSide1P] == kActionFailed || rank[kSide2P] == kActionFailed ? kOutOfStep : kInStep;
}

} // namespace

std::unique_ptr<hvzActionSqBase> hvzActionSqBase::create(int32_t set) {
    switch (checkKindOf(set)) {
    case kCheckRapid:
        return std::make_unique<hvzActionSq_Ren>(set);
    case kCheckTiming:
        return std::make_unique<hvzActionSq_Tim>(set);
    default:
        return std::make_unique<hvzActionSq_Dir>(set);
    }
}

hvzActionSqBase::hvzActionSqBase(int32_t set)
    : inPlay{isPlayerInPlay(kSide1P), isPlayerInPlay(kSide2P)} {
    setData(set);
    timer = waitFrames;
}

void hvzActionSqBase::setData(int32_t set) {
    const auto timeRate = static_cast<int32_t>(g_GameParam.getActionTimeRate());
    CheckParameters::operator=(checkParameters(set, timeRate, g_pActionSequence->randomPick));
    g_pActionSequence->checkKind = kind;
    g_pActionSequence->checkDirection = requiredDirection;
}

void hvzActionSqBase::calc() {
    // The count is fixed before the loop: 2 frames to catch up make 3 steps, even if a step queues
    // scenes.
    const int32_t steps = 1 + (g_pFDScene ? g_pFDScene->catchUpFrames : 0);
    for (int32_t step = 0; step < steps; ++step) {
        firstStep = step == 0;
        action_calc();
        stepCaution();
        ++stepCount;
    }
}

void hvzActionSqBase::action_calc() {
    g_pActionSequence->checkState = phase;
    switch (phase) {
    case kPhaseWait:
        // With waitFrames above 0 this holds in the first step only, because the end of that step
        // lowers the timer.
        if (timer == waitFrames) {
            queueScenes(introScene[0], introScene[1]);
        }
        stepWait();
        break;
    case kPhaseAnswer:
        stepAnswer();
        if (timer == 0) {
            endAnswer();
        }
        break;
    case kPhaseResult:
        // The first result step sees resultFrames - 1, so with 120 frames and a penaltyDelay of 30
        // the life goes at 89, 30 steps later.
        if (timer == resultFrames - penaltyDelay - 1 && !bothDone()) {
            decLife();
        }
        stepResult();
        if (timer < 1) {
            delRank2D();
            phase = kPhaseFinished;
        }
        break;
    case kPhaseFinished:
        break;
    default:
        g_dbgConsole.printf("hvzActionSequence MODE_ERROR\n");
    }
    // A step that sets the timer also takes one off it: when stepWait calls beginAnswer with a
    // window of 100, the first stepAnswer sees 99.
    if (timer > 0) {
        --timer;
    }
}

void hvzActionSqBase::stepCaution() {
    if (cautionEnd == 0) {
        return;
    }
    if (stepCount == cautionStart) {
        caution_.put();
    } else if (stepCount == cautionEnd) {
        caution_.del();
    } else {
        // Also reached before the start and after the end, when blink does nothing.
        caution_.blink();
    }
}

void hvzActionSqBase::setStart() {
    rank.fill(kActionNotInPlay);
    success.fill(false);
    playCue(kCueStartPrompt);
}

void hvzActionSqBase::beginAnswer() {
    phase = kPhaseAnswer;
    timer = answerWindow;
}

void hvzActionSqBase::setSuccess(PLAYER player, bool sound) {
    if (inPlay[player]) {
        success[player] = true;
        if (sound) {
            playCue(kCueSuccess);
        }
    }
}

void hvzActionSqBase::setEnd() const {
    // Only sides in play can have success set, so the two are equal exactly when each of those
    // succeeded. 1P alone in play and successful gives no failure cue.
    if (inPlay != success) {
        playCue(kCueFailure);
    }
}

void hvzActionSqBase::endAnswer() {
    setLamps(false);
    setEnd();
    if (g_pScoreManager) {
        // Both ranks are in place before either is shown and before the pair is rated. Without a
        // score manager they stay as they were.
        for (const Side side : kSides) {
            rank[side] = rate(*g_pScoreManager, side);
        }
        for (const Side side : kSides) {
            putRank2D(side, rank[side]);
        }
        ratePair(*g_pScoreManager);
        g_pActionSequence->setResult();
    }
    phase = kPhaseResult;
    timer = resultFrames;
    // The scenes follow done, not the success flags that decide the failure cue.
    queueScenes(bothDone() ? successScene : failureScene, afterScene);
    closeAnswer();
}

void hvzActionSqBase::decLife() const {
    // A pair shares the penalty by whole-number division: 20 costs each side 10, and 15 costs each
    // 7.
    const int32_t amount = isPair() ? lifePenalty / 2 : lifePenalty;
    for (const Side side : kSides) {
        if (isPlayerInPlay(side)) {
            playerOf(side)->decLife(static_cast<float>(amount), true);
        }
    }
}

bool hvzActionSqBase::isSequence(ActionSequenceNo sequence) {
    return g_pActionSequence->sequenceNo == sequence;
}

void hvzActionSqBase::setLamp(PLAYER player, bool on) {
    if (isPlayerInPlay(player)) {
        setJvsOutputStartButton(player, on);
    }
}

void hvzActionSqBase::setLamps(bool on) {
    setLamp(kSide1P, on);
    setLamp(kSide2P, on);
}

void hvzActionSqBase::blinkLamps() const {
    // The lamps are lit for timer values 16 to 31 and dark for 0 to 15, a cycle of 32 steps.
    setLamps((timer & kLampBlinkBit) != 0);
}

void hvzActionSqBase::runInstruction(int32_t from, int32_t until) {
    if (!showInstruction) {
        return;
    }
    // The timer runs down, so from is the larger value. Both are met by equality, so a caller that
    // leaves out that very step misses the change.
    if (timer == from) {
        instructionSlot = OwnedEffect(bankEffect(kCheckInstructions[kind].files().resource), 0);
        g_pActionSequence->instructionShown = true;
        instructionUp_ = true;
        PlayerHPGaugeOFF();
    } else if (timer == until) {
        takeDownInstruction();
    }
}

void hvzActionSqBase::takeDownInstruction() {
    instructionSlot.reset();
    // The flag brings the gauges back only if they were taken away here, and not again when the
    // destructor repeats the call.
    if (!std::exchange(instructionUp_, false)) {
        return;
    }
    if (g_pActionSequence) {
        g_pActionSequence->instructionShown = false;
    }
    PlayerHPGaugeON();
}

void hvzActionSqBase::putRank2D(PLAYER player, int32_t actionRank) {
    if (!isSequence(kSequence6_1) && actionRank >= kActionBest && actionRank <= kActionFailed) {
        rankSlot[player] =
            OwnedEffect(bankEffect(kPromptFile), prompt_trunk::rank(player, actionRank));
    }
}

void hvzActionSqBase::putResult2D(ActionVerdict result, bool showResult) {
    delResult2D();
    if (showResult) {
        resultSlot = OwnedEffect(bankEffect(kPromptFile), prompt_trunk::kVerdict[result]);
    }
    // A pair sees how well it matched even when showResult is false.
    if (isPair() && g_pScoreManager) {
        compatibilitySlot = OwnedEffect(bankEffect(kPromptFile), prompt_trunk::kCompatibility);
        const int32_t shown = compatibilityOf(g_pScoreManager->getThisActionResult()->rank);
        for (int32_t branch = 0; branch < kCompatibilityBranchCount; ++branch) {
            compatibilitySlot.showBranch(branch, branch == shown);
        }
    }
}

void hvzActionSqBase::delResult2D() {
    resultSlot.reset();
    compatibilitySlot.reset();
}

OwnedEffect hvzActionSqBase::startDisplay(int32_t trunk) {
    return {bankEffect(kPromptFile), trunk, hvzFandrell::MOVE_MANUAL};
}

void hvzActionSqBase::play(const OwnedEffect& display, float frames) const {
    display.exec(frames);
    postExecute(display);
}

void hvzActionSqBase::postExecute(const OwnedEffect& display) const {
    if (!firstStep && display) {
        display.trunk()->ServerPostExec();
    }
}

float hvzActionSqBase::timeBarFramesPerStep() const {
    // The first answer step counts as none passed, so the bar crosses in answerWindow - 1 steps.
    // The lower limit of 1 avoids a division by zero for a window of 1.
    return kTimeBarFrames / static_cast<float>(std::max(answerWindow - 1, 1));
}

void hvzActionSqBase::catchUp(const OwnedEffect& timeBar) const {
    // With a window of 101 and the timer at 50, 50 of 100 steps have passed, so the goal is half
    // of the bar.
    const float passed = static_cast<float>(answerWindow - timer - 1) * timeBarFramesPerStep();
    const int32_t goal = std::min(static_cast<int32_t>(passed), kTimeBarFrames + 1);
    timeBar.advance(goal - static_cast<int32_t>(timeBar.time()));
}
