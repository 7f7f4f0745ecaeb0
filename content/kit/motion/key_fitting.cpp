#include "content/kit/motion/key_fitting.h"

#include <cmath>

namespace kit {
namespace {

/// The slope at a sample, from its neighbours.
float slopeAt(const std::vector<float>& samples, size_t frame) {
    const size_t last = samples.size() - 1;
    if (last == 0) {
        return 0;
    }
    const size_t before = frame == 0 ? 0 : frame - 1;
    const size_t after = frame == last ? last : frame + 1;
    return (samples[after] - samples[before]) / float(after - before);
}

template <class Key>
Key keyAt(const std::vector<float>& samples, size_t frame,
          oxa::SplineKeyBase::KEY_ATTRIBUTE attribute) {
    return Key(uint16_t(frame), samples[frame], slopeAt(samples, frame), attribute);
}

/// Whether the segment from the key on `from` to one on `to` passes near every sample between.
template <class Key>
bool segmentFits(const std::vector<float>& samples, size_t from, size_t to, float tolerance) {
    const Key start = keyAt<Key>(samples, from, Key::kSPLINE);
    const Key end = keyAt<Key>(samples, to, Key::kSPLINE);
    for (size_t frame = from + 1; frame < to; ++frame) {
        if (!(std::fabs(start.calcValue(float(frame), end) - samples[frame]) <= tolerance)) {
            return false;
        }
    }
    return true;
}

} // namespace

template <class Key>
std::vector<Key> fitKeys(const std::vector<float>& samples, float tolerance) {
    const size_t last = samples.size() - 1;
    std::vector<Key> keys;
    size_t from = 0;
    while (from < last) {
        size_t to = from + 1;
        while (to < last && segmentFits<Key>(samples, from, to + 1, tolerance)) {
            ++to;
        }
        keys.push_back(keyAt<Key>(samples, from, Key::kSPLINE));
        from = to;
    }
    // Beyond the last frame nothing plays but the way back to frame 0 of a cycle, which the
    // caller's samples already end with.
    keys.push_back(keyAt<Key>(samples, last, Key::kCONSTANT));
    return keys;
}

template std::vector<oxa::AnimSplineKey> fitKeys(const std::vector<float>&, float);
template std::vector<oxa::AnimSplineKeyShort> fitKeys(const std::vector<float>&, float);

} // namespace kit
