/*
 * Tracks which frame of a motion is current. The constructor works out the range and skips what
 * has already been played; advance then moves the frame, either through a pass that will loop or
 * through the last one, and reports the loop or the end.
 */
#include "effect/modules/motion/motion_clock.h"

namespace fdm {

MotionClock::MotionClock(const MotionSet::Entry& entry, float length, float elapsed)
    : speed(entry.speed), backwards_(entry.speed < 0), loops_(entry.loops),
      fullLoopWait_(entry.loopWait), loopWait_(entry.loopWait), endWait_(entry.endWait) {
    // A negative start or end in the entry means that none is given.
    const auto given = [](float value, float otherwise) { return value < 0 ? otherwise : value; };
    const float first = backwards_ ? length - 1 : 0;
    frame = given(entry.start, first);
    loopStart_ = entry.loopsFromFirst ? first : frame;
    end_ = given(entry.end, backwards_ ? 0 : length);

    // range() reads loopStart_ and end_, so both must be set by now. An empty range is kept away
    // from fmod and the division.
    const float played = elapsed * speed;
    const bool hasRange = range() != 0;
    frame += hasRange ? std::fmod(played, range()) : 0;
    if (!entry.phaseUsesLoops) {
        return;
    }
    // With a range of 30 and 70 frames played at speed 1, two passes are over and the frame is 10.
    // An entry with 3 loops has 1 left; one with 1 loop is already at its end.
    const int32_t passes = hasRange ? _sMath::toInt(std::fabs(played / range())) : 0;
    if (loops_ < passes) {
        loops_ = 0;
        frame = backwards_ ? end_ : given(entry.end, length - 1);
    } else {
        loops_ -= passes;
    }
}

MotionClock::Event MotionClock::advance(float step) {
    const float next = frame + step * speed;
    return loops_ == 0 ? advanceLastPass(next, step) : advanceLoop(next, step);
}

MotionClock::Event MotionClock::advanceLastPass(float next, float step) {
    if (backwards_ ? next >= lastFrame() : next <= lastFrame()) {
        frame = next;
        return Event::None;
    }
    frame = lastFrame();
    if (endWait_ > 0) {
        endWait_ -= step;
        return Event::None;
    }
    return Event::Ended;
}

MotionClock::Event MotionClock::advanceLoop(float next, float step) {
    if (backwards_ ? next > end_ : next < end_) {
        frame = next;
        return Event::None;
    }
    if (loopWait_ > 0) {
        loopWait_ -= step;
        frame = lastFrame();
        return Event::None;
    }
    // Keeps the overshoot: in a range from 0 to 30, a step to 30.5 goes on at 0.5.
    frame = backwards_ ? next + range() : next - range();
    // A negative count is not used up, so it loops without end.
    loops_ -= loops_ > 0 ? 1 : 0;
    loopWait_ = fullLoopWait_;
    return Event::Looped;
}

} // namespace fdm
