/*
 * Cuts the platform clock down to 32-bit times: milliseconds wrap after about 49.7 days,
 * microseconds after about 71.6 minutes.
 */
#include "engine/runtime/system.h"
#include "platform/clock/clock.h"

namespace {

constexpr uint32_t kMicrosecondsPerMillisecond = 1000;

} // namespace

uint32_t _sSystem::getTime() {
    return static_cast<uint32_t>(platform::clock().nowMicroseconds() / kMicrosecondsPerMillisecond);
}

uint32_t _sSystem::getTimeHighPrec() {
    if (!hasFlag(kFlagMicrosecondClock)) {
        // A clock at 1234567 microseconds gives 1234000 here.
        return getTime() * kMicrosecondsPerMillisecond;
    }
    return static_cast<uint32_t>(platform::clock().nowMicroseconds());
}
