#pragma once

#include "game/direction/prompt/caution_sign.h"
#include "game/direction/prompt/prompt_types.h"
#include "game/stage/event_module.h"

#include <optional>

/// Starts the sequences of action prompts, one at a time, and judges each as a whole.
class hvzActionSequence {
public:
    /// Listens to the current stage, until `terminate`.
    hvzActionSequence();

    void init();
    void terminate() {
        eventModule.reset();
        watchModule.reset();
    }

    /// False when a sequence is running, and for a number that is no `ActionSequenceNo`.
    bool start(int32_t sequence);
    /// Once a frame.
    void exec();
    /// The running sequence is over.
    void setend(bool isReady);

    void putCaution() { caution_.put(); }
    void delCaution() { caution_.del(); }

    void initResult();
    /// The sequences judge themselves; the controller has nothing to add.
    void judgeresult() {}
    /// Takes in the score manager's result of the check that has just been answered.
    void setResult();
    /// Of the sequence that was started last, also after its end.
    ActionVerdict getResult() const;

    /// Running percentages, in which each prompt weighs as much as all before it.
    int32_t resultPercent = 0;
    int32_t compatibilityPercent = 0;
    int32_t resultCount = 0;

    // The running check writes these.
    CheckKind checkKind = kCheckDirection;
    std::array<PromptDirection, kSideCount> checkDirection{};
    /// A timed check's markers: how far past the mark a press in the next frame is judged, in
    /// degrees.
    std::array<float, kSideCount> checkMarker{};
    CheckPhase checkState = kPhaseIdle;
    bool instructionShown = false;
    /// Which way one check pointed, so that the next can point the other way.
    bool randomPick = false;

    int32_t sequenceNo = 0;
    bool ready = true; ///< No sequence is running.

private:
    std::optional<HVZEventModule> eventModule;
    /// A start that comes while a sequence runs is lost, so the stage asks here first: the step
    /// is over as soon as no sequence runs.
    std::optional<HVZEventModule> watchModule;
    bool watchArmed = false;
    CautionSign caution_;
};

/// Set by the stage's loop; null outside a stage.
inline hvzActionSequence* g_pActionSequence = nullptr;

/// For a debugger: starts the sequence whose number `arg` points to.
void new_Action(void* arg);
