#pragma once

#include "game/core/side.h"

/// The sequences of prompts, by their stage and their place in it.
enum ActionSequenceNo : int32_t {
    kSequence1_1,
    kSequence1_2,
    kSequence1_3,
    kSequence2_1,
    kSequence3_1,
    kSequence3_2,
    kSequence3_3,
    kSequence5_1,
    kSequence5_2,
    kSequence6_1,     ///< The last shot.
    kSequenceCaution, ///< No prompt: a warning sign that blinks until the first sequence starts.
};

enum CheckKind : int32_t { kCheckDirection, kCheckRapid, kCheckTiming };

enum CheckPhase : int32_t {
    kPhaseIdle,
    kPhaseStarted,
    kPhaseWait,
    kPhaseAnswer,
    kPhaseResult,
    kPhaseFinished,
};

enum PromptDirection : int32_t { kPromptUp, kPromptRight, kPromptDown, kPromptLeft, kPromptButton };

enum ActionVerdict : int32_t { kVerdictExcellent, kVerdictPassed, kVerdictFailed };
