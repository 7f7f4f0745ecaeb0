#pragma once

#include <cstdint>

/// Holds frames to 60 a second by sleeping on `platform::clock()`, whatever the display's rate.
/// Frames are due 16, 17 and 17 ms after the one before, by their number, counted from when the
/// previous one was due, so a frame that comes a little late does not delay the rest.
class FramePacer {
public:
    /// The next frame is due one frame from now.
    void restart();
    /// Sleeps until frame number `frame`, `interval` sixtieths of a second long, is due. False when
    /// it is overdue by a whole frame, so that nothing else should be waited for.
    bool waitUntilDue(uint32_t frame, uint32_t interval);

private:
    /// When the previous frame was due, in microseconds.
    int64_t lastDue_ = 0;
};
