/*
 * Holds the process-wide pointer to the clock in use, at first the machine's steady clock. A
 * ScopedClock swaps in another and later puts back the one it found, so nested ones must end in
 * reverse order.
 */
#include "platform/clock/clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

class MonotonicClock final : public Clock {
public:
    uint64_t nowMicroseconds() const override {
        const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<uint64_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(sinceStart).count());
    }

    void sleepUntil(uint64_t deadlineMicroseconds) override {
        const std::chrono::microseconds sinceStart(deadlineMicroseconds);
        std::this_thread::sleep_until(std::chrono::steady_clock::time_point(sinceStart));
    }

    bool isRealTime() const override { return true; }
};

constinit MonotonicClock monotonicClock;
// Initialised at compile time, so code that runs before main can already ask for the time.
constinit std::atomic<Clock*> clockInUse = &monotonicClock;

} // namespace

void VirtualClock::sleepUntil(uint64_t deadlineMicroseconds) {
    // A past deadline must not turn time back: at 100, sleeping until 50 stays at 100.
    if (deadlineMicroseconds > now_) {
        now_ = deadlineMicroseconds;
    }
}

Clock& clock() {
    return *clockInUse;
}

ScopedClock::ScopedClock(Clock& replacement) : previous_(clockInUse.exchange(&replacement)) {}

ScopedClock::~ScopedClock() {
    clockInUse = previous_;
}

} // namespace platform
