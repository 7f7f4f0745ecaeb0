#pragma once

#include <cstdint>

enum PromptKind : int32_t { kPromptDirection = 0, kPromptRapid = 1, kPromptTiming = 2 };

/// Runs the sequences of action prompts.
class hvzActionSequence {
public:
    hvzActionSequence();
    ~hvzActionSequence();

    /// Answers 0 when it is refused.
    int32_t start(int32_t sequence);
    void exec();

    /// No sequence is running.
    bool isFinished() const;
    /// The running prompt is in the phase in which the players answer it.
    bool isAwaitingAnswer() const;
    PromptKind getPromptKind() const;

    bool instructionShown = false; ///< A panel that explains a prompt is on the screen.
};

/// Set by the stage's loop; null outside a stage.
inline hvzActionSequence* g_pActionSequence = nullptr;
