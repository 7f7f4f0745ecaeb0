#pragma once

#include <cstdint>

/// Changes what the stage banks hold, a little each frame: it stops all loading, drops the old
/// stage's files and loads those of a preload event.
class StageLoader {
public:
    static constexpr int32_t kNothing = -1;

    /// Nothing may use the stage banks any more. With `kNothing` they are left empty.
    void begin(int32_t preloadEvent);

    /// One frame's work; true once all is done.
    bool step();

    /// The event that loads what a stage needs to begin.
    static int32_t entryEventOf(int32_t stage);

private:
    enum class Step { Release, Load, Initialize, Done };

    void request();

    Step step_ = Step::Done;
    int32_t event_ = kNothing;
};
