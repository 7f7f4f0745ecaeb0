#include "engine/render/scene/frame_pacer.h"

#include "engine/runtime/system.h"
#include "platform/clock/clock.h"

#include <algorithm>
#include <iterator>

namespace {

/// Microseconds, by frame number.
constexpr int64_t kFrameLengths[] = {16'000, 17'000, 17'000};
/// After a stall no more than this many frames are made up for.
constexpr int64_t kMaxFramesBehind = 12;
static_assert(kMaxFramesBehind > _sSystem::kMostDrawsSkipped,
              "the draws that the engine's frame skips in a row to catch up must not cost time");

int64_t now() {
    return static_cast<int64_t>(platform::clock().nowMicroseconds());
}

} // namespace

void FramePacer::restart() {
    lastDue_ = now();
}

bool FramePacer::waitUntilDue(uint32_t frame, uint32_t interval) {
    const int64_t length = kFrameLengths[frame % std::size(kFrameLengths)] * interval;
    const int64_t arrival = now();
    // The upper limit matters only when the clock has been replaced.
    lastDue_ = std::clamp(lastDue_ + length, arrival - kMaxFramesBehind * length, arrival + length);
    if (lastDue_ > arrival) {
        platform::clock().sleepUntil(static_cast<uint64_t>(lastDue_));
    }
    return arrival - lastDue_ <= length;
}
