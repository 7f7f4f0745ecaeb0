#pragma once

#include "effect/modules/records/motions.h"

namespace fdm {

/// The frame of one entry of a motion set, through its loops and waits.
class MotionClock {
public:
    enum class Event { None, Looped, Ended };

    MotionClock() = default;
    /// For a motion of `length` frames that is taken to have played for `elapsed` frames already.
    MotionClock(const MotionSet::Entry& entry, float length, float elapsed);

    /// Answers `Ended` in every frame from the end of the last pass and its wait on.
    Event advance(float step);

    float frame = 0;
    float speed = 1;

private:
    float range() const { return std::fabs(end_ - loopStart_); }
    float lastFrame() const { return backwards_ ? end_ : end_ - 1; }
    Event advanceLastPass(float next, float step);
    Event advanceLoop(float next, float step);

    bool backwards_ = false;
    float loopStart_ = 0, end_ = 0;
    int32_t loops_ = 0;
    float fullLoopWait_ = 0, loopWait_ = 0, endWait_ = 0;
};

} // namespace fdm
