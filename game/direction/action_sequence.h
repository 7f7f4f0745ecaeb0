#pragma once

#include <cstdint>

/// Runs the sequences of action prompts.
class hvzActionSequence {
public:
    hvzActionSequence();
    ~hvzActionSequence();

    /// Answers 0 when it is refused.
    int32_t start(int32_t sequence);
    void exec();

    bool instructionShown = false; ///< A panel that explains a prompt is on the screen.
};

/// Set by the stage's loop; null outside a stage.
inline hvzActionSequence* g_pActionSequence = nullptr;
