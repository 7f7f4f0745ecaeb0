#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

/// The one source of time. Everything that reads the time or waits for it goes through `clock()`,
/// so that a test can run the game faster than real time and still repeat it exactly.
class Clock {
public:
    virtual ~Clock() = default;

    /// Microseconds since an arbitrary start; never goes back. Any thread may call it.
    virtual uint64_t nowMicroseconds() const = 0;

    /// Returns once `nowMicroseconds()` has reached the deadline; at once when it already has.
    virtual void sleepUntil(uint64_t deadlineMicroseconds) = 0;

    /// False when time is simulated; nothing should then wait for the display either.
    virtual bool isRealTime() const = 0;
};

/// Time that moves only when told to. Sleeping jumps to the deadline.
class VirtualClock final : public Clock {
public:
    uint64_t nowMicroseconds() const override { return now_; }
    void sleepUntil(uint64_t deadlineMicroseconds) override;
    bool isRealTime() const override { return false; }

    void advance(uint64_t microseconds) { now_ += microseconds; }

private:
    std::atomic<uint64_t> now_ = 0;
};

/// The clock in use: the machine's monotonic clock unless a `ScopedClock` is alive.
Clock& clock();

/// Puts a clock in use for its own lifetime.
class ScopedClock {
public:
    explicit ScopedClock(Clock& replacement);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

} // namespace platform
