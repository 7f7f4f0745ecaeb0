/*
 * Switches the process-wide settings to time-based stepping, deriving the frame rate when none is
 * given.
 */
#include "anim/environment.h"

#include "engine/runtime/system.h"

#include <algorithm>

namespace oxa {

void Environment::dependOnTime(uint16_t framesPerSecond) {
    constexpr uint32_t kRefreshRate = 60;
    // An interval count of 2 gives 30; 0 is raised to 1 to avoid dividing by zero.
    if (framesPerSecond == 0)
        framesPerSecond = kRefreshRate / std::max<uint32_t>(_sSystem::ulIntervalCount, 1);
    _framePerSecond = framesPerSecond;
    _updateMode = kByTime;
}

} // namespace oxa
