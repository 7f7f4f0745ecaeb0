#pragma once

#include "anim/fixed_point.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace oxa {

/// The key that starts the segment holding `frame`, by a halving search. Needs two keys or more
/// and a frame at or after the first; it ends even when the keys are out of order.
template <class Key>
size_t findSegment(std::span<const Key> keys, float frame) {
    const size_t last = keys.size() - 1;
    size_t step = keys.size() / 2;
    size_t i = std::min(step, last - 1);
    for (;;) {
        step = std::max<size_t>(step / 2, 1);
        if (frame < keys[i].frame()) {
            i -= std::min(i, step);
        } else if (i == last || frame < keys[i + 1].frame()) {
            return i;
        } else if (frame == keys[i + 1].frame()) {
            return i + 1;
        } else if ((i += step) > last) {
            return last;
        }
    }
}

/// The value of a keyed curve. After its last key it runs back to the first value in one frame.
/// Below the first key and at NaN it is the first value, and without keys it is 0.
template <class Key>
float sampleKeys(std::span<const Key> keys, float frame) {
    if (keys.empty())
        return 0.0f;
    if (keys.size() == 1 || !(frame >= keys.front().frame()))
        return keys.front().value();
    const size_t start = findSegment(keys, frame);
    return keys[start].calcValue(frame, keys[start + 1 < keys.size() ? start + 1 : 0]);
}

/// The value of a curve with one sample per frame, linear in between. After its last sample it
/// runs back to the first, which is also its value outside its frames; without samples it is 0.
template <class Sample>
float samplePlot(std::span<const Sample> samples, float frame) {
    if (samples.empty())
        return 0.0f;
    const size_t i = frame > 0.0f ? static_cast<size_t>(_sMath::toInt(frame)) : samples.size();
    if (i >= samples.size())
        return decode(samples.front());
    const float fraction = frame - static_cast<float>(i);
    if (fraction == 0.0f)
        return decode(samples[i]);
    const size_t next = i + 1 < samples.size() ? i + 1 : 0;
    return (1.0f - fraction) * decode(samples[i]) + fraction * decode(samples[next]);
}

} // namespace oxa
