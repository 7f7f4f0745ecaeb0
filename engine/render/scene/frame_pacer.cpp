#include "engine/render/scene/frame_pacer.h"

#include "platform/clock/clock.h"

#include <algorithm>
#include <iterator>

namespace {

/// Microseconds, by frame number.
constexpr int64_t kFrameLengths[] = {16'000, 17'000, 17'000};
/// After a stall no more than this many frames are made up for. It is more than the draws that the
/// engine's frame skips in a row to catch up, so that slow drawing costs no time.
constexpr int64_t kMaxFramesBehind = 12;

int64_t now() {
    return static_cast<int64_t>(platform::clock().nowMicroseconds());
}

} // namespace

void FramePacer::restart() {
    ulOldTime = now();
}

bool FramePacer::waitUntilDue(uint32_t frame, uint32_t interval) {
    const int64_t length = kFrameLengths[frame % std::size(kFrameLengths)] * interval;
    const int64_t arrival = now();
    // The upper limit matters only when the clock has been replaced.
    ulOldTime =
        std::clamp(ulOldTime + length, arrival - kMaxFramesBehind * length, arrival + length);
    if (ulOldTime > arrival) {
        platform::clock().sleepUntil(static_cast<uint64_t>(ulOldTime));
    }
    return arrival - ulOldTime <= length;
}
